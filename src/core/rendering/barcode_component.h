#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The barcode drawing engine of labels, dialogs and the canvas, built on
// libzint. Callers configure it member by member in a fixed order, then draw
// into a pixel rectangle of a device: bars (and the human-readable text) in
// the ink colour fill the rectangle, turned by quarter turns, and the
// background is left untouched.
class BarcodeComponent {
public:
    // The element's stored symbology codes: 0 EAN-8, 1 EAN-13, 2 Code 3 of 9,
    // 3 Code 128; any other draws Code 2 of 5.
    void setSymbology(int elementCode);
    // With the flag set, EAN codes are given without their check digit and
    // get it computed; clear, the given last digit is the check digit.
    void setCheckDigit(bool computed);
    void setTransparentBackground(bool transparent) { transparent_ = transparent; }
    // Counter-clockwise quarter turns; 4 is 0.
    void setQuarterTurns(int turns) { quarterTurns_ = ((turns % 4) + 4) % 4; }
    void setMember119(int value) { member119_ = value; }
    void setInkColor(QColor color) { ink_ = color; }
    void setHumanReadableText(bool shown) { humanReadable_ = shown; }
    void setWidth(double width) { width_ = width; }
    void setHeight(double height) { height_ = height; }
    double width() const { return width_; }
    double height() const { return height_; }
    // The sizing value the callers work out from Width and Height.
    void setMember111(int value) { member111_ = value; }
    // Code 3 of 9 framed by "*": those are its start and stop characters, not data.
    void setText(const QString& text) { text_ = text; }

    // Draws into the pixel rectangle; false when the text cannot be encoded,
    // with the reason in error(). Nothing is drawn then.
    bool draw(QPainter& painter, const QRect& pixels);
    const QString& error() const { return error_; }
    // Member 28: the check digit of the current code; one character for EAN
    // codes, empty for the others or when the code cannot be encoded.
    QString checkDigit();

private:
    struct Encoded;
    bool encode(Encoded& encoded);

    int symbologyCode_ = 2;
    bool checkDigit_ = false;
    bool transparent_ = true;
    int quarterTurns_ = 0;
    int member119_ = 0;
    QColor ink_ = Qt::black;
    bool humanReadable_ = false;
    double width_ = 0;
    double height_ = 0;
    int member111_ = 0;
    QString text_;
    QString error_;
};
