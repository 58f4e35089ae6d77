/*
 * Reads a format once into one of three kinds, padding, number or date, and then writes values by
 * it. Values arrive as text: dates are parsed into a Moment by the locale's order and written from
 * a QDateTime, while numbers stay strings of digits from reading to rounding, so no binary
 * fraction disturbs them. An unreadable format or value gives nullopt, whereas a blank value gives
 * an empty text. The overload for a QDateTime walks the date parts, so it is meaningful only after
 * read has returned a date format.
 */
#include "document/value_format.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vorendo {

namespace {

// A year written with two digits: the one ending so that lies nearest today.
int nearestYear(int shortYear, const QDate& today) {
    // The window runs from 50 years back to 49 ahead, a hundred years in which each ending occurs
    // once. With today in 2025, 74 gives 2074 and 75 gives 1975.
    const int year = today.year() - today.year() % 100 + shortYear;
    if (year > today.year() + 49) return year - 100;
    if (year < today.year() - 50) return year + 100;
    return year;
}

// The order the locale's short date gives its day, month and year: 0, 1 and 2 for their places.
std::array<int, 3> shortDateOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The first place of each letter is enough, however often it is repeated.
    std::array<qsizetype, 3> at = {format.indexOf(u'd'), format.indexOf(u'M'), format.indexOf(u'y')};
    std::array<int, 3> order = {0, 1, 2};
    if (at[0] < 0 || at[1] < 0 || at[2] < 0) return order;
    for (int part = 0; part < 3; ++part) {
        // A part's place is the number of parts that begin before it. For "M/d/yy" the day is at
        // 2, the month at 0 and the year at 4, which gives 1, 0, 2.
        order[part] = int((at[part] > at[0]) + (at[part] > at[1]) + (at[part] > at[2]));
    }
    return order;
}

std::optional<QTime> timeOf(const QString& hours, const QString& minutes, const QString& seconds) {
    // No hours means that the value had no time at all, which is midnight and no failure; 25:00 is
    // a failure.
    if (hours.isEmpty()) return QTime(0, 0);
    const QTime time(hours.toInt(), minutes.toInt(), seconds.isEmpty() ? 0 : seconds.toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// A date with or without its time, or a time alone (on no date).
struct Moment {
    QDate date;
    QTime time;
};

std::optional<Moment> readMoment(const QString& value, const QLocale& locale, const QDate& today) {
    // Both separators must be the same, so "1/2-2025" is refused. A point after the date is
    // allowed, and fractions of a second are accepted but dropped.
    static const QRegularExpression dated(QStringLiteral(
        R"(^(\d{1,4})\s*([./-])\s*(\d{1,2})\s*\2\s*(\d{1,4})\.?(?:(?:T|\s+)(\d{1,2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)?$)"));
    static const QRegularExpression timed(QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?$)"));
    if (const QRegularExpressionMatch time = timed.match(value); time.hasMatch()) {
        const std::optional<QTime> t = timeOf(time.captured(1), time.captured(2), time.captured(3));
        if (!t) return std::nullopt;
        return Moment{QDate(), *t};
    }
    const QRegularExpressionMatch match = dated.match(value);
    if (!match.hasMatch()) return std::nullopt;
    const QString groups[] = {match.captured(1), match.captured(3), match.captured(4)};
    QString day, month, year;
    // Four digits in front are taken as year, month, day whatever the locale says.
    if (groups[0].size() == 4) {
        year = groups[0];
        month = groups[1];
        day = groups[2];
    } else {
        // The order says which group holds each part: with 1, 0, 2, "3/4/25" has day 4 and month
        // 3.
        const std::array<int, 3> order = shortDateOrder(locale);
        day = groups[order[0]];
        month = groups[order[1]];
        year = groups[order[2]];
    }
    // Years of one or three digits are refused, and so is a long group falling on the day or
    // month, as "03/04/2025" does where the locale puts the year first.
    if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4)) return std::nullopt;
    const int y = year.size() == 2 ? nearestYear(year.toInt(), today) : year.toInt();
    const QDate date(y, month.toInt(), day.toInt());
    const std::optional<QTime> time = timeOf(match.captured(5), match.captured(6), match.captured(7));
    if (!date.isValid() || !time) return std::nullopt;
    return Moment{date, *time};
}

