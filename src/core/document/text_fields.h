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
// A name may be followed by a format, ${Scadenza:yyMMdd} (value_format.h).

// Whether the text names anything at all.
bool hasTextFields(const QString& text);
// Whether the text names something other than the date and time, which only a book can give.
bool namesBookColumns(const QString& text);

// The value of a named column of the current record: none when no column has that name.
using ColumnLookup = std::function<std::optional<QString>(const QString& name)>;

// A name whose value its format cannot take, or whose format is none.
struct FieldRefusal {
    enum class Reason { NotADate, NotANumber, NoSuchFormat };
    Reason reason = Reason::NoSuchFormat;
    QString name;    // as the text writes it before the colon
    QString value;   // as the book holds it
    QString format;  // as written after the colon
};

// The text with each name replaced by what it stands for, dates and times in
// the locale's short form or their format. A line whose columns are all empty
// is left out, so that an address block has no blank line where a field is
// empty; lines are joined again with CR LF. A value its format cannot take
// leaves its place empty and, with refused, says why (the first such name):
// such a text is not to be printed.
QString mergedText(const QString& text, const ColumnLookup& column, const QDateTime& runTime, const QLocale& locale,
                   std::optional<FieldRefusal>* refused = nullptr);

}  // namespace vorendo
