/*
 * Paints the designer's page and measures the elements on it. drawCanvasPage lays down paper,
 * grid, label and border, then the elements in their order, and last the marks that must stay
 * visible over them. measureCanvasElements and drawCanvasPage build their placement through the
 * same helper, so an element is measured under the rules it is drawn by. fitText and
 * editedTextStart convert between an element's stored corner and the top left of its box when its
 * text or turn changes.
 */
#include "canvas/canvas_page.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "document/element_kinds.h"
#include "document/rgb_value.h"
#include "document/text_fields.h"
#include "document/units.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "rendering/drawing_surface.h"
#include "rendering/element_renderer.h"

namespace vorendo {

namespace {

constexpr QColor kGridColor(224, 224, 224);
constexpr double kGridSpacing = 200;  // twips at zoom 1, whatever the sheet's millimetres
constexpr double kInnerBorder = 15;   // twips between the page's two border lines

double whole(double value) {
    return std::nearbyint(value);
}

// The ellipse of a round or CD label and its centre hole.
struct LabelEllipse {
    QPointF centre;
    double radius = 0;
    // Height over width, so 0.5 for a label twice as wide as it is high.
    double aspect = 1;
    // Empty for a shape without a centre hole.
    std::optional<double> holeRadius;
};

LabelEllipse labelEllipse(const SheetFormat& f, const CanvasLayout& layout, LabelShape shape) {
    const double k = layout.scale.unitsPerMm;
    const double z = layout.scale.zoom;
    LabelEllipse e;
    // Rounded before the zoom is applied, so the centre keeps its proportion to the rest of the
    // canvas at each zoom.
    e.centre = QPointF(whole((double(f.leftMargin) + layout.stripMm + f.labelWidth / 2.0) * k) * z,
                       whole((double(f.topMargin) + f.labelHeight / 2.0) * k) * z);
    // Half the longer side: a label of 100 × 50 mm has a radius of 50 mm and an aspect of 0.5.
    e.radius = std::max(f.labelWidth, f.labelHeight) * k * 0.5 * z;
    e.aspect = f.labelWidth > 0 ? double(f.labelHeight) / f.labelWidth : 1.0;
    if (const auto diameter = centreHoleDiameter(shape)) e.holeRadius = *diameter / 2 * e.aspect * k * z;
    return e;
}

void drawGrid(DrawingSurface& surface, const QSizeF& picture, double zoom) {
    // The zoom has to be above zero, as the loops advance by this spacing: 300 twips at zoom 1.5.
    const double spacing = kGridSpacing * zoom;
    for (double x = 0; x <= picture.width(); x += spacing) {
        surface.drawLine(QPointF(x, 0), QPointF(x, picture.height()), kGridColor, 1);
    }
    for (double y = 0; y <= picture.height(); y += spacing) {
        surface.drawLine(QPointF(0, y), QPointF(picture.width(), y), kGridColor, 1);
    }
}

// Where this label's tape is cut: a dashed line across the tape.
void drawTapeEnd(DrawingSurface& surface, const LabelDocument& document, const CanvasLayout& layout) {
    const double end = tapeLengthOnCanvas(document, layout.scale.unitsPerMm) * layout.scale.twipsPerMm();
    const QSizeF page = layout.sheetMm * layout.scale.twipsPerMm();
    // On a turned label the tape runs from left to right, so the cut is a vertical line at x =
    // end; otherwise it is a horizontal one at y = end.
    const QLineF cut =
        isTurned(document.header) ? QLineF(end, 0, end, page.height()) : QLineF(0, end, page.width(), end);
    QPainter& painter = surface.painter();
    painter.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
    painter.drawLine(QLineF(surface.toPixels(cut.p1()), surface.toPixels(cut.p2())));
}

void drawUnprintableBand(DrawingSurface& surface, const LabelDocument& document, const CanvasLayout& layout,
                         const PrintableArea& area) {
    // Along a tape there is no fixed sheet edge to keep clear of, so just the part of the margins
    // across it is marked.
    const PrintableArea band =
        isTape(document.header, document.format) ? area.acrossTape(isTurned(document.header)) : area;
    if (band.isEmpty()) return;
    const double k = layout.scale.twipsPerMm();
    const QRectF printable = band.printableRect(layout.sheetMm);
    markUnprintableBand(surface.painter(), surface.toPixels(QRectF(QPointF(), layout.sheetMm * k)),
                        surface.toPixels(QRectF(printable.topLeft() * k, printable.size() * k)));
}

void drawLabelOutline(DrawingSurface& surface, const LabelDocument& document, const CanvasLayout& layout) {
    const SheetFormat& f = document.format;
    const QColor fill = colorFromRgbValue(document.labelBackColor);
    const LabelShape shape = labelShapeOf(f);
    QRectF slot = labelSlot(document.header, f, 0, 0);
    if (isTape(document.header, f)) {
        // The label reaches as far as its content, before the margin at its cut.
        const bool lying = isTurned(document.header);
        // The measured length includes the margin at the cut, which is taken off again: a tape of
        // 80 mm with a margin of 3 mm carries its label to 77 mm. The slot is only ever extended
        // to this point, so short content leaves the designed label as it is.
        const double end = tapeLengthOnCanvas(document, layout.scale.unitsPerMm) - (lying ? f.leftMargin : f.topMargin);
        if (lying) {
            slot.setRight(std::max(slot.right(), end));
        } else {
            slot.setBottom(std::max(slot.bottom(), end));
        }
    }
    const double k = layout.scale.twipsPerMm();
    // Each edge is rounded by itself rather than the size, so an edge's place does not depend on
    // where the opposite one was rounded to.
    const QRectF box(QPointF(whole(slot.left() * k), whole(slot.top() * k)),
                     QPointF(whole(slot.right() * k), whole(slot.bottom() * k)));
    QPainter& painter = surface.painter();
    switch (shape) {
        case LabelShape::Rectangle: {
            surface.drawRectangle(box, Qt::black, 1, false);
            const QRectF pixels = surface.toPixels(box);
            // One pixel in from each side, so that the fill leaves the outline just drawn
            // standing.
            painter.fillRect(pixels.adjusted(1, 1, -1, -1), fill);
            break;
        }
        case LabelShape::RoundedRectangle: {
            const QRectF pixels = surface.toPixels(box).toRect();
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(fill);
            // Corner ellipses of 20 × 20 pixels.
            painter.drawRoundedRect(pixels, 10, 10);
            break;
        }
        case LabelShape::Ellipse:
        case LabelShape::CdWithLargeHole:
        case LabelShape::CdWithSmallHole: {
            const LabelEllipse e = labelEllipse(f, layout, shape);
            // Filled first and outlined second, as the fill would otherwise paint over the line.
            surface.drawEllipse(e.centre, e.radius, e.aspect, fill, 1, true);
            surface.drawEllipse(e.centre, e.radius, e.aspect, Qt::black, 1, false);
            if (e.holeRadius) surface.drawEllipse(e.centre, *e.holeRadius, e.aspect, Qt::black, 1, false);
            break;
        }
        case LabelShape::Unknown:
            break;
    }
}

// Elements never cover a CD label's hole: it is filled white again and the outline redrawn.
void restoreCentreHole(DrawingSurface& surface, const LabelDocument& document, const CanvasLayout& layout) {
    const LabelShape shape = labelShapeOf(document.format);
    // labelEllipse sets holeRadius by this same test, so it can be read below without another
    // check.
    if (!centreHoleDiameter(shape)) return;
    const LabelEllipse e = labelEllipse(document.format, layout, shape);
    surface.drawEllipse(e.centre, *e.holeRadius, e.aspect, Qt::white, 1, true);
    surface.drawEllipse(e.centre, *e.holeRadius, e.aspect, Qt::black, 1, false);
    // An element may have run over the label's outer edge as well, so that line is drawn again
    // too.
    surface.drawEllipse(e.centre, e.radius, e.aspect, Qt::black, 1, false);
}

void drawPageBorder(DrawingSurface& surface, const QSizeF& picture) {
    surface.drawRectangle(QRectF(QPointF(), picture), Qt::black, 1, false);
    // The inset is in twips and takes no zoom, so the two lines keep their distance however large
    // the page is shown.
    surface.drawRectangle(QRectF(QPointF(kInnerBorder, kInnerBorder),
                                 QPointF(picture.width() - kInnerBorder, picture.height() - kInnerBorder)),
                          Qt::black, 1, false);
}

void drawTractorHoles(DrawingSurface& surface, const CanvasLayout& layout) {
    const TractorHoles holes = tractorHoles(layout.sheetMm.width(), TractorHoleRule::Page);
    const double k = layout.scale.twipsPerMm();
    QPainter& painter = surface.painter();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::white);
    // At least one row is drawn, even on a sheet too short for the row count to reach one.
    for (int n = 0; n < qMax(holes.rowCount(layout.sheetMm.height()), 1); ++n) {
        for (double x : {holes.leftX, holes.rightX}) {
            const QRectF hole(QPointF(whole(x * k), whole(holes.top(n) * k)),
                              QSizeF(whole(holes.diameter * k), whole(holes.diameter * k)));
            painter.drawEllipse(surface.toPixels(hole));
        }
    }
}

}  // namespace

