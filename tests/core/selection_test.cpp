#include <gtest/gtest.h>

#include "canvas/selection.h"
#include "label_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

using State = CanvasSelection::State;

// The selection works in picture twips and canvas units: the fit does not enter it.
CanvasScale atZoom(double zoom) {
    return {1, zoom};
}

LabelElement line(qint32 rotation) {
    LabelElement e(ElementKind::Figure);
    stored(e).mode = static_cast<qint16>(FigureKind::Line);
    e.setTurn(rotation);
    e.setLeft(1000);
    e.setTop(2000);
    stored(e).base = 3000;
    stored(e).extentWidth = 30;
    e.setHeight(40);
    e.setWidth(50);
    return e;
}

}  // namespace

TEST(CanvasSelection, PressesMoveBetweenItsStates) {
    CanvasSelection s;
    // A press selects and holds; let go where it was, it just selects.
    s.leftPressOnElement(1, 1, {});
    EXPECT_EQ(s.state(), State::Pressed);
    EXPECT_TRUE(s.marked());
    EXPECT_FALSE(s.pointerMoved(false));
    EXPECT_FALSE(s.release(true));
    EXPECT_EQ(s.state(), State::Selected);
    EXPECT_EQ(s.index(), 1);
    // An element not selected is dragged in the same press, from its grab point,
    // once the pointer goes beyond the drag distance.
    s.leftPressOnElement(2, 2, QPointF(10, 20));
    EXPECT_EQ(s.index(), 2);
    EXPECT_TRUE(s.pointerMoved(true));
    EXPECT_EQ(s.state(), State::Moving);
    EXPECT_FALSE(s.pointerMoved(true));
    EXPECT_EQ(s.grab(), QPointF(10, 20));
    // Released over the grey background: no drop, still marked.
    EXPECT_FALSE(s.release(false));
    EXPECT_EQ(s.state(), State::Selected);
    // Dropped on the page, it moves and stays selected for the keys.
    s.leftPressOnElement(2, 2, {});
    s.pointerMoved(true);
    EXPECT_TRUE(s.release(true));
    EXPECT_EQ(s.state(), State::Selected);
    EXPECT_EQ(s.index(), 2);
    // Moving the pointer does nothing to an element that is not held.
    EXPECT_FALSE(s.pointerMoved(true));
    EXPECT_EQ(s.state(), State::Selected);

    // The background unmarks but keeps the target; a redraw marks it again.
    s.leftPressOnElement(3, 3, {});
    s.pressOnBackground();
    EXPECT_EQ(s.state(), State::Unmarked);
    EXPECT_EQ(s.index(), 3);
    EXPECT_FALSE(s.marked());
    s.redrawn();
    EXPECT_EQ(s.state(), State::Selected);

    // Handles: only usable ones, only on a marked element.
    EXPECT_FALSE(s.pressOnHandle(4, false));
    EXPECT_TRUE(s.pressOnHandle(4, true));
    EXPECT_EQ(s.handle(), 4);
    EXPECT_TRUE(s.release(false));
    EXPECT_EQ(s.state(), State::Selected);
    EXPECT_EQ(s.index(), 3);
    s.clear();
    EXPECT_FALSE(s.pressOnHandle(4, true));

    // A right press makes an element the menu's target without marking it.
    s.rightPressOnElement(4, 4);
    EXPECT_EQ(s.index(), 4);
    EXPECT_FALSE(s.marked());
    // The next press ends it; with no marks there is nothing to hide.
    EXPECT_FALSE(s.leftPressOnPage());
    EXPECT_EQ(s.index(), 0);
    s.leftPressOnElement(4, 4, {});
    EXPECT_TRUE(s.leftPressOnPage());
    EXPECT_EQ(s.index(), 0);

    // A tape's cut line taken from a selection leaves no element the target;
    // let go over the page it sets the length, over the background it does not.
    for (const bool overPage : {true, false}) {
        s.leftPressOnElement(5, 5, {});
        s.release(true);
        s.pressOnTapeEnd();
        EXPECT_EQ(s.state(), State::MovingTapeEnd);
        EXPECT_EQ(s.index(), 0);
        EXPECT_FALSE(s.marked());
        EXPECT_EQ(s.release(overPage), overPage);
        EXPECT_EQ(s.state(), State::Idle);
    }
}

