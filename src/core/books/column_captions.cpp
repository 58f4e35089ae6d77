/*
 * Keeps the captions of a book in a side table and turns them into names for lookup and display.
 * They travel as an array indexed from 0 while columns count from 1, so position 3 is found at
 * index 2. Reading treats a failure as having no captions; writing replaces the whole set in one
 * transaction and reports what went wrong.
 */
#include "books/column_captions.h"

#include <QSqlQuery>

namespace vorendo {

namespace {

// "position" is the column's number, 1 for Campo01.
constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS column_captions (position INTEGER PRIMARY KEY, caption TEXT NOT NULL)";

}  // namespace

ColumnCaptions readColumnCaptions(BookConnection& book) {
    ColumnCaptions captions;
    QSqlQuery query(book.database());
    // A book without the table makes this statement fail, which is an ordinary case and leaves all
    // ten captions empty.
    if (!query.exec(QStringLiteral("SELECT position, caption FROM column_captions"))) return captions;
    while (query.next()) {
        const qint64 position = query.value(0).toLongLong();
        // The table accepts any integer as a position, and one outside 1 to 10 would reach beyond
        // the array.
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

std::optional<int> namedColumn(const QString& name, const ColumnCaptions& captions) {
    // A column's own name is tried before the captions, so a caption that reads like another
    // column's name cannot redirect it. Where two captions are equal, the lower column is found.
    if (const std::optional<int> column = fieldColumnNumber(name)) return column;
    const QString trimmed = name.trimmed();
    for (int i = 0; i < 10; ++i) {
        if (!captions[i].isEmpty() && trimmed.compare(captions[i].trimmed(), Qt::CaseInsensitive) == 0) return i + 1;
    }
    return std::nullopt;
}

std::optional<ErrorInfo> writeColumnCaptions(BookConnection& book, const ColumnCaptions& captions) {
    QSqlDatabase database = book.database();
    if (!database.transaction()) return sqlError(database.lastError());
    QSqlQuery query(database);
    // Each step runs only if the one before it succeeded, so the query's last error below belongs
    // to the step that failed. The old rows are deleted first because an empty caption is not
    // inserted: a caption that has been cleared disappears this way.
    bool written =
        query.exec(QString::fromLatin1(kCreateTable)) && query.exec(QStringLiteral("DELETE FROM column_captions"));
    // Captions come from the files people import: bound, never spliced into the statement.
    written = written && query.prepare(QStringLiteral("INSERT INTO column_captions (position, caption) VALUES (?, ?)"));
    for (int i = 0; written && i < 10; ++i) {
        const QString caption = captions[i].trimmed().left(kMostCaptionLength);
        if (caption.isEmpty()) continue;
        query.bindValue(0, i + 1);
        query.bindValue(1, caption);
        written = query.exec();
    }
    if (!written) {
        // Taken before the rollback, while the query still describes the failed statement.
        const ErrorInfo error = sqlError(query.lastError());
        query.finish();
        database.rollback();
        return error;
    }
    // Releases the statement, so that it is no longer active when the transaction ends.
    query.finish();
    if (!database.commit()) return sqlError(database.lastError());
    return std::nullopt;
}

QString columnLabel(const ColumnCaptions& captions, int column) {
    const QString caption = column >= 1 && column <= 10 ? captions[column - 1] : QString();
    return caption.isEmpty() ? fieldColumnName(column) : caption;
}

QString columnChoice(const ColumnCaptions& captions, int column, const std::optional<RecordFields>& record) {
    const QString label = columnLabel(captions, column);
    if (!record || column < 1 || column > 10 || (*record)[column - 1].isEmpty()) return label;
    // A sample of the value, enough to tell the columns apart.
    constexpr int kSampleLength = 40;
    // Line breaks and runs of blanks become single spaces, which keeps the entry on one line.
    const QString value = (*record)[column - 1].simplified();
    // A value of 41 characters is cut to 39 and an ellipsis, 40 in all; one of exactly 40 stays
    // whole.
    const QString sample = value.size() > kSampleLength ? value.left(kSampleLength - 1) + u'\u2026' : value;
    return label + QStringLiteral(" \u2014 ") + sample;
}

QStringList columnChoices(const ColumnCaptions& captions, const std::optional<RecordFields>& record) {
    QStringList choices;
    for (int column = 1; column <= 10; ++column) choices << columnChoice(captions, column, record);
    return choices;
}

}  // namespace vorendo
