/*
 * Turns an element's text into a barcode symbol with zint, and measures or paints it. The work
 * runs through encode, which sets up the symbol, checks the text and calls the library, and
 * through drawing, which adds the vector picture where one is needed. The public questions build a
 * fresh symbol for the call and keep none; why a text was refused stays behind in problem_.
 * layoutIn and draw share laidOutModule, so a change to the module's size reaches the check and
 * the paper alike.
 */
#include "rendering/barcode_component.h"

#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "rendering/gs1_data.h"

namespace vorendo {

namespace {

// The library's drawing, at its usual scale, gives each module two units.
constexpr double kUnitsPerModule = 2;

// ZBarcode_Delete frees the vector picture along with the symbol, so pointers into it last only as
// long as the Encoded that holds it.
struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// GS1 QR and GS1 DataMatrix share the library's symbology with their plain forms; the input mode
// set in encode tells them apart.
int librarySymbology(BarcodeSymbology symbology) {
    switch (symbology) {
        case BarcodeSymbology::Ean8:
        case BarcodeSymbology::Ean13:
            return BARCODE_EANX;
        case BarcodeSymbology::Code39:
            return BARCODE_CODE39;
        case BarcodeSymbology::Code128:
            return BARCODE_CODE128;
        case BarcodeSymbology::Gs1_128:
            return BARCODE_GS1_128;
        case BarcodeSymbology::Codabar:
            return BARCODE_CODABAR;
        case BarcodeSymbology::Code93:
            return BARCODE_CODE93;
        case BarcodeSymbology::UpcA:
            return BARCODE_UPCA;
        case BarcodeSymbology::UpcE:
            return BARCODE_UPCE;
        case BarcodeSymbology::Pdf417:
            return BARCODE_PDF417;
        case BarcodeSymbology::QrCode:
        case BarcodeSymbology::Gs1QrCode:
            return BARCODE_QRCODE;
        case BarcodeSymbology::DataMatrix:
        case BarcodeSymbology::Gs1DataMatrix:
            return BARCODE_DATAMATRIX;
        case BarcodeSymbology::Itf14:
            return BARCODE_ITF14;
        case BarcodeSymbology::Aztec:
            return BARCODE_AZTEC;
        case BarcodeSymbology::Interleaved25:
            return BARCODE_C25INTER;
        case BarcodeSymbology::Code25:
            // Leaves the switch for the return below it, which also catches a value outside the
            // enumeration. Without a default, compilers can warn about an enumerator that has no
            // case.
            break;
    }
    return BARCODE_C25STANDARD;
}

// The library's symbology for a code given with its own check digit, which it then verifies.
int withCheckDigit(int symbology) {
    switch (symbology) {
        case BARCODE_EANX:
            return BARCODE_EANX_CHK;
        case BARCODE_UPCA:
            return BARCODE_UPCA_CHK;
        case BARCODE_UPCE:
            return BARCODE_UPCE_CHK;
        // ITF-14 has no such variant here and comes back unchanged; checkDigits verifies its digit
        // itself.
        default:
            return symbology;
    }
}

// The EAN check digit of the digits before it: weights 3 and 1 from the right.
int eanCheckDigit(QStringView digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        sum += digits[digits.size() - 1 - i].digitValue() * (i % 2 == 0 ? 3 : 1);
    }
    // For 1234567 the sum is 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60. The outer remainder then turns 10 -
    // 0 into the digit 0.
    return (10 - sum % 10) % 10;
}

}  // namespace

// Owns one symbol for the length of a call.
struct BarcodeComponent::Encoded {
    Symbol symbol;
};

// True means the text comes without its check digit and the library adds it; false means the text
// ends with it and it is verified.
void BarcodeComponent::setCheckDigit(bool computed) {
    checkDigit_ = computed;
}

