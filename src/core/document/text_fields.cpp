/*
 * Finds ${name} fields in a text and fills them in line by line. The patterns are shared by the
 * two quick tests and by mergedText, so they agree on what a field is. A name is tried as a time
 * or date first and only then given to the caller's column lookup.
 */
#include "document/text_fields.h"

#include <QRegularExpression>

namespace vorendo {

namespace {

const QRegularExpression& fieldPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\$\\{([^}\\r\\n]*)\\}"));
    return pattern;
}

// Takes "date", "DATE" and "date + 7", but not "date-1", which is then looked up as a column.
const QRegularExpression& datePattern() {
    static const QRegularExpression pattern(QStringLiteral("^date(?:\\s*\\+\\s*(\\d{1,5}))?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool isTime(const QString& name) {
    return name.compare(QStringLiteral("time"), Qt::CaseInsensitive) == 0;
}

// What a date or time name gives; none for another name.
std::optional<QString> clockText(const QString& name, const QDateTime& runTime, const QLocale& locale) {
    if (isTime(name)) return locale.toString(runTime.time(), QLocale::ShortFormat);
    const QRegularExpressionMatch date = datePattern().match(name);
    if (!date.hasMatch()) return std::nullopt;
    // Without "+N" the capture is empty and toInt gives 0, which is the run's own date.
    return locale.toString(runTime.date().addDays(date.captured(1).toInt()), QLocale::ShortFormat);
}

}  // namespace

bool hasTextFields(const QString& text) {
    return text.contains(QStringLiteral("${")) && fieldPattern().match(text).hasMatch();
}

bool namesBookColumns(const QString& text) {
    if (!text.contains(QStringLiteral("${"))) return false;
    for (auto it = fieldPattern().globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1).trimmed();
        // Any name but a clock one counts, whether or not a column has it, even the empty ${}.
        if (!isTime(name) && !datePattern().match(name).hasMatch()) return true;
    }
    return false;
}

QString mergedText(const QString& text, const ColumnLookup& column, const QDateTime& runTime, const QLocale& locale) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList kept;
    for (const QString& line : text.split(lineBreak)) {
        QString merged;
        qsizetype from = 0;
        bool namesColumns = false;
        bool anyValue = false;
        for (auto it = fieldPattern().globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch field = it.next();
            merged += line.mid(from, field.capturedStart() - from);
            from = field.capturedEnd();
            const QString name = field.captured(1).trimmed();
            if (const std::optional<QString> clock = clockText(name, runTime, locale)) {
                merged += *clock;
            } else if (const std::optional<QString> value = column(name)) {
                namesColumns = true;
                anyValue = anyValue || !value->trimmed().isEmpty();
                merged += *value;
            } else {
                merged += field.captured();
            }
        }
        merged += line.mid(from);
        // "Tel. ${Phone}" with an empty Phone loses its whole line, "Tel." included. Lines with no
        // field, with clock fields alone or with unknown names are kept, as they set no
        // namesColumns.
        if (!namesColumns || anyValue) kept << merged;
    }
    return kept.join(QStringLiteral("\r\n"));
}

}  // namespace vorendo
