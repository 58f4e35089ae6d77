// Writes the samples Vorendo ships, run by the build: an address book of
// invented customers and an A4 3 × 8 label bound to it with a filter and an
// order; a stock list of invented products and a 3 × 8 product label with a
// QR Code of the product code and the EAN-13 the list holds.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/column_captions.h"
#include "document/label_file.h"
#include "document/units.h"
#include "printing/labels_per_record.h"

using namespace vorendo;

namespace {

// writeBook picks from these three lists with the literal moduli 20, 15 and 14, which have to
// equal their lengths: a shorter list would be read past its end, and entries added to a longer
// one would never be picked.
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

// Positions are millimetres and go through mm(), while the font size is passed on as given. Every
// element made here gets a box of 40 × 5 mm.
LabelElement text(ElementKind kind, const QString& value, double leftMm, double topMm, float size, bool bold) {
    LabelElement e(kind);
    e.setText(value);
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(size);
    e.setBold(bold);
    e.setLeft(mm(leftMm));
    e.setTop(mm(topMm));
    e.setWidth(mm(40));
    e.setHeight(mm(5));
    return e;
}

int writeBook(const QString& templatePath, const QString& bookPath) {
    // QFile::copy does not overwrite, so a book from an earlier build must go first; if it cannot
    // be removed, the copy fails and so does the run.
    QFile::remove(bookPath);
    if (!QFile::copy(templatePath, bookPath)) return 1;
    BookConnection book;
    if (!book.open(bookPath)) return 1;
    BookAppender appender(book);
    for (int i = 0; i < 300; ++i) {
        // The steps 7 and 5 share no factor with 15 and 14, so each name and city comes up. Full
        // names repeat after 60 records and cities after 14, so name and city together repeat only
        // after 420, beyond the 300 written. Record 1 takes surname 1, name 7, city 5 (Genova),
        // Via Roma 2 and the number 10037.
        const QString name = QString::fromLatin1(kSurnames[i % 20]) + u' ' + QString::fromLatin1(kNames[(i * 7) % 15]);
        const QString city = QString::fromLatin1(kCities[(i * 5) % 14]);
        const QVector<QVariant> record{name, city, QStringLiteral("Via Roma %1").arg(i % 120 + 1),
                                       QString::number(10000 + (i * 37) % 89999)};
        // A true result is an error here, the reverse of open above.
        if (appender.append(record)) return 1;
    }
    return appender.finish() ? 1 : 0;
}

// An A4 sheet of 3 × 8 labels of 70 × 37 mm.
LabelDocument a4Sheet3x8(const QString& description) {
    LabelDocument d;
    d.header.signature = QString(QChar(26)) + u'B';
    d.header.description = description;
    d.header.pageWidth = 210;
    d.header.pageHeight = 297;
    d.format.formatName = QStringLiteral("A4 24 labels 3 x 8");
    d.format.sizeText = QStringLiteral("70 x 37 mm");
    // Three columns of 70 mm fill the 210 mm width. Eight rows of 37 mm take 296 of the 297 mm
    // height, and the top margin of 0.5 splits the rest evenly. labelsPerSheet repeats rows times
    // columns and has to change with them.
    d.format.labelWidth = 70;
    d.format.labelHeight = 37;
    d.format.labelsPerSheet = 24;
    d.format.rows = 8;
    d.format.columns = 3;
    d.format.topMargin = 0.5f;
    d.format.shapeCode = QStringLiteral("0");
    d.format.roundedCorners = QStringLiteral("0");
    for (int i = 0; i < 10; ++i) d.filters[i].fieldName = QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0'));
    // The page is measured with the same factor as mm(), so that it and the elements share one
    // scale.
    d.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    d.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    return d;
}

// Gives the symbol and its box only; the caller adds what it encodes, a column with setCodeColumn
// or fixed text with setText.
LabelElement barcode(BarcodeSymbology symbology, double leftMm, double topMm, double widthMm, double heightMm) {
    LabelElement e(ElementKind::Barcode);
    e.setSymbology(symbology);
    e.setLeft(mm(leftMm));
    e.setTop(mm(topMm));
    e.setWidth(mm(widthMm));
    e.setHeight(mm(heightMm));
    return e;
}

struct Product {
    const char* description;
    const char* price;
    int quantity;
};

// The quantities add up to 27, more than the 24 labels of one sheet, and one of them is 0. Because
// of the euro sign these texts are read with fromUtf8, not with fromLatin1 as the names above are.
const Product kProducts[] = {
    {"Vite a legno 4 x 30 (100 pz.)", "3,90 €", 3},
    {"Tassello nylon 8 mm (50 pz.)", "4,50 €", 2},
    {"Nastro isolante nero", "1,20 €", 5},
    {"Guanti da lavoro, taglia L", "6,80 €", 1},
    {"Lampadina LED E27 9 W", "2,95 €", 4},
    {"Cacciavite a croce PH2", "5,40 €", 0},
    {"Colla vinilica 250 g", "3,10 €", 2},
    {"Metro a nastro 5 m", "8,90 €", 1},
    {"Spazzola in ottone", "4,20 €", 3},
    {"Lima piatta 200 mm", "7,60 €", 2},
    {"Silicone trasparente 280 ml", "5,90 €", 3},
    {"Chiave inglese regolabile 250 mm", "14,50 €", 1},
};

// The EAN-13 of an invented product: the Italian prefix, the product's number and the check digit.
QString eanOf(int product) {
    // Product 1 gives 800123400017. Weighted 1 and 3 in turn, its digits add up to 48, so the
    // check digit is 2 and the code 8001234000172.
    const QString digits = QStringLiteral("800123%1").arg(400000 + product * 17, 6, 10, QChar(u'0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += digits[i].digitValue() * (i % 2 ? 3 : 1);
    // The outer % 10 turns a 10 into 0 when the sum is a multiple of ten.
    return digits + QString::number((10 - sum % 10) % 10);
}

int writeStockBook(const QString& templatePath, const QString& bookPath) {
    QFile::remove(bookPath);
    if (!QFile::copy(templatePath, bookPath)) return 1;
    BookConnection book;
    if (!book.open(bookPath)) return 1;
    // Captions, the values of each record below and the fields Campo01 to Campo05 in
    // writeProductLabel follow one order, so a column moved in one has to move in all three.
    ColumnCaptions captions;
    captions[0] = QStringLiteral("Codice");
    captions[1] = QStringLiteral("Descrizione");
    captions[2] = QStringLiteral("Prezzo");
    captions[3] = QStringLiteral("Quantità");
    captions[4] = QStringLiteral("EAN");
    if (writeColumnCaptions(book, captions)) return 1;
    BookAppender appender(book);
    for (int i = 0; i < int(std::size(kProducts)); ++i) {
        const Product& p = kProducts[i];
        const QVector<QVariant> record{QStringLiteral("ART-%1").arg(i + 1, 4, 10, QChar(u'0')),
                                       QString::fromUtf8(p.description), QString::fromUtf8(p.price),
                                       QString::number(p.quantity), eanOf(i + 1)};
        if (appender.append(record)) return 1;
    }
    return appender.finish() ? 1 : 0;
}

// Prints each product as many times as its quantity says (labels per record from Campo04).
int writeProductLabel(const QString& path) {
    LabelDocument d = a4Sheet3x8(QStringLiteral("Sample: product labels with a QR Code and an EAN-13"));
    d.bookLink.bookName = QStringLiteral("Magazzino.mdb");
    d.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica");
    // Each product as many times as its quantity.
    storeLabelsPerRecord(d.header, LabelsPerRecord{1, QStringLiteral("Campo04")});

    LabelElement qr = barcode(BarcodeSymbology::QrCode, 3, 3, 19, 19);
    qr.setCodeColumn(QStringLiteral("Campo01"));
    d.appendElement(qr);
    LabelElement description = text(ElementKind::BookField, QStringLiteral("Campo02"), 24, 3, 9, true);
    description.setShrinksToFit(true);
    d.appendElement(description);
    d.appendElement(text(ElementKind::BookField, QStringLiteral("Campo03"), 24, 8.5, 13, true));
    d.appendElement(text(ElementKind::BookField, QStringLiteral("Campo01"), 24, 15, 8, false));
    LabelElement ean = barcode(BarcodeSymbology::Ean13, 24, 21, 40, 14);
    ean.setCodeColumn(QStringLiteral("Campo05"));
    ean.setShowsDigits(true);
    d.appendElement(ean);
    return writeLabelFile(d, path) ? 1 : 0;
}

int writeLabel(const QString& path) {
    LabelDocument d = a4Sheet3x8(QStringLiteral("Sample: address labels on an A4 sheet of 3 x 8"));
    d.bookLink.bookName = QStringLiteral("Esempio.mdb");
    d.bookLink.filterActive = -1;
    // Filter and order are stated twice, here and in the filters and orders below, and have to
    // agree; filters[1] is Campo02, as a4Sheet3x8 names them from index 0. A longer text sorts
    // after its own beginning, so Milano lies beyond 'M' and the cities from Ancona to Genova
    // remain.
    d.bookLink.selectionSql =
        QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'A' AND Campo02 <= 'M' ORDER BY Campo02, Campo01");
    d.filters[1].enabled = 1;
    d.filters[1].fromValue = QStringLiteral("A");
    d.filters[1].toValue = QStringLiteral("M");
    d.orders[0].fieldName = QStringLiteral("Campo02");
    d.orders[1].fieldName = QStringLiteral("Campo01");

    d.appendElement(text(ElementKind::Text, QStringLiteral("Spett.le"), 4, 3.5, 8, false));
    d.appendElement(text(ElementKind::BookField, QStringLiteral("Campo01"), 4, 8.5, 11, true));
    d.appendElement(text(ElementKind::BookField, QStringLiteral("Campo03"), 4, 14, 9, false));
    LabelElement city = text(ElementKind::BookField, QStringLiteral("Campo02"), 4, 19, 10, false);
    city.setBookColumn(1);
    d.appendElement(city);
    d.appendElement(text(ElementKind::Text, QStringLiteral("N."), 50, 3.5, 8, false));
    LabelElement counter = text(ElementKind::Counter, QStringLiteral("#123#"), 54, 3.5, 8, false);
    counter.setStartValue(QStringLiteral("1"));
    counter.setEndValue(QStringLiteral("9999"));
    counter.setStep(1);
    counter.setCounterStyle(CounterStyle::ZeroPadded);
    d.appendElement(counter);
    LabelElement code = barcode(BarcodeSymbology::Code128, 4, 25, 40, 11);
    code.setText(QStringLiteral("VOR-2026"));
    code.setShowsDigits(true);
    d.appendElement(code);
    LabelElement frame(ElementKind::Figure);
    frame.setFigureKind(FigureKind::Line);
    // A height of 0 makes the line horizontal. It runs from 4 to 66 mm, leaving 4 mm on either
    // side of the 70 mm label.
    frame.setFigureSize(QSizeF(mm(62), 0));
    frame.setLineThickness(mm(0.3));
    frame.setLeft(mm(4));
    frame.setTop(mm(24));
    d.appendElement(frame);

    // A small logo, so that the sample holds every kind of element.
    QImage logo(96, 96, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    logo.fill(QColor(30, 90, 160));
    QPainter painter(&logo);
    painter.setPen(QPen(Qt::white, 10));
    painter.drawLine(22, 22, 48, 76);
    painter.drawLine(48, 76, 74, 22);
    // The painting ends before the image is handed on, so the picture has both strokes.
    painter.end();
    LabelElement picture(ElementKind::Image);
    picture.setPicture(logo);
    picture.setLeft(mm(54));
    picture.setTop(mm(9));
    picture.setWidth(mm(10));
    picture.setHeight(mm(10));
    d.appendElement(picture);
    return writeLabelFile(d, path) ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "Usage: vorendo-sample TEMPLATE.xdb PROGRAM-DIR\n";
        return 2;
    }
    const QString program = args[2];
    // Each step returns 0 on success, so || goes on to the next one until a step fails, and the
    // program ends with 0 or 1. The book names repeat those in the labels' bookLink. DATABASE has
    // to exist already, as QFile::copy makes no folders.
    return writeBook(args[1], program + QStringLiteral("/DATABASE/Esempio.mdb")) ||
           writeLabel(program + QStringLiteral("/LABEL/Esempio.lbl")) ||
           writeStockBook(args[1], program + QStringLiteral("/DATABASE/Magazzino.mdb")) ||
           writeProductLabel(program + QStringLiteral("/LABEL/Prodotti.lbl"));
}
