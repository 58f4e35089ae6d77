#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace vorendo {

// How a spreadsheet cell's number format shows its value: a format code as
// Excel writes them ("00000", "#,##0.00", "d.m.yyyy", "0.0%", "@") or one of
// Excel's built-in format numbers that need no code in the file (14 is the
// short date).
struct NumberFormat {
    std::optional<int> builtin;
    QString code;
};

// A number as the spreadsheet shows it: digits, decimals, grouping, percent,
// literal text and sections as the format code gives them, dates and times
// (the value counted in days from origin, as spreadsheets store them) as its
// letters write them. The decimal and group separators, month and day names
// are the locale's; without a format the number has all its decimals and no
// exponent or thousands separators.
QString shownNumber(double value, const NumberFormat& format, const QDate& origin, const QLocale& locale);

// A text as the format shows it: through its text section ("@", with the literals around it), else as it is.
QString shownText(const QString& text, const NumberFormat& format);

// A date (and time, when it has one) as the locale writes it in short, the year with four digits.
QString shownDateTime(const QDateTime& when, const QLocale& locale);

}  // namespace vorendo