// The digits of a decimal number and where its point falls among them.
struct Decimal {
    // Kept apart from the digits, so that it can be dropped when rounding leaves only zeros.
    // "-12.5" is held as negative, digits "125", point 2.
    bool negative = false;
    QString digits;
    qsizetype point = 0;
};

std::optional<Decimal> readDecimal(const QString& value, const QLocale& locale) {
    QString body = value;
    Decimal number;
    if (body.startsWith(u'-') || body.startsWith(locale.negativeSign())) {
        number.negative = true;
        body.remove(0, body.startsWith(u'-') ? 1 : locale.negativeSign().size());
    } else if (body.startsWith(u'+')) {
        body.remove(0, 1);
    }
    // The size of the text stands for "no mark yet", and is also the right place for the point of
    // a whole number.
    qsizetype point = body.size();
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c >= u'0' && c <= u'9') continue;
        // "." is a mark in every locale, beside the locale's own. Grouping is not understood:
        // "1.234,5" has two marks and is refused, but "1.234" alone is a little over one.
        const bool mark = c == u'.' || QString(c) == locale.decimalPoint();
        if (!mark || point != body.size()) return std::nullopt;
        point = i;
    }
    number.digits = QString(body).remove(point, point < body.size() ? 1 : 0);
    // A sign or a mark alone is no number, while ".5" and "5." are.
    if (number.digits.isEmpty()) return std::nullopt;
    number.point = point;
    return number;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

std::optional<ValueFormat> ValueFormat::read(const QString& format) {
    // The width runs from 1 to 99. "0>8" fills with zeros on the left, "0<8" on the right.
    static const QRegularExpression padding(QStringLiteral(R"(^(.)([<>])([1-9]\d?)$)"));
    static const QRegularExpression number(QStringLiteral(R"(^(0+)(?:([.,])(0+))?(?:([/*])1(0+))?$)"));
    ValueFormat written;
    if (const QRegularExpressionMatch match = padding.match(format); match.hasMatch()) {
        written.kind_ = Kind::Padding;
        written.padding_ = {match.captured(1)[0], match.captured(2) == u'>', match.captured(3).toInt()};
        return written;
    }
    if (const QRegularExpressionMatch match = number.match(format); match.hasMatch()) {
        written.kind_ = Kind::Number;
        Number& n = written.number_;
        n.digits = int(match.captured(1).size());
        n.decimals = int(match.captured(3).size());
        if (n.decimals > 0) n.mark = match.captured(2)[0];
        const int power = int(match.captured(5).size());
        n.scale = match.captured(4) == u'*' ? -power : power;
        return written;
    }
    // "yyyy" must stand before "yy", or a four-digit year would be read as two short ones.
    static const std::pair<const char*, Part> parts[] = {
        {"yyyy", Part::Year}, {"yy", Part::ShortYear}, {"MM", Part::Month},  {"dd", Part::Day},
        {"HH", Part::Hour},   {"mm", Part::Minute},    {"ss", Part::Second},
    };
    written.kind_ = Kind::Date;
    bool anyPart = false;
    for (qsizetype i = 0; i < format.size();) {
        bool found = false;
        for (const auto& [letters, part] : parts) {
            const QLatin1String token(letters);
            if (QStringView(format).mid(i).startsWith(token)) {
                written.date_.emplace_back(part);
                i += token.size();
                found = anyPart = true;
                break;
            }
        }
        if (found) continue;
        // Letters that start no part refuse the whole format: "MMM" fails at its third M. Other
        // characters, digits included, are written as they stand.
        if (format[i].isLetter()) return std::nullopt;
        // Neighbouring literal characters are gathered in one string until the next part.
        if (written.date_.empty() || !std::holds_alternative<QString>(written.date_.back())) {
            written.date_.emplace_back(QString());
        }
        std::get<QString>(written.date_.back()) += format[i];
        ++i;
    }
    // Separators alone, or an empty format, are no date format.
    if (!anyPart) return std::nullopt;
    return written;
}

ValueFormat::Kind ValueFormat::kind() const {
    return kind_;
}

