#include "books/book_records.h"

std::optional<qint64> BookRunRecords::count() {
    if (counted_) return *counted_;
    if (auto error = records_.open(selection_.bookDirectory, selection_.bookFile, selection_.selectionText)) {
        lastError_ = *error;
        counted_ = std::optional<qint64>();
        return std::nullopt;
    }
    qint64 rows = 0;
    while (records_.next()) ++rows;
    records_.close();
    open_ = false;
    counted_ = rows;
    return rows;
}

bool BookRunRecords::open(qint64 first) {
    if (!open_ || position_ > first - 1) {
        if (auto error = records_.open(selection_.bookDirectory, selection_.bookFile, selection_.selectionText)) {
            lastError_ = *error;
            open_ = false;
            return false;
        }
        open_ = true;
        position_ = 0;
        columns_.clear();
    }
    // Positioned before record `first`: the page loop's first next() lands on it.
    while (position_ < first - 1 && records_.next()) ++position_;
    return true;
}

bool BookRunRecords::next() {
    if (!records_.next()) return false;
    ++position_;
    return true;
}

QVariant BookRunRecords::value(const QString& column) {
    auto found = columns_.constFind(column);
    if (found == columns_.constEnd()) found = columns_.insert(column, records_.columnOf(column));
    return *found < 0 ? QVariant() : records_.value(*found);
}
