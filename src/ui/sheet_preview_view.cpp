/*
 * Draws a small picture of a label sheet and reports which label was pressed. showSheet() has the
 * layout worked out in twips for the widget's size and keeps it; painting and mouse presses both
 * read that stored layout, so what is drawn and what can be pressed agree. Labels and holes are
 * measured from the page's top left corner, the page and its shadow from the widget's.
 */
#include "sheet_preview_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "document/units.h"

namespace vorendo {

namespace {

QRectF inPixels(const QRectF& twips, double twipsPerPixel) {
    return QRectF(twips.topLeft() / twipsPerPixel, twips.size() / twipsPerPixel);
}

void drawLabel(QPainter& painter, const QRectF& box, LabelShape shape) {
    switch (shape) {
        case LabelShape::RoundedRectangle: {
            // The radius is 15 percent of the shorter side: a box of 200 by 100 pixels gets
            // corners of 15.
            const double radius = std::min(box.width(), box.height()) * 0.15;
            painter.drawRoundedRect(box, radius, radius);
            break;
        }
        case LabelShape::Ellipse:
        case LabelShape::CdWithLargeHole:
        case LabelShape::CdWithSmallHole:
            painter.drawEllipse(box);
            break;
        case LabelShape::Rectangle:
        case LabelShape::Unknown:
            painter.drawRect(box);
            break;
    }
}

}  // namespace

void drawSheetPreview(QPainter& painter, const SheetPreviewLayout& layout, double twipsPerPixel, QColor boxBackground,
                      int marked) {
    // Without a positive scale there is no layout to draw, as in a view that has not been given a
    // sheet.
    if (layout.scale <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = inPixels(layout.page, twipsPerPixel);
    const QRectF shadow = inPixels(layout.shadow, twipsPerPixel);
    painter.fillRect(shadow, Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(boxBackground);
    // The holes are drawn on the shadow first, in the box's background colour, so that they look
    // punched through. The page then covers all but the parts that stick out beyond it.
    for (const QRectF& hole : layout.holes)
        painter.drawEllipse(inPixels(hole, twipsPerPixel).translated(shadow.topLeft()));
    painter.fillRect(page, layout.pageColor);

    // The clip is set before the origin moves to the page's corner, as the page rectangle is in
    // widget coordinates. Labels reaching over the edge are cut off there.
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    // A pen of width 0 is always one pixel wide, whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(layout.labelsFilled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    for (const QRectF& label : layout.labels) drawLabel(painter, inPixels(label, twipsPerPixel), layout.shape);
    // The marked label is painted over its plain outline; an index outside the list, such as -1,
    // marks nothing.
    if (marked >= 0 && marked < layout.labels.size()) {
        painter.setBrush(Qt::red);
        drawLabel(painter, inPixels(layout.labels[marked], twipsPerPixel), layout.shape);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The holes come last so that they lie over labels they overlap.
    for (const QRectF& hole : layout.holes) painter.drawEllipse(inPixels(hole, twipsPerPixel));
    painter.restore();
}

SheetPreviewView::SheetPreviewView(QWidget* parent) : QWidget(parent) {}

void SheetPreviewView::showSheet(const LabelHeader& header, const SheetFormat& format) {
    const double tpp = twipsPerPixelX(*this);
    // The layout fits the size the widget has at this moment, so call this once the size is
    // settled.
    layout_ = sheetPreviewLayout(header, format, QSizeF(width() * tpp, height() * tpp));
    update();
}

void SheetPreviewView::clearLabels() {
    // Presses find no label afterwards either, since they search the same list.
    layout_.labels.clear();
    layout_.holes.clear();
    update();
}

void SheetPreviewView::markLabel(int index) {
    marked_ = index;
    update();
}

void SheetPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSheetPreview(painter, layout_, twipsPerPixelX(*this), palette().color(backgroundRole()), marked_);
}

void SheetPreviewView::mousePressEvent(QMouseEvent* event) {
    const double tpp = twipsPerPixelX(*this);
    // The press is turned into twips from the page's corner: at 15 twips per pixel, x = 40 is 600
    // twips, and with the page at 200 it lies 400 into the page.
    const QPointF onPage = event->position() * tpp - layout_.page.topLeft();
    for (int i = 0; i < layout_.labels.size(); ++i) {
        // The enclosing rectangle decides, for round labels too, and the first match in slot order
        // wins.
        if (layout_.labels[i].contains(onPage)) {
            emit labelClicked(i);
            return;
        }
    }
}

}  // namespace vorendo
