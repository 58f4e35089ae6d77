#include "printing/format_search.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "document/text_routines.h"

namespace vorendo {

namespace {

// Sizes however people write them, one word: a decimal comma as a point, inch
// marks and "inches" as "in", "48,5 x 25,4" as "48.5x25.4", 4" x 6" as "4x6in".
QString withSizesSpelledOut(QString text) {
    static const QRegularExpression decimalComma(QStringLiteral("(\\d),(\\d)"));
    static const QRegularExpression inches(QStringLiteral("(\\d)\\s*(?:\"|\u2033|\u201D|inch(?:es)?\\b|in\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression millimetres(QStringLiteral("(\\d)\\s*mm\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression times(QStringLiteral("(\\d)(?:in|mm)?\\s*[xX\u00D7*]\\s*(\\d)"));
    return text.replace(decimalComma, QStringLiteral("\\1.\\2"))
        .replace(inches, QStringLiteral("\\1in"))
        .replace(millimetres, QStringLiteral("\\1mm"))
        .replace(times, QStringLiteral("\\1x\\2"));
}

struct TypedLength {
    double value = 0;
    int decimals = 0;
};

enum class Unit { Either, Millimetres, Inches };

// A word that is a size: two lengths, in a unit or not.
struct TypedSize {
    TypedLength across;
    TypedLength along;
    Unit unit = Unit::Either;
};

std::optional<TypedSize> typedSize(const QString& word) {
    static const QRegularExpression size(
        QStringLiteral("^(\\d{1,5})(?:\\.(\\d{1,4}))?x(\\d{1,5})(?:\\.(\\d{1,4}))?(in|mm)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = size.match(word);
    if (!m.hasMatch()) return std::nullopt;
    const auto length = [&m](int whole, int fraction) {
        const QString decimals = m.captured(fraction);
        const QString number = decimals.isEmpty() ? m.captured(whole) : m.captured(whole) + u'.' + decimals;
        return TypedLength{number.toDouble(), int(decimals.size())};
    };
    const QString unit = m.captured(5).toLower();
    return TypedSize{length(1, 2), length(3, 4),
                     unit.isEmpty()                ? Unit::Either
                     : unit == QLatin1String("in") ? Unit::Inches
                                                   : Unit::Millimetres};
}

// Millimetres as typed: the lengths that round to them.
bool roundsTo(double mm, TypedLength typed) {
    const double scale = std::pow(10.0, typed.decimals);
    return std::llround(mm * scale) == std::llround(typed.value * scale);
}

// Inches are exact and the libraries' millimetres rounded: within half a millimetre.
bool isInches(double mm, TypedLength typed) {
    constexpr double kRoundingMm = 0.5 + 1e-6;
    return std::abs(mm - typed.value * 25.4) <= kRoundingMm;
}

bool isSize(double across, double along, const TypedSize& size) {
    const bool mm = roundsTo(across, size.across) && roundsTo(along, size.along);
    const bool in = isInches(across, size.across) && isInches(along, size.along);
    if (size.unit == Unit::Millimetres) return mm;
    if (size.unit == Unit::Inches) return in;
    return mm || in;
}

// How a format holds a word: not at all, within a longer word ("DK-11201" in
// "DK-11201-old"), or whole (a code as written, the label's size).
enum class Held { No, Within, Whole };

Held holds(const SheetFormat& format, const QString& searched, const QStringList& searchedWords, const QString& word) {
    if (const std::optional<TypedSize> size = typedSize(word)) {
        if (isSize(format.labelWidth, format.labelHeight, *size) ||
            isSize(format.labelHeight, format.labelWidth, *size)) {
            return Held::Whole;
        }
        // A size as written, "4x6" not within "24x65": a number does not start before it.
        for (qsizetype at = searched.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = searched.indexOf(word, at + 1, Qt::CaseInsensitive)) {
            if (at == 0 || !(searched[at - 1].isDigit() || searched[at - 1] == u'.')) return Held::Within;
        }
        return Held::No;
    }
    const bool whole = std::any_of(searchedWords.begin(), searchedWords.end(),
                                   [&word](const QString& w) { return w.compare(word, Qt::CaseInsensitive) == 0; });
    if (whole) return Held::Whole;
    return searched.contains(word, Qt::CaseInsensitive) ? Held::Within : Held::No;
}

}  // namespace

QVector<FormatHit> findFormats(const QVector<NamedLibrary>& libraries, const QString& query) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Brackets and commas part words: "(DK-1201)" holds the code whole.
    static const QRegularExpression wordBreaks(QStringLiteral("[\\s()\\[\\],;]+"));
    const QStringList words = withSizesSpelledOut(query).split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    struct Found {
        FormatHit hit;
        int wholeWords;
    };
    QVector<Found> found;
    QVector<int> bestOfLibrary(libraries.size(), -1);
    for (int l = 0; l < libraries.size(); ++l) {
        const QVector<SheetFormat>& formats = libraries[l].library.formats;
        for (int f = 0; f < formats.size(); ++f) {
            const SheetFormat& format = formats[f];
            // The label's own size too, whatever its size text says. Each text on its own:
            // a name's end ("Endisch 6406634x") and the size text's start make no size.
            QStringList texts{libraries[l].name, format.formatName, format.sizeText,
                              numberText(format.labelWidth) + QStringLiteral(" x ") + numberText(format.labelHeight)};
            for (QString& text : texts) text = withSizesSpelledOut(text);
            const QString searched = texts.join(u'\n');
            const QStringList searchedWords = searched.split(wordBreaks, Qt::SkipEmptyParts);
            int wholeWords = 0;
            const bool all = std::all_of(words.begin(), words.end(), [&](const QString& word) {
                const Held held = holds(format, searched, searchedWords, word);
                if (held == Held::Whole) ++wholeWords;
                return held != Held::No;
            });
            if (!all) continue;
            found.append({{l, f}, wholeWords});
            bestOfLibrary[l] = std::max(bestOfLibrary[l], wholeWords);
        }
    }
    // The libraries that hold the words best first, each with its best formats first; else in their order.
    std::stable_sort(found.begin(), found.end(), [&bestOfLibrary](const Found& a, const Found& b) {
        return std::tuple(-bestOfLibrary[a.hit.library], a.hit.library, -a.wholeWords) <
               std::tuple(-bestOfLibrary[b.hit.library], b.hit.library, -b.wholeWords);
    });
    QVector<FormatHit> hits;
    for (const Found& f : found) hits.append(f.hit);
    return hits;
}

}  // namespace vorendo
