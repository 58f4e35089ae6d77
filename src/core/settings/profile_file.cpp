/*
 * Reads and rewrites one key of an INI file, going through the whole file for every call and
 * keeping nothing in memory between calls. Both entry points turn the file into lines with
 * readLines and locate the section with findSection; isKeyLine then picks the line inside that
 * range. A read takes the value from that line, while a write changes or adds a single line and
 * puts all the lines back together.
 */
#include "settings/profile_file.h"

#include <QStringList>

#include "document/file_bytes.h"

namespace vorendo {

namespace {

struct ProfileLines {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

ProfileLines readLines(const QString& filePath) {
    ProfileLines profile;
    QByteArray bytes;
    if (readFileBytes(filePath, bytes)) return profile;
    const QString text = QString::fromUtf8(bytes);
    // One CRLF anywhere sets the line end for the whole file; writeSetting joins with the same
    // one, so a CRLF file stays one.
    if (text.contains(QStringLiteral("\r\n"))) profile.lineEnd = QStringLiteral("\r\n");
    profile.lines = text.split(profile.lineEnd);
    // A final line end leaves one empty entry that is not a line of the file.
    if (!profile.lines.isEmpty() && profile.lines.last().isEmpty()) profile.lines.removeLast();
    return profile;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    // Without a closing bracket the length is -1, which makes mid() take the rest of the line. For
    // "[Offset]" close is 7, so 6 characters are taken.
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool isKeyLine(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

QString valueOf(const QString& line) {
    QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    // Only one matching outer pair is removed, after trimming, so blanks inside the quotes
    // survive. The size test keeps a lone quote character from counting as a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return value;
}

// Indexes [first, end) of the lines inside the section, or first = -1.
struct SectionRange {
    qsizetype first = -1;
    qsizetype end = -1;
};

// The first section of that name wins and the next heading of any name ends it. For "[A]", "x=1",
// "[B]" section A is [1, 2); a heading on the last line gives an empty range at the end of the
// file.
SectionRange findSection(const QStringList& lines, const QString& section) {
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name) continue;
        if (range.first >= 0) {
            range.end = i;
            return range;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0) range.first = i + 1;
    }
    if (range.first >= 0) range.end = lines.size();
    return range;
}

}  // namespace

QString readSetting(const QString& section, const QString& key, const QString& defaultValue, const QString& filePath) {
    const ProfileLines profile = readLines(filePath);
    const SectionRange range = findSection(profile.lines, section);
    for (qsizetype i = range.first; i >= 0 && i < range.end; ++i) {
        if (isKeyLine(profile.lines[i], key)) return valueOf(profile.lines[i]).left(kSettingValueLimit);
    }
    return defaultValue.left(kSettingValueLimit);
}

std::optional<ErrorInfo> writeSetting(const QString& section, const QString& key, const QString& value,
                                      const QString& filePath) {
    ProfileLines profile = readLines(filePath);
    QStringList& lines = profile.lines;
    const QString entry = key + u'=' + value;
    const SectionRange range = findSection(lines, section);
    if (range.first < 0) {
        lines << u'[' + section + u']' << entry;
    } else {
        // A new key goes after the last line that is not blank, so the blank lines before the next
        // heading stay there.
        qsizetype insertAt = range.first;
        bool replaced = false;
        for (qsizetype i = range.first; i < range.end && !replaced; ++i) {
            if (isKeyLine(lines[i], key)) {
                lines[i] = entry;
                replaced = true;
            } else if (!lines[i].trimmed().isEmpty()) {
                insertAt = i + 1;
            }
        }
        if (!replaced) lines.insert(insertAt, entry);
    }
    // The added line end replaces the one readLines dropped with the last empty entry.
    return replaceFileBytes(filePath, (lines.join(profile.lineEnd) + profile.lineEnd).toUtf8());
}

}  // namespace vorendo
