#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace vorendo {

// Names in a text, written ${name}: a book column by its caption ("${Città}")
// or its name ("${Campo04}"), the run's date ("${date}", "${date+N}" for N
// days later) or time ("${time}"). What a name stands for is worked out when
// a label is printed; a ${ with a name that is none of these prints as written.

// Whether the text names anything at all.
bool hasTextFields(const QString& text);
// Whether the text names something other than the date and time, which only a book can give.
bool namesBookColumns(const QString& text);

// The value of a named column of the current record: none when no column has that name.
using ColumnLookup = std::function<std::optional<QString>(const QString& name)>;

// The text with each name replaced by what it stands for, dates and times in
// the locale's short form. A line whose columns are all empty is left out, so
// that an address block has no blank line where a field is empty; lines are
// joined again with CR LF.
QString mergedText(const QString& text, const ColumnLookup& column, const QDateTime& runTime, const QLocale& locale);

}  // namespace vorendo
