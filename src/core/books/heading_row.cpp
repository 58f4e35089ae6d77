#include "books/heading_row.h"

#include <algorithm>

namespace vorendo {

namespace {

// A number or date as a spreadsheet or an export shows it, in any locale's
// writing: digits with signs, separators, a percent or a currency, no letters.
bool isNumberOrDate(const QString& value) {
    bool digit = false;
    for (const QChar c : value) {
        if (c.isDigit()) {
            digit = true;
        } else if (!c.isSpace() && c.category() != QChar::Symbol_Currency && !QStringLiteral(".,/-+:%'").contains(c)) {
            return false;
        }
    }
    return digit;
}

qsizetype filledCells(const QStringList& row) {
    return std::count_if(row.begin(), row.end(), [](const QString& value) { return !value.trimmed().isEmpty(); });
}

// Up to its last filled cell, as a text's line may end in separators.
bool namesColumns(QStringList row) {
    while (!row.isEmpty() && row.last().trimmed().isEmpty()) row.removeLast();
    return !row.isEmpty() && std::all_of(row.begin(), row.end(), [](const QString& value) {
        return !value.trimmed().isEmpty() && !isNumberOrDate(value.trimmed());
    });
}

}  // namespace

std::optional<qsizetype> suggestedHeadingRow(const QList<QStringList>& rows) {
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        if (!namesColumns(rows[r])) continue;
        const qsizetype filled = filledCells(rows[r]);
        const bool widest = std::all_of(rows.begin() + r + 1, rows.end(),
                                        [filled](const QStringList& below) { return filledCells(below) <= filled; });
        if (widest) return r;
    }
    return std::nullopt;
}

}  // namespace vorendo
