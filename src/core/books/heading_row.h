#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace vorendo {

// Where a source's data starts: the first of its rows that looks like a
// heading, counted from 0. Such a row has no empty cell and no number or date
// (the values of records, not the names of columns), and at least as many
// filled cells as any row below it: a title above the heading is one cell,
// merged across the columns. None when no row of these looks so, or when no
// row follows it to judge by.
std::optional<qsizetype> suggestedHeadingRow(const QList<QStringList>& rows);

}  // namespace vorendo