// The element table is renumbered by deletion, undo and redo: the selection
// stays on its element, or ends with it.
TEST(CanvasSelection, FollowsItsElementWhenTheTableChanges) {
    LabelDocument withFigure;
    LabelElement figure = line(0);
    LabelElement text(ElementKind::Text);
    withFigure.appendElement(figure);
    withFigure.appendElement(text);
    LabelDocument withoutFigure = withFigure;
    withoutFigure.elements[1].setDeleted(true);
    withoutFigure.compactDeletedElements();
    ASSERT_EQ(withoutFigure.elements.count(), 1);

    CanvasSelection s;
    s.leftPressOnElement(1, withoutFigure.elements[1].identity, {});
    s.release(true);
    s.follow(withFigure);  // the figure's deletion undone
    EXPECT_EQ(s.index(), 2);
    EXPECT_EQ(s.state(), State::Selected);
    // A press on the element where it now stands holds it.
    s.leftPressOnElement(2, withFigure.elements[2].identity, {});
    EXPECT_EQ(s.state(), State::Pressed);
    s.release(false);

    s.leftPressOnElement(1, withFigure.elements[1].identity, {});
    s.follow(withoutFigure);  // the figure gone again
    EXPECT_EQ(s.state(), State::Idle);
    EXPECT_EQ(s.index(), 0);

    // Every appended copy is an element of its own.
    LabelDocument pasted;
    pasted.appendElement(text);
    pasted.appendElement(text);
    EXPECT_NE(pasted.elements[1].identity, pasted.elements[2].identity);
    EXPECT_EQ(pasted.indexOf(pasted.elements[2].identity), 2);
    EXPECT_EQ(pasted.indexOf(text.identity), 0);
}

TEST(CanvasSelection, HandlesSitOnTheOutlineOfKindsThatCanBeResized) {
    const auto corners = handleCorners(QRectF(100, 200, 1000, 600), QSizeF(75, 75), QSizeF(8, 8));
    EXPECT_EQ(corners[0], QPointF(100 + 8 - 37.5, 200 + 8 - 37.5));
    EXPECT_EQ(corners[3], QPointF(1100 - 37.5 - 8, 500 - 37.5));
    EXPECT_EQ(corners[4], QPointF(1100 - 37.5 - 8, 800 - 37.5 - 8));
    EXPECT_EQ(corners[5], QPointF(600 - 37.5, 800 - 37.5 - 8));
    for (const char* kind : {"IMG", "FGR", "BRC"}) {
        LabelElement e;
        stored(e).kind = QString::fromLatin1(kind);
        EXPECT_TRUE(handlesUsable(e)) << kind;
    }
    for (const char* kind : {"TXT", "RUB", "CNT"}) {
        LabelElement e;
        stored(e).kind = QString::fromLatin1(kind);
        EXPECT_FALSE(handlesUsable(e)) << kind;
    }
    // A line's frame has no catch margin while it is selected.
    EXPECT_EQ(selectionFrame(line(0), atZoom(2)), QRectF(2000, 4000, 6000, 60));
    EXPECT_EQ(selectionFrame(line(900), atZoom(1)), QRectF(1000, 2000, 30, 3000));
}

