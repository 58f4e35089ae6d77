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
        qsizetype widestBelow = 0;
        for (qsizetype b = r + 1; b < rows.size(); ++b) widestBelow = qMax(widestBelow, filledCells(rows[b]));
        if (filledCells(rows[r]) != widestBelow) continue;
        // Below a heading are records; rows of names alone give no heading to tell apart.
        const bool records = std::any_of(rows.begin() + r + 1, rows.end(),
                                         [](const QStringList& below) { return !namesColumns(below); });
        if (records) return r;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vorendo
