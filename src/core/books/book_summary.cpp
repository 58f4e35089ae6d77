#include "books/book_summary.h"

#include <QLocale>

#include "books/book_records.h"
#include "books/book_statements.h"
#include "settings/messages.h"

namespace {

std::optional<qint64> countOf(const AddressBookSelection& selection) {
    BookRunRecords records(selection);
    return records.count();
}

}  // namespace

std::optional<BookSummary> summarizeBook(const AddressBookSelection& selection) {
    if (!selection.hasBook()) return std::nullopt;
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
