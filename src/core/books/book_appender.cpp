#include "books/book_appender.h"

#include <sqlite3.h>

namespace vorendo {

namespace {

constexpr int kBookTextColumns = 10;

}  // namespace

BookAppender::BookAppender(BookConnection& connection) : database_(sqliteHandle(connection.database())) {
    if (!database_) return;
    // A commit then writes its block to the log with one sync, instead of creating, syncing and removing a
    // journal; with full syncs every committed block still survives a power cut. Where another connection
    // keeps the book in its journal mode, the import simply runs in it.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    sqlite3_prepare_v2(database_,
                       "INSERT INTO rubrica (Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, Campo08, "
                       "Campo09, Campo10) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert_, nullptr);
}

BookAppender::~BookAppender() {
    if (inTransaction_) run("ROLLBACK");
    sqlite3_finalize(insert_);
    // Back to the book's usual journal, which every reader opens, read-only ones included.
    run("PRAGMA journal_mode = DELETE");
}

ErrorInfo BookAppender::lastError() const {
    if (!database_)
        return {static_cast<int>(ContentError::InvalidValue), QStringLiteral("The address book is not open")};
    return {sqlite3_errcode(database_), QString::fromUtf8(sqlite3_errmsg(database_))};
}

std::optional<ErrorInfo> BookAppender::run(const char* statement) {
    if (!database_ || sqlite3_exec(database_, statement, nullptr, nullptr, nullptr) != SQLITE_OK) return lastError();
    return std::nullopt;
}

std::optional<ErrorInfo> BookAppender::append(const QVector<QVariant>& values) {
    QVector<QByteArray> texts;
    texts.reserve(values.size());
    for (const QVariant& value : values) texts << value.toString().toUtf8();
    return appendRow(values.size(), [&](qsizetype i) { return values[i].isValid() ? &texts[i] : nullptr; });
}

std::optional<ErrorInfo> BookAppender::append(const QList<QByteArray>& utf8Texts) {
    return appendRow(utf8Texts.size(), [&](qsizetype i) { return &utf8Texts[i]; });
}

std::optional<ErrorInfo> BookAppender::appendRow(qsizetype count,
                                                 const std::function<const QByteArray*(qsizetype)>& text) {
    if (count > kBookTextColumns) {
        return ErrorInfo{static_cast<int>(ContentError::InvalidValue),
                         QStringLiteral("The source has more columns than the address book")};
    }
    if (!insert_) return lastError();
    if (!inTransaction_) {
        if (auto error = run("BEGIN")) return error;
        inTransaction_ = true;
    }
    // The texts outlive the step, so SQLite need not copy them; missing columns get empty texts.
    for (int i = 0; i < kBookTextColumns; ++i) {
        const QByteArray* given = i < count ? text(i) : nullptr;
        if (i < count && !given) {
            sqlite3_bind_null(insert_, i + 1);
        } else {
            sqlite3_bind_text(insert_, i + 1, given ? given->constData() : "",
                              given ? static_cast<int>(given->size()) : 0, SQLITE_STATIC);
        }
    }
    const int stepped = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (stepped != SQLITE_DONE) return lastError();
    ++appended_;
    if (!replacing_ && appended_ % kCommitBlock == 0) return finish();
    return std::nullopt;
}

std::optional<ErrorInfo> BookAppender::replaceAll() {
    if (!insert_) return lastError();
    if (!inTransaction_) {
        if (auto error = run("BEGIN")) return error;
        inTransaction_ = true;
    }
    replacing_ = true;
    return run("DELETE FROM rubrica");
}

std::optional<ErrorInfo> BookAppender::finish() {
    if (!inTransaction_) return std::nullopt;
    inTransaction_ = false;
    if (auto error = run("COMMIT")) return error;
    committed_ = appended_;
    ++commits_;
    return std::nullopt;
}

}  // namespace vorendo
