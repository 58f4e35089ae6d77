#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

#include "books/address_book.h"
#include "document/error_info.h"

namespace vorendo {

// The rows a statement selects, read a page at a time as they are shown, so
// that a list of a whole book costs what is on screen. The book stays open
// for reading while the rows are used.
class BookRowPages {
public:
    // Counts the rows and reads the column names; an error when the book or the statement fails.
    std::optional<ErrorInfo> open(const QString& bookPath, const QString& statement);
    void close();

    qint64 rowCount() const { return rows_; }
    const QStringList& columnNames() const { return columns_; }
    // A column of a row (from 0); NULL and rows out of reach give an invalid value.
    QVariant value(qint64 row, int column);

private:
    const QVector<QVector<QVariant>>* page(qint64 index);

    BookConnection connection_;
    QString statement_;
    QStringList columns_;
    qint64 rows_ = 0;
    QHash<qint64, QVector<QVector<QVariant>>> pages_;
};

}  // namespace vorendo
