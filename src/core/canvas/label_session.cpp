/*
 * Switches the session between labels and saves them. A switch writes the document directly, not
 * as a step, and restarts the history last, so that no step of the previous label can be applied
 * to the new one.
 */
#include "canvas/label_session.h"

#include "document/label_file.h"

namespace vorendo {

LabelSession::LabelSession(const PrintOffsets& startOffsets) : history_(document_), startOffsets_(startOffsets) {
    document_.printOffsets = startOffsets;
}

void LabelSession::edit(const QString& text, const std::function<void(LabelDocument&)>& change,
                        DocumentHistory::Joining joining) {
    history_.edit(text, change, joining);
}

void LabelSession::startNewLabel(LabelDocument chosen) {
    chosen.elements.clear();
    chosen.bookLink.bookName = QString();
    chosen.bookLink.filterActive = 0;
    document_ = std::move(chosen);
    insertionRecords_.clear();
    // The count is not reset on closing, so the names go on: Label1.lbl, then Label2.lbl.
    ++newLabelCount_;
    file_ = QStringLiteral("Label%1.lbl").arg(newLabelCount_);
    bookFile_.clear();
    hasLabel_ = true;
    history_.restart();
}

void LabelSession::takeLabel(LabelDocument label, const QString& file) {
    document_ = std::move(label);
    insertionRecords_.clear();
    file_ = file;
    bookFile_ = document_.bookLink.bookName.trimmed();
    hasLabel_ = true;
    history_.restart();
}

void LabelSession::openLabel(LabelDocument read, const QString& path) {
    // Done before the history restarts, so dropping elements neither counts as a modification nor
    // can be undone.
    read.compactDeletedElements();
    takeLabel(std::move(read), path);
}

void LabelSession::closeLabel() {
    document_ = LabelDocument{};
    document_.printOffsets = startOffsets_;
    insertionRecords_.clear();
    file_.clear();
    bookFile_.clear();
    hasLabel_ = false;
    history_.restart();
}

std::optional<ErrorInfo> LabelSession::save(const QString& path, LabelDocument asShown) {
    // A failed write returns before the name and the clean mark change, so the label stays
    // modified under its old name.
    if (std::optional<ErrorInfo> error = writeLabelFile(asShown, path)) return error;
    file_ = path;
    history_.markSaved();
    return std::nullopt;
}

}  // namespace vorendo
