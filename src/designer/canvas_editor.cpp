/*
 * Turns mouse and keyboard input on the page picture into changes of the label. eventFilter()
 * receives the input, selection_ holds the target and the state of the gesture, and gestureFrame_
 * holds the frame being dragged or keyed. While a gesture runs just the overlay or the marks move;
 * the document changes at its end, through history_, so that a drag is one step. Hit tests and
 * frames are in twips of the picture, elements in canvas units, events in pixels. Element indexes
 * start at 1, and 0 means the page or no element.
 */
#include "canvas_editor.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>

#include <cmath>

#include "canvas/arrange.h"
#include "canvas_accessible.h"
#include "document/label_file.h"
#include "document/rgb_value.h"
#include "document/units.h"
#include "message_box.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "rendering/element_box.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Side of a square handle. With kHandleReach added on both sides, a press has 5 + 2 + 2 = 9 pixels
// to hit.
constexpr int kHandlePixels = 5;
// A press this many pixels around a handle still takes it.
constexpr int kHandleReach = 2;
// How far into the page the keys open its menu, in pixels.
constexpr int kKeyedPageMenuInset = 16;

// Pointer shapes of handles 0 to 7, clockwise from the top-left corner.
constexpr Qt::CursorShape kHandleCursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};

// The menu owns the action, so callers may connect it or keep the pointer without deleting it.
QAction* item(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// The picture's filter sees keys and mouse, the background's serves to drop the selection. The
// menu actions read selection_ when they are triggered, not when they are connected, so one menu
// serves whichever element is selected.
CanvasEditor::CanvasEditor(QWidget* picture, QWidget* background, DocumentHistory& history,
                           const LabelDocument& document, const LanguageTable& table, View view, QObject* parent)
    : QObject(parent),
      picture_(picture),
      history_(history),
      document_(document),
      table_(table),
      view_(std::move(view)) {
    picture_->installEventFilter(this);
    CanvasAccessible::install(picture_, *this);
    // The pointer shows a handle's direction when it is over one.
    picture_->setMouseTracking(true);
    background->installEventFilter(this);
    border_ = new QFrame(picture_);
    border_->setFrameStyle(QFrame::Box | QFrame::Plain);
    border_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, since a child widget otherwise appears together with its parent.
    border_->hide();
    overlay_ = new QRubberBand(QRubberBand::Rectangle, picture_);
    // The index k is shared by handles_, kHandleCursors, the corners in showMarks() and the handle
    // number given to selection_, so the clockwise order must be the same in all of them.
    for (int k = 0; k < 8; ++k) {
        auto* handle = new QWidget(picture_);
        handle->setObjectName(QStringLiteral("picHandle"));
        handle->setProperty("index", k);
        handle->setFixedSize(kHandlePixels, kHandlePixels);
        handle->setAutoFillBackground(true);
        QPalette black = handle->palette();
        black.setColor(QPalette::Window, Qt::black);
        handle->setPalette(black);
        // Handles are drawn, not pressed: the page picture takes every press,
        // so that it keeps the pointer through the whole drag.
        handle->setAttribute(Qt::WA_TransparentForMouseEvents);
        handle->hide();
        handles_[k] = handle;
    }

    // The menus belong to the main window, whose language texts they take.
    QWidget* window = picture_->window();
    elementMenu_ = new QMenu(window);
    elementMenu_->setObjectName(QStringLiteral("Menu_PopUp"));
    connect(item(elementMenu_, "Menu_PopUp_Modifica", "&Modifica"), &QAction::triggered, this,
            [this] { emit editRequested(selection_.index()); });
    elementMenu_->addSeparator();
    connect(item(elementMenu_, "Menu_PopUp_Copia", "&Copia elemento"), &QAction::triggered, this,
            [this] { emit copyRequested(selection_.index()); });
    pasteElementHere_ = item(elementMenu_, "Menu_PopUp_Incolla_Elemento", "Incolla e&lemento");
    connect(pasteElementHere_, &QAction::triggered, this, [this] { emit pasteElementRequested(menuAt_); });
    pastePictureHere_ = item(elementMenu_, "Menu_PopUp_Incolla_Immagine", "&Incolla immagine");
    connect(pastePictureHere_, &QAction::triggered, this, [this] { emit pastePictureRequested(menuAt_); });
    elementMenu_->addSeparator();
    QMenu* align = elementMenu_->addMenu(QStringLiteral("&Allinea"));
    align->setObjectName(QStringLiteral("Menu_Allinea"));
    // The rows must stand in the order of the Alignment enumerators, because a running counter is
    // cast to the kind: the first row becomes value 0, the fifth value 4.
    const std::pair<const char*, const char*> alignments[] = {
        {"Menu_AllineaSinistra", "&Sinistra"},
        {"Menu_AllineaAlto", "&Alto"},
        {"Menu_AllineaDestra", "&Destra"},
        {"Menu_AllineaBasso", "&Basso"},
        {"Menu_CentraOrizzontale", "Centra &Orizzontale"},
        {"Menu_CentraVerticale", "Centra &Verticale"},
    };
    int alignment = 0;
    for (const auto& [name, caption] : alignments) {
        const auto kind = static_cast<Alignment>(alignment++);
        connect(item(align, name, caption), &QAction::triggered, this, [this, kind] {
            const int i = selection_.index();
            if (i < 1) return;
            // Measured from the document as it stands before the edit starts.
            const QSizeF frame = elementBox(document_.elements[i]).size();
            edit(QStringLiteral("Allinea"),
                 [&, i, kind](LabelDocument& d) { alignElement(d, i, kind, view_.scale().unitsPerMm, frame); });
        });
    }
    fitPicture_ = item(elementMenu_, "Menu_CentraNelCD", "Ada&tta immagine all'etichetta");
    connect(fitPicture_, &QAction::triggered, this, [this] {
        const int i = selection_.index();
        edit(QStringLiteral("Adatta"), [&, i](LabelDocument& d) { fitToLabel(d, i, view_.scale().unitsPerMm); });
    });
    pictureSource_ = elementMenu_->addMenu(QStringLiteral("Immagine da colo&nna"));
    pictureSource_->setObjectName(QStringLiteral("Menu_ImmagineDaColonna"));
    ownPicture_ = item(pictureSource_, "Menu_ImmagineIncorporata", "Immagine &incorporata");
    ownPicture_->setCheckable(true);
    // One source at a time, shown as the choice it is.
    pictureSources_ = new QActionGroup(pictureSource_);
    pictureSources_->addAction(ownPicture_);
    connect(pictureSource_, &QMenu::triggered, this, [this](QAction* chosen) {
        const int i = selection_.index();
        if (i < 1 || i > document_.elements.count()) return;
        // No column stands for the picture kept in the element. For a column the action's data is
        // used, because its visible text may be the book's own caption.
        const std::optional<QString> column =
            chosen == ownPicture_ ? std::nullopt : std::optional<QString>(chosen->data().toString());
        // Choosing the source already in use adds no step to the history.
        if (document_.elements[i].codeColumn() == column) return;
        history_.editElement(QStringLiteral("Immagine"), i, [column](LabelElement& e) { e.setCodeColumn(column); });
    });
    elementMenu_->addSeparator();
    bringToFront_ = item(elementMenu_, "Menu_PopUp_PrimoPiano", "Porta in &primo piano");
    // The index is read before the selection is cleared. Clearing is needed because another
    // element can stand at that index once the order has changed.
    connect(bringToFront_, &QAction::triggered, this, [this] {
        const int i = selection_.index();
        selection_.clear();
        edit(QStringLiteral("Primo piano"), [i](LabelDocument& d) { bringToFront(d, i); });
    });
    sendToBack_ = item(elementMenu_, "Menu_PopUp_SecondoPiano", "Porta in &secondo piano");
    connect(sendToBack_, &QAction::triggered, this, [this] {
        const int i = selection_.index();
        selection_.clear();
        edit(QStringLiteral("Secondo piano"), [i](LabelDocument& d) { sendToBack(d, i); });
    });
    connect(item(elementMenu_, "Menu_PopUp_Elimina", "&Elimina"), &QAction::triggered, this,
            &CanvasEditor::deleteTarget);
    rotate_ = item(elementMenu_, "Menu_Ruota", "&Ruota");
    connect(rotate_, &QAction::triggered, this, [this] {
        const int i = selection_.index();
        const double twipsPerPixel = twipsPerPixelX(*picture_);
        if (i < 1 || i > document_.elements.count()) return;
        history_.editElement(QStringLiteral("Ruota"), i,
                             [twipsPerPixel](LabelElement& e) { rotatePictureClockwise(e, twipsPerPixel); });
    });

    pageMenu_ = new QMenu(window);
    pageMenu_->setObjectName(QStringLiteral("Menu_PopUp_Sfondo"));
    pasteElementOnPage_ = item(pageMenu_, "Menu_PopUp_Sfondo_Incolla_Elemento", "&Incolla elemento");
    pastePictureOnPage_ = item(pageMenu_, "Menu_PopUp_Sfondo_Incolla_Immagine", "Incolla imma&gine");
    connect(pasteElementOnPage_, &QAction::triggered, this, [this] { emit pasteElementRequested(menuAt_); });
    connect(pastePictureOnPage_, &QAction::triggered, this, [this] { emit pastePictureRequested(menuAt_); });
    // Both start disabled; showPageMenu() enables each one when there is something to paste.
    pasteElementOnPage_->setEnabled(false);
    pastePictureOnPage_->setEnabled(false);
    pageMenu_->addSeparator();
    connect(
        item(pageMenu_, "Menu_ColoreSfondoEtichetta", "&Colore sfondo etichetta"), &QAction::triggered, this, [this] {
            // A cancelled colour dialog returns an invalid colour.
            const QColor chosen = QColorDialog::getColor(colorFromRgbValue(document_.labelBackColor), picture_);
            if (!chosen.isValid()) return;
            edit(QStringLiteral("Colore"), [rgb = rgbValueOf(chosen)](LabelDocument& d) { d.labelBackColor = rgb; });
        });
}

// Event positions come in pixels and are converted here before they are compared with frames.
// view_.scale() then leads from twips to the document's canvas units.
QPointF CanvasEditor::twipsOf(QPointF pixels) const {
    return QPointF(pixelsToTwipsX(pixels.x(), *picture_), pixelsToTwipsY(pixels.y(), *picture_));
}

QRectF CanvasEditor::pixelsOf(const QRectF& twips) const {
    return twipsToPixels(twips, *picture_);
}

// Goes from the last element to the first because later ones lie in front: where elements 2 and 5
// overlap, 5 is returned. The marked element is tested by the frame its marks show, the others by
// their own box.
int CanvasEditor::elementAt(QPointF twips) const {
    const CanvasScale scale = view_.scale();
    for (int i = document_.elements.count(); i >= 1; --i) {
        const LabelElement& e = document_.elements[i];
        const QRectF frame =
            selection_.marked() && selection_.index() == i ? selectionFrame(e, scale) : scale.toPicture(elementBox(e));
        if (frame.contains(twips)) return i;
    }
    return 0;
}

// Gives -1 when nothing is marked, the index is out of range or the element's handles cannot be
// used.
int CanvasEditor::handleAt(QPointF pixels) const {
    const int i = selection_.index();
    if (!selection_.marked() || i < 1 || i > document_.elements.count() || !handlesUsable(document_.elements[i]))
        return -1;
    // Hidden handles do not count, so none is found while a drag has the marks put away. A handle
    // from x 100 to 105 takes presses from 98 to 107; where two reach the same point, the lower
    // number wins.
    for (int k = 0; k < 8; ++k) {
        const QWidget* h = handles_[k];
        if (!h->isHidden() &&
            QRectF(h->geometry()).adjusted(-kHandleReach, -kHandleReach, kHandleReach, kHandleReach).contains(pixels)) {
            return k;
        }
    }
    return -1;
}

void CanvasEditor::clearSelection() {
    selection_.clear();
    overlay_->hide();
    hideMarks();
}

// To be called after the page has been drawn again. The selection is brought in line with the
// document first, since the marks are then placed from its index.
void CanvasEditor::redrawn() {
    selection_.follow(document_);
    selection_.redrawn();
    if (selection_.marked()) {
        showMarks();
    } else {
        hideMarks();
    }
}

// Does nothing for an index outside the label, so callers need not check it first.
void CanvasEditor::showMarks() {
    const int i = selection_.index();
    if (i < 1 || i > document_.elements.count()) return;
    const LabelElement& e = document_.elements[i];
    showMarks(selectionFrame(e, view_.scale()));
}

// The index must be from 1 to the number of elements; it is not checked here.
SpokenElement CanvasEditor::spoken(int index) const {
    const LabelElement& e = document_.elements[index];
    return spokenElement(e, view_.kindCaption(e.elementKind()), view_.scale().unitsPerMm, table_);
}

// Rounds outwards to whole pixels: an edge at 10.2 goes to 10 and one at 20.7 to 21, so the whole
// box is covered.
QRect CanvasEditor::elementPixels(int index) const {
    return pixelsOf(view_.scale().toPicture(elementBox(document_.elements[index]))).toAlignedRect();
}

int CanvasEditor::elementAtPixel(QPoint pixels) const {
    return elementAt(twipsOf(pixels));
}

// The border's visibility decides: with the marks hidden, as during a drag, the answer is 0
// although selection_ may still hold an index.
int CanvasEditor::selectedElement() const {
    const int i = selection_.index();
    return !border_->isHidden() && i >= 1 && i <= document_.elements.count() ? i : 0;
}

// Tells assistive technology when the selected element changes. announced_ is updated even when
// nobody listens, so a later call compares with the current state.
void CanvasEditor::announceSelection() {
    const int selected = selectedElement();
    if (selected == announced_ || !QAccessible::isActive()) {
        announced_ = selected;
        return;
    }
    announced_ = selected;
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(picture_);
    // Children are counted from 0 and elements from 1, so element 3 is child 2. With nothing
    // selected, or no such child, the focus is reported on the picture itself.
    if (QAccessibleInterface* element = selected > 0 ? canvas->child(selected - 1) : nullptr) {
        QAccessibleEvent focus(element, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        QAccessibleEvent selection(element, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    } else {
        QAccessibleEvent focus(picture_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Places border and handles around a frame given in twips, which need not be the document's:
// keyPressed() passes one that is not stored yet.
void CanvasEditor::showMarks(const QRectF& frame) {
    border_->setGeometry(pixelsOf(frame).toAlignedRect());
    border_->show();
    border_->raise();
    const QSizeF handle(pixelsToTwipsX(kHandlePixels, *picture_), pixelsToTwipsY(kHandlePixels, *picture_));
    // Half a pixel in whole twips: at 15 twips a pixel, 7.5 becomes 8.
    const QSizeF halfPixel(std::nearbyint(twipsPerPixelX(*picture_) / 2),
                           std::nearbyint(twipsPerPixelY(*picture_) / 2));
    const auto corners = handleCorners(frame, handle, halfPixel);
    for (int k = 0; k < 8; ++k) {
        QWidget* h = handles_[k];
        h->move(pixelsOf(QRectF(corners[k], handle)).topLeft().toPoint());
        // Raised after the border, so that the handles lie over its line.
        h->show();
        h->raise();
    }
    announceSelection();
}

// Returns true when the key changed the frame, false when it is left to others.
bool CanvasEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    const int i = selection_.index();
    if (!selection_.marked() || i < 1 || i > document_.elements.count()) return false;
    const LabelElement& e = document_.elements[i];
    // While keys are being held, the next step starts from the frame already reached. The element
    // itself has not moved yet, so starting from it would lose the earlier steps.
    const QRectF frame =
        selection_.state() == CanvasSelection::State::KeyEditing ? gestureFrame_ : selectionFrame(e, view_.scale());
    const QSizeF page(pixelsToTwipsX(picture_->width(), *picture_), pixelsToTwipsY(picture_->height(), *picture_));
    const std::optional<QRectF> keyed = keyedFrame(frame, key, modifiers, page, view_.scale().twipsPerMm());
    if (!keyed) return false;
    gestureFrame_ = *keyed;
    selection_.keyEdited();
    // Only the marks move until the key is released.
    showMarks(gestureFrame_);
    return true;
}

// Writes the keyed frame into the document. The index is taken before selection_ ends the key
// editing.
void CanvasEditor::keyReleased(int key) {
    const int i = selection_.index();
    if (selection_.keyReleased()) {
        const QRectF frame = gestureFrame_;
        const CanvasScale scale = view_.scale();
        // KeyedMove marks the step as one that may be joined with others of its kind in the
        // history.
        history_.editElement(
            QStringLiteral("Tastiera"), i, [frame, scale](LabelElement& e) { applyKeyedFrame(e, frame, scale); },
            DocumentHistory::Joining::KeyedMove);
        return;
    }
    // Deletion acts on the release of the key, and not on a release that has just ended a keyed
    // move.
    if (key == Qt::Key_Delete) deleteTarget();
}

// Puts the marks away without dropping the selection, so a gesture can hide them and showMarks()
// bring them back.
void CanvasEditor::hideMarks() {
    border_->hide();
    for (QWidget* h : handles_) h->hide();
    announceSelection();
}

// Distance from the page's start to the tape's end, in twips; none when the label is not on tape.
// A tape of 40 mm shown at 60 twips a millimetre ends at 2400.
std::optional<double> CanvasEditor::tapeEnd() const {
    if (!isTape(document_.header, document_.format)) return std::nullopt;
    const CanvasScale scale = view_.scale();
    return tapeLengthOnCanvas(document_, scale.unitsPerMm) * scale.twipsPerMm();
}

bool CanvasEditor::onTapeEnd(QPointF pixels) const {
    const std::optional<double> end = tapeEnd();
    if (!end) return false;
    // As near as a handle is wide.
    constexpr double kCatchPixels = 4;
    const QPointF at = twipsOf(pixels);
    // The difference of two converted points is a pure distance, free of any offset in the
    // conversion. At 15 twips a pixel the 4 pixels make 60 twips on either side of the end.
    const QPointF catchTwips = twipsOf(QPointF(kCatchPixels, kCatchPixels)) - twipsOf(QPointF());
    // A turned label runs along x, so its end is a vertical line; otherwise the end is a
    // horizontal one.
    return isTurned(document_.header) ? std::abs(at.x() - *end) <= catchTwips.x()
                                      : std::abs(at.y() - *end) <= catchTwips.y();
}

void CanvasEditor::showTapeEnd(QPointF pixels) {
    const QRect page = picture_->rect();
    // A strip three pixels thick centred on the pointer: at x 120 it covers 119 to 121.
    overlay_->setGeometry(isTurned(document_.header) ? QRect(qRound(pixels.x()) - 1, 0, 3, page.height())
                                                     : QRect(0, qRound(pixels.y()) - 1, page.width(), 3));
    overlay_->show();
}

void CanvasEditor::fixTapeEnd(QPointF pixels) {
    const CanvasScale scale = view_.scale();
    const QPointF at = twipsOf(pixels);
    // The reverse of tapeEnd(): 2400 twips at 60 a millimetre give 40 mm.
    const double length = (isTurned(document_.header) ? at.x() : at.y()) / scale.twipsPerMm();
    const auto unitsPerMm = view_.unitsPerMm;
    history_.edit(QStringLiteral("Lunghezza"), [length, unitsPerMm](LabelDocument& d) {
        // The scale is read before the length changes, as it depends on the document. If it falls
        // from 2 to 1.5 units a millimetre, the factor is 0.75, and an element 20 units wide
        // becomes 15, still 10 mm. A scale of zero leaves the elements as they are.
        const double before = unitsPerMm(d);
        fixTapeLength(d.header, d.format, length);
        // The page's new length may fit the window otherwise: the elements keep their millimetres.
        const double factor = before > 0 ? unitsPerMm(d) / before : 1.0;
        scaleElements(d, factor, factor);
    });
}

// Decides what a press takes hold of, in this order: a handle, the tape's end, an element, the
// page. Handles go before elements because they lie on the element's edge and would otherwise
// start a move.
void CanvasEditor::pressOnPicture(QPointF pixels, Qt::MouseButton button, QPoint global) {
    if (button == Qt::LeftButton && onTapeEnd(pixels) && handleAt(pixels) < 0) {
        selection_.pressOnTapeEnd();
        hideMarks();
        showTapeEnd(pixels);
        return;
    }
    if (button == Qt::LeftButton) {
        // If the selection does not accept the handle, the press goes on as one on whatever lies
        // beneath.
        if (const int k = handleAt(pixels); k >= 0 && selection_.pressOnHandle(k, true)) {
            gestureFrame_ = selectionFrame(document_.elements[selection_.index()], view_.scale());
            hideMarks();
            overlay_->setGeometry(pixelsOf(gestureFrame_).toAlignedRect());
            overlay_->show();
            return;
        }
    }
    const QPointF at = twipsOf(pixels);
    const int i = elementAt(at);
    const CanvasScale scale = view_.scale();
    // The place is stored before a menu opens, because the paste entries use it when they are
    // chosen later.
    if (button == Qt::RightButton) {
        menuAt_ = scale.toCanvas(at);
        emit placePointed(menuAt_);
    }
    if (i == 0) {
        if (button == Qt::RightButton) {
            showPageMenu(global);
        } else if (selection_.leftPressOnPage()) {
            // The page is drawn again just when the selection says that this press calls for it.
            hideMarks();
            view_.redraw();
        }
        return;
    }
    if (button != Qt::LeftButton) {
        hideMarks();
        selection_.rightPressOnElement(i, document_.elements[i].identity);
        showElementMenu(global);
        return;
    }
    const QRectF frame = selectionFrame(document_.elements[i], scale);
    // The grab is the distance from the frame's corner to the pointer. Pressed at 1500 with the
    // frame's left edge at 1200, it is 300 twips, kept in canvas units, and the drop uses it to
    // place the element relative to the pointer.
    selection_.leftPressOnElement(i, document_.elements[i].identity, scale.toCanvas(at - frame.topLeft()));
    pressedAt_ = at;
    pressedPixels_ = pixels;
    gestureFrame_ = frame;
    showMarks();
}

// A small tremor during a click must not move the element. Horizontal and vertical distance are
// added: 3 pixels across and 4 down count as 7, which stays below a threshold of 10.
void CanvasEditor::startMoving(QPointF pixels) {
    const bool beyond = (pixels - pressedPixels_).manhattanLength() >= QApplication::startDragDistance();
    if (!selection_.pointerMoved(beyond)) return;
    hideMarks();
    overlay_->setGeometry(pixelsOf(gestureFrame_).toAlignedRect());
    overlay_->show();
}

// A move shifts the untouched starting frame by the whole way since the press, so rounding does
// not add up over many events.
void CanvasEditor::moveOverlay(QPointF pixels) {
    const QPointF at = twipsOf(pixels);
    QRectF frame = gestureFrame_;
    if (selection_.state() == CanvasSelection::State::Moving) {
        frame.translate(at - pressedAt_);
    } else {
        // A resize carries the frame on from event to event. Dragged past the opposite side it
        // turns inside out; the stored frame stays that way so that the handle keeps its own edge,
        // and just the copy to be shown is put upright.
        gestureFrame_ = resizedByHandle(gestureFrame_, selection_.handle(), at);
        frame = gestureFrame_.normalized();
    }
    // Only the overlay is repainted while the pointer moves.
    overlay_->setGeometry(pixelsOf(frame).toAlignedRect());
}

// Ends the gesture and applies it if selection_ agrees, which is told whether the pointer was let
// go inside the picture.
void CanvasEditor::releaseOnPicture(QPointF pixels) {
    if (selection_.state() == CanvasSelection::State::MovingTapeEnd) {
        const bool update = selection_.release(QRectF(picture_->rect()).contains(pixels));
        overlay_->hide();
        if (update) fixTapeEnd(pixels);
        return;
    }
    // Index, state and grab are read before release(), which ends the gesture they belong to.
    const int i = selection_.index();
    const bool moving = selection_.state() == CanvasSelection::State::Moving;
    const QPointF grab = selection_.grab();
    const bool update = selection_.release(QRectF(picture_->rect()).contains(pixels));
    overlay_->hide();
    const CanvasScale scale = view_.scale();
    if (update && moving) {
        const QPointF drop = scale.toCanvas(twipsOf(pixels));
        history_.editElement(QStringLiteral("Sposta"), i,
                             [drop, grab](LabelElement& e) { dropElement(e, drop, grab); });
    } else if (update) {
        // The size comes from the last frame the overlay showed, put upright, and not from the
        // point of release.
        const QRectF frame = gestureFrame_.normalized();
        history_.editElement(QStringLiteral("Ridimensiona"), i,
                             [frame, scale](LabelElement& e) { resizeElement(e, frame, scale); });
    }
    // The element stays selected where it now stands.
    showMarks();
}

// Needs a valid selected index, which the callers make sure of. Entries are set for this element
// each time, since one menu serves all kinds.
void CanvasEditor::showElementMenu(QPoint global) {
    const int i = selection_.index();
    const bool picture = document_.elements[i].elementKind() == ElementKind::Image;
    fitPicture_->setVisible(picture);
    rotate_->setEnabled(picture);
    offerPictureColumns(picture ? view_.bookCaptions() : std::nullopt);
    // The last element is already in front and the first already at the back.
    bringToFront_->setEnabled(i != document_.elements.count());
    sendToBack_->setEnabled(i != 1);
    pasteElementHere_->setEnabled(view_.elementCopied());
    pastePictureHere_->setEnabled(view_.pictureCopied());
    // Sent before the menu appears, so that receivers can still adjust it.
    emit menuOpening();
    elementMenu_->popup(global);
}

// Rebuilds the list of columns for each opening, as the book may have changed. Without captions
// the submenu is hidden and left with the element's own picture alone.
void CanvasEditor::offerPictureColumns(const std::optional<ColumnCaptions>& captions) {
    pictureSource_->menuAction()->setVisible(captions.has_value());
    // Deleting an action also takes it out of the menu and its group. The loop runs over a copy of
    // the list, so this does not disturb it.
    for (QAction* column : pictureSource_->actions()) {
        if (column != ownPicture_) delete column;
    }
    if (!captions) return;
    const std::optional<QString> current = document_.elements[selection_.index()].codeColumn();
    ownPicture_->setChecked(!current);
    // Columns count from 1 and captions from 0, so column 1 shows entry 0. A blank caption falls
    // back to the column's name, and that name is what the choice stores.
    for (int c = 1; c <= int(captions->size()); ++c) {
        const QString name = fieldColumnName(c);
        const QString caption = (*captions)[c - 1].trimmed();
        QAction* column = pictureSource_->addAction(caption.isEmpty() ? name : caption);
        column->setData(name);
        column->setCheckable(true);
        column->setChecked(current == name);
        pictureSources_->addAction(column);
    }
}

void CanvasEditor::showPageMenu(QPoint global) {
    // Enabled here as the clipboards allow, never disabled here.
    if (view_.elementCopied()) pasteElementOnPage_->setEnabled(true);
    if (view_.pictureCopied()) pastePictureOnPage_->setEnabled(true);
    pageMenu_->popup(global);
}

// Serves both the menu entry and the Delete key. Nothing changes unless the question is answered
// with OK.
void CanvasEditor::deleteTarget() {
    const int i = selection_.index();
    if (i < 1 || i > document_.elements.count()) return;
    QMessageBox question(QMessageBox::Question, picture_->window()->windowTitle(),
                         table_.message(msg::confirmElementDeletion), QMessageBox::Ok | QMessageBox::Cancel,
                         picture_->window());
    showAsWritten(question);
    if (question.exec() != QMessageBox::Ok) return;
    // Cleared before the edit, because compacting can put another element at the deleted one's
    // index. The edit keeps its own copy of the index.
    clearSelection();
    edit(QStringLiteral("Elimina"), [i](LabelDocument& d) {
        d.elements[i].setDeleted(true);
        d.compactDeletedElements();
    });
}

void CanvasEditor::edit(const QString& text, const std::function<void(LabelDocument&)>& change) {
    history_.edit(text, change);
}

// True means that an element is selected, also when its menu was already open, so the key is used
// up and the page's menu stays closed.
bool CanvasEditor::openSelectedElementMenu() {
    const int i = selection_.index();
    if (i < 1 || i > document_.elements.count()) return false;
    if (!elementMenu_->isVisible()) {
        showElementMenu(
            picture_->mapToGlobal(pixelsOf(selectionFrame(document_.elements[i], view_.scale())).center().toPoint()));
    }
    return true;
}

// The selected element's menu goes first, the page's menu otherwise. The key counts as handled
// even when a menu is already showing.
bool CanvasEditor::openKeyedMenu() {
    if (openSelectedElementMenu()) return true;
    if (!pageMenu_->isVisible()) {
        // Near the page's corner, where its pastes then go.
        const QPoint pixels(kKeyedPageMenuInset, kKeyedPageMenuInset);
        menuAt_ = view_.scale().toCanvas(twipsOf(pixels));
        emit placePointed(menuAt_);
        showPageMenu(picture_->mapToGlobal(pixels));
    }
    return true;
}

// Returns true for a key used here; false lets it go on to the picture and from there to the
// window.
bool CanvasEditor::canvasKey(const QKeyEvent& key) {
    const int count = document_.elements.count();
    // An index the label no longer has counts as no selection.
    const int i = selection_.index() >= 1 && selection_.index() <= count ? selection_.index() : 0;
    // The keypad's Enter carries its own modifier, which would otherwise make it fail the test for
    // a plain Enter.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
            const int next = steppedElement(count, i, key.key() == Qt::Key_Tab);
            // With no element to step to, Tab keeps its usual work of moving the focus.
            if (next == 0) return false;
            overlay_->hide();
            selection_.selectByKey(next, document_.elements[next].identity);
            showMarks();
            return true;
        }
        case Qt::Key_Escape:
            if (i == 0) return false;
            clearSelection();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (i == 0 || modifiers != Qt::NoModifier) return false;
            emit editRequested(i);
            return true;
        case Qt::Key_Menu:
            return openKeyedMenu();
        case Qt::Key_F10:
            return modifiers == Qt::ShiftModifier && openKeyedMenu();
        default:
            return false;
    }
}

// Sorts the input of both watched widgets. The result says whether the event stops here or still
// reaches the widget.
bool CanvasEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Tab would move the focus on before the window sees it.
    if (watched == picture_ && type == QEvent::KeyPress) return canvasKey(*static_cast<QKeyEvent*>(event));
    // A display server turns the Menu key into a context menu of the focused
    // page as well, which the window would answer with its tool bar's menu.
    if (watched == picture_ && type == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return openKeyedMenu();
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Pressing beside the page drops the marks, and the background still receives its event.
    if (watched != picture_) {
        // The grey background around the page.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            selection_.pressOnBackground();
            overlay_->hide();
            hideMarks();
        }
        return false;
    }
    const QPointF at = mouse->position();
    // The state before the event picks the branch; the handlers below may change it.
    const CanvasSelection::State state = selection_.state();
    const bool gesture = state == CanvasSelection::State::Moving || state == CanvasSelection::State::Resizing ||
                         state == CanvasSelection::State::MovingTapeEnd;
    if (type == QEvent::MouseButtonDblClick) {
        // The press before it has made the element the target.
        const QPointF twips = twipsOf(at);
        if (const int i = elementAt(twips)) {
            emit editRequested(i);
        } else {
            emit textRequested(view_.scale().toCanvas(twips));
        }
    } else if (type == QEvent::MouseButtonPress) {
        pressOnPicture(at, mouse->button(), mouse->globalPosition().toPoint());
    } else if (type == QEvent::MouseMove && state == CanvasSelection::State::Pressed) {
        startMoving(at);
        // Asked again because startMoving() may just have begun the move; the overlay then follows
        // from this very event.
        if (selection_.state() == CanvasSelection::State::Moving) moveOverlay(at);
    } else if (type == QEvent::MouseMove && state == CanvasSelection::State::MovingTapeEnd) {
        showTapeEnd(at);
    } else if (type == QEvent::MouseMove && gesture) {
        moveOverlay(at);
    } else if (type == QEvent::MouseMove) {
        // With no gesture under way the pointer shows what a press would take, handles before the
        // tape's end as in pressOnPicture().
        const int k = handleAt(at);
        if (k >= 0) {
            picture_->setCursor(kHandleCursors[k]);
        } else if (onTapeEnd(at)) {
            picture_->setCursor(isTurned(document_.header) ? Qt::SplitHCursor : Qt::SplitVCursor);
        } else {
            picture_->unsetCursor();
        }
    } else if (type == QEvent::MouseButtonRelease && (gesture || state == CanvasSelection::State::Pressed)) {
        releaseOnPicture(at);
    }
    // Presses, releases and double clicks are used up here, while moves go on to the picture as
    // well.
    return type != QEvent::MouseMove;
}

}  // namespace vorendo
