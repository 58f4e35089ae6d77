/*
 * Shows cell values as a spreadsheet would, following a number format's code. shownNumber takes
 * the cell's own code or a built-in one, has it split into sections of tokens, picks the section
 * for the value's sign and hands it to shownDate or shownDigits, or writes the number among the
 * section's literals. shownText takes the same parsed sections for text, while shownDateTime goes
 * by the locale alone. Parsed codes are kept per thread, and a reference to them must not be held
 * across the parsing of another code.
 */
#include "books/spreadsheet_number.h"

#include <QHash>
#include <QList>

#include <cmath>

namespace vorendo {

namespace {

// One piece of a format code. Text is the "@" and General the word itself, both with an empty
// text; Date also covers AM/PM, A/P and elapsed times such as "[h]".
struct Token {
    enum class Kind { Literal, Digit, Point, Comma, Percent, Exponent, Text, General, Date };
    Kind kind;
    QString text;  // as shown: a literal's text, a digit's placeholder, a date part's letters, an exponent's sign
};

using Section = QList<Token>;

bool isDateLetter(QChar c) {
    const QChar l = c.toLower();
    return l == u'y' || l == u'm' || l == u'd' || l == u'h' || l == u's';
}

// Splits a code into its sections and each into tokens; quoted text, escaped
// characters and a locale's currency ("[$€-407]") are literals, colours,
// conditions and locales are left out.
QList<Section> sectionsOf(const QString& code) {
    // One section is there from the start, so an empty code still gives one and last() always has
    // something to return.
    QList<Section> sections(1);
    // Joins neighbouring literals into one token, so that plain characters, which arrive one by
    // one, do not each become a token.
    auto literal = [&sections](const QString& text) {
        if (text.isEmpty()) return;
        Section& section = sections.last();
        if (!section.isEmpty() && section.last().kind == Token::Kind::Literal) {
            section.last().text += text;
        } else {
            section.append({Token::Kind::Literal, text});
        }
    };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // Taken afresh for each character, because appending a section can move the ones before
        // it.
        Section& section = sections.last();
        if (c == u'"') {
            // Without a closing quote the rest of the code is the literal, and setting i to the
            // size ends the loop.
            const qsizetype end = code.indexOf(u'"', i + 1);
            literal(code.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\') {
            if (i + 1 < code.size()) literal(code.mid(++i, 1));
        } else if (c == u'_') {
            // "_" asks for a gap as wide as the character after it; one blank stands for it and
            // that character is skipped.
            ++i;
            literal(QStringLiteral(" "));
        } else if (c == u'*') {
            // "*" fills the cell's width with the next character. Text has no such width, so both
            // are dropped.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1);
            // "[$€-407]" leaves "€"; "[$-407]", a locale alone, leaves nothing.
            if (inside.startsWith(u'$')) {
                literal(inside.mid(1).section(u'-', 0, 0));
            } else if (!inside.isEmpty() && isDateLetter(inside[0]) && inside.count(inside[0]) == inside.size()) {
                section.append({Token::Kind::Date, u'[' + inside.toLower() + u']'});
            }
            i = end < 0 ? code.size() : end;
        } else if (c == u';') {
            sections.append(Section());
        } else if (c == u'0' || c == u'#' || c == u'?') {
            section.append({Token::Kind::Digit, QString(c)});
        } else if (c == u'.') {
            section.append({Token::Kind::Point, QStringLiteral(".")});
        } else if (c == u',') {
            section.append({Token::Kind::Comma, QStringLiteral(",")});
        } else if (c == u'%') {
            section.append({Token::Kind::Percent, QStringLiteral("%")});
        } else if (c == u'@') {
            section.append({Token::Kind::Text, {}});
        } else if ((c == u'E' || c == u'e') && i + 1 < code.size() && (code[i + 1] == u'+' || code[i + 1] == u'-')) {
            // An E counts as an exponent only with a sign after it; the token keeps that sign,
            // which decides whether a plus is shown.
            section.append({Token::Kind::Exponent, code.mid(++i, 1)});
        } else if (code.mid(i, 7).compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
            section.append({Token::Kind::General, {}});
            i += 6;
        } else if (code.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            // Matched as a whole, or each M in it would be read as a month or minutes.
            section.append({Token::Kind::Date, QStringLiteral("AM/PM")});
            i += 4;
        } else if (code.mid(i, 3).compare(QStringLiteral("A/P"), Qt::CaseInsensitive) == 0) {
            section.append({Token::Kind::Date, QStringLiteral("A/P")});
            i += 2;
        } else if (isDateLetter(c)) {
            // A run of the same letter in either case is one date part, since its length chooses
            // the form: "mm" gives digits, "mmm" a short name.
            qsizetype end = i;
            while (end < code.size() && code[end].toLower() == c.toLower()) ++end;
            section.append({Token::Kind::Date, code.mid(i, end - i).toLower()});
            // Back on the run's last letter, as the loop steps on by itself.
            i = end - 1;
        } else {
            literal(QString(c));
        }
    }
    return sections;
}

// A workbook has a few codes for all its cells: each is parsed once. The
// sections stay valid until the next code is parsed.
const QList<Section>& parsedSections(const QString& code) {
    // One cache per thread needs no lock.
    static thread_local QHash<QString, QList<Section>> parsed;
    const auto found = parsed.constFind(code);
    if (found != parsed.cend()) return *found;
    // Emptied when full rather than growing with every code met; this, like an insertion, can end
    // the life of references given out before.
    if (parsed.size() >= 256) parsed.clear();
    return *parsed.insert(code, sectionsOf(code));
}

bool hasKind(const Section& section, Token::Kind kind) {
    for (const Token& token : section) {
        if (token.kind == kind) return true;
    }
    return false;
}

// Writes the fewest digits that read back as the same value, without an exponent or thousands
// separators: 1234.5 stays "1234.5" where the locale's point is a dot.
QString plainNumber(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

// A four-digit year: a short date's two cannot tell 1925 from 2025.
QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Tested first because replacing inside "yyyy" would double it to eight letters.
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// Writes a value counted in days from origin, its fraction being the time of day. The value is
// first turned into whole ticks of the smallest unit shown, from which every date and time part is
// then taken.
QString shownDate(double value, const Section& section, const QDate& origin, const QLocale& locale) {
    int fractionDigits = 0;
    // Placeholders right after a point are decimals of a second: "ss.00" has two, which makes a
    // tick a hundredth.
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (section[i].kind != Token::Kind::Point) continue;
        for (qsizetype j = i + 1; j < section.size() && section[j].kind == Token::Kind::Digit; ++j) ++fractionDigits;
    }
    const double scale = std::pow(10.0, fractionDigits);
    // Rounding once, before the split, lets a carry reach every part: 0.999999999 of a day becomes
    // 86400 seconds, so the next day at 0:00:00 and not a 60th second.
    const qint64 ticks = std::llround(value * 86400.0 * scale);
    const qint64 perDay = qint64(86400 * scale);
    // Rounds down for negative ticks too, so inDay stays from 0 to perDay - 1: tick -1 is day -1
    // with one tick left to its end.
    const qint64 days = ticks >= 0 ? ticks / perDay : -((-ticks + perDay - 1) / perDay);
    const qint64 inDay = ticks - days * perDay;
    const QDate date = origin.addDays(days);
    const qint64 seconds = inDay / qint64(scale);
    // Looked up before any part is written, because the marker usually comes after the hour it
    // changes.
    const bool twelve = hasKind(section, Token::Kind::Date) && [&section] {
        for (const Token& token : section) {
            if (token.text == QStringLiteral("AM/PM") || token.text == QStringLiteral("A/P")) return true;
        }
        return false;
    }();
    const int hour = int(seconds / 3600);
    // Pads with zeros but never cuts: 7 in width 2 gives "07", 12 in width 1 stays "12".
    auto number = [](qint64 n, int width) { return QString::number(n).rightJustified(width, u'0'); };
    // An "m" is minutes after an hour or before a second, else the month.
    auto minutes = [&section](qsizetype at) {
        // Literals are skipped and only the nearest date part on each side counts. In "yyyy-mm-dd
        // hh:mm" the first "mm" stands between a year and a day and is the month; the second
        // follows an hour and is minutes.
        for (qsizetype i = at - 1; i >= 0; --i) {
            if (section[i].kind != Token::Kind::Date) continue;
            if (section[i].text.startsWith(u'h') || section[i].text.startsWith(QStringLiteral("[h"))) return true;
            break;
        }
        for (qsizetype i = at + 1; i < section.size(); ++i) {
            if (section[i].kind != Token::Kind::Date) continue;
            return section[i].text.startsWith(u's');
        }
        return false;
    };
    QString shown;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const Token& token = section[i];
        const int width = int(token.text.size());
        switch (token.kind) {
            case Token::Kind::Date:
                if (token.text.startsWith(u'y')) {
                    // One or two letters give the year's last two digits, 2025 as "25"; more give
                    // all four.
                    shown += width <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
                } else if (token.text.startsWith(u'm') && width <= 2 && minutes(i)) {
                    shown += number(seconds / 60 % 60, width);
                } else if (token.text.startsWith(u'm')) {
                    // One or two letters give the month's number, three its short name, four its
                    // full name and more its narrow one.
                    if (width <= 2)
                        shown += number(date.month(), width);
                    else if (width == 3)
                        shown += locale.monthName(date.month(), QLocale::ShortFormat);
                    else if (width == 4)
                        shown += locale.monthName(date.month(), QLocale::LongFormat);
                    else
                        shown += locale.monthName(date.month(), QLocale::NarrowFormat);
                } else if (token.text.startsWith(u'd')) {
                    if (width <= 2)
                        shown += number(date.day(), width);
                    else
                        shown +=
                            locale.dayName(date.dayOfWeek(), width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                } else if (token.text.startsWith(u'h')) {
                    // On the twelve-hour clock hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
                    shown += number(twelve ? (hour + 11) % 12 + 1 : hour, width);
                } else if (token.text.startsWith(u's')) {
                    shown += number(seconds % 60, width);
                } else if (token.text == QStringLiteral("[h]") || token.text == QStringLiteral("[hh]")) {
                    // Elapsed hours run on past a day: 1.5 gives 24 + 12 = 36. The width leaves
                    // out the two brackets.
                    shown += number(days * 24 + hour, width - 2);
                } else if (token.text.startsWith(QStringLiteral("[m"))) {
                    shown += number((days * 86400 + seconds) / 60, width - 2);
                } else if (token.text.startsWith(QStringLiteral("[s"))) {
                    shown += number(days * 86400 + seconds, width - 2);
                } else if (token.text == QStringLiteral("AM/PM")) {
                    shown += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                } else {
                    shown += hour < 12 ? u'A' : u'P';
                }
                break;
            case Token::Kind::Point:
                // Before placeholders the point starts the decimals of the second: 5.25 seconds in
                // "ss.00" are 525 ticks, of which 25 remain. The placeholders are then skipped, as
                // their digits are already written.
                if (i + 1 < section.size() && section[i + 1].kind == Token::Kind::Digit) {
                    shown += locale.decimalPoint() + number(inDay % qint64(scale), fractionDigits);
                    while (i + 1 < section.size() && section[i + 1].kind == Token::Kind::Digit) ++i;
                } else {
                    // With no placeholder after it, as in "dd.mm.yyyy", the point is a mere
                    // separator and stays a dot in every locale.
                    shown += token.text;
                }
                break;
            default:
                shown += token.text;
                break;
        }
    }
    return shown;
}

// Writes a number into a section's placeholders. It first scales the value and rounds it to the
// decimals the section has, then assigns digits to placeholders, and last walks the tokens so that
// literals keep their places. The sign is left to the caller.
QString shownDigits(double value, const Section& section, const QLocale& locale) {
    // Where the point is, which placeholders come before and after it.
    qsizetype point = -1;
    qsizetype exponent = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (section[i].kind == Token::Kind::Point && point < 0 && exponent < 0) point = i;
        if (section[i].kind == Token::Kind::Exponent && exponent < 0) exponent = i;
    }
    // Integer placeholders end at the point, or without one at the exponent, or else at the
    // section's end.
    const qsizetype integerEnd = point >= 0 ? point : exponent >= 0 ? exponent : section.size();
    const qsizetype fractionEnd = exponent >= 0 ? exponent : section.size();
    QList<qsizetype> integerPlaces, fractionPlaces, exponentPlaces;
    bool grouped = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const Token& token = section[i];
        // Scaled before rounding: 0.256 in "0%" becomes 25.6 and shows as 26%.
        if (token.kind == Token::Kind::Percent) value *= 100.0;
        if (token.kind != Token::Kind::Digit) continue;
        if (i < integerEnd)
            integerPlaces << i;
        else if (i < fractionEnd)
            fractionPlaces << i;
        else
            exponentPlaces << i;
    }
    // A comma between integer placeholders groups thousands; after them, each divides by a thousand.
    for (qsizetype i = 0; i < integerEnd; ++i) {
        if (section[i].kind != Token::Kind::Comma) continue;
        // In "#,##0," the first comma groups and the last divides: 1234567 becomes 1234.567 and
        // shows as 1,235 where the locale groups with commas.
        if (!integerPlaces.isEmpty() && i > integerPlaces.first() && i < integerPlaces.last()) {
            grouped = true;
        } else if (!integerPlaces.isEmpty() && i > integerPlaces.last()) {
            value /= 1000.0;
        }
    }
    int power = 0;
    // Zero has no logarithm and keeps the power 0. Otherwise one digit is brought before the
    // point: 12345 in "0.00E+00" becomes 1.2345 with power 4.
    if (exponent >= 0 && value != 0) {
        power = int(std::floor(std::log10(std::abs(value))));
        value /= std::pow(10.0, power);
        // Rounding can lift the number to ten: 9.999 with two decimals would be "10.00", so it
        // becomes 0.9999 with the power raised, shown as 1.00E+01.
        if (std::abs(QString::number(value, 'f', int(fractionPlaces.size())).toDouble()) >= 10.0) {
            value /= 10.0;
            ++power;
        }
    }
    const QString digits = QString::number(std::abs(value), 'f', int(fractionPlaces.size()));
    const qsizetype dot = digits.indexOf(u'.');
    QString integer = dot >= 0 ? digits.left(dot) : digits;
    QString fraction = dot >= 0 ? digits.mid(dot + 1) : QString();
    // A lone zero counts as no digit, so only a "0" placeholder brings it back: 0.5 gives "0.5" in
    // "0.0" but ".5" in "#.0".
    if (integer == QStringLiteral("0")) integer.clear();
    // Optional decimals ('#', '?') drop their trailing zeros.
    for (qsizetype k = fractionPlaces.size() - 1; k >= 0 && section[fractionPlaces[k]].text != QStringLiteral("0");
         --k) {
        // A digit other than zero ends the trimming, as does a "0" placeholder: for 1.5 in "0.0##"
        // the decimals "500" shrink to "5".
        if (fraction.isEmpty() || fraction.back() != u'0') break;
        fraction.chop(1);
    }
    // One text per token, so digits can stand around literals: 123456 in "000-000" gives 123-456.
    QList<QString> placed(section.size());
    // A grouped number goes whole into the first integer placeholder and the others stay empty.
    // The "0" placeholders set its least number of digits: 12 in "0,000" is padded to "0012"
    // before the separator goes in.
    if (grouped) {
        int least = 0;
        for (const qsizetype at : integerPlaces) least += section[at].text == QStringLiteral("0") ? 1 : 0;
        integer = integer.rightJustified(least, u'0');
        // Going from right to left keeps the places still to come unmoved by the separators
        // already inserted.
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, locale.groupSeparator());
        if (!integerPlaces.isEmpty()) placed[integerPlaces.first()] = integer;
    } else {
        // Digits go into the placeholders from the right; the leftmost takes what is left over.
        qsizetype next = integer.size();
        for (qsizetype k = integerPlaces.size() - 1; k >= 0; --k) {
            const QString& placeholder = section[integerPlaces[k]].text;
            QString& into = placed[integerPlaces[k]];
            // Digits beyond the placeholders are kept: 1234 in "00" puts 4 into the last and 123
            // into the first.
            if (k == 0) {
                into = integer.left(next);
                next = 0;
            } else if (next > 0) {
                into = integer.mid(--next, 1);
            }
            // A placeholder left without a digit shows a zero for "0", a blank for "?" and nothing
            // for "#".
            if (into.isEmpty() && placeholder == QStringLiteral("0")) into = QStringLiteral("0");
            if (into.isEmpty() && placeholder == QStringLiteral("?")) into = QStringLiteral(" ");
        }
    }
    // Decimals fill from the left. Where they were trimmed, "?" leaves a blank to keep columns
    // aligned and "#" leaves nothing.
    for (qsizetype k = 0; k < fractionPlaces.size(); ++k) {
        const QString& placeholder = section[fractionPlaces[k]].text;
        if (k < fraction.size())
            placed[fractionPlaces[k]] = fraction.mid(k, 1);
        else if (placeholder == QStringLiteral("?"))
            placed[fractionPlaces[k]] = QStringLiteral(" ");
    }
    QString exponentDigits = QString::number(std::abs(power)).rightJustified(exponentPlaces.size(), u'0');
    QString shown;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const Token& token = section[i];
        switch (token.kind) {
            case Token::Kind::Digit:
                if (i > exponent && exponent >= 0) {
                    // The first exponent placeholder writes all the digits, already padded to the
                    // number of placeholders, and the others add nothing.
                    if (i == exponentPlaces.first()) shown += exponentDigits;
                } else {
                    shown += placed[i];
                }
                break;
            case Token::Kind::Point:
                // Only the first point before any exponent is written. It stays even when all
                // decimals were dropped: 5 in "0.##" gives "5.".
                if (i == point) shown += locale.decimalPoint();
                break;
            case Token::Kind::Exponent:
                // "E+" shows the sign of every exponent, "E-" only a minus.
                shown += u'E';
                if (power < 0)
                    shown += u'-';
                else if (token.text == QStringLiteral("+"))
                    shown += u'+';
                break;
            case Token::Kind::Percent:
            case Token::Kind::Literal:
                shown += token.text;
                break;
            // Commas have already had their effect as grouping or division and are not written.
            default:
                break;
        }
    }
    return shown;
}

