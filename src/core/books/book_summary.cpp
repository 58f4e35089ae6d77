/*
 * Reads an address book for display: counts for a line of summary, and the column names together
 * with the first selected records. Records are read through a BookRunRecords that lives for one
 * call, so no selection stays open between calls. Without a book the results are empty; a count
 * that fails turns into a message in the summary line.
 */
#include "books/book_summary.h"

#include <QLocale>

#include "books/book_records.h"
#include "books/book_statements.h"
#include "rendering/element_renderer.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

std::optional<qint64> countOf(const AddressBookSelection& selection) {
    BookRunRecords records(selection);
    return records.count();
}

}  // namespace

std::optional<BookSummary> summarizeBook(const AddressBookSelection& selection) {
    if (!selection.hasBook()) return std::nullopt;
    // A copy without the filter gives the total. When no filter is active that number is also the
    // selected count, so the book is counted once instead of twice.
    AddressBookSelection all = selection;
    all.filterActive = false;
    all.selectionText = sql::selectAll();
    const std::optional<qint64> total = countOf(all);
    if (!total) return std::nullopt;
    const std::optional<qint64> selected = selection.filterActive ? countOf(selection) : total;
    if (!selected) return std::nullopt;
    return BookSummary{*selected, *total};
}

QString bookSummaryText(const LanguageTable& table, const AddressBookSelection& selection) {
    if (!selection.hasBook()) return QString();
    // A failed count replaces only the numbers: the file name and the filter's state are shown
    // either way.
    const std::optional<BookSummary> summary = summarizeBook(selection);
    const QLocale locale;
    const QString records =
        summary
            ? table.message(msg::recordsOfBook).arg(locale.toString(summary->selected), locale.toString(summary->total))
            : table.message(msg::bookCannotBeOpenedFullStop);
    const QString separator = QStringLiteral(" \u2014 ");
    return selection.bookFile + separator + table.message(selection.filterActive ? msg::filterOn : msg::filterOff) +
           separator + records;
}

std::optional<RecordFields> firstSelectedRecord(const AddressBookSelection& selection) {
    std::vector<RecordFields> first = firstSelectedRecords(selection, 1);
    if (first.empty()) return std::nullopt;
    return first.front();
}

// A failure part way ends the loop just as the end of the selection does, so the records read
// until then are returned.
std::vector<RecordFields> firstSelectedRecords(const AddressBookSelection& selection, int most) {
    std::vector<RecordFields> read;
    if (!selection.hasBook()) return read;
    BookRunRecords records(selection);
    if (!records.open(1)) return read;
    // The size is tested first, so no record beyond `most` is fetched.
    while (int(read.size()) < most && records.next()) {
        RecordFields fields;
        for (int i = 0; i < 10; ++i) {
            fields[i] = bookFieldText(records.value(fieldColumnName(i + 1))).value_or(QString());
        }
        read.push_back(fields);
    }
    return read;
}

QStringList BoundColumns::choices() const {
    return bound ? columnChoices(captions, firstRecord) : QStringList();
}

// None means unbound or no such column; an empty string means the column exists but there is no
// first record. Columns count from 1, so column 3 is (*firstRecord)[2].
std::optional<QString> BoundColumns::firstValue(const QString& name) const {
    const std::optional<int> column = bound ? namedColumn(name, captions, otherNames) : std::nullopt;
    if (!column) return std::nullopt;
    return firstRecord ? (*firstRecord)[*column - 1] : QString();
}

BoundColumns boundColumns(const AddressBookSelection& selection) {
    if (!selection.hasBook()) return {};
    const ColumnNames names = readColumnNames(selection.bookDirectory + u'/' + selection.bookFile);
    BoundColumns book{true, names.captions, std::nullopt, {}, names.otherNames};
    std::vector<RecordFields> records = firstSelectedRecords(selection, kSizedRecords);
    // The names are returned even when no record could be read. Of three records, one becomes
    // firstRecord and two go to laterRecords.
    if (records.empty()) return book;
    book.firstRecord = records.front();
    book.laterRecords.assign(records.begin() + 1, records.end());
    return book;
}

}  // namespace vorendo
