/*
 * Keeps the state of one selected canvas element and does the arithmetic that moves and resizes
 * it. CanvasSelection is a state machine that changes no element itself: release() and
 * keyReleased() return whether the caller has something to write. A frame starts in
 * selectionFrame() as picture twips, is altered by resizedByHandle() or keyedFrame(), and goes
 * back to canvas units through resizeElement() or applyKeyedFrame(), which share takeFrame(). The
 * index and identity are stored together at each selecting press, so that follow() can find the
 * index again after the element table changes.
 */
#include "canvas/selection.h"

#include <algorithm>

#include "document/element_kinds.h"
#include "rendering/element_box.h"

namespace vorendo {

namespace {

// Where a line stands across its length once it takes a frame: where it was
// (a resize), or half its old stored box into the frame (the keys).
enum class LineAcross { Kept, FromFrame };

// Width and height are stored for every kind; what else changes depends on the kind. A line takes
// the frame's position only along its length, and its position across is left alone unless across
// is FromFrame.
void takeFrame(LabelElement& e, const QRectF& frame, const CanvasScale& scale, LineAcross across) {
    // A line's old stored box, half of it into the frame.
    const QPointF acrossFromFrame = scale.toCanvas(frame.topLeft() + QPointF(e.width() / 2, e.height() / 2));
    // The stored width and height are overwritten from here on, so the old half box has to be
    // worked out before this point.
    const QRectF units = scale.toCanvas(frame);
    e.setWidth(static_cast<float>(units.width()));
    e.setHeight(static_cast<float>(units.height()));
    const auto left = static_cast<float>(units.left());
    const auto top = static_cast<float>(units.top());
    if (e.elementKind() != ElementKind::Figure) {
        e.setLeft(left);
        e.setTop(top);
        return;
    }
    switch (e.figureKind()) {
        case FigureKind::Ellipse:
        case FigureKind::FilledEllipse:
        case FigureKind::Rectangle:
        case FigureKind::FilledRectangle:
            e.setFigureSize(QSizeF(e.width(), e.height()));
            e.setLeft(left);
            e.setTop(top);
            break;
        case FigureKind::Line:
            if (e.isVertical()) {
                // A line's length is always the width of its figure size, even when it runs down
                // the page: a vertical line given a box 15 wide and 600 high stores (600, 0).
                e.setFigureSize(QSizeF(e.height(), 0));
                e.setTop(top);
                if (across == LineAcross::FromFrame) e.setLeft(static_cast<float>(acrossFromFrame.x()));
            } else {
                e.setFigureSize(QSizeF(e.width(), 0));
                e.setLeft(left);
                if (across == LineAcross::FromFrame) e.setTop(static_cast<float>(acrossFromFrame.y()));
            }
            // The frame's size across the line never becomes its thickness; the old thickness
            // stays, raised to 1 if it was less.
            e.setLineThickness(std::max(e.lineThickness(), 1.0f));
            break;
        case FigureKind::None:
            break;
    }
}

}  // namespace

void CanvasSelection::leftPressOnElement(int i, ElementIdentity identity, QPointF grab) {
    state_ = State::Pressed;
    index_ = i;
    identity_ = identity;
    grab_ = grab;
}

// True at most once per press, because the state is Moving afterwards and further moves fail the
// first test.
bool CanvasSelection::pointerMoved(bool beyondDragDistance) {
    if (state_ != State::Pressed || !beyondDragDistance) return false;
    state_ = State::Moving;
    return true;
}

void CanvasSelection::rightPressOnElement(int i, ElementIdentity identity) {
    state_ = State::MenuTarget;
    index_ = i;
    identity_ = identity;
}

void CanvasSelection::follow(const LabelDocument& document) {
    if (state_ == State::Idle) return;
    // The identity outlives a change of order, the index does not. An index of 0 means the element
    // is gone, which ends any gesture on it too.
    index_ = document.indexOf(identity_);
    if (index_ == 0) state_ = State::Idle;
}

bool CanvasSelection::leftPressOnPage() {
    // Read before the state changes, since marked() would be false once it is Idle. An Unmarked
    // target is neither cleared nor reported here.
    const bool wasMarked = marked();
    if (wasMarked || state_ == State::MenuTarget) state_ = State::Idle;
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

void CanvasSelection::pressOnTapeEnd() {
    // The old index stays stored but index() gives 0 in this state, and release() then goes to
    // Idle, so the earlier selection does not come back.
    state_ = State::MovingTapeEnd;
}

bool CanvasSelection::release(bool overPage) {
    switch (state_) {
        case State::MovingTapeEnd:
            state_ = State::Idle;
            return overPage;
        case State::Pressed:
            state_ = State::Selected;
            return false;
        case State::Moving:
            // A release over the grey background is no drop. Either way the
            // element stays selected, for the keys to go on from where the pointer left it.
            state_ = State::Selected;
            return overPage;
        // Unlike a move, a resize counts wherever the pointer is let go.
        case State::Resizing:
            state_ = State::Selected;
            return true;
        default:
            return false;
    }
}

void CanvasSelection::selectByKey(int i, ElementIdentity identity) {
    state_ = State::Selected;
    index_ = i;
    identity_ = identity;
}

void CanvasSelection::keyEdited() {
    // Repeated presses of a held key leave the state at KeyEditing, so a run of them ends in a
    // single update at keyReleased().
    if (state_ == State::Selected) state_ = State::KeyEditing;
}

bool CanvasSelection::keyReleased() {
    if (state_ != State::KeyEditing) return false;
    state_ = State::Selected;
    return true;
}

void CanvasSelection::redrawn() {
    if (state_ == State::Unmarked) state_ = State::Selected;
}

bool handlesUsable(const LabelElement& element) {
    return kindTraits(element).resizable;
}

QRectF selectionFrame(const LabelElement& e, const CanvasScale& scale) {
    QRectF box = elementBox(e);
    if (e.elementKind() == ElementKind::Figure && e.figureKind() == FigureKind::Line) {
        const double length = e.figureSize().width();
        box = e.isVertical() ? QRectF(e.left(), e.top(), e.lineThickness(), length)
                             : QRectF(e.left(), e.top(), length, e.lineThickness());
    }
    return scale.toPicture(box);
}

// The half pixel shifts only the outer positions, not the middles. For a frame 300 wide at 0, a
// handle 90 wide and a half pixel of 7, the left corners start at 0 + 7 - 45 = -38, the middle
// ones at 150 - 45 = 105 and the right ones at 300 - 45 - 7 = 248.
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
    // Setting one edge of a QRectF leaves the opposite edge in place, so the width can turn
    // negative: left 100, right 400 and handle 3 dragged to x 50 give a width of -50.
    if (moves[0]) frame.setLeft(pointer.x());
    if (moves[1]) frame.setTop(pointer.y());
    if (moves[2]) frame.setRight(pointer.x());
    if (moves[3]) frame.setBottom(pointer.y());
    return frame;
}

void dropElement(LabelElement& e, QPointF pointer, QPointF grab) {
    // Pointer less grab is the new top-left corner. With pointer (500, 300), grab (20, 10) and a
    // horizontal line whose stored box is 60 high, left is 480 and top is 290 + 30 = 320.
    e.setLeft(static_cast<float>(pointer.x() - grab.x()));
    e.setTop(static_cast<float>(pointer.y() - grab.y()));
    if (e.elementKind() == ElementKind::Figure && e.figureKind() == FigureKind::Line) {
        if (e.isVertical()) {
            e.setLeft(e.left() + e.width() / 2);
        } else {
            e.setTop(e.top() + e.height() / 2);
        }
    }
}

void resizeElement(LabelElement& e, const QRectF& frame, const CanvasScale& scale) {
    takeFrame(e, frame, scale, LineAcross::Kept);
}

namespace {

// The frame moved by (dx, dy) twips, or none when it would leave the page.
std::optional<QRectF> movedWithinPage(const QRectF& frame, double dx, double dy, QSizeF page) {
    const QRectF moved = frame.translated(dx, dy);
    // Touching the page's edge is allowed. The negated form also refuses a frame with a NaN
    // coordinate, as every comparison with NaN is false.
    if (!(moved.left() >= 0 && moved.top() >= 0 && moved.right() <= page.width() && moved.bottom() <= page.height())) {
        return std::nullopt;
    }
    return moved;
}

}  // namespace

std::optional<QRectF> keyedFrame(const QRectF& frame, int key, Qt::KeyboardModifiers modifiers, QSizeF page,
                                 double millimetre) {
    constexpr double step = 30;
    // Other modifiers, such as the keypad flag, are masked out. Two of these three held together
    // match no case below and give none.
    const Qt::KeyboardModifiers kind = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (kind == Qt::ShiftModifier) {
        double w = frame.width();
        double h = frame.height();
        switch (key) {
            case Qt::Key_Down:
                if (!(frame.top() + h + step <= page.height())) return std::nullopt;
                h += step;
                break;
            case Qt::Key_Up:
                // The height must stay above 30 but the width only above 0: a height of 61 shrinks
                // to 31 and 60 is refused, while a width of 31 may shrink to 1.
                if (!(h - step > step)) return std::nullopt;
                h -= step;
                break;
            case Qt::Key_Right:
                if (!(frame.left() + w + step <= page.width())) return std::nullopt;
                w += step;
                break;
            case Qt::Key_Left:
                if (!(w - step > 0)) return std::nullopt;
                w -= step;
                break;
            default:
                return std::nullopt;
        }
        return QRectF(frame.left(), frame.top(), w, h);
    }
    if (kind != Qt::ControlModifier && kind != Qt::NoModifier) return std::nullopt;
    const double distance = kind == Qt::ControlModifier ? step : millimetre;
    switch (key) {
        case Qt::Key_Down:
            return movedWithinPage(frame, 0, distance, page);
        case Qt::Key_Up:
            return movedWithinPage(frame, 0, -distance, page);
        case Qt::Key_Right:
            return movedWithinPage(frame, distance, 0, page);
        case Qt::Key_Left:
            return movedWithinPage(frame, -distance, 0, page);
        default:
            return std::nullopt;
    }
}

int steppedElement(int count, int current, bool forward) {
    if (count < 1) return 0;
    // A current beyond count, such as an index left from a longer table, counts as none selected.
    if (current < 1 || current > count) return forward ? 1 : count;
    // Indices run from 1, so the remainder is taken from 0 and 1 is added. With 5 elements,
    // forward from 5 gives 5 % 5 + 1 = 1, and back from 1 gives 4 % 5 + 1 = 5.
    return forward ? current % count + 1 : (current + count - 2) % count + 1;
}

void applyKeyedFrame(LabelElement& e, const QRectF& frame, const CanvasScale& scale) {
    // Arrows can move a line sideways as well as along its length; with Kept that sideways step
    // would be lost.
    takeFrame(e, frame, scale, LineAcross::FromFrame);
}

}  // namespace vorendo
