#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

#include "canvas/canvas_scale.h"
#include "document/label_document.h"

namespace vorendo {

// Selecting, moving and resizing one element on the canvas. Frames and
// pointers are twips of the page picture (canvas units times the zoom).

// The selection and its gestures, one state at a time:
//   Idle       nothing selected
//   Selected   element index marked with its frame and handles
//   Pressed    element index marked and held by the pointer, not yet moved
//   Unmarked   element index still the target of keys and commands, not marked
//   MenuTarget element index the target of its context menu, not marked
//   Moving     element index being dragged from its grab point
//   Resizing   element index being resized by handle()
//   KeyEditing element index's frame moved by keys, the element updated at the key's release
//   MovingTapeEnd  the cut line of a label on tape being dragged; no element is the target
class CanvasSelection {
public:
    enum class State { Idle, Selected, Pressed, Unmarked, MenuTarget, Moving, Resizing, KeyEditing, MovingTapeEnd };

    State state() const { return state_; }
    // The element commands act on: 0 when none.
    int index() const { return state_ == State::Idle || state_ == State::MovingTapeEnd ? 0 : index_; }
    bool marked() const {
        return state_ == State::Selected || state_ == State::Pressed || state_ == State::Moving ||
               state_ == State::KeyEditing;
    }
    int handle() const { return handle_; }
    // Where the pointer took the element, canvas units inside it.
    QPointF grab() const { return grab_; }

    // A left press on element i selects it and holds it at grab, selected
    // before or not: the pointer moving on drags it in the same gesture.
    void leftPressOnElement(int i, ElementIdentity identity, QPointF grab);
    // The pointer moved while it holds an element; true when this starts the
    // move, as it goes beyond the drag distance.
    bool pointerMoved(bool beyondDragDistance);
    // A right press on element i makes it the target of its menu.
    void rightPressOnElement(int i, ElementIdentity identity);
    // A left press on the page outside every element clears the selection
    // and ends a menu's target; true when there were marks to hide.
    bool leftPressOnPage();
    // A press on the grey background unmarks the element but keeps it the target.
    void pressOnBackground();
    // A left press on a tape label's cut line takes it, whatever was selected.
    void pressOnTapeEnd();
    // A press on a handle of the marked element starts a resize if its handles are usable.
    bool pressOnHandle(int handle, bool usable);
    // The end of a press, move or resize; true when the element (or, for
    // the cut line, the label's length) must be updated. The element pressed,
    // moved or resized stays selected; a cut line let go over the background stays.
    bool release(bool overPage);
    // Tab or Shift+Tab selects element i.
    void selectByKey(int i, ElementIdentity identity);
    // A key press that moved or resized the marked element's frame.
    void keyEdited();
    // A key's release; true when it ends a key edit and the element must be updated.
    bool keyReleased();
    // A redraw marks an unmarked target again.
    void redrawn();
    void clear() { state_ = State::Idle; }
    // The element table changed (an edit, undo, redo, compaction): the
    // selection follows its element to its new index, or ends with it.
    void follow(const LabelDocument& document);

private:
    State state_ = State::Idle;
    int index_ = 0;
    ElementIdentity identity_ = 0;
    int handle_ = 0;
    QPointF grab_;
};

// Images, figures and barcodes can be resized by their handles; text kinds
// follow their text.
bool handlesUsable(const LabelElement& element);

// The frame of the selected element at the zoom: its box, but a line without
// its catch margin.
QRectF selectionFrame(const LabelElement& element, const CanvasScale& scale);

// The top-left corners of handles 0 to 7 (clockwise from the top-left
// corner), each centred on the frame's outline half a pixel inside.
std::array<QPointF, 8> handleCorners(const QRectF& frame, QSizeF handle, QSizeF halfPixel);

// The frame as handle k drags its edges to the pointer; dragging an edge
// past the opposite one turns it over (normalise before using it).
QRectF resizedByHandle(QRectF frame, int handle, QPointF pointer);

// The frame after a key press: an arrow moves it a millimetre (twips of the
// picture), Ctrl with an arrow 30 twips, Shift with an arrow resizes it,
// within the page; none when the key does nothing or the frame would leave
// the page or shrink too far.
std::optional<QRectF> keyedFrame(const QRectF& frame, int key, Qt::KeyboardModifiers modifiers, QSizeF page,
                                 double millimetre);

// The element Tab (forward) or Shift+Tab selects after current, in the
// element table's order, round from the last to the first; with none
// selected (current 0) the first or the last; 0 on a label without elements.
int steppedElement(int count, int current, bool forward);

// The element takes a frame the keys moved or resized, at the zoom; a line
// keeps its stored box's middle on the frame.
void applyKeyedFrame(LabelElement& element, const QRectF& frame, const CanvasScale& scale);

// A drop at pointer (canvas units) of an element taken at grab; a line moves
// by half its stored box as well.
void dropElement(LabelElement& element, QPointF pointer, QPointF grab);

// The element takes a resized frame (twips of the picture, in order) at the zoom.
void resizeElement(LabelElement& element, const QRectF& frame, const CanvasScale& scale);

}  // namespace vorendo
