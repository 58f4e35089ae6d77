#include "books/print_selection.h"

#include <QDir>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

ErrorInfo refusal(SelectionError error, const QString& description) {
    return {static_cast<int>(error), description};
}

}  // namespace

std::optional<ErrorInfo> PrintSelection::open(const QString& bookDirectory, const QString& bookFile,
                                              const QString& statement) {
    close();
    if (!isPlainFileName(bookFile)) {
        return refusal(SelectionError::BookNameNotPlain,
                       QStringLiteral("The address book name is not a plain file name: ") + bookFile);
    }
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!select.match(statement).hasMatch()) {
        return refusal(SelectionError::NotASingleSelect,
                       QStringLiteral("The record selection is not a SELECT statement"));
    }
    if (!connection_.open(QDir(bookDirectory).filePath(bookFile), BookAccess::ReadOnly)) return connection_.openError();

    sqlite3* database = sqliteHandle(connection_.database());
    const QByteArray text = statement.toUtf8();
    const char* tail = nullptr;
    if (!database || sqlite3_prepare_v2(database, text.constData(), static_cast<int>(text.size()), &statement_,
                                        &tail) != SQLITE_OK) {
        const ErrorInfo error{database ? sqlite3_errcode(database) : static_cast<int>(SelectionError::NotASingleSelect),
                              database ? QString::fromUtf8(sqlite3_errmsg(database)) : QString()};
        close();
        return error;
    }
    // Exactly one statement, and one that only reads.
    if (!QByteArray(tail).trimmed().isEmpty() || !statement_ || !sqlite3_stmt_readonly(statement_)) {
        close();
        return refusal(SelectionError::NotASingleSelect,
                       QStringLiteral("The record selection must be one SELECT statement"));
    }
    return std::nullopt;
}

void PrintSelection::close() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    connection_.close();
}

bool PrintSelection::next() {
    return statement_ && sqlite3_step(statement_) == SQLITE_ROW;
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