// Excel's built-in formats that files refer to by number only.
QString builtinCode(int number, const QLocale& locale) {
    switch (number) {
        case 1:
            return QStringLiteral("0");
        case 2:
            return QStringLiteral("0.00");
        case 3:
            return QStringLiteral("#,##0");
        case 4:
            return QStringLiteral("#,##0.00");
        case 9:
            return QStringLiteral("0%");
        case 10:
            return QStringLiteral("0.00%");
        case 11:
            return QStringLiteral("0.00E+00");
        case 14:
            // Qt writes the month with a capital M, format codes with a small one.
            return shortDateFormat(locale).replace(QStringLiteral("M"), QStringLiteral("m"));
        case 15:
            return QStringLiteral("d-mmm-yy");
        case 16:
            return QStringLiteral("d-mmm");
        case 17:
            return QStringLiteral("mmm-yy");
        case 18:
            return QStringLiteral("h:mm AM/PM");
        case 19:
            return QStringLiteral("h:mm:ss AM/PM");
        case 20:
            return QStringLiteral("h:mm");
        case 21:
            return QStringLiteral("h:mm:ss");
        case 22:
            return builtinCode(14, locale) + QStringLiteral(" h:mm");
        case 37:
            return QStringLiteral("#,##0 ;(#,##0)");
        case 38:
            return QStringLiteral("#,##0 ;[Red](#,##0)");
        case 39:
            return QStringLiteral("#,##0.00;(#,##0.00)");
        case 40:
            return QStringLiteral("#,##0.00;[Red](#,##0.00)");
        case 45:
            return QStringLiteral("mm:ss");
        case 46:
            return QStringLiteral("[h]:mm:ss");
        case 47:
            return QStringLiteral("mm:ss.0");
        case 48:
            return QStringLiteral("##0.0E+0");
        case 49:
            return QStringLiteral("@");
        // An empty code makes shownNumber fall back to the plain number, as for format 0.
        default:
            return {};
    }
}

}  // namespace

