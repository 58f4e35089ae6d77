#include "document/text_routines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vorendo {

namespace {

// isDigit also accepts the digits of other scripts, so the test for ASCII narrows it to 0 to 9.
qsizetype skipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128) ++at;
    return at;
}

}  // namespace

double leadingDecimalNumber(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) ++at;
    const qsizetype intStart = at;
    at = skipDigits(text, at);
    qsizetype digits = at - intStart;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    // Digits are counted on both sides of the point: ".5" and "5." are numbers, while "-" and "."
    // give 0.
    if (digits == 0) return 0.0;
    qsizetype end = at;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype expAt = at + 1;
        if (expAt < text.size() && (text[expAt] == u'+' || text[expAt] == u'-')) ++expAt;
        const qsizetype expEnd = skipDigits(text, expAt);
        // An exponent counts only when digits follow it: "2e3" gives 2000, "2em" gives 2.
        if (expEnd > expAt) end = expEnd;
    }
    return text.left(end).toString().toDouble();
}

double parseDecimal(QStringView text) {
    QString normalized = text.toString();
    const qsizetype comma = normalized.indexOf(u',');
    if (comma >= 0) normalized[comma] = u'.';
    return leadingDecimalNumber(normalized);
}

std::optional<QChar> filteredNumberKey(const QString& boxText, QChar key) {
    if (key == u',') key = u'.';
    // The comma has become a point by now, so either key is dropped once the box holds a point.
    if (key == u'.' && boxText.contains(u'.')) return std::nullopt;
    if ((key.isDigit() && key.unicode() < 128) || key == u'.' || key == u'-') return key;
    return std::nullopt;
}

QString numberFieldText(double value) {
    // The limit keeps the cast within qint64, where infinity or a huge value would be undefined.
    // Minus zero comes out as "0".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', 15);
}

float roundToOneDecimal(float value) {
    // 0.25 becomes 2.5, then 2, then 0.2 under the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

qint32 roundToInt32(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded <= std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    if (rounded >= std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(rounded);
}

QString fileNameOfPath(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // A name of four characters or fewer gives an empty text.
    return name.left(qMax<qsizetype>(name.size() - 4, 0));
}

QString directoryOfPath(const QString& path) {
    const qsizetype separator = path.lastIndexOf(u'/');
    return separator < 0 ? QString() : path.left(separator);
}

QString encodeForStore(QString text) {
    // An apostrophe survives the round trip through decodeFromStore; a double quote comes back as
    // a blank.
    return text.replace(u'"', u' ').replace(u'\'', u'§');
}

QString decodeFromStore(QString text) {
    return text.replace(u'§', u'\'');
}

QString numberText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the length comes from the returned end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, end - text);
}

QString colorText(qint32 rgbValue) {
    return QStringLiteral("%1").arg(rgbValue, 10, 10, QChar(u'0'));
}

QString escapeControlCharacters(const QString& text, bool keepLineBreaks) {
    const auto shown = [keepLineBreaks](QChar c) {
        return c.category() != QChar::Other_Control || (keepLineBreaks && c == u'\n');
    };
    if (std::all_of(text.cbegin(), text.cend(), shown)) return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (shown(c)) {
            escaped += c;
        } else {
            // Control characters lie below U+00A0, so two hex digits are enough for each.
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}

QString quotedValue(const QString& value) {
    return u'\'' + escapeControlCharacters(value) + u'\'';
}

}  // namespace vorendo
