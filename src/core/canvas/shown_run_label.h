#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "canvas/canvas_layout.h"
#include "printing/run_label_values.h"

namespace vorendo {

// The label of the run that the designer's canvas shows with its record: the
// run of the bound book's whole selection from the sheet's first slot, as a
// print from the first label would print it, one label at a time. Nothing of
// it is written into the label.
class ShownRunLabel {
public:
    ShownRunLabel();
    ~ShownRunLabel();

    // Reads the run again when the label's elements, its format or its
    // selection changed since the last call; the label shown stays where it
    // was, within the run.
    void follow(const LabelDocument& document, const AddressBookSelection& selection, const CanvasLayout& layout,
                const QString& counterOfEnd);

    // The book's records changed: the next follow reads the run again.
    void reread();

    qint64 labels() const;
    // From 1; 0 when the run has no labels.
    qint64 current() const { return current_; }
    void show(qint64 label);

    // Each element's values on the label shown, by element index; empty without labels.
    const QVector<ElementValues>& values() const { return values_; }
    // What the label shows of its record: its fields' values in element order, "Rossi Matteo, Ancona".
    QString recordText() const;

private:
    QByteArray runKey_;
    std::unique_ptr<BookRunRecords> records_;
    std::unique_ptr<RunLabelValues> run_;
    LabelDocument document_;
    qint64 current_ = 0;
    QVector<ElementValues> values_;
};

}  // namespace vorendo
