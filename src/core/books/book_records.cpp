/*
 * Walks an address book's selection with one open statement kept between pages, selecting again
 * only when an earlier record is wanted. Opening, counting and stepping share failure_, so the
 * first error ends them all. position_ counts the records passed since the last reopen, and open()
 * compares it with the record asked for.
 */
#include "books/book_records.h"

#include "printing/printing.h"

namespace vorendo {

bool BookRunRecords::reopen() {
    open_ = false;
    if (failure_) return false;
    if (records_.open(selection_.bookDirectory, selection_.bookFile, selection_.selectionText)) {
        failure_ = records_.failure();
        return false;
    }
    open_ = true;
    position_ = 0;
    columns_.clear();
    return true;
}

void BookRunRecords::release() {
    records_.close();
    open_ = false;
}

std::optional<qint64> BookRunRecords::count() {
    if (counted_) return *counted_;
    // Set before reading, so a count that fails is remembered as none and is not tried again.
    counted_ = std::optional<qint64>();
    if (!reopen()) return std::nullopt;
    // One beyond the most a run prints is enough for the run to be refused.
    qint64 rows = 0;
    while (rows <= kMostLabels && records_.next()) ++rows;
    if (records_.failure()) {
        failure_ = records_.failure();
        return std::nullopt;
    }
    records_.close();
    open_ = false;
    counted_ = rows;
    return rows;
}

// With 8 records passed, open(9) goes straight on, while open(5) selects again and skips four. A
// selection that ends before `first` still gives true; only a failure gives false.
bool BookRunRecords::open(qint64 first) {
    if ((!open_ || position_ > first - 1) && !reopen()) return false;
    // Positioned before record `first`: the page loop's first next() lands on it.
    while (position_ < first - 1) {
        if (!next()) break;
    }
    return !failure_;
}

bool BookRunRecords::next() {
    if (failure_) return false;
    if (records_.next()) {
        ++position_;
        return true;
    }
    failure_ = records_.failure();
    return false;
}

QVariant BookRunRecords::value(const QString& column) {
    auto found = columns_.constFind(column);
    // A column the selection lacks is kept too, as a negative position, and gives an invalid
    // value.
    if (found == columns_.constEnd()) found = columns_.insert(column, records_.columnOf(column));
    return *found < 0 ? QVariant() : records_.value(*found);
}

std::optional<QString> BookRunRecords::columnNamed(const QString& name) {
    if (!names_) names_ = readColumnNames(selection_.bookDirectory + u'/' + selection_.bookFile);
    const std::optional<int> column = namedColumn(name, names_->captions, names_->otherNames);
    return column ? std::optional(fieldColumnName(*column)) : std::nullopt;
}

RunBook::RunBook(const AddressBookSelection& selection, const LabelsPerRecord& perRecord) {
    if (!selection.hasBook()) return;
    book_ = std::make_unique<BookRunRecords>(selection);
    // Built on *book_, so book_ has to be made first.
    if (perRecord.repeats()) repeated_ = std::make_unique<RepeatedRunRecords>(*book_, perRecord);
}

}  // namespace vorendo
