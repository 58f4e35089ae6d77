#include "printing/format_search.h"

#include <QRegularExpression>

#include <algorithm>

QVector<FormatHit> findFormats(const QVector<NamedLibrary>& libraries, const QString& query) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    QVector<FormatHit> hits;
    if (words.isEmpty()) return hits;
    for (int l = 0; l < libraries.size(); ++l) {
        const QVector<SheetFormat>& formats = libraries[l].library.formats;
        for (int f = 0; f < formats.size(); ++f) {
            const QString searched = libraries[l].name + u'\n' + formats[f].formatName + u'\n' + formats[f].sizeText;
            const bool found = std::all_of(words.begin(), words.end(), [&searched](const QString& word) {
                return searched.contains(word, Qt::CaseInsensitive);
            });
            if (found) hits.append({l, f});
        }
    }
    return hits;
}