TEST(CanvasSelection, DropsMoveByWhatThePointerMoved) {
    // Taken 200 twips into the element at zoom 1.4 and dropped 300 twips further right.
    LabelElement text = textElement(QStringLiteral("TXT"), QStringLiteral("a"));
    const double z = 1.4;
    const QPointF grab(200 / z, 100 / z);
    const QPointF taken = QPointF(text.left(), text.top()) + grab;
    LabelElement moved = text;
    dropElement(moved, taken + QPointF(300 / z, 0), grab);
    EXPECT_NEAR(moved.left() - text.left(), 214.29, 0.01);
    EXPECT_NEAR(moved.top(), text.top(), 0.01);
    // In place: nothing moves but a line, by half its stored box.
    LabelElement still = text;
    dropElement(still, taken, grab);
    EXPECT_NEAR(still.left(), text.left(), 0.01);
    LabelElement horizontal = line(0);
    dropElement(horizontal, QPointF(1000, 2000) + grab, grab);
    EXPECT_NEAR(horizontal.top(), 2000 + 20, 0.01);
    EXPECT_NEAR(horizontal.left(), 1000, 0.01);
    LabelElement vertical = line(900);
    dropElement(vertical, QPointF(1000, 2000) + grab, grab);
    EXPECT_NEAR(vertical.left(), 1000 + 25, 0.01);
}

TEST(CanvasSelection, ResizesByHandleAndKind) {
    const QRectF frame(1000, 1000, 2000, 1000);
    // Handle 0 dragged past the opposite corner turns the frame over; in order it is the swapped corners.
    const QRectF over = resizedByHandle(frame, 0, QPointF(3500, 2600)).normalized();
    EXPECT_EQ(over, QRectF(QPointF(3000, 2000), QPointF(3500, 2600)));
    EXPECT_EQ(resizedByHandle(frame, 5, QPointF(9999, 1500)), QRectF(1000, 1000, 2000, 500));
    EXPECT_EQ(resizedByHandle(frame, 7, QPointF(500, 9999)), QRectF(500, 1000, 2500, 1000));

    // A horizontal line at zoom 2: handle 5 changes neither place nor length, handle 3 its length.
    LabelElement e = line(0);
    const QRectF selected = selectionFrame(e, atZoom(2));
    LabelElement lower = e;
    resizeElement(lower, resizedByHandle(selected, 5, QPointF(0, selected.bottom() + 100)).normalized(), atZoom(2));
    EXPECT_EQ(stored(lower).base, stored(e).base);
    EXPECT_EQ(lower.left(), e.left());
    EXPECT_EQ(lower.top(), e.top());
    EXPECT_EQ(lower.height(), 80);
    EXPECT_EQ(stored(lower).extentHeight, 0);
    LabelElement longer = e;
    resizeElement(longer, resizedByHandle(selected, 3, QPointF(selected.right() + 1000, 0)).normalized(), atZoom(2));
    EXPECT_EQ(stored(longer).base, 3500);

    // Pictures and rectangles take the frame.
    LabelElement picture = imageElement(solidPicture(2, 2, Qt::red));
    resizeElement(picture, QRectF(300, 600, 900, 1200), atZoom(1.5));
    EXPECT_EQ(QRectF(picture.left(), picture.top(), picture.width(), picture.height()), QRectF(200, 400, 600, 800));
    LabelElement box = line(0);
    stored(box).mode = static_cast<qint16>(FigureKind::Rectangle);
    resizeElement(box, QRectF(300, 600, 900, 1200), atZoom(1.5));
    EXPECT_EQ(QSizeF(stored(box).base, stored(box).extentHeight), QSizeF(600, 800));
}

TEST(CanvasSelection, TabStepsThroughTheElementsInTableOrder) {
    struct Case {
        int count;
        int current;
        bool forward;
        int next;
    };
    const Case cases[] = {
        {3, 0, true, 1},  {3, 0, false, 3}, {3, 1, true, 2}, {3, 3, true, 1},
        {3, 1, false, 3}, {3, 2, false, 1}, {1, 1, true, 1}, {0, 0, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steppedElement(c.count, c.current, c.forward), c.next)
            << c.count << " elements, from " << c.current << (c.forward ? " forward" : " back");
    }
}

