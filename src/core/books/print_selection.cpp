/*
 * Runs one read-only SELECT against an address book and steps through its records with limits on
 * value size, memory and work. A successful open leaves a prepared statement that next advances,
 * while value and columnOf read from that same statement. SQLite calls back into authorize while
 * it compiles the statement and into progress while it runs. Failures go through fail, which
 * closes everything before it records the reason, so a new open is needed before more records can
 * be read.
 */
#include "books/print_selection.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <limits>

#include "books/book_assignment.h"

namespace vorendo {

namespace {

ErrorInfo refusal(SelectionError error, const QString& description) {
    return {static_cast<int>(error), description};
}

// The low byte of an extended SQLite code is its primary code: 261 & 0xFF is 5, SQLITE_BUSY.
// Refusal numbers pass through here too: 1101 gives 77 and stays a refusal, but a new one with low
// byte 5 or 6 would be reported as a lock.
bool isLocked(int code) {
    return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
}

constexpr int kStepsPerTick = 1000;

// What a selection of records may do: read the book and compare, order and
// trim its texts. Functions that make blobs, format, or reach into SQLite
// itself (a tokenizer hands out a library's address) are denied.
int authorize(void*, int action, const char*, const char* name, const char*, const char*) {
    // The names are in lower case because the lookup lowers what SQLite passes. The operators LIKE
    // and GLOB count as calls of like and glob, so they need their entries.
    static const QSet<QByteArray> functions{"abs",    "avg",     "coalesce", "count", "glob",   "ifnull",    "iif",
                                            "instr",  "length",  "like",     "lower", "ltrim",  "max",       "min",
                                            "nullif", "replace", "round",    "rtrim", "substr", "substring", "sum",
                                            "total",  "trim",    "typeof",   "upper"};
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            return name && functions.contains(QByteArray(name).toLower()) ? SQLITE_OK : SQLITE_DENY;
        default:
            return SQLITE_DENY;
    }
}

}  // namespace

// Closing finalizes the statement and ends the life of SQLite's own message text, so callers hand
// over an error whose text is already copied into a QString.
std::optional<ErrorInfo> PrintSelection::fail(SelectionFailureKind kind, const ErrorInfo& error) {
    close();
    failure_ = SelectionFailure{isLocked(error.number) ? SelectionFailureKind::Locked : kind, error};
    return error;
}

std::optional<ErrorInfo> PrintSelection::open(const QString& bookDirectory, const QString& bookFile,
                                              const QString& statement) {
    close();
    failure_.reset();
    if (!isPlainBookFileName(bookFile)) {
        return fail(SelectionFailureKind::Book,
                    refusal(SelectionError::BookNameNotPlain,
                            QStringLiteral("The address book name is not a plain file name: ") + bookFile));
    }
    // Tests only how the text begins, so a leading WITH is refused here; what follows the first
    // statement is checked after preparing.
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!select.match(statement).hasMatch()) {
        return fail(SelectionFailureKind::Statement,
                    refusal(SelectionError::NotASingleSelect,
                            QStringLiteral("The record selection is not a SELECT statement")));
    }
    if (!connection_.open(QDir(bookDirectory).filePath(bookFile), BookAccess::ReadOnly)) {
        return fail(SelectionFailureKind::Book, connection_.openError());
    }

    sqlite3* database = sqliteHandle(connection_.database());
    if (!database) {
        return fail(SelectionFailureKind::Book, refusal(SelectionError::NotASingleSelect,
                                                        QStringLiteral("The address book has no SQLite connection")));
    }
    // A longer value makes a step fail with SQLITE_TOOBIG, which next turns into a message naming
    // the record.
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kMostSelectedValueBytes);
    // Temporary tables stay in memory, which is bounded, rather than fill the disk unseen.
    sqlite3_exec(database, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    sqlite3_hard_heap_limit64(kMostSelectionMemory);
    sqlite3_set_authorizer(database, authorize, nullptr);
    sqlite3_progress_handler(database, kStepsPerTick, &PrintSelection::progress, this);
    const QByteArray text = statement.toUtf8();
    // Points into text, which must therefore outlive it. For "SELECT a FROM t; DELETE FROM t" it
    // is left at " DELETE FROM t", and the statement is refused.
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(database, text.constData(), static_cast<int>(text.size()), &statement_, &tail) !=
        SQLITE_OK) {
        return fail(SelectionFailureKind::Statement,
                    {sqlite3_errcode(database), QString::fromUtf8(sqlite3_errmsg(database))});
    }
    // Exactly one statement, and one that only reads.
    if (!QByteArray(tail).trimmed().isEmpty() || !statement_ || !sqlite3_stmt_readonly(statement_)) {
        return fail(SelectionFailureKind::Statement,
                    refusal(SelectionError::NotASingleSelect,
                            QStringLiteral("The record selection must be one SELECT statement")));
    }
    return std::nullopt;
}

