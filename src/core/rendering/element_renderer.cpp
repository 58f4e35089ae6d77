/*
 * Turns a label element into marks on a surface, on the designer's canvas, in the preview or on a
 * printer page, and answers what it would print and how much room it takes. An ElementPlacement
 * carries canvas units to the surface's twips, and ElementValues brings the record's and counter's
 * values. drawElement first refuses impossible geometry and refused values, then hands the element
 * to the routine for its kind between saving and restoring the painter. printingComplaint applies
 * the same tests without drawing, so the two must stay in step. One BarcodeComponent can serve
 * many elements, because its settings are written anew before each use.
 */
#include "rendering/element_renderer.h"

#include <algorithm>
#include <cmath>

#include "document/element_kinds.h"
#include "document/rgb_value.h"
#include "document/text_fields.h"
#include "document/text_routines.h"
#include "document/units.h"
#include "rendering/element_font.h"
#include "rendering/gs1_data.h"
#include "rendering/printed_module.h"
#include "rendering/rotated_text.h"

namespace vorendo {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double whole(double value) {
    return std::nearbyint(value);
}

// The canvas shows what is stored, the column name of a book field, the "#123#" of a counter, unless it shows values.
bool showsStoredText(const ElementPlacement& placement) {
    return placement.target == ElementPlacement::Target::Canvas && !placement.showsValues;
}

// A missing value becomes an empty string here, so callers that must tell "no record" from "empty
// field" ask hasText first.
QString textOf(const LabelElement& element, const ElementValues& values, const ElementPlacement& placement) {
    if (showsStoredText(placement)) return element.text();
    return printedText(element, values).value_or(QString());
}

// A book field without a record has no text to draw or measure.
bool hasText(const LabelElement& e, const ElementValues& values, const ElementPlacement& placement) {
    // A field that is present but empty still counts as text; only a missing one does not.
    return showsStoredText(placement) || e.elementKind() != ElementKind::BookField || values.fieldText.has_value();
}

// The ink is set along with the font, so a text routine needs no other call before drawing. The
// size has a floor of 0.1 because Qt accepts only point sizes above zero: a stored size of 0 would
// otherwise reach it.
void setTextFont(DrawingSurface& surface, const LabelElement& e, const ElementPlacement& placement, double scale = 1) {
    QFont font = elementFont(e);
    font.setPointSizeF(qMax(0.1, e.fontSize() * placement.factor() * scale));
    surface.setFont(font);
    surface.setInk(colorFromRgbValue(e.color()));
}

// The text's font, made smaller where it shrinks to fit; the factor taken.
double setFittedTextFont(DrawingSurface& surface, const LabelElement& e, const ElementPlacement& placement,
                         const QString& text) {
    // The font must be set at full size before measuring, since the surface measures in its
    // current font.
    setTextFont(surface, e, placement);
    if (!e.shrinksToFit()) return 1;
    // Measured as drawn; a smaller face may round to a wider whole pixel size, so it is measured again.
    const auto fitting = [&] {
        // The surface measures in twips; dividing by fx gives canvas units, in which the label's
        // edge and the element's left are held.
        return shrinkFactor(e, surface.drawnTextWidth(text) / placement.fx, placement.labelRight, placement.keepOff);
    };
    double factor = fitting();
    if (factor >= 1) return 1;
    setTextFont(surface, e, placement, factor);
    // At 0.5 the floor is reached and a second measurement could change nothing. Above it the
    // correction multiplies: a first factor of 0.8 whose text measures 0.95 of what it may becomes
    // 0.76, and the product is again held at 0.5 or more.
    if (factor > 0.5) {
        const double again = fitting();
        if (again < 1) {
            factor = std::max(0.5, factor * again);
            setTextFont(surface, e, placement, factor);
        }
    }
    return factor;
}

void drawTextElement(DrawingSurface& surface, const LabelElement& e, const ElementPlacement& placement,
                     const ElementValues& values) {
    if (!hasText(e, values, placement)) return;
    const QString text = textOf(e, values, placement);
    // The call also leaves the fitted font set for the drawing below. A factor of 0.5 comes only
    // from a text that shrinks, which needs a finite labelRight, so the clip edge is finite too.
    if (setFittedTextFont(surface, e, placement, text) <= 0.5) {
        // Cut at the label's edge: at half its size it still does not fit.
        const double right = surface.toPixels(placement.map(QPointF(placement.labelRight, 0))).x();
        // The huge rectangle leaves the other three sides open, and intersecting keeps a clip that
        // the caller has already set. The clip lasts until drawElement restores the painter.
        surface.painter().setClipRect(QRectF(QPointF(-1e7, -1e7), QPointF(right, 1e7)), Qt::IntersectClip);
    }
    // On paper the text routine expects the corner where the text starts, so the box's corner
    // moves with the turn. A box at 100, 200 that is 50 wide and 300 high starts a quarter-turned
    // text at 100, 500. Turns that are not whole quarters keep the top left corner.
    QPointF corner(e.left(), e.top());
    if (placement.onPaper()) {
        switch (e.quarterTurn().value_or(QuarterTurn::None)) {
            case QuarterTurn::Quarter:
                corner = QPointF(e.left(), e.top() + e.height());
                break;
            case QuarterTurn::Half:
                corner = QPointF(e.left() + e.width(), e.top() + e.height());
                break;
            case QuarterTurn::ThreeQuarters:
                corner = QPointF(e.left() + e.width(), e.top());
                break;
            case QuarterTurn::None:
                break;
        }
    }
    const QPointF at = placement.map(corner);
    drawRotatedText(surface, e.turn(), text, at.x(), at.y());
}

void drawFigure(DrawingSurface& surface, const LabelElement& e, const ElementPlacement& placement) {
    const FigureKind kind = e.figureKind();
    if (kind == FigureKind::None) return;
    const QColor color = colorFromRgbValue(e.color());
    const bool vertical = e.isVertical();
    int pen = 1;
    // A vertical line's thickness runs across the page and takes the horizontal scale, a
    // horizontal line's takes the vertical one; they differ on printers with unequal resolutions.
    // A thickness of 30 at scale 1 and 15 twips per pixel gives a pen of 2.
    if (placement.onPaper()) {
        // Also for lines thicker than a twip per canvas unit: the width on paper matches the thickness.
        pen = roundToInt32(vertical ? e.lineThickness() * placement.fx / surface.twipsPerPixelX()
                                    : e.lineThickness() * placement.fy / surface.twipsPerPixelY());
    } else {
        // The cast cuts the fraction before 1 is added, so the pen is at least one pixel for
        // thicknesses from 0 up: 25 at scale 1 gives 2.5, then 2, then 3.
        pen = static_cast<int>(e.lineThickness() / 10.0 * placement.fx) + 1;
    }

    const double x1 = e.left();
    const double y1 = e.top();
    const QSizeF size = e.figureSize();
    const double x2 = double(e.left()) + size.width();
    // A vertical figure keeps its length in the width, so the width is what runs down the page.
    const double y2 = double(e.top()) + (vertical ? size.width() : size.height());
    // Screens round the corners in canvas units, paper in twips after mapping.
    const auto corner = [&](double x, double y) {
        if (placement.onPaper()) {
            const QPointF p = placement.map(QPointF(x, y));
            return QPointF(whole(p.x()), whole(p.y()));
        }
        return placement.map(QPointF(whole(x), whole(y)));
    };
    switch (kind) {
        case FigureKind::Ellipse:
        case FigureKind::FilledEllipse: {
            const QPointF centre = placement.map(QPointF(e.left() + size.width() / 2.0, e.top() + size.height() / 2.0));
            // The radius is the longer half-axis and the aspect is height over width, as
            // drawEllipse takes them. A figure of 400 by 200 gives radius 200 and aspect 0.5, so
            // 200 across and 100 down; 200 by 400 gives radius 200 and aspect 2, so 200 down and
            // 100 across. The test for a zero width avoids a division by zero.
            const double radius = std::max(size.width(), size.height()) / 2.0 * placement.factor();
            const double aspect = size.width() > 0 ? size.height() / size.width() : 1.0;
            surface.drawEllipse(centre, radius, aspect, color, pen, kind == FigureKind::FilledEllipse);
            break;
        }
        case FigureKind::Rectangle:
        case FigureKind::FilledRectangle:
            surface.drawRectangle(QRectF(corner(x1, y1), corner(x2, y2)), color, pen,
                                  kind == FigureKind::FilledRectangle);
            break;
        case FigureKind::Line:
            surface.drawLine(corner(x1, y1), vertical ? corner(x1, y2) : corner(x2, y1), color, pen);
            break;
        case FigureKind::None:
            break;
    }
}

std::optional<DrawProblem> drawBarcode(DrawingSurface& surface, BarcodeComponent& barcode, const LabelElement& e,
                                       const ElementPlacement& placement, const ElementValues& values) {
    const QSizeF box = placement.mapSize(QSizeF(e.width(), e.height()));
    // The canvas has no record for a code read from the book, so a sample stands in that the
    // symbology can take. Other codes are drawn as they would print.
    const QString code = e.readsBook() && showsStoredText(placement) ? codeSample(e) : printedCode(e, values);
    // A record without a code leaves the label without the barcode.
    if (code.isEmpty() && e.readsBook()) return std::nullopt;
    configureBarcode(barcode, e, code);
    const QRectF pixels = surface.toPixels(QRectF(placement.map(QPointF(e.left(), e.top())), box));
    // A square one module wide is mapped to get the module in pixels along both axes, as the two
    // scales may differ.
    const QSizeF module =
        surface.toPixels(QRectF(QPointF(), placement.mapSize(QSizeF(e.moduleWidth(), e.moduleWidth())))).size();
    // Turns are in tenths of a degree. At 0 and 1800 the bars follow one another across and the
    // horizontal size counts; at 900 and 2700 they follow one another down and the vertical size
    // counts.
    const double modulePixels = e.turn() / 900 % 2 == 0 ? module.width() : module.height();
    barcode.setModuleWidth(modulePixels);
    std::optional<int> printed;
    if (const std::optional<int> dots = surface.printerDots()) {
        // The surface's pixels are the printer's dots.
        const double minimumMm = symbologyTraits(e.symbology()).minimumModuleMm;
        // Pixels become millimetres by way of the inch: 3 dots at 300 to the inch are 3 × 25.4 /
        // 300 = 0.254 mm.
        printed = printedModule(modulePixels * kMmPerInch / *dots, *dots, minimumMm).dots;
    }
    // Set even when empty, because configureBarcode does not touch it and a printer's module would
    // otherwise carry over to a later drawing on a picture.
    barcode.setPrintedModule(printed);
    // Position and size are rounded separately, so the size does not depend on where the box lies.
    // At x 10.4 and width 20.3 the width is 20; rounding both edges would give 10 and 31, a width
    // of 21.
    const QRect target(roundToInt32(pixels.x()), roundToInt32(pixels.y()), roundToInt32(pixels.width()),
                       roundToInt32(pixels.height()));
    if (!barcode.draw(surface.painter(), target)) return DrawProblem{DrawProblem::Kind::Barcode, barcode.problem()};
    return std::nullopt;
}

}  // namespace

