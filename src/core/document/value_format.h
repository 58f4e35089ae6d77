#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace vorendo {

// How a named value is written where a text or a code writes ${Name:format}:
//  - a date: yyyy, yy, MM, dd, HH, mm, ss and any signs between them
//    ("yyMMdd", "dd.MM.yyyy", "HH:mm");
//  - a number: zeros for the least digits before the point and the decimals
//    after it, with the point or comma written as given ("0.00", "000000"),
//    and a scale: /1000 writes the value in thousandths, *1000 in thousands
//    ("000000/1000": 12.5 is 012500), rounded half away from zero;
//  - padding to a width with a sign, on the left (">") or the right ("<"):
//    "0>8" writes 42 as 00000042; a longer value stays whole.
class ValueFormat {
public:
    enum class Kind { Date, Number, Padding };

    // The format as written after the colon; none for any other text.
    static std::optional<ValueFormat> read(const QString& format);

    Kind kind() const;

    // A value as a book holds it, written in the format; none when it does not
    // read as the format needs. A date is read as ISO (2027-01-31, with a time
    // after it or not) or in the order of day, month and year of the locale's
    // short date (31/01/27, 31.01.2027), a two-digit year the one nearest
    // today; a time alone as 14:30. A number is read with a point, or the
    // locale's decimal sign, and no thousands separators. Spaces around the
    // value are not part of it; an empty value stays empty.
    std::optional<QString> written(const QString& value, const QLocale& locale, const QDate& today) const;
    // A moment written in a date format.
    QString written(const QDateTime& when) const;

    // The widest a written padding may ask for.
    static constexpr int kWidestPadding = 99;

private:
    enum class Part { Year, ShortYear, Month, Day, Hour, Minute, Second };
    struct Number {
        int digits = 1;
        int decimals = 0;
        QChar mark = u'.';
        int scale = 0;  // the power of ten the value is multiplied by
    };
    struct Padding {
        QChar fill;
        bool left = true;
        int width = 0;
    };
    using DatePart = std::variant<Part, QString>;

    std::optional<QString> writtenNumber(const QString& value, const QLocale& locale) const;
    std::optional<QString> writtenDate(const QString& value, const QLocale& locale, const QDate& today) const;
    bool needsDate() const;

    Kind kind_ = Kind::Padding;
    std::vector<DatePart> date_;
    Number number_;
    Padding padding_;
};

}  // namespace vorendo
