#include "canvas/document_history.h"

#include <QUndoCommand>

namespace {

class Snapshot : public QUndoCommand {
public:
    Snapshot(LabelDocument& document, LabelDocument before, LabelDocument after, const QString& text,
             DocumentHistory& history)
        : QUndoCommand(text),
          document_(document),
          before_(std::move(before)),
          after_(std::move(after)),
          history_(history) {}

    void undo() override {
        document_ = before_;
        emit history_.changed();
    }
    void redo() override {
        document_ = after_;
        emit history_.changed();
    }

private:
    LabelDocument& document_;
    LabelDocument before_;
    LabelDocument after_;
    DocumentHistory& history_;
};

}  // namespace

DocumentHistory::DocumentHistory(LabelDocument& document, QObject* parent) : QObject(parent), document_(document) {}

void DocumentHistory::edit(const QString& text, const std::function<void(LabelDocument&)>& change) {
    LabelDocument after = document_;
    change(after);
    stack_.push(new Snapshot(document_, document_, std::move(after), text, *this));
}

void DocumentHistory::restart() {
    stack_.clear();
    stack_.setClean();
}

void DocumentHistory::markSaved() {
    stack_.setClean();
}
