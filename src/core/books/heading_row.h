#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace vorendo {

// Where a source's data starts: the first of its rows that looks like a
// heading, counted from 0. Such a row has no empty cell and no number or date
// (the values of records, not the names of columns), and as many filled cells
// as the widest row below it: a title above the heading is one cell, merged
// across the columns, and a record is seldom wider than the rest. Some row
// below it must be a record (a number, a date or an empty cell among its
// values), since rows of names alone give no heading to tell apart. None when
// the first row that looks so has no record below it, or no row at all.
std::optional<qsizetype> suggestedHeadingRow(const QList<QStringList>& rows);

}  // namespace vorendo
