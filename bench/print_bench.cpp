// Print-run workloads: a program directory with a label bound to a book of N
// records (the job the gLabels batch benchmark prints: A4 3 × 8, a fixed bold
// text, name and city from the book, a Code 3 of 9 barcode that changes on
// every label), and a bare drawing of the same texts and bars straight into a
// PDF without any composition, the practical limit.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include "books/address_book.h"
#include "books/book_appender.h"
#include "document/label_file.h"
#include "document/units.h"
#include "rendering/barcode_component.h"

using namespace vorendo;

namespace {

// The lengths of these lists, ten, eight and eight, are repeated as the divisors in nameOf(),
// setup() and bare(). A list that changes length needs those changed with it.
const char* kCities[] = {"Roma",    "Milano", "Torino", "Napoli",  "Bologna",
                         "Firenze", "Genova", "Bari",   "Palermo", "Verona"};
const char* kFirst[] = {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Elena"};
const char* kLast[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Ferrari", "Esposito", "Romano", "Colombo"};

// The first name changes with every record and the last name with every eighth, so pairs repeat
// after 64 and the number keeps the names distinct. For i = 11, 11 % 8 = 3 and 11 / 8 = 1 give
// "Giulia Bianchi 000011".
QString nameOf(qint64 i) {
    return QStringLiteral("%1 %2 %3").arg(kFirst[i % 8], kLast[(i / 8) % 8]).arg(i, 6, 10, QChar(u'0'));
}

float mm(double value) {
    return static_cast<float>(value * kTwipsPerMm);
}

// For a book field the value is the field's name, not a text to print. The box spans 4 to 64 mm of
// the 70 mm label and is 5 mm high, so the tops of 3, 9 and 15 mm leave a gap between lines.
LabelElement text(ElementKind kind, const char* value, double top, float size, bool bold) {
    LabelElement e(kind);
    e.setText(QString::fromLatin1(value));
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(size);
    e.setBold(bold);
    e.setLeft(mm(4));
    e.setTop(mm(top));
    e.setWidth(mm(60));
    e.setHeight(mm(5));
    return e;
}

int setup(const QString& root, qint64 records) {
    const QString database = root + QStringLiteral("/DATABASE");
    QDir().mkpath(database);
    QDir().mkpath(root + QStringLiteral("/LABEL"));
    const QString book = database + QStringLiteral("/Bench.mdb");
    // Clears the book of an earlier setup, so its records do not add to the new ones. On a first
    // run there is nothing to remove, so the result is not checked.
    QFile::remove(book);
    // This call, append(), finish() and writeLabelFile() give a value that tests true on failure,
    // while open() tests true on success.
    if (createBookTemplate(book)) return 1;
    BookConnection connection;
    if (!connection.open(book)) return 1;
    BookAppender appender(connection);
    // Records count from 1, and bare() passes n + 1, so both workloads print the same names and
    // cities in the same order.
    for (qint64 i = 1; i <= records; ++i) {
        if (appender.append(QVector<QVariant>{nameOf(i), QString::fromLatin1(kCities[i % 10])})) return 1;
    }
    if (appender.finish()) return 1;

    LabelDocument d;
    d.header.pageWidth = 210;
    d.header.pageHeight = 297;
    d.format.labelWidth = 70;
    d.format.labelHeight = 37;
    d.format.rows = 8;
    d.format.columns = 3;
    // Eight rows of 37 mm take 296 mm, so half a millimetre above leaves the same below. bare()
    // adds the same 0.5.
    d.format.topMargin = 0.5f;
    d.format.shapeCode = QStringLiteral("0");
    d.bookLink.bookName = QStringLiteral("Bench.mdb");
    d.appendElement(text(ElementKind::Text, "Vorendo", 3, 10, true));
    d.appendElement(text(ElementKind::BookField, "Campo01", 9, 10, false));
    d.appendElement(text(ElementKind::BookField, "Campo02", 15, 10, false));
    LabelElement code(ElementKind::Barcode);
    code.setText(QStringLiteral("C"));
    // Eight digits at both ends leave room for 99,999,999 values, far more than a run needs.
    code.setStartValue(QStringLiteral("00000001"));
    code.setEndValue(QStringLiteral("99999999"));
    code.setSymbology(BarcodeSymbology::Code39);
    code.setShowsDigits(true);
    code.setLeft(mm(4));
    code.setTop(mm(21));
    code.setWidth(mm(62));
    code.setHeight(mm(14));
    d.appendElement(code);
    d.referenceWidth = qRound(210 * kTwipsPerMm);
    d.referenceHeight = qRound(297 * kTwipsPerMm);
    return writeLabelFile(d, root + QStringLiteral("/LABEL/Bench.lbl")) ? 1 : 0;
}

// The same texts and bars drawn straight into the PDF.
int bare(const QString& out, qint64 labels) {
    QPdfWriter pdf(out);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the painter's origin is the corner of the paper. Size, margins and
    // resolution are set before the painter starts, so they hold for the first page.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    const double px = 1200 / 25.4;  // pixels per mm
    QFont bold(QStringLiteral("Arial"));
    // Ten points at 1200 dpi: 10 × 1200 / 72 = 166.7, rounded to 167 pixels.
    bold.setPixelSize(qRound(10 * 1200 / 72.0));
    bold.setBold(true);
    QFont regular = bold;
    regular.setBold(false);
    BarcodeComponent barcode;
    barcode.setSymbology(BarcodeSymbology::Code39);
    barcode.setHumanReadableText(true);
    for (qint64 n = 0; n < labels; ++n) {
        const qint64 slot = n % 24;
        // The painter already starts on a first page, so a new one is needed only from label 24
        // on, at every 24th.
        if (n > 0 && slot == 0) pdf.newPage();
        // Slots run along the rows. Label n = 28 is slot 4, column 1 and row 1, with its corner at
        // 70 mm and 0.5 + 37 = 37.5 mm.
        const QPointF corner((slot % 3) * 70 * px, (0.5 + (slot / 3) * 37) * px);
        painter.setFont(bold);
        // drawText() takes the baseline, so 7 mm falls inside the 3 to 8 mm box that setup() gives
        // this text.
        painter.drawText(corner + QPointF(4 * px, 7 * px), QStringLiteral("Vorendo"));
        painter.setFont(regular);
        painter.drawText(corner + QPointF(4 * px, 13 * px), nameOf(n + 1));
        painter.drawText(corner + QPointF(4 * px, 19 * px), QString::fromLatin1(kCities[(n + 1) % 10]));
        barcode.setText(QStringLiteral("C%1").arg(n + 1, 8, 10, QChar(u'0')));
        barcode.draw(painter, QRectF(corner + QPointF(4 * px, 21 * px), QSizeF(62 * px, 14 * px)).toRect());
    }
    return painter.end() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A count that is not a number reads as 0, which makes a book without records. The exit code
    // is 1 when a workload fails and 2 for wrong arguments.
    if (args.size() == 4 && args[1] == QStringLiteral("setup")) return setup(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QStringLiteral("bare")) return bare(args[2], args[3].toLongLong());
    QTextStream(stderr) << "Usage: print_bench setup DIR RECORDS | bare OUT.pdf LABELS\n";
    return 2;
}