std::optional<QString> ValueFormat::written(const QString& value, const QLocale& locale, const QDate& today) const {
    const QString trimmed = value.trimmed();
    // This comes before the kinds are told apart, so a blank value is not padded either.
    if (trimmed.isEmpty()) return QString();
    switch (kind_) {
        case Kind::Date:
            return writtenDate(trimmed, locale, today);
        case Kind::Number:
            return writtenNumber(trimmed, locale);
        case Kind::Padding:
            break;
    }
    // The min keeps the count from going negative: a value longer than the width is written whole,
    // never cut.
    const QString fill(padding_.width - std::min<qsizetype>(trimmed.size(), padding_.width), padding_.fill);
    return padding_.left ? fill + trimmed : trimmed + fill;
}

QString ValueFormat::written(const QDateTime& when) const {
    QString text;
    for (const DatePart& part : date_) {
        if (const QString* literal = std::get_if<QString>(&part)) {
            text += *literal;
            continue;
        }
        switch (std::get<Part>(part)) {
            case Part::Year:
                text += QStringLiteral("%1").arg(when.date().year(), 4, 10, QChar(u'0'));
                break;
            case Part::ShortYear:
                text += twoDigits(std::abs(when.date().year()) % 100);
                break;
            case Part::Month:
                text += twoDigits(when.date().month());
                break;
            case Part::Day:
                text += twoDigits(when.date().day());
                break;
            case Part::Hour:
                text += twoDigits(when.time().hour());
                break;
            case Part::Minute:
                text += twoDigits(when.time().minute());
                break;
            case Part::Second:
                text += twoDigits(when.time().second());
                break;
        }
    }
    return text;
}

bool ValueFormat::needsDate() const {
    for (const DatePart& part : date_) {
        const Part* p = std::get_if<Part>(&part);
        if (p && (*p == Part::Year || *p == Part::ShortYear || *p == Part::Month || *p == Part::Day)) return true;
    }
    return false;
}

std::optional<QString> ValueFormat::writtenDate(const QString& value, const QLocale& locale, const QDate& today) const {
    const std::optional<Moment> moment = readMoment(value, locale, today);
    // A time alone will do for a format of hours, minutes and seconds: "14:30" through "HHmm"
    // gives "1430", but through "yyMMdd" nothing.
    if (!moment || (needsDate() && !moment->date.isValid())) return std::nullopt;
    // Today only completes the QDateTime here; none of it is written, since a format with date
    // parts was refused above.
    return written(QDateTime(moment->date.isValid() ? moment->date : today, moment->time));
}

std::optional<QString> ValueFormat::writtenNumber(const QString& value, const QLocale& locale) const {
    std::optional<Decimal> number = readDecimal(value, locale);
    if (!number) return std::nullopt;
    QString digits = number->digits;
    // Scaling by a power of ten only moves the point, so no digit changes. The point may now lie
    // before the first digit or beyond the last.
    qsizetype point = number->point + number_.scale;
    // Zeros bring the point back to the front: "5" with a scale of -3 has its point at -2 and
    // becomes "005" with the point at 0.
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    // The digits to keep, whole part and decimals together. The zeros added next fill both the
    // decimals and a point moved beyond the last digit.
    const qsizetype kept = point + number_.decimals;
    if (digits.size() < kept) digits += QString(kept - digits.size(), u'0');
    // Looking at the first dropped digit is enough. Halves go away from zero: "12.345" with two
    // decimals keeps "1234", sees the 5 and gives 12.35.
    const bool up = digits.size() > kept && digits[kept] >= u'5';
    digits.truncate(kept);
    if (up) {
        qsizetype i = kept - 1;
        // The carry turns nines into zeros until a digit can take it. "9.995" with two decimals
        // goes from "999" to "000", gains a leading 1, and its point moves from 1 to 2: 10.00.
        for (; i >= 0 && digits[i] == u'9'; --i) digits[i] = u'0';
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            digits.prepend(u'1');
            ++point;
        }
    }
    // Leading zeros go only down to the format's count, and longer whole parts stay: with "00",
    // "007" gives "07" and "123" stays "123".
    QString whole = digits.left(point);
    while (whole.size() > number_.digits && whole.startsWith(u'0')) whole.remove(0, 1);
    whole = whole.rightJustified(number_.digits, u'0');
    const QString fraction = digits.mid(point);
    // Checked after rounding, so that "-0.001" with two decimals is 0.00 without a minus. The sign
    // is not counted among the digits: "-5" with "000" gives "-005".
    const bool negative = number->negative && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString text = (negative ? QStringLiteral("-") : QString()) + whole;
    if (number_.decimals > 0) text += number_.mark + fraction;
    return text;
}

}  // namespace vorendo