namespace {

// Elements show their values as soon as the list holds anything; an empty list means the design
// itself is shown.
ElementPlacement canvasPlacement(double zoom, const QVector<ElementValues>& values, const LabelEdge& edge) {
    ElementPlacement placement = ElementPlacement::canvas(zoom);
    placement.showsValues = !values.isEmpty();
    placement.labelRight = edge.right;
    placement.keepOff = edge.keepOff;
    return placement;
}

}  // namespace

LabelEdge firstLabelEdge(const LabelDocument& document, const CanvasLayout& layout) {
    // The strip counts here, unlike in setCanvasFields, because this is the edge as it lies on the
    // canvas with the strip at its left.
    return {layout.scale.canvasUnits(layout.stripMm + document.format.leftMargin + document.format.labelWidth),
            layout.scale.canvasUnits(kShrinkMarginMm)};
}

void measureCanvasElements(LabelDocument& document, const QPaintDevice& device, double zoom,
                           const QVector<ElementValues>& values, const LabelEdge& edge) {
    // A one-pixel image stands in for the device, so measuring paints nothing on it. The image
    // takes the device's resolution, on which text sizes depend: 96 dpi becomes 96 / 0.0254,
    // rounded to 3780 dots per metre.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
    QPainter painter(&scratch);
    DrawingSurface surface(painter, DrawingSurface::Kind::Picture);
    const ElementPlacement placement = canvasPlacement(zoom, values, edge);
    for (int i = 1; i <= document.elements.count(); ++i) {
        LabelElement& e = document.elements[i];
        const bool valued = e.elementKind() == ElementKind::BookField || e.elementKind() == ElementKind::Counter ||
                            (e.elementKind() == ElementKind::Text && hasTextFields(e.text()));
        // Without values the whole document is measured. With them, only elements whose text
        // depends on a value are measured again; the others keep the extent they already have.
        // Values are looked up by element number, from 1, and a number beyond the list gives a
        // default value.
        if (values.isEmpty() || valued) measureElement(surface, e, placement, values.value(i));
    }
}

