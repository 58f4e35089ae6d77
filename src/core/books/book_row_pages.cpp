/*
 * Gives access by row and column to the result of a statement, reading blocks of 256 rows on
 * demand and keeping them by block number. open comes first: it counts the rows and learns the
 * column names, and value then finds the block a row belongs to, reading it if it is not kept. A
 * block that cannot be read shows as invalid values, not as an error.
 */
#include "books/book_row_pages.h"

namespace vorendo {

namespace {

constexpr qint64 kPageRows = 256;
constexpr qsizetype kPagesKept = 16;

}  // namespace

std::optional<ErrorInfo> BookRowPages::open(const QString& bookPath, const QString& statement) {
    close();
    if (!connection_.open(bookPath, BookAccess::ReadOnly)) return connection_.openError();
    statement_ = statement;
    QueryResult count;
    if (std::optional<ErrorInfo> error =
            connection_.query(QStringLiteral("SELECT COUNT(*) FROM (") + statement + QStringLiteral(")"), count)) {
        close();
        return error;
    }
    rows_ = count.rows.isEmpty() ? 0 : count.rows.first().value(0).toLongLong();
    QueryResult none;
    // LIMIT 0 fetches no rows and is run for the column names alone, so that an empty selection
    // has its headings too.
    if (std::optional<ErrorInfo> error = connection_.query(statement + QStringLiteral(" LIMIT 0"), none)) {
        close();
        return error;
    }
    columns_ = none.columnNames;
    return std::nullopt;
}

void BookRowPages::close() {
    connection_.close();
    statement_.clear();
    columns_.clear();
    rows_ = 0;
    pages_.clear();
}

QVariant BookRowPages::value(qint64 row, int column) {
    if (row < 0 || row >= rows_) return {};
    // Row 600 lies in page 2 (600 / 256) at place 88 (600 % 256).
    const QVector<QVector<QVariant>>* rows = page(row / kPageRows);
    if (!rows) return {};
    const qint64 at = row % kPageRows;
    if (at >= rows->size() || column < 0 || column >= (*rows)[at].size()) return {};
    return (*rows)[at][column];
}

const QVector<QVector<QVariant>>* BookRowPages::page(qint64 index) {
    if (const auto kept = pages_.constFind(index); kept != pages_.constEnd()) return &kept.value();
    if (!connection_.isOpen()) return nullptr;
    QueryResult read;
    const QString limited = statement_ + QStringLiteral(" LIMIT %1 OFFSET %2").arg(kPageRows).arg(index * kPageRows);
    if (connection_.query(limited, read)) return nullptr;
    // With 16 pages kept, all are dropped before the next goes in, so at most 4096 rows are held.
    // Pointers handed out earlier end with them; value uses its own before asking for another
    // page.
    if (pages_.size() >= kPagesKept) pages_.clear();
    return &pages_.insert(index, std::move(read.rows)).value();
}

}  // namespace vorendo
