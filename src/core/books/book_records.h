#pragma once

#include <QHash>

#include <memory>

#include "books/address_book_selection.h"
#include "books/column_captions.h"
#include "books/print_selection.h"
#include "printing/labels_per_record.h"
#include "printing/page_composition.h"

namespace vorendo {

// A run's records read from its address book through the read-only print
// selection, one after the other as the labels are drawn. The first failure
// holds for the rest of the run: a locked book is waited for once, and a
// statement that failed is not run again page after page.
class BookRunRecords : public RunRecords {
public:
    explicit BookRunRecords(AddressBookSelection selection) : selection_(std::move(selection)) {}

    // Counted once per run, whatever number of fields ask, and only as far as
    // a run may print: a selection can be large, or without end.
    std::optional<qint64> count() override;
    bool open(qint64 first) override;
    bool next() override;
    bool failed() const override { return failure_.has_value(); }
    QVariant value(const QString& column) override;
    // By the book's captions, read once.
    std::optional<QString> columnNamed(const QString& name) override;
    qint64 position() const override { return position_; }
    QString folder() const override { return selection_.bookDirectory; }
    // Keeps the selection: a run prints its pages in order, and the next page
    // continues where this one stopped instead of reading the book again from its start.
    void close() override {}
    // Lets go of the book between uses, as a window that keeps the records
    // must: an unfinished selection holds a read lock that stops every
    // change to the book. The next open reads the selection again.
    void release();

    const std::optional<SelectionFailure>& failure() const { return failure_; }

private:
    bool reopen();

    AddressBookSelection selection_;
    PrintSelection records_;
    QHash<QString, int> columns_;  // column positions by name, found once per selection
    bool open_ = false;
    qint64 position_ = 0;  // records moved past
    std::optional<SelectionFailure> failure_;
    std::optional<std::optional<qint64>> counted_;
    std::optional<ColumnNames> names_;
};

// The records a run's labels print from its book, each record as many times
// as its labels per record say.
class RunBook {
public:
    RunBook(const AddressBookSelection& selection, const LabelsPerRecord& perRecord);

    // None without a book.
    RunRecords* records() { return repeated_ ? repeated_.get() : static_cast<RunRecords*>(book_.get()); }
    // Why the book could not be read; none while it could, and without a book.
    std::optional<SelectionFailure> failure() const { return book_ ? book_->failure() : std::nullopt; }
    bool failed() const { return book_ && book_->failed(); }

private:
    std::unique_ptr<BookRunRecords> book_;
    std::unique_ptr<RepeatedRunRecords> repeated_;
};

}  // namespace vorendo