// The statement goes before the connection it belongs to. Finalizing null does nothing, so
// repeated calls are harmless; failure_ is left alone for the caller to read.
void PrintSelection::close() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    connection_.close();
}

// Called once per 1000 virtual machine steps, so the limit is 250,000 ticks: that tick still
// passes, the next one interrupts.
int PrintSelection::progress(void* selection) {
    auto* self = static_cast<PrintSelection*>(selection);
    return ++self->steps_ > kMostStepsPerRecord / kStepsPerTick ? 1 : 0;
}

bool PrintSelection::next() {
    if (!statement_) return false;
    // Each record gets the full budget anew.
    steps_ = 0;
    const int stepped = sqlite3_step(statement_);
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) {
        sqlite3* database = sqlite3_db_handle(statement_);
        ErrorInfo error{sqlite3_errcode(database), QString::fromUtf8(sqlite3_errmsg(database))};
        // Has to run before fail, which finalizes the statement it steps again. Without a named
        // value SQLite's own message stays.
        if (error.number == SQLITE_TOOBIG) error.description = tooLongValue().value_or(error.description);
        fail(SelectionFailureKind::Statement, error);
    }
    return false;
}

std::optional<QString> PrintSelection::tooLongValue() {
    // The same statement again from its start, without the limit, as far as the first record
    // with a value beyond it: a statement may have failed before giving the records before it.
    sqlite3* database = sqlite3_db_handle(statement_);
    sqlite3_reset(statement_);
    // The call returns the previous limit, which is put back below.
    const int limit = sqlite3_limit(database, SQLITE_LIMIT_LENGTH, std::numeric_limits<int>::max());
    std::optional<QString> named;
    for (qint64 record = 1; !named; ++record) {
        steps_ = 0;
        if (sqlite3_step(statement_) != SQLITE_ROW) break;
        for (int column = 0; column < sqlite3_column_count(statement_); ++column) {
            const int bytes = sqlite3_column_bytes(statement_, column);
            // Exactly 65536 bytes still pass; 65537 are named.
            if (bytes <= kMostSelectedValueBytes) continue;
            named = QStringLiteral("record %1, %2: a value of %3 bytes, more than the %4 a run reads")
                        .arg(record)
                        .arg(QString::fromUtf8(sqlite3_column_name(statement_, column)))
                        .arg(bytes)
                        .arg(kMostSelectedValueBytes);
            break;
        }
    }
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, limit);
    return named;
}

QVariant PrintSelection::value(int column) const {
    return statement_ ? sqliteColumnValue(statement_, column) : QVariant();
}

// Works as soon as open has succeeded, before the first record; of two columns with the same name
// the first is found.
int PrintSelection::columnOf(const QString& name) const {
    if (!statement_) return -1;
    for (int i = 0; i < sqlite3_column_count(statement_); ++i) {
        if (QString::fromUtf8(sqlite3_column_name(statement_, i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

}  // namespace vorendo