bool BarcodeComponent::encode(Encoded& encoded) {
    // The reason of an earlier refusal is cleared first, so after a call problem_ speaks of this
    // text alone.
    problem_ = {};
    encoded.symbol.reset(ZBarcode_Create());
    zint_symbol* symbol = encoded.symbol.get();
    if (!symbol) {
        problem_.kind = BarcodeProblem::Kind::OutOfMemory;
        return false;
    }
    const SymbologyTraits& traits = symbologyTraits(symbology_);
    symbol->symbology = librarySymbology(symbology_);
    symbol->show_hrt = humanReadable_ ? 1 : 0;
    if (traits.twoDimensional) {
        // The text's own bytes: scanners read them as UTF-8.
        symbol->input_mode = DATA_MODE;
        // The quiet zones become part of the drawing's width and height, which is why layoutIn
        // looks for the bars within it.
        symbol->output_options |= BARCODE_QUIET_ZONES;
        if (traits.correction == CorrectionChoice::QrLevels) symbol->option_1 = static_cast<int>(qrCorrection_);
        // -1 leaves the choice of the level to the library.
        if (traits.correction == CorrectionChoice::Pdf417Levels) symbol->option_1 = pdf417Level_.value_or(-1);
        // Keeps the automatic choice of size to square symbols, as DataMatrix has rectangular ones
        // too.
        if (symbol->symbology == BARCODE_DATAMATRIX) symbol->option_3 = DM_SQUARE;
    }
    QString data = text_;
    // The stars around *ABC* are start and stop signs, not data, and ABC is encoded. The length
    // test keeps a lone star, which both starts and ends with one, as data; two stars alone leave
    // nothing and end as NoCode.
    if (traits.startStopStars && data.size() >= 2 && data.startsWith(u'*') && data.endsWith(u'*')) {
        data = data.mid(1, data.size() - 2);
    }
    if (traits.gs1) {
        // Replaces the DATA_MODE set above for the two-dimensional kinds. Application identifiers
        // are written in round brackets, as in (01).
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
        // Empty text skips the GS1 check, so that it is told as a missing code further down and
        // not as wrong GS1 data.
        if (const std::optional<Gs1Problem> problem = data.isEmpty() ? std::nullopt : gs1Problem(data)) {
            problem_.kind = BarcodeProblem::Kind::Gs1Data;
            problem_.gs1 = *problem;
            return false;
        }
    }
    // Has to come before the bytes are taken, since it may shorten the data and change the
    // symbology. Empty text is refused here for its digit count.
    if (traits.digits > 0 && !checkDigits(symbol, data)) return false;
    const QByteArray bytes = data.toUtf8();
    if (bytes.isEmpty()) {
        problem_.kind = BarcodeProblem::Kind::NoCode;
        return false;
    }
    const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<int>(bytes.size()));
    // The library draws GS1 data that breaks its rules with a warning; such a code would not be accepted.
    if (traits.gs1 && result == ZINT_WARN_NONCOMPLIANT) {
        problem_.kind = BarcodeProblem::Kind::Gs1Data;
        problem_.gs1 = gs1LibraryReason(QString::fromUtf8(symbol->errtxt));
        return false;
    }
    // Results below ZINT_ERROR are warnings that still leave a symbol, so outside the GS1 case
    // above they count as success.
    if (result >= ZINT_ERROR) {
        if (traits.gs1) {
            problem_.kind = BarcodeProblem::Kind::Gs1Data;
            problem_.gs1 = gs1LibraryReason(QString::fromUtf8(symbol->errtxt));
        } else {
            libraryRefused(symbol);
        }
        return false;
    }
    return true;
}

void BarcodeComponent::libraryRefused(const zint_symbol* symbol) {
    problem_.kind = BarcodeProblem::Kind::Library;
    // The message is copied, as the symbol that holds it is deleted when the caller's Encoded
    // goes.
    problem_.values = {QString::fromUtf8(symbol->errtxt)};
}

bool BarcodeComponent::checkDigits(zint_symbol* symbol, QString& data) {
    // EAN-8 and EAN-13 are told apart by length: without the check digit 7 or 12 digits, with it 8 or 13.
    const int digits = symbologyTraits(symbology_).digits - (checkDigit_ ? 1 : 0);
    // For EAN-13 that is 12 digits when the check digit is computed and 13 when it is given; the
    // number expected goes into the problem's values.
    if (data.size() != digits) {
        problem_.kind = BarcodeProblem::Kind::DigitCount;
        problem_.values = {QString::number(digits)};
        return false;
    }
    // The plain symbology set by encode makes the library add the digit.
    if (checkDigit_) return true;
    symbol->symbology = withCheckDigit(symbol->symbology);
    // A UPC-E's check digit is its UPC-A's: the library verifies it.
    if (symbology_ == BarcodeSymbology::UpcE) return true;
    const bool allDigits = std::all_of(data.begin(), data.end(), [](QChar c) { return c.isDigit(); });
    // -1 marks text with other characters than digits: no check digit can be told for it, and
    // judging it is left to the library.
    const int expected = allDigits ? eanCheckDigit(QStringView(data).chopped(1)) : -1;
    if (allDigits && data.back().digitValue() != expected) {
        problem_.kind = BarcodeProblem::Kind::CheckDigit;
        problem_.values = {QString(data.back()), QString::number(expected)};
        return false;
    }
    // The library takes an ITF-14 without its check digit and computes it.
    if (symbology_ == BarcodeSymbology::Itf14) data.chop(1);
    return true;
}

