// rendering/: drawing surfaces and how each element kind is drawn, measured and boxed; barcodes.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <limits>
#include <optional>

#include "document/label_document.h"
#include "document/text_fields.h"
#include "rendering/barcode_component.h"
#include "rendering/drawing_surface.h"

namespace vorendo {

// How canvas units map onto a surface: x = (X − ox) · fx + lx, y = (Y − oy) · fy + ly.
struct ElementPlacement {
    enum class Target { Canvas, Preview, Printer };

    Target target = Target::Canvas;
    double ox = 0, oy = 0;
    double fx = 1, fy = 1;
    double lx = 0, ly = 0;
    // The preview's label picture: X first loses the tractor strip and is
    // turned into a whole number.
    double stripShift = 0;
    // The canvas showing a label of the run draws the values, as the preview does.
    bool showsValues = false;
    // The right edge of the label its elements are on, canvas units: a
    // shrinking text keeps within it, keepOff canvas units before it. None is known: infinite.
    double labelRight = std::numeric_limits<double>::infinity();
    double keepOff = 0;

    // The designer's page picture at its zoom.
    static ElementPlacement canvas(double zoom);
    // The preview's label picture: s is its page scale (canvas units per mm at zoom 1).
    static ElementPlacement preview(double s, double zoom, const SheetFormat& format, double strip);
    // A label slot on the printer page: kx, ky from the page size and the job's
    // canvas size; origin the job's originX, originY; slot the corner in twips.
    static ElementPlacement printer(double kx, double ky, QPointF origin, QPointF slot);

    QPointF map(QPointF canvasUnits) const;
    QSizeF mapSize(QSizeF canvasUnits) const;
    // Font sizes and figure radii: the zoom on screen, kx on paper.
    double factor() const { return fx; }
    bool onPaper() const { return target == Target::Printer; }
};

// Why an element is not drawn, for the program's language to word.
struct DrawProblem {
    enum class Kind {
        Geometry,  // a length or size is no number within reach of a page
        Picture,   // the record's picture cannot be read
        Barcode,
        Value,  // a named value its format cannot take
    };
    DrawProblem() = default;
    DrawProblem(Kind kind, BarcodeProblem barcode = {}) : kind(kind), barcode(std::move(barcode)) {}
    explicit DrawProblem(FieldRefusal value) : kind(Kind::Value), value(std::move(value)) {}

    Kind kind = Kind::Geometry;
    BarcodeProblem barcode;  // with Barcode
    FieldRefusal value;      // with Value
};

// What the page composition supplies for one element of one label.
struct ElementValues {
    // RUB: the stored value of the column (already decoded, null as empty);
    // none when there is no record or no book: nothing is drawn. TXT that
    // names columns, a date or a time: the text merged with them.
    std::optional<QString> fieldText;
    // CNT and BRC: the element's current value in the progression.
    QString currentValue;
    // CNT mode 2: the width its value is padded to with zeros.
    int counterWidth = 0;
    // CNT of the "1 of 100" form: the form in the printing program's language, %1 the value, %2 the end value.
    QString counterOfEnd;
    // IMG whose picture a column names (its file name in fieldText): the picture, null when it cannot be read.
    QImage recordPicture;
    // TXT and BRC: a name whose value its format cannot take; the element is not drawn.
    std::optional<FieldRefusal> refusal;
};

// The text a text kind prints with its values: a fixed text, a book field's
// value (none without a record), a counter's value in its form; none for other kinds.
std::optional<QString> printedText(const LabelElement& element, const ElementValues& values);

// The text a RUB element prints for a column value of the current record:
// none without a record, empty for NULL, stored "§" read back as apostrophes.
std::optional<QString> bookFieldText(const std::optional<QVariant>& value);

// The text of a counter: "v di e" (ofEnd with v and e), v, or v padded with zeros to width.
QString counterText(CounterStyle style, const QString& value, const QString& endValue, int width, const QString& ofEnd);

// The text a barcode encodes: a progressive Code 3 of 9 (start and end values
// differ) gets the current value after its fixed text.
QString barcodeText(const LabelElement& element, const QString& currentValue);
// The code a barcode prints on a label: its column's value (trimmed; empty
// without a record), else its text merged with the record's columns where it
// names them, and the range's current value.
QString printedCode(const LabelElement& element, const ElementValues& values);
// Whether a barcode's code gets its check digit computed: as the element says,
// but an EAN read from a column whose value already has every digit is taken
// whole and its check digit verified.
bool computesCheckDigit(const LabelElement& element, const QString& code);
// The component set to draw a barcode element's code.
void configureBarcode(BarcodeComponent& barcode, const LabelElement& element, const QString& code);
// The length a linear barcode with a module width needs along its bars for
// its code (its first code, or a code of its kind from the book), canvas
// units; none for the others or a code that cannot be drawn.
std::optional<double> fittedBarcodeLength(const LabelElement& element);
// The length that code needs as the linear barcode draws it at its module width.
std::optional<double> barcodeLength(const LabelElement& element, const QString& code);
// What the canvas shows of a barcode whose code comes from the book: a code of
// its symbology that the component draws, the columns' names where it can.
QString codeSample(const LabelElement& element);

// What a text that shrinks to fit keeps free before the label's edge.
inline constexpr double kShrinkMarginMm = 0.5;

// A text that shrinks to fit, unturned, too wide for the room from its left to
// keepOff before the label's right edge (canvas units): the factor of its size
// that fits, from 1 down to 0.5. At 0.5 a text still too wide is cut at the edge.
double shrinkFactor(const LabelElement& element, double width, double labelRight, double keepOff);

// Stored files may hold any float: an element is drawn only when every
// length and size it is drawn by is a number within reach of a page.
bool hasDrawableGeometry(const LabelElement& element);
// Why drawing leaves the element out whatever its values; none when it is drawn.
std::optional<DrawProblem> undrawableReason(const LabelElement& element);

// Why the element would not come out on paper as designed with these values,
// found without drawing: its geometry, a value its format cannot take, a code
// the barcode component refuses, a record's picture that cannot be read. None: it is drawn whole.
std::optional<DrawProblem> printingComplaint(BarcodeComponent& barcode, const LabelElement& element,
                                             const ElementValues& values);

// Draws one element by its kind; unknown kinds and figure modes draw nothing.
// The canvas draws every text kind's stored text and ignores the values,
// unless it shows them.
// Drawing never changes the element. Returns why an element was not drawn:
// its geometry, a value its format cannot take, its record's picture, or the
// barcode component's complaint about its code.
std::optional<DrawProblem> drawElement(DrawingSurface& surface, BarcodeComponent& barcode, const LabelElement& element,
                                       const ElementPlacement& placement, const ElementValues& values);

// The designer's measuring step before it draws a text kind on its picture
// surface: the extent the text takes there is stored in canvas units as its
// textExtent(), and no turn as label files keep it (storeTextTurn()). Other kinds, other surfaces, a book field without
// a value and an element that cannot be drawn are left as they are.
void measureElement(DrawingSurface& surface, LabelElement& element, const ElementPlacement& placement,
                    const ElementValues& values);

// The label's background: the preview fills its label picture with it; paper
// gets it only when it is above 0, so black is previewed but not printed.
void drawLabelBackground(DrawingSurface& surface, const QRectF& labelTwips, qint32 color,
                         ElementPlacement::Target target);

}  // namespace vorendo
