#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QVector>

namespace vorendo {

class CanvasEditor;

// The canvas as assistive technology sees it: the page picture is a canvas
// whose children are the label's elements in the element table's order, each
// named by its kind and what it shows, its place in its description; the
// selected element is the focused child. The editor's decorations (marks,
// handles) are not its children.
class CanvasAccessible : public QAccessibleWidget {
public:
    CanvasAccessible(QWidget* picture, CanvasEditor& editor);
    ~CanvasAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // What the children read from: none once the editor is gone.
    const CanvasEditor* editor() const { return editor_; }

    // Makes the picture of an editor answer as a canvas.
    static void install(QWidget* picture, CanvasEditor& editor);

private:
    // The children made so far, by index; those past the label's last element are let go.
    void dropChildrenFrom(int count) const;

    QPointer<CanvasEditor> editor_;
    mutable QVector<QAccessible::Id> children_;
};

}  // namespace vorendo
