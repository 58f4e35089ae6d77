/*
 * Turns a number stored in a spreadsheet cell into the text a person would see there. A format
 * code or built-in format number is first reduced to a Reading, a kind with an optional count of
 * decimals, and shownNumber then writes the value by that kind in the given locale. Nothing is
 * kept between calls except the constant table of built-in formats.
 */
#include "books/spreadsheet_number.h"

#include <QDateTime>
#include <QList>

#include <cmath>

namespace vorendo {

namespace {

enum class Kind { Plain, Date, Time, DateTime, Percent };

struct Reading {
    Kind kind = Kind::Plain;
    std::optional<int> decimals;  // none: as many as the value has
};

// Excel's built-in formats that files refer to by number only.
Reading builtinReading(int number) {
    struct Builtin {
        QList<int> numbers;
        Reading reading;
    };
    static const Builtin builtins[] = {
        {{1, 3, 37, 38}, {Kind::Plain, 0}},
        {{2, 4, 39, 40}, {Kind::Plain, 2}},
        {{9}, {Kind::Percent, 0}},
        {{10}, {Kind::Percent, 2}},
        {{14, 15, 16, 17}, {Kind::Date, std::nullopt}},
        {{18, 19, 20, 21, 45, 46, 47}, {Kind::Time, std::nullopt}},
        {{22}, {Kind::DateTime, std::nullopt}},
    };
    for (const Builtin& builtin : builtins) {
        if (builtin.numbers.contains(number)) {
            return builtin.reading;
        }
    }
    // Numbers outside the table, 0 among them, read as plain with as many decimals as the value
    // has.
    return {};
}

// The first section of a format code (the one for positive numbers), with
// quoted text, escaped characters and bracketed colours or locales left out.
QString formatSymbols(const QString& code) {
    QString symbols;
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != u'"';
        } else if (bracketed) {
            bracketed = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracketed = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Each of these marks takes the character after it along, so the d in "0\d" is not
            // mistaken for a day.
            ++i;
        } else if (c == u';') {
            break;
        } else {
            symbols += c.toLower();
        }
    }
    return symbols;
}

Reading codeReading(const QString& code) {
    const QString symbols = formatSymbols(code);
    const bool date = symbols.contains(u'y') || symbols.contains(u'd');
    const bool time = symbols.contains(u'h') || symbols.contains(u's');
    if (date) return {time ? Kind::DateTime : Kind::Date, std::nullopt};
    if (time) return {Kind::Time, std::nullopt};
    const qsizetype point = symbols.indexOf(u'.');
    int decimals = 0;
    // Counts the placeholders right after the point: "#,##0.00" gives 2. Without a point, indexOf
    // gives -1 and the loop never runs.
    for (qsizetype i = point + 1; point >= 0 && i < symbols.size(); ++i) {
        if (symbols[i] != u'0' && symbols[i] != u'#' && symbols[i] != u'?') break;
        ++decimals;
    }
    const bool digits = symbols.contains(u'0') || symbols.contains(u'#');
    if (symbols.contains(u'%')) return {Kind::Percent, decimals};
    // A code without digit placeholders, such as "General", sets no number of decimals, which
    // differs from "0" asking for none.
    return {Kind::Plain, digits ? std::optional<int>(decimals) : std::nullopt};
}

QString plainNumber(double value, std::optional<int> decimals, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals.value_or(QLocale::FloatingPointShortest));
}

}  // namespace

QString shownDateTime(const QDateTime& when, const QLocale& locale) {
    // Midnight counts as having no time, so only the date is written.
    if (when.time() == QTime(0, 0)) return locale.toString(when.date(), QLocale::ShortFormat);
    return locale.toString(when, QLocale::ShortFormat);
}

QString shownNumber(double value, const NumberFormat& format, const QDate& origin, const QLocale& locale) {
    // A code in the file wins over a built-in number; with neither, the value is plain.
    const Reading reading = !format.code.isEmpty() ? codeReading(format.code)
                            : format.builtin       ? builtinReading(*format.builtin)
                                                   : Reading{};
    // Days and their fraction; a value no calendar holds is shown as the number it is.
    const bool dated = reading.kind == Kind::Date || reading.kind == Kind::Time || reading.kind == Kind::DateTime;
    // The range check also keeps the conversion of the days to qint64 below defined.
    if (dated && std::isfinite(value) && std::abs(value) < 3e6) {
        // Floor, not truncation, keeps the fraction positive: -0.25 is day -1 at 18:00. With
        // origin 1899-12-30, 45000.75 gives 2023-03-15 and 64800 seconds, again 18:00.
        const double days = std::floor(value);
        const QTime time = QTime(0, 0).addMSecs(int(std::llround((value - days) * 86400.0) * 1000 % 86400000));
        const QDate date = origin.addDays(qint64(days));
        switch (reading.kind) {
            case Kind::Date:
                return locale.toString(date, QLocale::ShortFormat);
            case Kind::Time:
                return locale.toString(time, QLocale::ShortFormat);
            default:
                return locale.toString(QDateTime(date, time), QLocale::ShortFormat);
        }
    }
    // A percent reading has its decimals set in both tables and codes, so noise from the
    // multiplication, as in 0.07 * 100, is rounded away.
    if (reading.kind == Kind::Percent) return plainNumber(value * 100.0, reading.decimals, locale) + u'%';
    return plainNumber(value, reading.decimals, locale);
}

}  // namespace vorendo