// The box is the unturned one, in pixels when printing, and modules must not be zero either way.
// The result is the width of one module in the box's units.
double BarcodeComponent::laidOutModule(QSizeF box, QSizeF modules) const {
    if (isTwoDimensional(symbology_)) {
        // The tighter direction decides, as modules stay square: 25 × 25 modules in a box of 110 ×
        // 90 get 3.6, and 3 when printed. Whole pixels keep printed modules equally wide; the
        // least of 1 can make a symbol larger than its box.
        const double fitting = qMin(box.width() / modules.width(), box.height() / modules.height());
        return printedModule_ ? qMax(1.0, std::floor(fitting)) : fitting;
    }
    const double filling = box.width() / modules.width();
    if (printedModule_) {
        // A box fitted to the code is a pixel's rounding short or long of it.
        const bool holds = moduleWidth_ > 0 && moduleWidth_ * modules.width() <= box.width() + 1;
        return holds ? *printedModule_ : qMax(1.0, std::floor(filling));
    }
    // On screen the set width is a wish that gives way to the box; without one the code fills the
    // box.
    return moduleWidth_ > 0 ? qMin(moduleWidth_, filling) : filling;
}

bool BarcodeComponent::drawing(Encoded& encoded) {
    if (!encode(encoded)) return false;
    zint_symbol* symbol = encoded.symbol.get();
    // Drawn unturned, because draw turns the painter instead. A failure here is told as the
    // library's, whatever the symbology.
    if (ZBarcode_Buffer_Vector(symbol, 0) >= ZINT_ERROR || !symbol->vector) {
        libraryRefused(symbol);
        return false;
    }
    return true;
}

// The size of the whole drawing, so digits and quiet zones drawn beside the bars count: 190 units
// across are 95 modules.
std::optional<QSizeF> BarcodeComponent::symbolModules() {
    Encoded encoded;
    if (!drawing(encoded)) return std::nullopt;
    const zint_vector* vector = encoded.symbol->vector;
    return QSizeF(vector->width / kUnitsPerModule, vector->height / kUnitsPerModule);
}

// Marks and quiet zone are measured from the top-left corner of the unturned box. For an odd
// number of quarter turns that box has width and height swapped, and the result is not turned
// back.
std::optional<BarcodeComponent::Layout> BarcodeComponent::layoutIn(QSizeF box) {
    const QSizeF unturned = quarterTurns_ % 2 == 0 ? box : box.transposed();
    const SymbologyTraits& traits = symbologyTraits(symbology_);
    QSizeF modules;
    QRectF marks;  // in modules, within the drawing
    Encoded encoded;
    // The bars of most linear symbols are their whole drawing: the check of a
    // long run need not build every drawing. EAN, UPC and ITF-14 draw digits
    // or quiet zones beside their bars.
    if (!traits.twoDimensional && !hasCheckDigit(symbology_)) {
        if (!encode(encoded) || encoded.symbol->width <= 0) return std::nullopt;
        modules = QSizeF(encoded.symbol->width, 1);
        marks = QRectF(QPointF(), modules);
    } else {
        if (!drawing(encoded)) return std::nullopt;
        const zint_vector* vector = encoded.symbol->vector;
        modules = QSizeF(vector->width, vector->height) / kUnitsPerModule;
        for (const zint_vector_rect* bar = vector->rectangles; bar; bar = bar->next) {
            // The union starts from an empty rectangle, which adds nothing of its own. Text is not
            // a bar and stays outside the marks.
            marks |= QRectF(bar->x, bar->y, bar->width, bar->height);
        }
        marks = QRectF(marks.topLeft() / kUnitsPerModule, marks.size() / kUnitsPerModule);
    }
    // Also keeps the divisions by the modules' width and height from meeting a zero.
    if (modules.isEmpty() || marks.isEmpty()) return std::nullopt;
    Layout layout;
    layout.module = laidOutModule(unturned, modules);
    // As draw lays it out: a two-dimensional symbol centred, a linear one from the box's left and its full height.
    const double across = layout.module;
    const double down = traits.twoDimensional ? across : unturned.height() / modules.height();
    // A symbol larger than its box gets a negative corner and sticks out evenly on both sides.
    // Unlike draw when printing, this does not round the corner to whole pixels.
    const QPointF corner =
        traits.twoDimensional
            ? QPointF(unturned.width() - modules.width() * across, unturned.height() - modules.height() * down) / 2
            : QPointF();
    layout.marks = QRectF(corner.x() + marks.x() * across, corner.y() + marks.y() * down, marks.width() * across,
                          marks.height() * down);
    // The traits give the zones in modules: 10 modules of 2 pixels keep 20 pixels free. A linear
    // code needs them beside its bars only, a two-dimensional one above and below too.
    const double before = traits.quietZoneBefore * across;
    const double after = traits.quietZoneAfter * across;
    layout.quietZone =
        layout.marks.adjusted(-before, traits.twoDimensional ? -before : 0, after, traits.twoDimensional ? after : 0);
    return layout;
}

