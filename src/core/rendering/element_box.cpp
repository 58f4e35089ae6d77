/*
 * Works out the rectangle of an element in canvas units by the box rule of its kind. The box for
 * pointing and the ink box share one figure routine and differ there in the margin passed to it.
 */
#include "rendering/element_box.h"

#include <QTransform>

#include "document/element_kinds.h"

namespace vorendo {

namespace {

// Half of the 150 canvas units that a line's frame is wider than its ink.
constexpr double kLineCatchMargin = 75;

QRectF textBox(const LabelElement& e) {
    const QRectF extent(QPointF(e.left(), e.top()), e.textExtent());
    if (e.turn() % 900 == 0) return extent;
    // Any other angle: the turned text's bounds around the corner it starts at.
    QTransform turn;
    turn.translate(e.left(), e.top());
    // Turns count tenths of a degree counter-clockwise, while Qt turns clockwise for positive
    // angles with y downward: 450 becomes rotate(-45).
    turn.rotate(-e.turn() / 10.0);
    turn.translate(-e.left(), -e.top());
    return turn.mapRect(extent);
}

QRectF figureBox(const LabelElement& e, double lineMargin) {
    if (e.figureKind() != FigureKind::Line) return QRectF(QPointF(e.left(), e.top()), e.figureSize());
    // The thickness is centred on the line: length 1000 and thickness 20 at (100, 200), margin 75,
    // give a horizontal box at (25, 115), 1150 by 170.
    const double across = double(e.lineThickness()) + 2 * lineMargin;
    const double along = e.figureSize().width() + 2 * lineMargin;
    if (e.isVertical()) return QRectF(e.left() - across / 2, e.top() - lineMargin, across, along);
    return QRectF(e.left() - lineMargin, e.top() - across / 2, along, across);
}

}  // namespace

QRectF elementBox(const LabelElement& element) {
    switch (kindTraits(element).box) {
        case BoxRule::MeasuredText:
            return textBox(element);
        case BoxRule::Figure:
            return figureBox(element, kLineCatchMargin);
        case BoxRule::StoredSize:
            break;
    }
    return QRectF(element.left(), element.top(), element.width(), element.height());
}

QRectF elementInk(const LabelElement& element) {
    return kindTraits(element).box == BoxRule::Figure ? figureBox(element, 0) : elementBox(element);
}

}  // namespace vorendo
