/*
 * Keeps a book's column names in two side tables and turns them into what people see and what
 * texts refer to. Both writers build rows of position and name and hand them to replaceRows, which
 * swaps a table's whole content in one transaction. The readers take a missing table as no names,
 * and check position and length again. namedColumn looks a name up in what was read, while
 * columnLabel, columnChoice and columnChoices build on one another to show it. Positions count
 * from 1 in the tables and the interface, array indexes from 0.
 */
#include "books/column_captions.h"

#include <QSqlQuery>

namespace vorendo {

namespace {

// "position" is the column's number, 1 for Campo01.
constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS column_captions (position INTEGER PRIMARY KEY, caption TEXT NOT NULL)";
constexpr char kCreateOtherNamesTable[] =
    "CREATE TABLE IF NOT EXISTS column_other_names (position INTEGER NOT NULL, name TEXT NOT NULL)";

// Replaces a table's rows of a column's position and a name, each name trimmed
// and cut to kMostCaptionLength, blank ones left out.
std::optional<ErrorInfo> replaceRows(BookConnection& book, const char* createTable, const QString& table,
                                     const QString& nameColumn, const QList<std::pair<int, QString>>& rows) {
    // The delete and the inserts share a transaction, so a failure halfway rolls back to the names
    // the book had before.
    QSqlDatabase database = book.database();
    if (!database.transaction()) return sqlError(database.lastError());
    QSqlQuery query(database);
    // The table is created first, since the DELETE and the INSERT prepared after it would fail on
    // a book that has none yet.
    bool written = query.exec(QString::fromLatin1(createTable)) && query.exec(QStringLiteral("DELETE FROM ") + table);
    // Names come from the files people import: bound, never spliced into the statement.
    written =
        written && query.prepare(QStringLiteral("INSERT INTO %1 (position, %2) VALUES (?, ?)").arg(table, nameColumn));
    for (qsizetype i = 0; written && i < rows.size(); ++i) {
        // Trimmed before it is cut, so leading blanks don't use up the length allowed.
        const QString name = rows[i].second.trimmed().left(kMostCaptionLength);
        if (name.isEmpty()) continue;
        query.bindValue(0, rows[i].first);
        query.bindValue(1, name);
        written = query.exec();
    }
    if (!written) {
        // Taken before finish and rollback, which may overwrite the query's last error.
        const ErrorInfo error = sqlError(query.lastError());
        query.finish();
        database.rollback();
        return error;
    }
    query.finish();
    if (!database.commit()) return sqlError(database.lastError());
    return std::nullopt;
}

// A blank stored name matches nothing, so a blank name cannot find the first column without a
// caption. " CITTÀ " matches "Città".
bool sameName(const QString& name, const QString& other) {
    return !other.trimmed().isEmpty() && name.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

ColumnCaptions readColumnCaptions(BookConnection& book) {
    ColumnCaptions captions;
    QSqlQuery query(book.database());
    if (!query.exec(QStringLiteral("SELECT position, caption FROM column_captions"))) return captions;
    while (query.next()) {
        const qint64 position = query.value(0).toLongLong();
        // Guards the array index: position 3 goes to captions[2], while 0, 11 or text that is no
        // number (read as 0) is skipped.
        if (position < 1 || position > 10) continue;
        captions[position - 1] = query.value(1).toString().trimmed().left(kMostCaptionLength);
    }
    return captions;
}

ColumnCaptions readColumnCaptions(const QString& bookPath) {
    BookConnection book;
    if (!book.open(bookPath, BookAccess::ReadOnly)) return {};
    return readColumnCaptions(book);
}

ColumnOtherNames readColumnOtherNames(BookConnection& book) {
    ColumnOtherNames names;
    QSqlQuery query(book.database());
    // In rowid order a column's names come back in the order they were inserted, which is the
    // order of its list when written.
    if (!query.exec(QStringLiteral("SELECT position, name FROM column_other_names ORDER BY rowid"))) return names;
    while (query.next()) {
        const qint64 position = query.value(0).toLongLong();
        const QString name = query.value(1).toString().trimmed().left(kMostCaptionLength);
        if (position < 1 || position > 10 || name.isEmpty()) continue;
        names[position - 1] << name;
    }
    return names;
}

ColumnNames readColumnNames(const QString& bookPath) {
    BookConnection book;
    if (!book.open(bookPath, BookAccess::ReadOnly)) return {};
    // Both tables are read over the one connection, so the book is opened once.
    return {readColumnCaptions(book), readColumnOtherNames(book)};
}

std::optional<int> namedColumn(const QString& name, const ColumnCaptions& captions,
                               const ColumnOtherNames& otherNames) {
    // The built-in name wins over captions: if column 2 is captioned "Campo04", that name still
    // means column 4.
    if (const std::optional<int> column = fieldColumnNumber(name)) return column;
    for (int i = 0; i < 10; ++i) {
        if (sameName(name, captions[i])) return i + 1;
    }
    // A second pass, after all the captions: with "Ort" as another name of column 1 and the
    // caption of column 9, "Ort" gives 9. Within a pass the lowest column wins.
    for (int i = 0; i < 10; ++i) {
        for (const QString& other : otherNames[i]) {
            if (sameName(name, other)) return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<ErrorInfo> writeColumnCaptions(BookConnection& book, const ColumnCaptions& captions) {
    QList<std::pair<int, QString>> rows;
    // Empty captions are passed on too; replaceRows leaves them out after its delete, which is how
    // clearing a caption removes its row.
    for (int i = 0; i < 10; ++i) rows.append({i + 1, captions[i]});
    return replaceRows(book, kCreateTable, QStringLiteral("column_captions"), QStringLiteral("caption"), rows);
}

std::optional<ErrorInfo> writeColumnOtherNames(BookConnection& book, const ColumnOtherNames& names) {
    QList<std::pair<int, QString>> rows;
    for (int i = 0; i < 10; ++i) {
        // A column may give several rows or none, which is why position is no primary key in this
        // table.
        for (const QString& name : names[i]) rows.append({i + 1, name});
    }
    return replaceRows(book, kCreateOtherNamesTable, QStringLiteral("column_other_names"), QStringLiteral("name"),
                       rows);
}

QString columnLabel(const ColumnCaptions& captions, int column) {
    // The range is checked before indexing; a column outside it goes to fieldColumnName as it is.
    const QString caption = column >= 1 && column <= 10 ? captions[column - 1] : QString();
    return caption.isEmpty() ? fieldColumnName(column) : caption;
}

QString columnChoice(const ColumnCaptions& captions, int column, const std::optional<RecordFields>& record) {
    const QString label = columnLabel(captions, column);
    if (!record || column < 1 || column > 10 || (*record)[column - 1].isEmpty()) return label;
    // A sample of the value, enough to tell the columns apart.
    constexpr int kSampleLength = 40;
    // Line breaks and runs of blanks become single blanks, so the entry stays on one line.
    const QString value = (*record)[column - 1].simplified();
    // The ellipsis counts towards the length: 40 characters are shown whole, 41 become 39 and the
    // ellipsis.
    const QString sample = value.size() > kSampleLength ? value.left(kSampleLength - 1) + u'\u2026' : value;
    return label + QStringLiteral(" \u2014 ") + sample;
}

QStringList columnChoices(const ColumnCaptions& captions, const std::optional<RecordFields>& record) {
    QStringList choices;
    for (int column = 1; column <= 10; ++column) choices << columnChoice(captions, column, record);
    return choices;
}

}  // namespace vorendo
