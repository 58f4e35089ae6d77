// Writes the sample Vorendo ships: an address book of invented customers and
// an A4 3 × 8 label bound to it with a filter and an order; run by the build.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include "books/address_book.h"
#include "books/book_appender.h"
#include "document/label_file.h"
#include "document/units.h"

namespace {

const char* kSurnames[] = {"Rossi",   "Bianchi",  "Verdi",   "Russo", "Ferrari",  "Esposito", "Romano",
                           "Colombo", "Ricci",    "Marino",  "Greco", "Bruno",    "Gallo",    "Conti",
                           "Costa",   "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti"};
const char* kNames[] = {"Marco",  "Giulia", "Luca",   "Sara",  "Paolo",  "Anna",  "Davide", "Elena",
                        "Franco", "Chiara", "Matteo", "Laura", "Andrea", "Marta", "Stefano"};
const char* kCities[] = {"Ancona", "Bari",   "Bologna", "Cagliari", "Firenze", "Genova",  "Milano",
                         "Napoli", "Padova", "Palermo", "Roma",     "Torino",  "Trieste", "Venezia"};

// Canvas units of the sample: twips of paper, as a designer window at that scale would hold them.

float mm(double value) {
    return static_cast<float>(value * kRealSizeCanvasUnitsPerMm);
}

LabelElement text(const char* kind, const QString& value, double leftMm, double topMm, float size, bool bold) {
    LabelElement e;
    e.kind = QString::fromLatin1(kind);
    e.text = value;
    e.fontName = QStringLiteral("Arial");
    e.fontSize = size;
    e.fontBold = storedFlag(bold);
    e.left = mm(leftMm);
    e.top = mm(topMm);
    e.width = mm(40);
    e.height = mm(5);
    return e;
}

int writeBook(const QString& templatePath, const QString& bookPath) {
    QFile::remove(bookPath);
    if (!QFile::copy(templatePath, bookPath)) return 1;
    BookConnection book;
    if (!book.open(bookPath)) return 1;
    BookAppender appender(book);
    for (int i = 0; i < 300; ++i) {
        const QString name = QString::fromLatin1(kSurnames[i % 20]) + u' ' + QString::fromLatin1(kNames[(i * 7) % 15]);
        const QString city = QString::fromLatin1(kCities[(i * 5) % 14]);
        const QVector<QVariant> record{name, city, QStringLiteral("Via Roma %1").arg(i % 120 + 1),
                                       QString::number(10000 + (i * 37) % 89999)};
        if (appender.append(record)) return 1;
    }
    return appender.finish() ? 1 : 0;
}

int writeLabel(const QString& path) {
    LabelDocument d;
    d.header.signature = QString(QChar(26)) + u'B';
    d.header.description = QStringLiteral("Sample: address labels on an A4 sheet of 3 x 8");
    d.header.pageWidth = 210;
    d.header.pageHeight = 297;
    d.format.formatName = QStringLiteral("A4 24 labels 3 x 8");
    d.format.sizeText = QStringLiteral("70 x 37 mm");
    d.format.labelWidth = 70;
    d.format.labelHeight = 37;
    d.format.labelsPerSheet = 24;
    d.format.rows = 8;
    d.format.columns = 3;
    d.format.topMargin = 0.5f;
    d.format.shapeCode = QStringLiteral("0");
    d.format.roundedCorners = QStringLiteral("0");
    d.bookLink.bookName = QStringLiteral("Esempio.mdb");
    d.bookLink.filterActive = -1;
    d.bookLink.selectionSql =
        QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'A' AND Campo02 <= 'M' ORDER BY Campo02, Campo01");
    for (int i = 0; i < 10; ++i) d.filters[i].fieldName = QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0'));
    d.filters[1].enabled = 1;
    d.filters[1].fromValue = QStringLiteral("A");
    d.filters[1].toValue = QStringLiteral("M");
    d.orders[0].fieldName = QStringLiteral("Campo02");
    d.orders[1].fieldName = QStringLiteral("Campo01");

    d.appendElement(text("TXT", QStringLiteral("Spett.le"), 4, 3.5, 8, false));
    d.appendElement(text("RUB", QStringLiteral("Campo01"), 4, 8.5, 11, true));
    d.appendElement(text("RUB", QStringLiteral("Campo03"), 4, 14, 9, false));
    LabelElement city = text("RUB", QStringLiteral("Campo02"), 4, 19, 10, false);
    city.mode = 1;
    d.appendElement(city);
    d.appendElement(text("TXT", QStringLiteral("N."), 50, 3.5, 8, false));
    LabelElement counter = text("CNT", QStringLiteral("#123#"), 54, 3.5, 8, false);
    counter.startValue = QStringLiteral("1");
    counter.endValue = QStringLiteral("9999");
    counter.step = 1;
    counter.mode = static_cast<qint16>(CounterStyle::ZeroPadded);
    d.appendElement(counter);
    LabelElement barcode;
    barcode.kind = QStringLiteral("BRC");
    barcode.text = QStringLiteral("VOR-2026");
    barcode.setSymbology(BarcodeSymbology::Code128);
    barcode.setShowsDigits(true);
    barcode.left = mm(4);
    barcode.top = mm(25);
    barcode.width = mm(40);
    barcode.height = mm(11);
    d.appendElement(barcode);
    LabelElement frame;
    frame.kind = QStringLiteral("FGR");
    frame.mode = static_cast<qint16>(FigureKind::Line);
    frame.base = mm(62);
    frame.extentWidth = mm(0.3);
    frame.left = mm(4);
    frame.top = mm(24);
    d.appendElement(frame);

    // A small logo, so that the sample holds every kind of element.
    QImage logo(96, 96, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    QPainter painter(&logo);
    painter.setPen(QPen(Qt::white, 10));
    painter.drawLine(22, 22, 48, 76);
    painter.drawLine(48, 76, 74, 22);
    painter.end();
    LabelElement picture;
    picture.kind = QStringLiteral("IMG");
    picture.picture = logo;
    picture.left = mm(54);
    picture.top = mm(9);
    picture.width = mm(10);
    picture.height = mm(10);
    d.appendElement(picture);

    d.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    d.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    return writeLabelFile(d, path) ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "Usage: vorendo-sample TEMPLATE.xdb OUT-BOOK.mdb OUT-LABEL.lbl\n";
        return 2;
    }
    return writeBook(args[1], args[2]) || writeLabel(args[3]);
}
