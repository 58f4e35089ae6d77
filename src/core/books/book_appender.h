#pragma once

#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

#include "books/address_book.h"
#include "document/error_info.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorendo {

// Appends records to an open book, columns by position (Campo01 first), in
// transactions committed every 1000 records and at the end. Records appended
// before a failure stay committed only up to the last full block; an appender
// dropped without finish() rolls the open block back. It drives SQLite
// directly: imports of a few hundred thousand lines spend their time here.
// While it appends, the book keeps a write-ahead log, and goes back to its
// rollback journal when the appender is dropped.
class BookAppender {
public:
    static constexpr int kCommitBlock = 1000;

    explicit BookAppender(BookConnection& connection);
    ~BookAppender();
    BookAppender(const BookAppender&) = delete;
    BookAppender& operator=(const BookAppender&) = delete;

    // Values beyond the book's ten text columns are a failure; an invalid
    // QVariant is stored as NULL, anything else as its text.
    std::optional<ErrorInfo> append(const QVector<QVariant>& values);
    // Texts already in UTF-8, as a text import reads them.
    std::optional<ErrorInfo> append(const QList<QByteArray>& utf8Texts);
    // Empties the book inside the transaction the records then go into, which
    // commits only at finish(): a reader sees the old records or the new ones,
    // and an appender dropped before finish() leaves the old ones.
    std::optional<ErrorInfo> replaceAll();
    std::optional<ErrorInfo> finish();

    qint64 appended() const { return appended_; }
    // The records that a commit has made safe.
    qint64 committed() const { return committed_; }
    int commits() const { return commits_; }

private:
    // One record of count columns: text(i) gives column i's text, or none for NULL.
    std::optional<ErrorInfo> appendRow(qsizetype count, const std::function<const QByteArray*(qsizetype)>& text);
    std::optional<ErrorInfo> run(const char* statement);
    ErrorInfo lastError() const;

    sqlite3* database_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    bool inTransaction_ = false;
    bool replacing_ = false;
    qint64 appended_ = 0;
    qint64 committed_ = 0;
    int commits_ = 0;
};

}  // namespace vorendo
