#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace vorendo {

// How a spreadsheet cell's number format shows its value: an Excel format
// code ("0.00", "dd/mm/yyyy", "0%") or one of Excel's built-in format numbers
// that need no code in the file (14 is the short date).
struct NumberFormat {
    std::optional<int> builtin;
    QString code;
};

// A number as the spreadsheet shows it, in the locale's words: a date or time
// format as the locale's short date or time (the value counted in days from
// origin, as spreadsheets store dates), a percentage times a hundred, a format
// with decimals to that many, anything else with all its decimals and no
// exponent or thousands separators.
QString shownNumber(double value, const NumberFormat& format, const QDate& origin, const QLocale& locale);

// A date (and time, when it has one) as the locale writes it in short.
QString shownDateTime(const QDateTime& when, const QLocale& locale);

}  // namespace vorendo
