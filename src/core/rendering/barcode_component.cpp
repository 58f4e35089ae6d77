#include "rendering/barcode_component.h"

#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace vorendo {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

int zintSymbology(BarcodeSymbology symbology) {
    switch (symbology) {
        case BarcodeSymbology::Ean8:
        case BarcodeSymbology::Ean13:
            return BARCODE_EANX;
        case BarcodeSymbology::Code39:
            return BARCODE_CODE39;
        case BarcodeSymbology::Code128:
            return BARCODE_CODE128;
        case BarcodeSymbology::QrCode:
            return BARCODE_QRCODE;
        case BarcodeSymbology::DataMatrix:
            return BARCODE_DATAMATRIX;
        case BarcodeSymbology::Code25:
            break;
    }
    return BARCODE_C25STANDARD;
}

// The EAN check digit of the digits before it: weights 3 and 1 from the right.
int eanCheckDigit(QStringView digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        sum += digits[digits.size() - 1 - i].digitValue() * (i % 2 == 0 ? 3 : 1);
    }
    return (10 - sum % 10) % 10;
}

}  // namespace

struct BarcodeComponent::Encoded {
    Symbol symbol;
};

void BarcodeComponent::setCheckDigit(bool computed) {
    checkDigit_ = computed;
}

bool BarcodeComponent::encode(Encoded& encoded) {
    error_.clear();
    problem_ = Problem::None;
    encoded.symbol.reset(ZBarcode_Create());
    zint_symbol* symbol = encoded.symbol.get();
    if (!symbol) {
        problem_ = Problem::OutOfMemory;
        error_ = QStringLiteral("Out of memory");
        return false;
    }
    symbol->symbology = zintSymbology(symbology_);
    symbol->show_hrt = humanReadable_ ? 1 : 0;
    if (isMatrixSymbology(symbology_)) {
        // The text's own bytes: scanners read them as UTF-8.
        symbol->input_mode = DATA_MODE;
        symbol->output_options |= BARCODE_QUIET_ZONES;
        if (symbologyTraits(symbology_).errorCorrection) symbol->option_1 = static_cast<int>(qrCorrection_);
        if (symbology_ == BarcodeSymbology::DataMatrix) symbol->option_3 = DM_SQUARE;
    }
    QString data = text_;
    if (symbologyTraits(symbology_).startStopStars && data.size() >= 2 && data.startsWith(u'*') &&
        data.endsWith(u'*')) {
        data = data.mid(1, data.size() - 2);
    }
    if (isEan(symbology_)) {
        // EAN-8 and EAN-13 are told apart by length: without the check digit 7 or 12 digits, with it 8 or 13.
        const int digits = symbologyTraits(symbology_).digits - (checkDigit_ ? 1 : 0);
        if (data.size() != digits) {
            problem_ = Problem::DigitCount;
            expectedDigits_ = digits;
            error_ = QStringLiteral("The code must have %1 digits").arg(digits);
            return false;
        }
        if (!checkDigit_) {
            symbol->symbology = BARCODE_EANX_CHK;
            const bool allDigits = std::all_of(data.begin(), data.end(), [](QChar c) { return c.isDigit(); });
            const int expected = allDigits ? eanCheckDigit(QStringView(data).chopped(1)) : -1;
            if (allDigits && data.back().digitValue() != expected) {
                problem_ = Problem::CheckDigit;
                error_ = QStringLiteral("check digit %1, expected %2").arg(data.back()).arg(expected);
                return false;
            }
        }
    }
    const QByteArray bytes = data.toUtf8();
    if (bytes.isEmpty()) {
        problem_ = Problem::NoCode;
        error_ = QStringLiteral("No code to encode");
        return false;
    }
    const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<int>(bytes.size()));
    if (result >= ZINT_ERROR) {
        problem_ = Problem::Library;
        error_ = QString::fromUtf8(symbol->errtxt);
        return false;
    }
    return true;
}

QString BarcodeComponent::checkDigit() {
    Encoded encoded;
    if (!isEan(symbology_) || !encode(encoded)) return QString();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(encoded.symbol->text));
    return text.right(1);
}

bool BarcodeComponent::encodes() {
    Encoded encoded;
    return encode(encoded);
}

bool BarcodeComponent::draw(QPainter& painter, const QRect& pixels) {
    Encoded encoded;
    if (!encode(encoded)) return false;
    zint_symbol* symbol = encoded.symbol.get();
    if (ZBarcode_Buffer_Vector(symbol, 0) >= ZINT_ERROR || !symbol->vector) {
        error_ = QString::fromUtf8(symbol->errtxt);
        return false;
    }
    const zint_vector* vector = symbol->vector;
    if (vector->width <= 0 || vector->height <= 0 || pixels.isEmpty()) return true;

    // A linear symbol is stretched to fill the rectangle once turned; a matrix keeps its modules square.
    const bool upright = quarterTurns_ % 2 == 0;
    const QSizeF box = upright ? QSizeF(pixels.width(), pixels.height()) : QSizeF(pixels.height(), pixels.width());
    double across = box.width() / vector->width;
    double down = box.height() / vector->height;
    if (isMatrixSymbology(symbology_)) across = down = qMin(across, down);
    painter.save();
    painter.translate(QRectF(pixels).center());
    painter.rotate(-90.0 * quarterTurns_);
    painter.scale(across, down);
    painter.translate(-vector->width / 2.0, -vector->height / 2.0);
    // All bars in one call: a printed page holds thousands of them.
    QVector<QRectF> bars;
    for (const zint_vector_rect* bar = vector->rectangles; bar; bar = bar->next) {
        bars.append(QRectF(bar->x, bar->y, bar->width, bar->height));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink_);
    painter.drawRects(bars.constData(), static_cast<int>(bars.size()));
    painter.setPen(ink_);
    for (const zint_vector_string* string = vector->strings; string; string = string->next) {
        QFont font = painter.font();
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(qMax(1, qRound(string->fsize)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(string->text));
        const double width = painter.fontMetrics().horizontalAdvance(text);
        const double left = string->halign == 1   ? string->x
                            : string->halign == 2 ? string->x - width
                                                  : string->x - width / 2;
        painter.drawText(QPointF(left, string->y), text);
    }
    painter.restore();
    return true;
}

}  // namespace vorendo