QString shownDateTime(const QDateTime& when, const QLocale& locale) {
    const QString date = locale.toString(when.date(), shortDateFormat(locale));
    // Midnight is taken as a date without a time.
    if (when.time() == QTime(0, 0)) return date;
    return date + u' ' + locale.toString(when.time(), QLocale::ShortFormat);
}

QString shownText(const QString& text, const NumberFormat& format) {
    // Only a written-out code can change text; a format given by number leaves it as it is.
    if (format.code.isEmpty()) return text;
    const QList<Section>& sections = parsedSections(format.code);
    // The fourth section is for text; a code of one section takes text only where it has an "@".
    const Section* section = sections.size() >= 4 ? &sections[3] : nullptr;
    // With two or three sections none is meant for text, which is then shown unchanged.
    if (!section && sections.size() == 1 && hasKind(sections[0], Token::Kind::Text)) section = &sections[0];
    if (!section) return text;
    QString shown;
    // Literals surround the text, so "AB" in a code of "No. " and "@" gives "No. AB". An empty
    // fourth section, as in ";;;", hides the text.
    for (const Token& token : *section) {
        if (token.kind == Token::Kind::Text) shown += text;
        else if (token.kind == Token::Kind::Literal) shown += token.text;
    }
    return shown;
}

QString shownNumber(double value, const NumberFormat& format, const QDate& origin, const QLocale& locale) {
    // A code of the cell's own goes before a built-in number.
    const QString code = !format.code.isEmpty() ? format.code
                         : format.builtin       ? builtinCode(*format.builtin, locale)
                                                : QString();
    if (code.isEmpty() || !std::isfinite(value)) return plainNumber(value, locale);
    const QList<Section>& sections = parsedSections(code);
    // Positive; negative (shown without its sign); zero; text.
    qsizetype chosen = 0;
    // With two sections zero takes the first. With one, negative values take it too and get their
    // sign back at the end.
    if (value < 0 && sections.size() >= 2) chosen = 1;
    if (value == 0 && sections.size() >= 3) chosen = 2;
    const Section& section = sections[chosen];
    // Tested before digits, because a time such as "ss.0" has a digit placeholder as well.
    if (hasKind(section, Token::Kind::Date)) {
        // A value no calendar holds is shown as the number it is.
        if (value < 0 || value >= 3e6) return plainNumber(value, locale);
        return shownDate(value, section, origin, locale);
    }
    // Noted before the sign is removed. A negative section brings its own marks: -5 in
    // "0.00;(0.00)" gives "(5.00)" without a minus.
    const bool negative = value < 0 && chosen == 0;
    value = std::abs(value);
    // An empty section among several hides its values: "0;;" shows nothing for negative numbers
    // and zero.
    if (section.isEmpty()) return sections.size() > 1 ? QString() : plainNumber(value, locale);
    QString shown;
    if (hasKind(section, Token::Kind::Digit)) {
        shown = shownDigits(value, section, locale);
    } else {
        // "General" and "@" stand for the number itself, among the section's literals.
        for (const Token& token : section) {
            const bool itself = token.kind == Token::Kind::General || token.kind == Token::Kind::Text;
            shown += itself ? plainNumber(value, locale) : token.text;
        }
    }
    // The sign goes before the literals too: -5 with a literal "$" before its "0" gives "-$5".
    if (negative) shown.prepend(locale.negativeSign());
    return shown;
}

}  // namespace vorendo
