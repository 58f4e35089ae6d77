/*
 * Opens SQLite address books through named Qt connections and runs statements on them, partly
 * through Qt and partly on the raw SQLite handle beneath. A connection slot remembers the name of
 * its connection and looks it up in Qt's registry whenever it is needed. Opening checks the file,
 * then the schema, then the journal mode, and a failure leaves its reason in openError_ with the
 * slot closed again. Statements without rows go through Qt, while queries step the raw handle and
 * collect their rows before returning. Database errors from both paths become an ErrorInfo with a
 * number and a text.
 */
#include "books/address_book.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "books/language_order.h"

namespace vorendo {

namespace {

// Qt's SQLite driver waits this long for a lock unless told otherwise.
constexpr int kQtBusyMilliseconds = 5000;

// Qt keeps connections in one registry for the whole process, where a second connection of the
// same name replaces the first. The counter gives each slot its own name: vorendo-book-0, then
// vorendo-book-1.
QString uniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("vorendo-book-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

// The inner block ends the life of the query and the QSqlDatabase before removeDatabase, since Qt
// wants no object to use a connection that is being removed. The number is padded to two digits,
// so 3 gives Campo03 and 10 gives Campo10.
std::optional<ErrorInfo> createBookTemplate(const QString& path) {
    QFile::remove(path);
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vorendo-template"));
        database.setDatabaseName(path);
        if (!database.open()) return sqlError(database.lastError());
        QStringList columns;
        for (int i = 1; i <= 10; ++i)
            columns << QStringLiteral("Campo%1 TEXT COLLATE NOCASE").arg(i, 2, 10, QChar(u'0'));
        columns << QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT");
        QSqlQuery create(database);
        const bool created =
            create.exec(QStringLiteral("CREATE TABLE rubrica (") + columns.join(QStringLiteral(", ")) + u')');
        // The error is copied out before finish() and close(), while the query still holds it.
        const std::optional<ErrorInfo> error = created ? std::nullopt : std::optional(sqlError(create.lastError()));
        create.finish();
        database.close();
        if (error) return error;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vorendo-template"));
    return std::nullopt;
}

// A native code that is not a number, an empty one for instance, becomes 1, SQLite's general
// error.
ErrorInfo sqlError(const QSqlError& error) {
    bool numeric = false;
    const int number = error.nativeErrorCode().toInt(&numeric);
    return {numeric ? number : 1, error.text().trimmed()};
}

// The type name is compared before the cast, because the variant's bytes are a sqlite3 pointer
// only under that type. Callers must expect null, which a connection without a valid driver handle
// gives.
sqlite3* sqliteHandle(const QSqlDatabase& database) {
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The type of the value in this row decides, not the declared type of the column, so one column
// can give different Qt types from row to row.
QVariant sqliteColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<qint64>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     sqlite3_column_bytes(statement, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                              sqlite3_column_bytes(statement, column));
        default:
            return QVariant();
    }
}

// With duplicate column names the leftmost one is found.
int QueryResult::columnOf(const QString& name) const {
    for (int i = 0; i < columnNames.size(); ++i) {
        if (columnNames[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// The pattern is anchored at the start, so a star further on stays as it is. "delete * from
// rubrica" becomes "DELETE FROM rubrica", with the rest of the statement unchanged.
QString adaptedForSqlite(const QString& statement) {
    static const QRegularExpression deleteStar(QStringLiteral("^\\s*DELETE\\s+\\*\\s+FROM\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString adapted = statement;
    return adapted.replace(deleteStar, QStringLiteral("DELETE FROM"));
}

BookConnection::BookConnection() : name_(uniqueConnectionName()) {}

BookConnection::~BookConnection() {
    close();
}

// A failed write can arrive as 778, SQLITE_IOERR_WRITE: 778 & 0xFF is 10, which is SQLITE_IOERR.
bool isWriteFailure(const ErrorInfo& error) {
    // Extended result codes keep the primary one in their low byte.
    const int primary = error.number & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

bool BookConnection::open(const QString& bookPath, BookAccess access) {
    close();
    // SQLite would create a missing file; a book that is not there cannot be opened.
    if (const QFileInfo file(bookPath); !file.isFile()) {
        // The caller names the book; the reason is the system's.
        openError_ = systemError(file.isDir() ? EISDIR : ENOENT);
        return false;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(bookPath);
    if (access == BookAccess::ReadOnly) database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    bool ok = database.open();
    if (ok) {
        // Its tokenizer function hands out a library's address to any statement.
        if (sqlite3* handle = sqliteHandle(database)) {
            sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
        }
        // Opening is lazy; reading the schema tells a database from any other file.
        // The probe ends here, before a failure closes its connection.
        QSqlQuery probe(database);
        ok = probe.exec(QStringLiteral("PRAGMA schema_version")) && probe.next();
        if (!ok) openError_ = sqlError(probe.lastError());
        // An import stopped by a full disk or a kill leaves the book in its write-ahead log, which
        // read-only readers cannot always open: it goes back to its journal when nothing else holds it.
        if (ok && access == BookAccess::ReadWrite && probe.exec(QStringLiteral("PRAGMA journal_mode")) &&
            probe.next() && probe.value(0).toString() == QStringLiteral("wal")) {
            sqlite3* handle = sqliteHandle(database);
            // Without a wait the switch fails at once when another connection holds the book,
            // instead of delaying the open by five seconds. Its result is not checked: the book
            // then stays in its log and the open still succeeds.
            sqlite3_busy_timeout(handle, 0);
            probe.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
            sqlite3_busy_timeout(handle, kQtBusyMilliseconds);
        }
        probe = QSqlQuery();
        if (ok) orderTextsByLanguage(sqliteHandle(database));
    } else {
        openError_ = sqlError(database.lastError());
    }
    if (!ok) close();
    return ok;
}

// The lookup passes false so that Qt does not open the connection just to close it. The block
// drops the local QSqlDatabase before the name is removed from the registry.
void BookConnection::close() {
    if (!QSqlDatabase::contains(name_)) return;
    {
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool BookConnection::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase BookConnection::database() const {
    return QSqlDatabase::database(name_, false);
}

std::optional<ErrorInfo> BookConnection::execute(const QString& statement) {
    QSqlQuery query(database());
    if (!query.exec(adaptedForSqlite(statement))) return sqlError(query.lastError());
    return std::nullopt;
}

// Unlike execute(), this sends the statement as given, without adaptedForSqlite. The old result is
// cleared first, but a failure in the middle of stepping leaves the rows read up to then in it.
std::optional<ErrorInfo> BookConnection::query(const QString& statement, QueryResult& result) {
    result = {};
    sqlite3* database = sqliteHandle(this->database());
    if (!database) return ErrorInfo{static_cast<int>(ContentError::InvalidValue), QStringLiteral("No open book")};
    const auto failure = [database] {
        return ErrorInfo{sqlite3_errcode(database), QString::fromUtf8(sqlite3_errmsg(database))};
    };
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database, statement.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK) return failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(raw, sqlite3_finalize);
    const int columns = sqlite3_column_count(raw);
    for (int i = 0; i < columns; ++i) result.columnNames << QString::fromUtf8(sqlite3_column_name(raw, i));
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
        QVector<QVariant> row(columns);
        for (int i = 0; i < columns; ++i) row[i] = sqliteColumnValue(raw, i);
        result.rows.append(std::move(row));
    }
    // The error is built before the unique_ptr finalizes the statement, so its code and message
    // are those of the failed step.
    if (stepped != SQLITE_DONE) return failure();
    return std::nullopt;
}

QStringList BookConnection::tables() const {
    return database().tables();
}

}  // namespace vorendo
