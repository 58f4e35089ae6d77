/*
 * Finds the sheet formats that match the words a user types. The query and the text of each format
 * go through the same respelling of sizes, so a size is found whichever way either side writes it.
 * The query is then split at blanks, and a format is a hit when its text contains every word.
 */
#include "printing/format_search.h"

#include <QRegularExpression>

#include <algorithm>

#include "document/text_routines.h"

namespace vorendo {

namespace {

// Sizes however people write them, one word: a decimal comma as a point, "48,5 x 25,4" as "48.5x25.4".
QString withSizesSpelledOut(QString text) {
    // Only a comma between two digits changes, so the one in "A4, round" stays.
    static const QRegularExpression decimalComma(QStringLiteral("(\\d),(\\d)"));
    static const QRegularExpression times(QStringLiteral("(\\d)\\s*[xX\u00D7*]\\s*(\\d)"));
    return text.replace(decimalComma, QStringLiteral("\\1.\\2")).replace(times, QStringLiteral("\\1x\\2"));
}

}  // namespace

QVector<FormatHit> findFormats(const QVector<NamedLibrary>& libraries, const QString& query) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Sizes are joined before the split; otherwise "48,5 x 25,4" would become three words, and the
    // lone "x" would match nearly anything.
    const QStringList words = withSizesSpelledOut(query).split(blanks, Qt::SkipEmptyParts);
    QVector<FormatHit> hits;
    // all_of is true for an empty list, so without this an empty query would find every format.
    if (words.isEmpty()) return hits;
    for (int l = 0; l < libraries.size(); ++l) {
        const QVector<SheetFormat>& formats = libraries[l].library.formats;
        for (int f = 0; f < formats.size(); ++f) {
            const SheetFormat& format = formats[f];
            // The label's own size too, whatever its size text says.
            const QString searched = withSizesSpelledOut(libraries[l].name + u'\n' + format.formatName + u'\n' +
                                                         format.sizeText + u'\n' + numberText(format.labelWidth) +
                                                         QStringLiteral(" x ") + numberText(format.labelHeight));
            const bool found = std::all_of(words.begin(), words.end(), [&searched](const QString& word) {
                return searched.contains(word, Qt::CaseInsensitive);
            });
            if (found) hits.append({l, f});
        }
    }
    return hits;
}

}  // namespace vorendo
