/*
 * Finds a language file, decodes it and keeps its key and text pairs for look-up. load chooses the
 * path and reads the bytes, loadFromBytes fills the table from them, and both message overloads
 * and charSet get their values through text. entries_ holds the pairs in file order, duplicates
 * included, while firstIndex_ gives the position of each key's first one, so the two have to be
 * cleared and filled together.
 */
#include "settings/language_table.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include "document/code_page.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "settings/char_set.h"

namespace vorendo {

namespace {

const QString kCharSetKey = QStringLiteral("Application.CharSet");

// The code page has to be known before the lines can be decoded; its key is
// plain ASCII, so it is found in the raw bytes.
int charSetInBytes(QByteArrayView bytes) {
    const QByteArray prefix = kCharSetKey.toLatin1() + '=';
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.startsWith(prefix)) {
            // Lines are cut at the line feed alone, so the text of a CRLF line still ends in its
            // carriage return here.
            return roundToInt32(leadingDecimalNumber(QString::fromLatin1(line.sliced(prefix.size()))));
        }
    }
    return 0;
}

// A file that is valid UTF-8 is read as UTF-8, so the shipped files need no
// byte-order mark; older single-byte files are almost never valid UTF-8 once
// they hold a letter beyond ASCII, and read in their character set's code page.
QString decodeLanguageFile(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);  // skips a leading byte-order mark
    // The conversion to QString does the decoding, so hasError means something only after it.
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return codepage::decode(bytes, codePageOfCharSet(charSetInBytes(bytes)));
}

}  // namespace

QString languageFilePath(const QString& languageDirectory, const QString& code) {
    const QString name = QStringLiteral("LNG_") + code + QStringLiteral(".Lng");
    const QDir directory(languageDirectory);
    // The exact name wins over one that differs only in case, where the file system holds both.
    if (directory.exists(name)) return directory.filePath(name);
    for (const QString& candidate : directory.entryList(QDir::Files)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return directory.filePath(candidate);
    }
    return QString();
}

const QStringList& knownLanguageCodes() {
    static const QStringList codes{QStringLiteral("IT"), QStringLiteral("EN"), QStringLiteral("SP"),
                                   QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("RU")};
    return codes;
}

QStringList availableLanguageCodes(const QString& languageDirectory) {
    QStringList available;
    for (const QString& code : knownLanguageCodes()) {
        if (!languageFilePath(languageDirectory, code).isEmpty()) available << code;
    }
    return available;
}

bool LanguageTable::load(const QString& languageDirectory, const QString& currentCode, const QString& defaultCode) {
    entries_.clear();
    firstIndex_.clear();
    // Set before the early returns, so a failed load leaves an empty table that names the built-in
    // language.
    code_ = QStringLiteral("IT");
    QString code = currentCode;
    QString path = languageFilePath(languageDirectory, code);
    // The assignment keeps code in step with path: with "FR" missing and "EN" as default, code_
    // ends as "EN".
    if (path.isEmpty()) path = languageFilePath(languageDirectory, code = defaultCode);
    if (path.isEmpty()) return false;
    QByteArray bytes;
    // A file that is found but cannot be read also gives false; the default code is not tried
    // after it.
    if (readFileBytes(path, bytes)) return false;
    loadFromBytes(bytes);
    code_ = code;
    return true;
}

void LanguageTable::loadFromBytes(QByteArrayView bytes) {
    entries_.clear();
    firstIndex_.clear();
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QString text = decodeLanguageFile(bytes);
    for (const QString& line : text.split(lineEnd)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        Entry entry{line.left(equals), line.mid(equals + 1)};
        if (entry.key.trimmed().isEmpty()) continue;
        // The size before the append is the index this entry is about to get. A repeated key
        // leaves the index alone.
        if (!firstIndex_.contains(entry.key)) firstIndex_.insert(entry.key, entries_.size());
        entries_.append(std::move(entry));
    }
}

QString LanguageTable::text(const QString& key, const QString& builtIn) const {
    const auto found = firstIndex_.constFind(key);
    // An entry with an empty text counts as found and gives that empty text, not builtIn.
    return found == firstIndex_.constEnd() ? builtIn : entries_[*found].text;
}

QString LanguageTable::message(const MessageText& message) const {
    return text(QString::fromLatin1(message.key), QString::fromUtf8(message.builtIn));
}

QString LanguageTable::message(const MessageText& message, const QStringList& values) const {
    const QString text = this->message(message);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Just one digit is read, so "%12" is value 1 followed by "2". In "Zoom %1%" with "50" the
        // last sign has nothing after it, gets -1 and is copied, giving "Zoom 50%". A number
        // without a value stays as written.
        const int n = text[i] == u'%' && i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (n >= 1 && n <= values.size()) {
            out += values[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int LanguageTable::charSet() const {
    return roundToInt32(leadingDecimalNumber(text(kCharSetKey, QStringLiteral("0"))));
}

}  // namespace vorendo
