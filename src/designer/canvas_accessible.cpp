/*
 * Presents the page picture to assistive technology as a canvas with one child for each label
 * element. A factory recognises the picture by a property holding its editor and builds the canvas
 * interface; children are made on demand and cached by id, while Qt's accessibility registry holds
 * the interfaces. A child keeps just its element number and asks the editor again at each query,
 * so edits need no update here. Child indexes start at 0 and element numbers at 1, hence the
 * shifts by one between them.
 */
#include "canvas_accessible.h"

#include <QWidget>

#include "canvas/spoken_element.h"
#include "canvas_editor.h"

namespace vorendo {

namespace {

// The property of a page picture that names its editor.
constexpr char kEditorProperty[] = "vorendoCanvasEditor";

// One element of the label: it holds only its place in the table, so it
// always reads the element that is there now.
class ElementAccessible : public QAccessibleInterface {
public:
    ElementAccessible(const CanvasAccessible* canvas, int element) : canvas_(canvas), element_(element) {}

    // Fails once the editor is gone or the table has become shorter than this number. The queries
    // below test it first, because a client may hold the interface longer than the element exists.
    bool isValid() const override { return editor() && element_ <= editor()->elementCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_->window(); }
    QAccessibleInterface* parent() const override { return const_cast<CanvasAccessible*>(canvas_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return QString();
        const SpokenElement spoken = editor()->spoken(element_);
        if (kind == QAccessible::Name) return spoken.name;
        if (kind == QAccessible::Description) return spoken.description;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return QRect();
        const QWidget* picture = static_cast<QWidget*>(canvas_->object());
        const QRect pixels = editor()->elementPixels(element_);
        return QRect(picture->mapToGlobal(pixels.topLeft()), pixels.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // A selected element counts as focused only while the picture itself has the keyboard
        // focus.
        if (isValid() && editor()->selectedElement() == element_) {
            state.selected = true;
            state.focused = static_cast<QWidget*>(canvas_->object())->hasFocus();
        }
        return state;
    }

private:
    const CanvasEditor* editor() const { return canvas_->editor(); }

    const CanvasAccessible* canvas_;
    int element_;  // 1 to the label's count
};

QAccessibleInterface* canvasFactory(const QString&, QObject* object) {
    // Qt offers the factory other objects too; a null answer leaves those to their usual
    // interfaces.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* editor = qobject_cast<CanvasEditor*>(object->property(kEditorProperty).value<QObject*>());
    return editor ? new CanvasAccessible(static_cast<QWidget*>(object), *editor) : nullptr;
}

}  // namespace

CanvasAccessible::CanvasAccessible(QWidget* picture, CanvasEditor& editor)
    : QAccessibleWidget(picture, QAccessible::Canvas), editor_(&editor) {}

CanvasAccessible::~CanvasAccessible() {
    // The children hold a plain pointer to this canvas, so they have to be unregistered before it
    // goes.
    dropChildrenFrom(0);
}

void CanvasAccessible::install(QWidget* picture, CanvasEditor& editor) {
    // A static initialiser runs once per process, so further editors do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, which may build the interface through the factory and would find
    // no editor otherwise.
    picture->setProperty(kEditorProperty, QVariant::fromValue<QObject*>(&editor));
    // An active screen reader may have met the picture already, as a plain picture.
    QAccessibleInterface* met = QAccessible::queryAccessibleInterface(picture);
    // Dropping the plain interface from the registry makes the next query go through the factory.
    if (met && !dynamic_cast<CanvasAccessible*>(met))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
}

void CanvasAccessible::dropChildrenFrom(int count) const {
    while (children_.size() > count) QAccessible::deleteAccessibleInterface(children_.takeLast());
}

int CanvasAccessible::childCount() const {
    const int count = editor_ ? editor_->elementCount() : 0;
    // Trimming on each count keeps the cache no longer than the table: after 5 elements become 4,
    // the fifth id is released and the first four read whatever now stands in their places.
    dropChildrenFrom(count);
    return count;
}

QAccessibleInterface* CanvasAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Fills the gap in order, so that position and element number stay in step: with one child
    // cached, index 3 creates the children for elements 2, 3 and 4.
    while (children_.size() <= index) {
        children_.append(QAccessible::registerAccessibleInterface(new ElementAccessible(this, children_.size() + 1)));
    }
    return QAccessible::accessibleInterface(children_[index]);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return children_.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const {
    if (!editor_) return nullptr;
    // The screen point is made local to the picture first; element 0 means bare page, which has no
    // child.
    const int element = editor_->elementAtPixel(widget()->mapFromGlobal(QPoint(x, y)));
    return element > 0 ? child(element - 1) : nullptr;
}

QAccessibleInterface* CanvasAccessible::focusChild() const {
    const int element = editor_ ? editor_->selectedElement() : 0;
    return element > 0 ? child(element - 1) : nullptr;
}

}  // namespace vorendo
