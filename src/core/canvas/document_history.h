#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

#include "document/label_document.h"

namespace vorendo {

// The designer's one edit path. Every change to the document is made here,
// as one step that can be undone and redone. A step keeps what it changed:
// the label's own fields before and after, and the elements that differ, so
// its memory follows the change and not the size of the label. The label is
// modified exactly when the document is not at the step it was last loaded,
// created or saved at.
class DocumentHistory : public QObject {
    Q_OBJECT
public:
    explicit DocumentHistory(LabelDocument& document, QObject* parent = nullptr);

    // Whether a step may join the one before it into one step to undo:
    // consecutive keyed moves of the same elements read as one move.
    enum class Joining { Never, KeyedMove };

    // One step named text: change gets the document to edit. A change that
    // leaves the document as it was still counts as a step.
    void edit(const QString& text, const std::function<void(LabelDocument&)>& change, Joining joining = Joining::Never);
    // One step that changes the element with the number alone: a move, a
    // resize, an element's dialog. Only that element is copied and compared,
    // whatever the size of the label. A number outside the table changes nothing.
    void editElement(const QString& text, int number, const std::function<void(LabelElement&)>& change,
                     Joining joining = Joining::Never);

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    void undo();
    void redo();
    // The steps held, undone ones included.
    int steps() const { return stack_.count(); }

    // A new or just opened label: no steps, not modified.
    void restart();
    // The document as it is now was saved.
    void markSaved();
    bool isModified() const { return !stack_.isClean(); }

signals:
    // After every edit, undo and redo: the document changed.
    void changed();
    // Whether there is a step to undo or to redo may have changed.
    void undoRedoChanged();

private:
    LabelDocument& document_;
    QUndoStack stack_;
};

}  // namespace vorendo
