#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

#include "document/label_document.h"
#include "document/symbology_traits.h"
#include "rendering/gs1_data.h"

class QPainter;
struct zint_symbol;

namespace vorendo {

// Why a code cannot be drawn, for windows and runs that word it in the
// program's language.
struct BarcodeProblem {
    enum class Kind { None, OutOfMemory, DigitCount, CheckDigit, NoCode, Gs1Data, Library };
    Kind kind = Kind::None;
    // DigitCount: the digits the code must have; CheckDigit: the digit given
    // and the one expected; Library: the barcode library's own text.
    QStringList values;
    Gs1Problem gs1;  // with Gs1Data
};

// The barcode drawing engine of labels, dialogs and the canvas, built on
// libzint. Callers set the symbology, check digit, turns, ink, readable text
// and code, then draw into a pixel rectangle of a device: bars (and the
// human-readable text) in the ink colour fill the rectangle, turned by quarter
// turns, and the background is left untouched. Two-dimensional symbols keep
// their proportions: the largest such rectangle, centred, holds the symbol and
// its quiet zone; their text is taken as UTF-8. GS1 symbologies take data
// written (01)09501101530003(10)ABC and refuse data that breaks its rules.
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
    // None: the library chooses by the code's length.
    void setPdf417Level(std::optional<int> level) { pdf417Level_ = level; }
    // A linear symbol's narrowest bar in the drawing's unit (device pixels
    // for draw); 0: the symbol fills its rectangle. A rectangle too short
    // for that width gets narrower bars.
    void setModuleWidth(double width) { moduleWidth_ = width; }
    // On a printer's dots: the module the width set prints at there, a whole
    // number of device pixels, and every symbol laid on whole pixels, so that
    // no bar gains or loses a dot. A linear symbol then runs a little past a
    // box that holds it at the width set; a box too short for that, or a
    // symbol filling its box, gets the widest whole module the box holds, at
    // least one pixel. None: modules as set.
    void setPrintedModule(std::optional<int> pixels) { printedModule_ = pixels; }
    // Code 3 of 9 framed by "*": those are its start and stop characters, not data.
    void setText(const QString& text) { text_ = text; }

    // Draws into the pixel rectangle; false when the text cannot be encoded,
    // with the reason in problem(). Nothing is drawn then.
    bool draw(QPainter& painter, const QRect& pixels);
    // Whether the text can be encoded, without drawing; the reason in problem() when not.
    bool encodes();
    // Why the last code could not be drawn.
    const BarcodeProblem& problem() const { return problem_; }
    // The check digit of the current code: one character for EAN
    // codes, empty for the others or when the code cannot be encoded.
    QString checkDigit();
    // The symbol's size in modules, its quiet zones and text included; none
    // when the code cannot be encoded.
    std::optional<QSizeF> symbolModules();
    // How the symbol lies in a box (turned with the symbol), in the box's unit
    // and unturned, from the box's corner; none when the code cannot be encoded.
    struct Layout {
        double module = 0;  // the narrowest bar
        QRectF marks;       // the bars, or a two-dimensional symbol's modules
        QRectF quietZone;   // the marks with the clear space their symbology needs around them
    };
    std::optional<Layout> layoutIn(QSizeF box);

private:
    struct Encoded;
    bool encode(Encoded& encoded);
    // The code encoded and laid out as the library draws it.
    bool drawing(Encoded& encoded);
    // An EAN's, UPC's or ITF-14's digits and given check digit; the data as the library takes it.
    bool checkDigits(zint_symbol* symbol, QString& data);
    void libraryRefused(const zint_symbol* symbol);
    // The module a symbol of so many modules gets in a box along its reading direction.
    double laidOutModule(QSizeF box, QSizeF modules) const;

    BarcodeSymbology symbology_ = BarcodeSymbology::Code39;
    bool checkDigit_ = false;
    int quarterTurns_ = 0;
    QColor ink_ = Qt::black;
    bool humanReadable_ = false;
    QrCorrection qrCorrection_ = QrCorrection::Medium;
    std::optional<int> pdf417Level_;
    double moduleWidth_ = 0;
    std::optional<int> printedModule_;
    QString text_;
    BarcodeProblem problem_;
};

}  // namespace vorendo
