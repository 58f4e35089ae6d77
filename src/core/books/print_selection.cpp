#include "books/print_selection.h"

#include <QDir>
#include <QRegularExpression>

#include <sqlite3.h>

#include "books/book_assignment.h"

namespace {

ErrorInfo refusal(SelectionError error, const QString& description) {
    return {static_cast<int>(error), description};
}

bool isLocked(int code) {
    return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
}

}  // namespace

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
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kMostSelectedValueBytes);
    const QByteArray text = statement.toUtf8();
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

void PrintSelection::close() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    connection_.close();
}

bool PrintSelection::next() {
    if (!statement_) return false;
    const int stepped = sqlite3_step(statement_);
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) {
        sqlite3* database = sqlite3_db_handle(statement_);
        fail(SelectionFailureKind::Statement, {sqlite3_errcode(database), QString::fromUtf8(sqlite3_errmsg(database))});
    }
    return false;
}

QVariant PrintSelection::value(int column) const {
    return statement_ ? sqliteColumnValue(statement_, column) : QVariant();
}

int PrintSelection::columnOf(const QString& name) const {
    if (!statement_) return -1;
    for (int i = 0; i < sqlite3_column_count(statement_); ++i) {
        if (QString::fromUtf8(sqlite3_column_name(statement_, i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}
