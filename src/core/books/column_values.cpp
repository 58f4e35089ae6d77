/*
 * Reads the values a filter can offer: the different values of one column, or the lowest and
 * highest of all ten. Each call opens a read-only connection of its own. On failure the first
 * function gives an empty list, the second the error itself.
 */
#include "books/column_values.h"

#include "books/address_book.h"
#include "books/book_statements.h"

namespace vorendo {

QStringList distinctColumnValues(const QString& bookPath, int column) {
    QStringList values;
    BookConnection book;
    QueryResult read;
    // query returns an error or nothing, so a true result here means that it failed.
    if (!book.open(bookPath, BookAccess::ReadOnly) || book.query(sql::distinctValues(column), read)) return values;
    values.reserve(read.rows.size());
    for (const QVector<QVariant>& row : read.rows) {
        if (!row.value(0).isNull()) values << row.value(0).toString();
    }
    return values;
}

std::variant<ColumnBounds, ErrorInfo> columnBounds(const QString& bookPath) {
    QStringList extremes;
    for (int column = 1; column <= 10; ++column) {
        const QString name = fieldColumnName(column);
        // Column i, from 0, takes cells 2i and 2i + 1 of the single result row: Campo03 is read
        // back from cells 4 and 5.
        extremes << QStringLiteral("MIN(%1), MAX(%1)").arg(name);
    }
    BookConnection book;
    QueryResult read;
    if (!book.open(bookPath, BookAccess::ReadOnly)) return book.openError();
    if (const std::optional<ErrorInfo> error = book.query(
            QStringLiteral("SELECT ") + extremes.join(QStringLiteral(", ")) + QStringLiteral(" FROM rubrica"), read)) {
        return *error;
    }
    ColumnBounds bounds;
    const QVector<QVariant> row = read.rows.value(0);
    for (int i = 0; i < 10; ++i) {
        // MIN is NULL only when the column holds no values, so this one test covers MAX as well.
        if (!row.value(2 * i).isNull())
            bounds[i] = std::pair(row.value(2 * i).toString(), row.value(2 * i + 1).toString());
    }
    return bounds;
}

}  // namespace vorendo
