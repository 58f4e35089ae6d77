#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "canvas/document_history.h"
#include "canvas/insertion.h"
#include "document/error_info.h"
#include "document/label_document.h"

namespace vorendo {

// The label a designer window works on, without widgets: the document and
// its history, the file it came from or goes to, the element clipboard, the
// insertion records and the address book in use. The document is read here;
// it changes only by edits, each a step of the history, or is replaced whole
// by a new or an opened label.
class LabelSession {
public:
    // startOffsets: the printer offsets the labels made here start with.
    explicit LabelSession(const PrintOffsets& startOffsets = {});

    const LabelDocument& document() const { return document_; }
    DocumentHistory& history() { return history_; }
    bool isModified() const { return history_.isModified(); }

    void edit(const QString& text, const std::function<void(LabelDocument&)>& change,
              DocumentHistory::Joining joining = DocumentHistory::Joining::Never);
    void editElement(const QString& text, int number, const std::function<void(LabelElement&)>& change) {
        history_.editElement(text, number, change);
    }

    // A new label in the format chosen into `chosen` (a copy of the document
    // with its header and format replaced): no elements, no address book,
    // named "LabelN.lbl" after the labels made so far.
    void startNewLabel(LabelDocument chosen);
    // A label as it is, under that file name (a name without a folder has
    // never been saved, as a label converted from another program's file),
    // bound to the book it names.
    void takeLabel(LabelDocument label, const QString& file);
    // A label read from path; the elements its file keeps as deleted are dropped.
    void openLabel(LabelDocument read, const QString& path);
    // No label, as at start: what a new label starts from goes back to the defaults.
    void closeLabel();
    // A label is open: made new or opened, and not closed since.
    bool hasLabel() const { return hasLabel_; }
    // Writes `asShown`, the document as the canvas measured it, into path;
    // the label then counts as saved there. The document itself is untouched.
    std::optional<ErrorInfo> save(const QString& path, LabelDocument asShown);
    // The label's file: a path once opened or saved, "LabelN.lbl" for a new one.
    const QString& file() const { return file_; }

    // Every insertion starts from what the one of its kind before left in its
    // dialog; the defaults again for a new or opened label.
    InsertionRecords& insertionRecords() { return insertionRecords_; }

    // The element clipboard: a copy of one element, pasted into this label or another.
    void copyElement(const LabelElement& element) { copiedElement_ = element; }
    const std::optional<LabelElement>& copiedElement() const { return copiedElement_; }

    // The address book in use ("NAME.mdb"): the label's, or the one last chosen.
    const QString& bookFile() const { return bookFile_; }
    void setBookFile(const QString& book) { bookFile_ = book; }

private:
    LabelDocument document_;
    DocumentHistory history_;
    QString file_;
    bool hasLabel_ = false;
    PrintOffsets startOffsets_;
    int newLabelCount_ = 0;
    InsertionRecords insertionRecords_;
    std::optional<LabelElement> copiedElement_;
    QString bookFile_;
};

}  // namespace vorendo
