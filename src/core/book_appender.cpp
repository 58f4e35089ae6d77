/*
 * Stores records through a single insert, prepared once and bound anew for each record. The first
 * append opens a transaction, a full block commits it, and the next append opens another; finish()
 * commits what a partly filled block still holds.
 */
#include "book_appender.h"

#include <QSqlError>

namespace {

constexpr int kBookTextColumns = 10;

}  // namespace

BookAppender::BookAppender(BookConnection& connection) : database_(connection.database()), insert_(database_) {
    insert_.prepare(
        QStringLiteral("INSERT INTO rubrica (Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, Campo08, "
                       "Campo09, Campo10) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}

BookAppender::~BookAppender() {
    if (inTransaction_) database_.rollback();
}

std::optional<ErrorInfo> BookAppender::append(const QVector<QVariant>& values) {
    // Checked before a transaction is opened, so a refused record changes neither the book nor the
    // count.
    if (values.size() > kBookTextColumns) {
        return ErrorInfo{static_cast<int>(ContentError::InvalidValue),
                         QStringLiteral("The source has more columns than the address book")};
    }
    if (!inTransaction_) {
        if (!database_.transaction()) return sqlError(database_.lastError());
        inTransaction_ = true;
    }
    for (int i = 0; i < kBookTextColumns; ++i) {
        // All ten positions are bound each time, so nothing of the previous record remains: with
        // three values, positions 3 to 9 get a null string.
        insert_.bindValue(i, i < values.size() ? values[i] : QVariant(QString()));
    }
    if (!insert_.exec()) return sqlError(insert_.lastError());
    ++appended_;
    if (appended_ % kCommitBlock == 0) return commit();
    return std::nullopt;
}

std::optional<ErrorInfo> BookAppender::finish() {
    if (!inTransaction_) return std::nullopt;
    return commit();
}

std::optional<ErrorInfo> BookAppender::commit() {
    inTransaction_ = false;
    if (!database_.commit()) return sqlError(database_.lastError());
    ++commits_;
    return std::nullopt;
}