void nameFieldsByCaption(LabelDocument& document, const ColumnCaptions& captions) {
    for (int i = 1; i <= document.elements.count(); ++i) {
        LabelElement& e = document.elements[i];
        if (e.elementKind() != ElementKind::BookField) continue;
        // By the name a run prints the field by.
        const std::optional<int> column = fieldColumnNumber(e.text());
        // Column numbers start at 1 and captions at 0. A name that leads to no column, or to one
        // with an empty caption, stays as it was. The document is changed in place.
        if (column && !captions[*column - 1].isEmpty()) e.setText(captions[*column - 1]);
    }
}

void drawCanvasPage(QPainter& painter, const LabelDocument& document, const CanvasLayout& layout,
                    const CanvasExtras& view, BarcodeComponent& barcode) {
    DrawingSurface surface(painter, DrawingSurface::Kind::Picture);
    const QSizeF picture = layout.picture.size();
    surface.fillRectangle(QRectF(QPointF(), picture), Qt::white);
    if (view.grid) drawGrid(surface, picture, layout.scale.zoom);
    // The label's fill comes after the grid and hides it, so the grid shows around a filled label
    // rather than through it.
    drawLabelOutline(surface, document, layout);
    surface.reset();
    drawPageBorder(surface, picture);
    if (isContinuousForm(document.header)) drawTractorHoles(surface, layout);
    surface.reset();
    const ElementPlacement placement =
        canvasPlacement(layout.scale.zoom, view.values, firstLabelEdge(document, layout));
    // Elements are numbered from 1, and a later one is painted over an earlier one.
    for (int i = 1; i <= document.elements.count(); ++i) {
        drawElement(surface, barcode, document.elements[i], placement, view.values.value(i));
        restoreCentreHole(surface, document, layout);
        surface.reset();
    }
    // The band and the cut line come after the elements, which could otherwise cover them.
    drawUnprintableBand(surface, document, layout, view.printable);
    surface.reset();
    if (isTape(document.header, document.format)) drawTapeEnd(surface, document, layout);
}

