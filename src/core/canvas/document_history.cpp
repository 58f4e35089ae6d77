/*
 * Turns edits of the label into steps on a QUndoStack. An edit runs the caller's change on a copy,
 * builds a step from what differs and pushes it; the push calls redo, and only then is the real
 * document written. Undo and redo share one routine that writes back one side of the step and then
 * announces the change. Steps refer to the document by reference and to elements by number, so the
 * document must outlive them, and replacing it whole calls for a restart.
 */
#include "canvas/document_history.h"

#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace vorendo {

namespace {

// One element of the table on one side of a step.
struct ElementEntry {
    int number;
    LabelElement element;
};

// The label without its element table: its own fields, a few hundred bytes.
LabelDocument labelFieldsOf(const LabelDocument& document) {
    LabelDocument fields = document;
    // Emptying the table in the copy keeps a step from holding elements it did not change.
    fields.elements = ElementTable();
    return fields;
}

// A step must be built before the document changes, since the constructor reads the current
// document as its before side.
class Change : public QUndoCommand {
public:
    Change(LabelDocument& document, const LabelDocument& after, const QString& text, DocumentHistory::Joining joining,
           DocumentHistory& history)
        : QUndoCommand(text),
          document_(document),
          history_(history),
          joining_(joining),
          fieldsBefore_(labelFieldsOf(document)),
          fieldsAfter_(labelFieldsOf(after)),
          sizeBefore_(document.elements.count()),
          sizeAfter_(after.elements.count()) {
        const ElementTable& before = document.elements;
        // Numbers start at 1 and run to the longer table. With three different elements and the
        // second deleted, so that the third moves up, 1 is skipped, 2 is kept on both sides and 3
        // only in before_; undo then resizes to 3 and writes 2 and 3 back.
        for (int i = 1; i <= std::max(sizeBefore_, sizeAfter_); ++i) {
            const bool inBefore = i <= sizeBefore_;
            const bool inAfter = i <= sizeAfter_;
            if (inBefore && inAfter && before[i] == after.elements[i]) continue;
            if (inBefore) before_.append({i, before[i]});
            if (inAfter) after_.append({i, after.elements[i]});
        }
    }

    // A step of one element: only it is copied, the label's fields stay.
    Change(LabelDocument& document, int number, const LabelElement& after, const QString& text,
           DocumentHistory::Joining joining, DocumentHistory& history)
        : QUndoCommand(text),
          document_(document),
          history_(history),
          joining_(joining),
          fieldsBefore_(labelFieldsOf(document)),
          fieldsAfter_(fieldsBefore_),
          sizeBefore_(document.elements.count()),
          sizeAfter_(sizeBefore_) {
        // With both lists left empty the step is still pushed, and its redo still emits changed.
        // The number must already be in the table; editElement checks that.
        if (std::as_const(document.elements)[number] == after) return;
        before_.append({number, std::as_const(document.elements)[number]});
        after_.append({number, after});
    }

    void undo() override { apply(fieldsBefore_, sizeBefore_, before_); }
    void redo() override { apply(fieldsAfter_, sizeAfter_, after_); }

    // QUndoStack tries to merge only neighbouring commands with the same id, and -1 means never.
    int id() const override { return joining_ == DocumentHistory::Joining::KeyedMove ? 1 : -1; }

    // A keyed move that goes on moving the same elements becomes part of this step.
    bool mergeWith(const QUndoCommand* other) override {
        // The stack receives only Change objects, so the cast holds.
        const auto* next = static_cast<const Change*>(other);
        const auto sameNumbers = [](const QVector<ElementEntry>& a, const QVector<ElementEntry>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](const ElementEntry& x, const ElementEntry& y) { return x.number == y.number; });
        };
        // Moving element 2 twice can join; moving 2 and then 3 stays two steps, as does anything
        // that adds or removes elements.
        if (sizeBefore_ != sizeAfter_ || next->sizeBefore_ != sizeBefore_ || next->sizeAfter_ != sizeAfter_ ||
            !sameNumbers(after_, next->after_)) {
            return false;
        }
        // Only the after side is replaced. Moves from 10 to 11 and from 11 to 12 become one step
        // from 10 to 12, and a single undo returns to 10.
        fieldsAfter_ = next->fieldsAfter_;
        after_ = next->after_;
        return true;
    }

private:
    void apply(const LabelDocument& fields, qint16 size, const QVector<ElementEntry>& entries) {
        // The table is moved out first because fields carries an empty one, and assigning it would
        // lose the elements the step does not list.
        ElementTable elements = std::move(document_.elements);
        document_ = fields;
        // Resizing comes before the writes, since an entry may have a number beyond the old size;
        // shrinking drops the tail.
        elements.resize(size);
        for (const ElementEntry& entry : entries) elements[entry.number] = entry.element;
        // The table goes back before the signal, so that listeners see a complete document.
        document_.elements = std::move(elements);
        emit history_.changed();
    }

    LabelDocument& document_;
    DocumentHistory& history_;
    DocumentHistory::Joining joining_;
    LabelDocument fieldsBefore_;
    LabelDocument fieldsAfter_;
    qint16 sizeBefore_;
    qint16 sizeAfter_;
    // The entries that differ, as each side holds them.
    QVector<ElementEntry> before_;
    QVector<ElementEntry> after_;
};

}  // namespace

DocumentHistory::DocumentHistory(LabelDocument& document, QObject* parent) : QObject(parent), document_(document) {
    connect(&stack_, &QUndoStack::canUndoChanged, this, &DocumentHistory::undoRedoChanged);
    connect(&stack_, &QUndoStack::canRedoChanged, this, &DocumentHistory::undoRedoChanged);
}

void DocumentHistory::edit(const QString& text, const std::function<void(LabelDocument&)>& change, Joining joining) {
    // The full copy lives only inside the lambda and is gone before push runs redo. The stack
    // takes ownership of the step.
    auto* step = [&] {
        LabelDocument after = document_;
        change(after);
        return new Change(document_, after, text, joining, *this);
    }();
    stack_.push(step);
}

void DocumentHistory::editElement(const QString& text, int number, const std::function<void(LabelElement&)>& change,
                                  Joining joining) {
    if (number < 1 || number > document_.elements.count()) return;
    LabelElement after = std::as_const(document_.elements)[number];
    change(after);
    stack_.push(new Change(document_, number, after, text, joining, *this));
}

void DocumentHistory::undo() {
    stack_.undo();
}

void DocumentHistory::redo() {
    stack_.redo();
}

// Called after the document was replaced whole, when the old steps' element numbers no longer fit
// it. It does not emit changed, so the caller has to refresh what depends on the document.
void DocumentHistory::restart() {
    stack_.clear();
    stack_.setClean();
}

void DocumentHistory::markSaved() {
    stack_.setClean();
}

}  // namespace vorendo
