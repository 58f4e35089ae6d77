#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>

#include "books/column_captions.h"
#include "canvas/canvas_scale.h"
#include "canvas/document_history.h"
#include "canvas/selection.h"
#include "canvas/spoken_element.h"

class QFrame;
class QAction;
class QActionGroup;
class QMenu;
class QRubberBand;
class QWidget;

class QKeyEvent;

namespace vorendo {

class LanguageTable;

// The mouse on the canvas: selecting an element, moving it, resizing it by
// its handles, its context menu and the page's, and deleting it. The page
// picture and the window background report their presses here; every change
// goes through the document's history as one step.
class CanvasEditor : public QObject {
    Q_OBJECT
public:
    struct View {
        std::function<CanvasScale()> scale;
        std::function<void()> redraw;
        std::function<bool()> elementCopied;  // the element clipboard holds an element
        std::function<bool()> pictureCopied;  // the system clipboard holds a picture
        // The canvas units a millimetre of a label takes in this window: a
        // label whose page changes size is laid out anew.
        std::function<double(const LabelDocument&)> unitsPerMm;
        // The bound book's captions of its columns; none without a book.
        std::function<std::optional<ColumnCaptions>()> bookCaptions;
        // What the Insert menu calls a kind of element, in the program's language.
        std::function<QString(ElementKind)> kindCaption;
    };

    CanvasEditor(QWidget* picture, QWidget* background, DocumentHistory& history, const LabelDocument& document,
                 const LanguageTable& table, View view, QObject* parent = nullptr);

    const CanvasSelection& selection() const { return selection_; }
    // Clears the selection, as every tool bar button does.
    void clearSelection();
    // After every redraw: the target is marked again and the marks follow it.
    void redrawn();
    // Asks, then deletes the target element.
    void deleteTarget();
    // Ctrl or Shift with an arrow moves or resizes the marked element's frame;
    // true when the key did.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The release of a key: the element follows its frame as one step, or Delete deletes it.
    void keyReleased(int key);

    // The elements as screen readers meet them (indexes 1 to elementCount()).
    int elementCount() const { return document_.elements.count(); }
    SpokenElement spoken(int index) const;
    // Where an element lies in the page picture, in pixels.
    QRect elementPixels(int index) const;
    // The frontmost element at a pixel of the page picture; 0 for none.
    int elementAtPixel(QPoint pixels) const;
    // The element the marks show; 0 for none.
    int selectedElement() const;

signals:
    // A double click on element index: its edit dialog.
    void editRequested(int index);
    // A double click on the page outside the elements: a new text there (canvas units).
    void textRequested(QPointF at);
    // The context menus' clipboard commands; at is where the menu was opened (canvas units).
    void copyRequested(int index);
    void pasteElementRequested(QPointF at);
    void pastePictureRequested(QPointF at);
    // A context menu press on the page: where the next new element may go (canvas units).
    void placePointed(QPointF at);
    // A context menu is about to open: the window's own paste commands follow the clipboards.
    void menuOpening();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The element whose hit frame holds the point (twips of the picture), frontmost first; 0 for none.
    int elementAt(QPointF twips) const;
    // The usable handle of the marked element at the point (pixels of the picture); -1 for none.
    int handleAt(QPointF pixels) const;
    // Where a label on tape is cut (twips of the picture, along the tape); none for other labels.
    std::optional<double> tapeEnd() const;
    // The point (pixels of the picture) is on the cut line.
    bool onTapeEnd(QPointF pixels) const;
    // The cut line's overlay through the point (pixels of the picture).
    void showTapeEnd(QPointF pixels);
    // The cut line dropped at the point: the label takes that fixed length as one step.
    void fixTapeEnd(QPointF pixels);
    QPointF twipsOf(QPointF pixels) const;
    QRectF pixelsOf(const QRectF& twips) const;
    void pressOnPicture(QPointF pixels, Qt::MouseButton button, QPoint global);
    // A held element starts moving once the pointer has gone the drag distance from the press.
    void startMoving(QPointF pixels);
    void moveOverlay(QPointF pixels);
    void releaseOnPicture(QPointF pixels);
    void showMarks();
    void showMarks(const QRectF& frame);
    void hideMarks();
    // Screen readers are told when the marks go to another element, or away.
    void announceSelection();
    void showElementMenu(QPoint global);
    // The canvas's own keys, with the picture focused: Tab and Shift+Tab
    // select the next and the previous element, Esc ends the selection,
    // Enter opens the element's dialog, the Menu key or Shift+F10 its
    // context menu (the page's without a selection); false for any other
    // key, which the window takes.
    bool canvasKey(const QKeyEvent& key);
    // The selected element's context menu at its middle, once; false without a selection.
    bool openSelectedElementMenu();
    // The Menu key or Shift+F10: the selected element's menu, or without one the page's.
    bool openKeyedMenu();
    void showPageMenu(QPoint global);
    // The picture source menu: the element's own picture, then the book's columns by caption.
    void offerPictureColumns(const std::optional<ColumnCaptions>& captions);
    void edit(const QString& text, const std::function<void(LabelDocument&)>& change);

    QWidget* picture_;
    DocumentHistory& history_;
    // The label as the canvas shows it; changed only through history_.
    const LabelDocument& document_;
    const LanguageTable& table_;
    View view_;
    CanvasSelection selection_;
    QPointF pressedAt_;  // twips of the picture
    QPointF pressedPixels_;
    QPointF menuAt_;       // canvas units: where the last context menu was opened
    QRectF gestureFrame_;  // twips of the picture
    QFrame* border_;
    QRubberBand* overlay_;
    std::array<QWidget*, 8> handles_{};
    int announced_ = 0;  // the element screen readers were last told is selected
    QMenu* elementMenu_;
    QMenu* pageMenu_;
    // The menu items whose state follows the element or the clipboards.
    QAction* fitPicture_;
    QAction* rotate_;
    // A picture's own, or the file a column of the bound book names on each label.
    QMenu* pictureSource_;
    QAction* ownPicture_;
    QActionGroup* pictureSources_;
    QAction* bringToFront_;
    QAction* sendToBack_;
    QAction* pasteElementHere_;
    QAction* pastePictureHere_;
    QAction* pasteElementOnPage_;
    QAction* pastePictureOnPage_;
};

}  // namespace vorendo