QString BarcodeComponent::checkDigit() {
    Encoded encoded;
    if (!hasCheckDigit(symbology_) || !encode(encoded)) return QString();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(encoded.symbol->text));
    // The readable text ends with the check digit, whether it was given or computed. A text that
    // is refused gives an empty string, with the reason in problem_.
    return text.right(1);
}

// Stops before the vector picture is built, so a failure to draw does not show here.
bool BarcodeComponent::encodes() {
    Encoded encoded;
    return encode(encoded);
}

bool BarcodeComponent::draw(QPainter& painter, const QRect& pixels) {
    Encoded encoded;
    if (!drawing(encoded)) return false;
    const zint_vector* vector = encoded.symbol->vector;
    // An empty area is no fault of the code: nothing is painted, and the answer is still true.
    // False is kept for a code that could not be made.
    if (vector->width <= 0 || vector->height <= 0 || pixels.isEmpty()) return true;

    const bool upright = quarterTurns_ % 2 == 0;
    const QSizeF box = upright ? QSizeF(pixels.width(), pixels.height()) : QSizeF(pixels.height(), pixels.width());
    const QSizeF modules(vector->width / kUnitsPerModule, vector->height / kUnitsPerModule);
    const double module = laidOutModule(box, modules);
    const double across = module / kUnitsPerModule;
    // A linear symbol is stretched so that its whole drawing, digits included, takes the box's
    // height. Across, a module of 3 pixels gives a scale of 1.5 for the library's two units.
    const double down = isTwoDimensional(symbology_) ? across : box.height() / vector->height;
    painter.save();
    // With the origin at the centre, a turn leaves the code in its place, and the box runs from
    // minus half to plus half its unturned size. Negative angles turn counter-clockwise.
    painter.translate(QRectF(pixels).center());
    painter.rotate(-90.0 * quarterTurns_);
    // A two-dimensional symbol is centred; a linear one starts where its element does.
    const double drawnWidth = vector->width * across;
    const double drawnHeight = vector->height * down;
    double left = isTwoDimensional(symbology_) ? -drawnWidth / 2 : -box.width() / 2;
    double top = -drawnHeight / 2;
    // Rounding the distance from the box's corner puts bars on whole pixels: a symbol of 90 in a
    // box of 101 starts 6 pixels in, not 5.5.
    if (printedModule_) {
        left = -box.width() / 2 + (isTwoDimensional(symbology_) ? std::round((box.width() - drawnWidth) / 2) : 0);
        top = -box.height() / 2 + std::round((box.height() - drawnHeight) / 2);
    }
    // Must come before the scaling, as left and top are in pixels and not in the library's units.
    painter.translate(left, top);
    painter.scale(across, down);
    // All bars in one call: a printed page holds thousands of them.
    QVector<QRectF> bars;
    for (const zint_vector_rect* bar = vector->rectangles; bar; bar = bar->next) {
        bars.append(QRectF(bar->x, bar->y, bar->width, bar->height));
    }
    // An outline would make every bar wider than its modules. The pen comes back below for the
    // digits.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink_);
    painter.drawRects(bars.constData(), static_cast<int>(bars.size()));
    painter.setPen(ink_);
    for (const zint_vector_string* string = vector->strings; string; string = string->next) {
        QFont font = painter.font();
        font.setFamily(QStringLiteral("Arial"));
        // The size is in the library's units and is scaled with the bars. QFont takes no pixel
        // size below 1.
        font.setPixelSize(qMax(1, qRound(string->fsize)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(string->text));
        const double width = painter.fontMetrics().horizontalAdvance(text);
        // The library's halign is 1 for text that starts at x, 2 for text that ends there, and 0
        // for text centred on it.
        const double left = string->halign == 1   ? string->x
                            : string->halign == 2 ? string->x - width
                                                  : string->x - width / 2;
        // The position is the left end of the baseline, so y is where the digits stand and not
        // their top.
        painter.drawText(QPointF(left, string->y), text);
    }
    painter.restore();
    return true;
}

}  // namespace vorendo
