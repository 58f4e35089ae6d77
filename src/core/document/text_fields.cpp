/*
 * Fills the ${...} places of a text, one line at a time, through one shared pattern. mergedText
 * tries each name as a clock name, then as a whole column name, and last as a name with a format,
 * which formattedField splits at a colon and hands to ValueFormat. Column values come in only
 * through the lookup callback. One refusal is carried through all the lines and handed out at the
 * end, beside a text that is returned in any case. The two query functions scan with the same
 * pattern and look nothing up.
 */
#include "document/text_fields.h"

#include <QRegularExpression>

#include "document/value_format.h"

namespace vorendo {

namespace {

const QRegularExpression& fieldPattern() {
    // A name ends at the first "}" and cannot cross a line break, so merging line by line finds
    // the same places as scanning the whole text. An empty name, "${}", matches too.
    static const QRegularExpression pattern(QStringLiteral("\\$\\{([^}\\r\\n]*)\\}"));
    return pattern;
}

const QRegularExpression& datePattern() {
    // Only whole names match, in upper or lower case, with up to five digits of days: "Date + 30"
    // does, "date-1" and "dates" do not.
    static const QRegularExpression pattern(QStringLiteral("^date(?:\\s*\\+\\s*(\\d{1,5}))?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool isTime(const QString& name) {
    return name.compare(QStringLiteral("time"), Qt::CaseInsensitive) == 0;
}

// What a date or time name gives; none for another name.
std::optional<QString> clockText(const QString& name, const QDateTime& runTime, const QLocale& locale,
                                 const std::optional<ValueFormat>& format = std::nullopt) {
    std::optional<QDateTime> when;
    if (isTime(name)) {
        when = runTime;
    } else if (const QRegularExpressionMatch date = datePattern().match(name); date.hasMatch()) {
        // A plain "date" captures no digits, which toInt reads as 0 days. The run's time of day
        // stays, so a format on a date may also write hours.
        when = QDateTime(runTime.date().addDays(date.captured(1).toInt()), runTime.time());
    }
    if (!when) return std::nullopt;
    // Only a date format is applied here; with another kind the short text comes back.
    if (format && format->kind() == ValueFormat::Kind::Date) return format->written(*when);
    if (isTime(name)) return locale.toString(when->time(), QLocale::ShortFormat);
    return locale.toString(when->date(), QLocale::ShortFormat);
}

bool isClock(const QString& name) {
    return isTime(name) || datePattern().match(name).hasMatch();
}

// What a name with a format gives: its value written, none when it names
// nothing; a value the format cannot take gives an empty text and the refusal.
struct Formatted {
    QString text;
    bool column = false;  // the name is a book column's
    bool anyValue = false;
};

std::optional<Formatted> formattedField(const QString& name, const ColumnLookup& column, const QDateTime& runTime,
                                        const QLocale& locale, std::optional<FieldRefusal>& refusal) {
    // Colons are tried from the left until what stands before one is a known name. "date:HH:mm"
    // splits at the first, leaving "HH:mm" as the format; a column named "A:B" is found at the
    // second when there is no column "A".
    for (qsizetype colon = name.indexOf(u':'); colon >= 0; colon = name.indexOf(u':', colon + 1)) {
        const QString base = name.left(colon).trimmed();
        // The format is not trimmed, since a blank can be its fill character, as in "${Code: >5}".
        const QString written = name.mid(colon + 1);
        const std::optional<QString> value = isClock(base) ? std::nullopt : column(base);
        if (!value && !isClock(base)) continue;
        const std::optional<ValueFormat> format = ValueFormat::read(written);
        Formatted field{QString(), value.has_value(), value && !value->trimmed().isEmpty()};
        // Without a column value the base is a clock name, so clockText gives a text here and can
        // be dereferenced.
        const QString raw = value ? *value : *clockText(base, runTime, locale);
        if (!format) {
            if (!refusal) refusal = FieldRefusal{FieldRefusal::Reason::NoSuchFormat, base, raw, written};
            return field;
        }
        // The run's own date and time are written directly: going through the locale's short text
        // could lose the seconds or the century.
        if (!value && format->kind() == ValueFormat::Kind::Date) {
            field.text = *clockText(base, runTime, locale, format);
            return field;
        }
        // Column values take this path, and so do clock names with a number or padding format,
        // which work on the short text.
        if (const std::optional<QString> text = format->written(raw, locale, runTime.date())) {
            field.text = *text;
        } else if (!refusal) {
            const bool date = format->kind() == ValueFormat::Kind::Date;
            refusal = FieldRefusal{date ? FieldRefusal::Reason::NotADate : FieldRefusal::Reason::NotANumber, base, raw,
                                   written};
        }
        return field;
    }
    return std::nullopt;
}

}  // namespace

bool hasTextFields(const QString& text) {
    // The plain search spares texts without "${" the pattern match.
    return text.contains(QStringLiteral("${")) && fieldPattern().match(text).hasMatch();
}

bool namesBookColumns(const QString& text) {
    if (!text.contains(QStringLiteral("${"))) return false;
    for (auto it = fieldPattern().globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1).trimmed();
        const qsizetype colon = name.indexOf(u':');
        // Looking at the first colon is enough, because "date" and "time" hold none. An unknown
        // name counts as a column here, as no lookup is at hand.
        if (!isClock(name) && !(colon >= 0 && isClock(name.left(colon).trimmed()))) return true;
    }
    return false;
}

QString mergedText(const QString& text, const ColumnLookup& column, const QDateTime& runTime, const QLocale& locale,
                   std::optional<FieldRefusal>* refused) {
    std::optional<FieldRefusal> refusal;
    // CR LF stands first, so that it counts as one break and not as two with an empty line
    // between.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList kept;
    for (const QString& line : text.split(lineBreak)) {
        QString merged;
        qsizetype from = 0;
        bool namesColumns = false;
        bool anyValue = false;
        // The matches run over the original line, so a "${" inside a column's value is inserted as
        // it is and not replaced in turn.
        for (auto it = fieldPattern().globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch field = it.next();
            merged += line.mid(from, field.capturedStart() - from);
            from = field.capturedEnd();
            const QString name = field.captured(1).trimmed();
            // The clock comes first, so a column named "date" or "time" cannot be reached by that
            // name.
            if (const std::optional<QString> clock = clockText(name, runTime, locale)) {
                merged += *clock;
            } else if (const std::optional<QString> value = column(name)) {
                // Columns are tried with the whole name before any split, so a caption holding a
                // colon is found as it stands.
                namesColumns = true;
                anyValue = anyValue || !value->trimmed().isEmpty();
                merged += *value;
            } else if (const std::optional<Formatted> formatted =
                           formattedField(name, column, runTime, locale, refusal)) {
                namesColumns = namesColumns || formatted->column;
                anyValue = anyValue || formatted->anyValue;
                merged += formatted->text;
            } else {
                merged += field.captured();
            }
        }
        merged += line.mid(from);
        // Fixed words do not save a line: "Tel. ${Phone}" goes when Phone is blank. Lines naming
        // no column stay, blank ones included, and one filled column keeps its line.
        if (!namesColumns || anyValue) kept << merged;
    }
    // Written on success too, so that a refusal left from an earlier call is cleared.
    if (refused) *refused = refusal;
    return kept.join(QStringLiteral("\r\n"));
}

}  // namespace vorendo