// Tests in the order drawElement does, so both give the same first reason. Only barcodes and
// pictures have tests of their own; the remaining kinds pass once geometry and values are
// accepted.
std::optional<DrawProblem> printingComplaint(BarcodeComponent& barcode, const LabelElement& element,
                                             const ElementValues& values) {
    if (std::optional<DrawProblem> why = undrawableReason(element)) return why;
    if (values.refusal) return DrawProblem(*values.refusal);
    switch (element.elementKind()) {
        case ElementKind::Barcode: {
            const QString code = printedCode(element, values);
            if (code.isEmpty() && element.readsBook()) return std::nullopt;
            configureBarcode(barcode, element, code);
            if (!barcode.encodes()) return DrawProblem{DrawProblem::Kind::Barcode, barcode.problem()};
            return std::nullopt;
        }
        case ElementKind::Image:
            // A blank field means the record has no picture, which is no complaint; a filled one
            // without a loaded picture is.
            if (element.codeColumn() && values.fieldText && !values.fieldText->trimmed().isEmpty() &&
                values.recordPicture.isNull()) {
                return DrawProblem{DrawProblem::Kind::Picture, {}};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

ElementPlacement ElementPlacement::canvas(double zoom) {
    ElementPlacement placement;
    placement.fx = placement.fy = zoom;
    return placement;
}

// Margins and strip are scaled by s and later subtracted from element positions, so s must bring
// them to canvas units; the zoom applies after that.
ElementPlacement ElementPlacement::preview(double s, double zoom, const SheetFormat& format, double strip) {
    ElementPlacement placement;
    placement.target = Target::Preview;
    placement.ox = format.leftMargin * s;
    placement.oy = format.topMargin * s;
    placement.fx = placement.fy = zoom;
    placement.stripShift = strip * s;
    return placement;
}

// The origin is subtracted before scaling and the slot added after it, so the origin is in canvas
// units and the slot in the surface's twips.
ElementPlacement ElementPlacement::printer(double kx, double ky, QPointF origin, QPointF slot) {
    ElementPlacement placement;
    placement.target = Target::Printer;
    placement.ox = origin.x();
    placement.oy = origin.y();
    placement.fx = kx;
    placement.fy = ky;
    placement.lx = slot.x();
    placement.ly = slot.y();
    return placement;
}

// With origin 50, scale 2 and slot 1000, an x of 150 maps to (150 - 50) × 2 + 1000 = 1200. In the
// preview x is first moved by the strip and rounded to a whole canvas unit; y is not rounded.
QPointF ElementPlacement::map(QPointF p) const {
    const double x = target == Target::Preview ? whole(p.x() - stripShift) : p.x();
    return QPointF((x - ox) * fx + lx, (p.y() - oy) * fy + ly);
}

// Sizes take the scale only; origin, slot and strip move positions.
QSizeF ElementPlacement::mapSize(QSizeF size) const {
    return QSizeF(size.width() * fx, size.height() * fy);
}

// Width, edge and margin are in canvas units, and turned texts are left alone. With the edge at
// 1000, 50 to keep off and the text at 150, the room is 800: a width of 1000 gives 0.8, and 2000
// gives 0.5 rather than 0.4. A text that starts beyond the edge has negative room and also gets
// 0.5.
double shrinkFactor(const LabelElement& e, double width, double labelRight, double keepOff) {
    if (!e.shrinksToFit() || e.turn() != 0 || !std::isfinite(labelRight) || width <= 0) return 1;
    const double room = labelRight - keepOff - e.left();
    if (width <= room) return 1;
    return std::max(0.5, room / width);
}

// None means that there is nothing to print, which differs from an empty text: a book field
// without a record gives none, while a text element falls back to its stored text.
std::optional<QString> printedText(const LabelElement& element, const ElementValues& values) {
    switch (element.elementKind()) {
        case ElementKind::Text:
            // Merged with its record, date and time where it names them.
            return values.fieldText.value_or(element.text());
        case ElementKind::BookField:
            return values.fieldText;
        case ElementKind::Counter:
            return counterText(element.counterStyle(), values.currentValue, element.endValue(), values.counterWidth,
                               values.counterOfEnd);
        default:
            return std::nullopt;
    }
}

// Keeps three cases apart: no value stays none, a null or invalid value becomes an empty text, and
// anything else is decoded from its stored form.
std::optional<QString> bookFieldText(const std::optional<QVariant>& value) {
    if (!value) return std::nullopt;
    if (!value->isValid() || value->isNull()) return QString();
    return decodeFromStore(value->toString());
}

// The pattern takes the value as %1 and the end as %2, so "%1 / %2" with 3 and 10 gives "3 / 10".
// Padding to width 4 makes "12" into "0012"; a value longer than the width stays uncut.
QString counterText(CounterStyle style, const QString& value, const QString& endValue, int width,
                    const QString& ofEnd) {
    switch (style) {
        case CounterStyle::OfEnd:
            return ofEnd.arg(value, endValue);
        case CounterStyle::ZeroPadded:
            return value.rightJustified(width, u'0');
        case CounterStyle::Plain:
            break;
    }
    return value;
}

QString barcodeText(const LabelElement& element, const QString& currentValue) {
    return element.progresses() ? element.text() + currentValue : element.text();
}

// A code column wins and takes no counter. Otherwise the merged text, or the stored one when there
// is none, comes first and the counter follows: "AB" with "007" gives "AB007". Trimming happens
// before the counter is added, so blanks at the end of a merged text do not split the code.
QString printedCode(const LabelElement& element, const ElementValues& values) {
    if (element.codeColumn()) return values.fieldText.value_or(QString()).trimmed();
    const QString fixed = values.fieldText ? values.fieldText->trimmed() : element.text();
    return element.progresses() ? fixed + values.currentValue : fixed;
}

// A code from the book may already hold its check digit, which its length shows. For EAN-13, 13
// characters have their last digit checked, while 12 get the digit computed if the element asks
// for it.
bool computesCheckDigit(const LabelElement& element, const QString& code) {
    const bool whole = element.readsBook() && hasCheckDigit(element.symbology()) &&
                       code.size() == symbologyTraits(element.symbology()).digits;
    return element.computesCheckDigit() && !whole;
}

// Must run again for each new code, since the check digit setting depends on the code's length.
// The module width and the printed module are left to the caller.
void configureBarcode(BarcodeComponent& barcode, const LabelElement& element, const QString& code) {
    barcode.setSymbology(element.symbology());
    barcode.setQuarterTurns(element.turn() / 900);
    barcode.setInkColor(colorFromRgbValue(element.color()));
    barcode.setHumanReadableText(element.showsDigits());
    barcode.setQrCorrection(element.qrCorrection());
    barcode.setPdf417Level(element.pdf417Level());
    barcode.setCheckDigit(computesCheckDigit(element, code));
    barcode.setText(code);
}

std::optional<double> fittedBarcodeLength(const LabelElement& element) {
    return barcodeLength(element,
                         element.readsBook() ? codeSample(element) : barcodeText(element, element.startValue()));
}

// A length exists only for a linear symbol with a set module width and a code that can be encoded.
// It includes the quiet zones: 113 modules of 20 units are 2260 units long.
std::optional<double> barcodeLength(const LabelElement& element, const QString& code) {
    if (element.moduleWidth() <= 0 || isTwoDimensional(element.symbology())) return std::nullopt;
    BarcodeComponent barcode;
    configureBarcode(barcode, element, code);
    const std::optional<QSizeF> modules = barcode.symbolModules();
    if (!modules) return std::nullopt;
    return modules->width() * element.moduleWidth();
}

QString codeSample(const LabelElement& element) {
    const SymbologyTraits& traits = symbologyTraits(element.symbology());
    // One zero fewer when the check digit is computed: 12 rather than 13 for EAN-13. A full row of
    // zeros is valid there as well, as its check digit is 0.
    if (traits.digits > 0) return QString(traits.digits - (element.computesCheckDigit() ? 1 : 0), u'0');
    const std::optional<QString> column = element.codeColumn();
    if (traits.gs1) return gs1Sample(column ? QStringLiteral("(01)${%1}").arg(*column) : element.text());
    const bool digits =
        element.symbology() == BarcodeSymbology::Code25 || element.symbology() == BarcodeSymbology::Interleaved25;
    if (column) return digits ? QString(column->right(2)) : column->toUpper();
    // Each column stands as its name, or as digits where the symbology takes only those.
    return mergedText(
        element.text(),
        [digits](const QString& name) {
            // Two digits, because Interleaved 2 of 5 encodes digits in pairs. Names go to upper
            // case because Code 3 of 9 has no lower-case letters in its basic set.
            return std::optional<QString>(digits ? QStringLiteral("00") : name.toUpper());
        },
        QDateTime::currentDateTime(), QLocale());
}

bool hasDrawableGeometry(const LabelElement& e) {
    // Far beyond any sheet (a metre is 56,693 canvas units at real size), well within what painters take.
    constexpr double kReach = 1e7;
    const QSizeF figure = e.figureSize();
    for (const double length : {double(e.left()), double(e.top()), double(e.width()), double(e.height()),
                                figure.width(), figure.height(), double(e.lineThickness()), double(e.fontSize())}) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // along with infinities and huge values.
        if (!(std::abs(length) <= kReach)) return false;
    }
    return true;
}

// Looks at the element alone, so the answer holds for any record and any surface.
std::optional<DrawProblem> undrawableReason(const LabelElement& element) {
    if (!hasDrawableGeometry(element)) return DrawProblem{DrawProblem::Kind::Geometry, {}};
    return std::nullopt;
}

namespace {

// The embedded picture, or the record's when a column names it: a record's
// picture that cannot be read leaves the label without it, and says so.
std::optional<DrawProblem> drawPictureElement(DrawingSurface& surface, const LabelElement& element,
                                              const ElementPlacement& placement, const ElementValues& values) {
    const QRectF box(placement.map(QPointF(element.left(), element.top())),
                     placement.mapSize(QSizeF(element.width(), element.height())));
    // The embedded picture also stands in when a column is named but no value was supplied.
    if (!element.codeColumn() || !values.fieldText) {
        surface.drawPicture(element.picture(), box);
        return std::nullopt;
    }
    // Tested before the missing picture, so that a blank field is passed over in silence instead
    // of being reported.
    if (values.fieldText->trimmed().isEmpty()) return std::nullopt;
    if (values.recordPicture.isNull()) return DrawProblem{DrawProblem::Kind::Picture, {}};
    surface.drawPicture(values.recordPicture, box);
    return std::nullopt;
}

}  // namespace

// The early returns come before the painter is saved, so a refused element leaves the surface
// untouched. On a canvas that shows stored text a refusal of the values does not matter, as most
// of what is drawn there does not come from them.
std::optional<DrawProblem> drawElement(DrawingSurface& surface, BarcodeComponent& barcode, const LabelElement& element,
                                       const ElementPlacement& placement, const ElementValues& values) {
    if (std::optional<DrawProblem> why = undrawableReason(element)) return why;
    if (values.refusal && !showsStoredText(placement)) return DrawProblem(*values.refusal);
    std::optional<DrawProblem> complaint;
    surface.painter().save();
    switch (element.elementKind()) {
        case ElementKind::Text:
        case ElementKind::BookField:
        case ElementKind::Counter:
            drawTextElement(surface, element, placement, values);
            break;
        case ElementKind::Image:
            complaint = drawPictureElement(surface, element, placement, values);
            break;
        case ElementKind::Figure:
            drawFigure(surface, element, placement);
            break;
        case ElementKind::Barcode:
            complaint = drawBarcode(surface, barcode, element, placement, values);
            break;
        case ElementKind::Unknown:
            break;
    }
    surface.painter().restore();
    // Font and ink belong to the surface and not to the painter, so restoring the painter does not
    // bring them back. The reset follows the restore so that nothing it may set on the painter is
    // undone.
    surface.reset();
    return complaint;
}

void measureElement(DrawingSurface& surface, LabelElement& element, const ElementPlacement& placement,
                    const ElementValues& values) {
    if (!kindTraits(element).text || !hasText(element, values, placement) || !hasDrawableGeometry(element)) {
        return;
    }
    // The turn is stored for every kind of surface, but the extent only from a picture.
    element.storeTextTurn();
    if (surface.kind() != DrawingSurface::Kind::Picture) return;
    const QString text = textOf(element, values, placement);
    setFittedTextFont(surface, element, placement, text);
    // Must come before the reset, because it measures in the fitted font set just above.
    const QSizeF extent = rotatedTextExtent(surface, element.turn(), text);
    surface.reset();
    // Dividing by the scale makes the stored extent independent of the zoom: 3000 twips at scale 2
    // are 1500 canvas units. The scales must not be zero.
    element.setTextExtent(QSizeF(extent.width() / placement.fx, extent.height() / placement.fy));
}

void drawLabelBackground(DrawingSurface& surface, const QRectF& labelTwips, qint32 color,
                         ElementPlacement::Target target) {
    // White paper needs no white ink.
    if (target == ElementPlacement::Target::Printer && (color <= 0 || color == kWhite)) return;
    surface.fillRectangle(labelTwips, colorFromRgbValue(color));
}

}  // namespace vorendo
