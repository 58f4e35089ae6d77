/*
 * Runs one SELECT statement on an address book opened read-only and hands out its records one at a
 * time. open() checks the file name and the statement before it touches the database, next() steps
 * through the records, and value() and columnOf() read from the running query. They share the
 * optional query_, which is set only from a successful open() until close(), so without a
 * selection they answer false, an empty value or -1.
 */
#include "print_selection.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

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

    query_.emplace(connection_.database());
    query_->setForwardOnly(true);
    // Preparing compiles exactly one statement: a second one is refused here.
    if (!query_->prepare(statement) || !query_->exec()) {
        // The error is copied out first, since close() destroys the query that holds it.
        const ErrorInfo error = sqlError(query_->lastError());
        close();
        return error;
    }
    return std::nullopt;
}

void PrintSelection::close() {
    // The query goes before the connection, because a live query still uses the database.
    query_.reset();
    connection_.close();
}

bool PrintSelection::next() {
    return query_ && query_->next();
}

QVariant PrintSelection::value(int column) const {
    return query_ ? query_->value(column) : QVariant();
}

// The first column wins where two names differ only in case.
int PrintSelection::columnOf(const QString& name) const {
    if (!query_) return -1;
    const QSqlRecord record = query_->record();
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}