TEST(CanvasSelection, KeysMoveAndResizeTheFrameWithinThePage) {
    const QSizeF page(10000, 14000);
    struct Case {
        const char* name;
        QRectF frame;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<QRectF> result;
    };
    const Case cases[] = {
        {"Ctrl+Right", {100, 100, 500, 300}, Qt::Key_Right, Qt::ControlModifier, QRectF(130, 100, 500, 300)},
        {"Ctrl+Up from 20", {100, 20, 500, 300}, Qt::Key_Up, Qt::ControlModifier, std::nullopt},
        {"Ctrl+Up from 30", {100, 30, 500, 300}, Qt::Key_Up, Qt::ControlModifier, QRectF(100, 0, 500, 300)},
        {"Shift+Up on 60 high", {100, 100, 500, 60}, Qt::Key_Up, Qt::ShiftModifier, std::nullopt},
        {"Shift+Up on 61 high", {100, 100, 500, 61}, Qt::Key_Up, Qt::ShiftModifier, QRectF(100, 100, 500, 31)},
        {"Shift+Left on 31 wide", {100, 100, 31, 300}, Qt::Key_Left, Qt::ShiftModifier, QRectF(100, 100, 1, 300)},
        {"Shift+Down to the page's edge",
         {100, 13600, 500, 370},
         Qt::Key_Down,
         Qt::ShiftModifier,
         QRectF(100, 13600, 500, 400)},
        {"Ctrl+Right past the page", {9500, 100, 480, 300}, Qt::Key_Right, Qt::ControlModifier, std::nullopt},
        {"Right alone: a millimetre",
         {100, 100, 500, 300},
         Qt::Key_Right,
         Qt::NoModifier,
         QRectF(156.7, 100, 500, 300)},
        {"Up alone past the page", {100, 50, 500, 300}, Qt::Key_Up, Qt::NoModifier, std::nullopt},
        {"Down alone", {100, 50, 500, 300}, Qt::Key_Down, Qt::NoModifier, QRectF(100, 106.7, 500, 300)},
        {"a letter alone", {100, 100, 500, 300}, Qt::Key_A, Qt::NoModifier, std::nullopt},
        {"Shift and Ctrl", {100, 100, 500, 300}, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, std::nullopt},
        {"Alt", {100, 100, 500, 300}, Qt::Key_Right, Qt::AltModifier | Qt::ControlModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        // A millimetre of 56.7 twips, as at zoom 1 on a canvas of real size.
        EXPECT_EQ(keyedFrame(c.frame, c.key, c.modifiers, page, 56.7), c.result) << c.name;
    }

    // The element follows at the key's release: at zoom 1.4 one step is 30 / 1.4 canvas units.
    LabelElement picture = imageElement(solidPicture(2, 2, Qt::red));
    const QRectF frame = selectionFrame(picture, atZoom(1.4));
    applyKeyedFrame(picture, *keyedFrame(frame, Qt::Key_Right, Qt::ControlModifier, page, 56.7), atZoom(1.4));
    EXPECT_NEAR(picture.left(), 200 + 30 / 1.4, 0.01);
    LabelElement horizontal = line(0);
    applyKeyedFrame(horizontal, selectionFrame(horizontal, atZoom(1.0)).translated(0, 30), atZoom(1.0));
    EXPECT_NEAR(horizontal.top(), 2000 + 30 + 20, 0.01);

    CanvasSelection s;
    s.leftPressOnElement(1, 1, {});
    s.release(true);
    s.keyEdited();
    EXPECT_EQ(s.state(), State::KeyEditing);
    EXPECT_TRUE(s.keyReleased());
    EXPECT_EQ(s.state(), State::Selected);
    EXPECT_FALSE(s.keyReleased());
    s.pressOnBackground();
    s.keyEdited();
    EXPECT_EQ(s.state(), State::Unmarked);
}
