// books/: address books in SQLite, their statements, the records a run prints, and the import sources.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

#include "document/error_info.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorendo {

// Address books are SQLite files, NAME.mdb in DATABASE, each holding the table
// rubrica: Campo01 to Campo10 (text, compared and sorted without regard to
// case, in the alphabetical order of the program's language on every
// connection opened here), then ID, numbered by the database. Statements that read "SELECT *"
// read the columns by position, so the order is part of the files' contract.

inline constexpr char kBookTemplateName[] = "rubrica.xdb";

// Creates the empty template that new books are copied from.
std::optional<ErrorInfo> createBookTemplate(const QString& path);

// The rows of a query, read whole: the row count is known before the first
// row is used, columns are found by position or name.
struct QueryResult {
    QStringList columnNames;
    QVector<QVector<QVariant>> rows;

    qsizetype rowCount() const { return rows.size(); }
    int columnOf(const QString& name) const;  // -1 when there is none; names compared without regard to case
};

enum class BookAccess { ReadWrite, ReadOnly };

// Whether a book's error says that the disk took no more: full, a file-size
// limit, a write the system refused.
bool isWriteFailure(const ErrorInfo& error);

// One connection slot (the book, or an SQLite source): opened for one user
// operation, closed at its end.
class BookConnection {
public:
    BookConnection();
    ~BookConnection();
    BookConnection(const BookConnection&) = delete;
    BookConnection& operator=(const BookConnection&) = delete;

    // False for a missing file or one that is not a database.
    bool open(const QString& bookPath, BookAccess access = BookAccess::ReadWrite);
    // Errors are ignored; closing a closed slot does nothing.
    void close();
    bool isOpen() const;

    // A statement that returns no rows. "DELETE * FROM", which SQLite lacks,
    // is sent as "DELETE FROM".
    std::optional<ErrorInfo> execute(const QString& statement);
    std::optional<ErrorInfo> query(const QString& statement, QueryResult& result);
    QStringList tables() const;

    // Why the last open failed.
    const ErrorInfo& openError() const { return openError_; }
    QSqlDatabase database() const;

private:
    QString name_;
    ErrorInfo openError_;
};

// A database error as users see it: SQLite's own code and text.
ErrorInfo sqlError(const QSqlError& error);

// The SQLite handle under an open connection, for the paths where Qt's
// per-value conversions would dominate (reading and appending many records).
sqlite3* sqliteHandle(const QSqlDatabase& database);

// A column of the current row of a stepped statement: NULL as an invalid
// QVariant, integers, reals, texts (UTF-8) and blobs as their Qt types.
QVariant sqliteColumnValue(sqlite3_stmt* statement, int column);

// The one place where the statements sent are adapted to SQLite.
QString adaptedForSqlite(const QString& statement);

}  // namespace vorendo
