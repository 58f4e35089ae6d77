/*
 * Reads a run's records by executing its selection afresh for counting and for drawing. count()
 * walks the whole result and closes it, so open() must follow before next() and value() are used.
 */
#include "book_records.h"

std::optional<qint64> BookRunRecords::count() {
    if (auto error = records_.open(selection_.bookDirectory, selection_.bookFile, selection_.selectionText)) {
        lastError_ = *error;
        return std::nullopt;
    }
    qint64 rows = 0;
    while (records_.next()) ++rows;
    records_.close();
    return rows;
}

bool BookRunRecords::open(qint64 first) {
    if (auto error = records_.open(selection_.bookDirectory, selection_.bookFile, selection_.selectionText)) {
        lastError_ = *error;
        return false;
    }
    // Positioned before record `first`: the page loop's first next() lands on it.
    for (qint64 i = 1; i < first && records_.next(); ++i) {
    }
    // With first = 3 two records are skipped. Too few records still give true; the shortage shows
    // at next().
    return true;
}

bool BookRunRecords::next() {
    return records_.next();
}

QVariant BookRunRecords::value(const QString& column) {
    const int index = records_.columnOf(column);
    return index < 0 ? QVariant() : records_.value(index);
}
