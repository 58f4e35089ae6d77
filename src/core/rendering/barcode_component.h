#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "document/label_document.h"
#include "document/symbology_traits.h"

class QPainter;

namespace vorendo {

// The barcode drawing engine of labels, dialogs and the canvas, built on
// libzint. Callers set the symbology, check digit, turns, ink, readable text
// and code, then draw into a pixel rectangle of a device: bars (and the
// human-readable text) in the ink colour fill the rectangle, turned by quarter
// turns, and the background is left untouched. QR Codes and Data Matrix
// symbols keep square modules: the largest square in the rectangle, centred,
// holds the symbol and its quiet zone; their text is taken as UTF-8.
class BarcodeComponent {
public:
    void setSymbology(BarcodeSymbology symbology) { symbology_ = symbology; }
    // With the flag set, EAN codes are given without their check digit and
    // get it computed; clear, the given last digit is the check digit.
    void setCheckDigit(bool computed);
    // Counter-clockwise quarter turns; 4 is 0.
    void setQuarterTurns(int turns) { quarterTurns_ = ((turns % 4) + 4) % 4; }
    void setInkColor(QColor color) { ink_ = color; }
    void setHumanReadableText(bool shown) { humanReadable_ = shown; }
    void setQrCorrection(QrCorrection correction) { qrCorrection_ = correction; }
    // Code 3 of 9 framed by "*": those are its start and stop characters, not data.
    void setText(const QString& text) { text_ = text; }

    // Draws into the pixel rectangle; false when the text cannot be encoded,
    // with the reason in error(). Nothing is drawn then.
    bool draw(QPainter& painter, const QRect& pixels);
    const QString& error() const { return error_; }
    // Whether the text can be encoded, without drawing; the reason in error() when not.
    bool encodes();
    // Why the last code could not be drawn, for windows that word it in the
    // program's language; the barcode library's own reasons are its text.
    enum class Problem { None, OutOfMemory, DigitCount, CheckDigit, NoCode, Library };
    Problem problem() const { return problem_; }
    // With DigitCount: the digits the code must have.
    int expectedDigits() const { return expectedDigits_; }
    // The check digit of the current code: one character for EAN
    // codes, empty for the others or when the code cannot be encoded.
    QString checkDigit();

private:
    struct Encoded;
    bool encode(Encoded& encoded);

    BarcodeSymbology symbology_ = BarcodeSymbology::Code39;
    bool checkDigit_ = false;
    int quarterTurns_ = 0;
    QColor ink_ = Qt::black;
    bool humanReadable_ = false;
    QrCorrection qrCorrection_ = QrCorrection::Medium;
    QString text_;
    QString error_;
    Problem problem_ = Problem::None;
    int expectedDigits_ = 0;
};

}  // namespace vorendo
