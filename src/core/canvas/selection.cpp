#include "canvas/selection.h"

#include <algorithm>

#include "rendering/element_box.h"

bool CanvasSelection::leftPressOnElement(int i, QPointF grab) {
    if (state_ == State::Selected && index_ == i) {
        state_ = State::Moving;
        grab_ = grab;
        return true;
    }
    state_ = State::Selected;
    index_ = i;
    return false;
}

void CanvasSelection::rightPressOnElement(int i) {
    state_ = State::MenuTarget;
    index_ = i;
}

bool CanvasSelection::leftPressOnPage() {
    const bool wasMarked = marked();
    if (wasMarked) state_ = State::Idle;
    return wasMarked;
}

void CanvasSelection::pressOnBackground() {
    if (state_ != State::Idle) state_ = State::Unmarked;
}

bool CanvasSelection::pressOnHandle(int handle, bool usable) {
    if (state_ != State::Selected || !usable) return false;
    state_ = State::Resizing;
    handle_ = handle;
    return true;
}

bool CanvasSelection::release(bool overPage) {
    switch (state_) {
        case State::Moving:
            // A release over the grey background is no drop: the element stays marked.
            state_ = overPage ? State::Idle : State::Selected;
            return overPage;
        case State::Resizing:
            state_ = State::Idle;
            return true;
        default:
            return false;
    }
}

void CanvasSelection::redrawn() {
    if (state_ == State::Unmarked) state_ = State::Selected;
}

bool handlesUsable(const LabelElement& element) {
    const ElementKind kind = element.elementKind();
    return kind == ElementKind::Image || kind == ElementKind::Figure || kind == ElementKind::Barcode;
}

QRectF selectionFrame(const LabelElement& e, double zoom) {
    QRectF box = elementBox(e);
    if (e.elementKind() == ElementKind::Figure && e.figureKind() == FigureKind::Line) {
        box = e.isVertical() ? QRectF(e.left, e.top, e.extentWidth, e.base)
                             : QRectF(e.left, e.top, e.base, e.extentWidth);
    }
    return QRectF(box.topLeft() * zoom, box.size() * zoom);
}

std::array<QPointF, 8> handleCorners(const QRectF& f, QSizeF handle, QSizeF halfPixel) {
    const double hw = handle.width() / 2;
    const double hh = handle.height() / 2;
    const double ex = halfPixel.width();
    const double ey = halfPixel.height();
    const double left = f.left() + ex - hw;
    const double middle = f.left() + f.width() / 2 - hw;
    const double right = f.left() + f.width() - hw - ex;
    const double top = f.top() + ey - hh;
    const double centre = f.top() + f.height() / 2 - hh;
    const double bottom = f.top() + f.height() - hh - ey;
    return {QPointF(left, top),     QPointF(middle, top),    QPointF(right, top),   QPointF(right, centre),
            QPointF(right, bottom), QPointF(middle, bottom), QPointF(left, bottom), QPointF(left, centre)};
}

QRectF resizedByHandle(QRectF frame, int handle, QPointF pointer) {
    // The edges each handle moves: left, top, right, bottom.
    constexpr std::array<std::array<bool, 4>, 8> edges{{{true, true, false, false},
                                                        {false, true, false, false},
                                                        {false, true, true, false},
                                                        {false, false, true, false},
                                                        {false, false, true, true},
                                                        {false, false, false, true},
                                                        {true, false, false, true},
                                                        {true, false, false, false}}};
    if (handle < 0 || handle > 7) return frame;
    const auto& moves = edges[handle];
    if (moves[0]) frame.setLeft(pointer.x());
    if (moves[1]) frame.setTop(pointer.y());
    if (moves[2]) frame.setRight(pointer.x());
    if (moves[3]) frame.setBottom(pointer.y());
    return frame;
}

void dropElement(LabelElement& e, QPointF pointer, QPointF grab) {
    e.left = static_cast<float>(pointer.x() - grab.x());
    e.top = static_cast<float>(pointer.y() - grab.y());
    if (e.elementKind() == ElementKind::Figure && e.figureKind() == FigureKind::Line) {
        if (e.isVertical()) {
            e.left += e.width / 2;
        } else {
            e.top += e.height / 2;
        }
    }
}

void resizeElement(LabelElement& e, const QRectF& frame, double zoom) {
    const float width = static_cast<float>(frame.width() / zoom);
    const float height = static_cast<float>(frame.height() / zoom);
    const float left = static_cast<float>(frame.left() / zoom);
    const float top = static_cast<float>(frame.top() / zoom);
    e.width = width;
    e.height = height;
    if (e.elementKind() != ElementKind::Figure) {
        e.left = left;
        e.top = top;
        return;
    }
    switch (e.figureKind()) {
        case FigureKind::Ellipse:
        case FigureKind::FilledEllipse:
        case FigureKind::Rectangle:
        case FigureKind::FilledRectangle:
            e.base = width;
            e.extentHeight = height;
            e.left = left;
            e.top = top;
            break;
        case FigureKind::Line:
            if (e.isVertical()) {
                e.base = height;
                e.top = top;
            } else {
                e.base = width;
                e.left = left;
            }
            e.extentWidth = std::max(e.extentWidth, 1.0f);
            e.extentHeight = 0;
            break;
        case FigureKind::None:
            break;
    }
}