// Measures a copy placed alone in a temporary document at zoom 1, so the element passed in keeps
// its own extent.
QSizeF measuredTextExtent(const LabelElement& element, const QPaintDevice& device) {
    LabelDocument one;
    one.appendElement(element);
    measureCanvasElements(one, device, 1.0);
    return one.elements[1].textExtent();
}

// Sets the box from its top left corner and size. The stored left and top name the corner that
// goes with the turn, in tenths of a degree: right edge at 1800 and 2700, bottom edge at 900 and
// 1800. With start (100, 200) and extent 300 × 50, a turn of 900 stores (100, 250) and one of 1800
// stores (400, 250). The turn must be set beforehand, as it is read from the element.
void fitText(LabelElement& e, QPointF start, QSizeF extent) {
    const qint32 r = e.turn();
    const double x = start.x() + (r == 1800 || r == 2700 ? extent.width() : 0);
    const double y = start.y() + (r == 900 || r == 1800 ? extent.height() : 0);
    e.setLeft(static_cast<float>(x));
    e.setTop(static_cast<float>(y));
    e.setWidth(static_cast<float>(extent.width()));
    e.setHeight(static_cast<float>(extent.height()));
    e.setTextExtent(extent);
}

// Gives the top left that fitText needs for the stored corner to stay where it is under the new
// turn. An upright text at (100, 300), 80 wide and 20 high, turned to 900 starts at (100, 220);
// fitText with the turned extent of 20 × 80 then puts the corner back at 300.
QPointF editedTextStart(const LabelElement& before, qint32 rotationAfter) {
    const double l = before.left();
    const double t = before.top();
    const double w = before.width();
    const double h = before.height();
    const qint32 was = before.turn();
    // A full turn counts as none; an angle that is no quarter turn falls to the default branches
    // and starts at the stored corner.
    const qint32 r = rotationAfter % kFullTurn;
    const bool wasTurned = was == 900 || was == 2700;
    // Other kinds use width and height as stored, with no swap between upright and turned.
    if (before.elementKind() != ElementKind::Text) {
        switch (r) {
            case 900:
                return {l, t - h};
            case 1800:
                return {l - w, t - h};
            case 2700:
                return {l - w, t};
            default:
                return {l, t};
        }
    }
    // A text's width and height trade places when it goes between upright and a quarter turn, so
    // the side to subtract depends on the old turn as well as the new one.
    switch (r) {
        case 900:
            return {l, wasTurned ? t - h : t - w};
        case 1800:
            return wasTurned ? QPointF(l - h, t - w) : QPointF(l - w, t - h);
        case 2700:
            return wasTurned ? QPointF(l - w, t) : QPointF(l - h, t);
        default:
            return {l, t};
    }
}

}  // namespace vorendo
