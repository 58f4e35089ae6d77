/*
 * Keeps the programs' small choices, such as print offsets, folders, flags and language codes, as
 * text entries in one settings file. The functions that load or save take that file's path and go
 * straight to readSetting or writeSetting, so no value is cached here between calls. Readers
 * choose the fallback for a missing entry, and names made up by people pass through formatKey
 * before they serve as keys. At a start, startLanguageCodes may pick a language from the desktop,
 * and writeLanguageCodes makes the pick lasting.
 */
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include "document/text_routines.h"
#include "settings/language_table.h"
#include "settings/profile_file.h"

namespace vorendo {

namespace {

const QString kOffsetSection = QStringLiteral("Offset");
const QString kLanguageSection = QStringLiteral("Language");
const QString kImportSection = QStringLiteral("Import");
const QString kTurnedSection = QStringLiteral("Turned formats");
const QString kLabelPrintersSection = QStringLiteral("Label printers");

// A format's name may hold "=", "[" or a line end, which a settings key cannot.
QString formatKey(const QString& formatName) {
    // Only ASCII is left after the encoding, so "A=B" is stored under "A%3DB" and Latin-1 loses
    // nothing. Trimming makes names that differ only in outer blanks share one entry.
    return QString::fromLatin1(QUrl::toPercentEncoding(formatName.trimmed()));
}

// Language codes are ISO 639 letters in capitals, except Spanish's "SP".
QString languageCodeOf(const QString& desktopLanguage) {
    // "en-GB" gives "EN" and "es-MX" gives "SP". A three-letter code gives an empty string, which
    // startLanguageCodes passes over.
    const QString letters = desktopLanguage.section(u'-', 0, 0).toUpper();
    if (letters.size() != 2) return QString();
    return letters == u"ES" ? QStringLiteral("SP") : letters;
}

}  // namespace

QString settingNumberText(double value) {
    QLocale locale;
    // A group separator would be misread later: "1,234.5" would reach the parser in settingNumber
    // as "1.234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

double settingNumber(const QString& text) {
    return leadingDecimalNumber(QString(text).replace(u',', u'.'));
}

PrintOffsets loadOffsets(const QString& settingsFile) {
    auto offset = [&](const char* key) {
        return settingNumber(readSetting(kOffsetSection, QLatin1String(key), QStringLiteral("0"), settingsFile));
    };
    // The values are matched to PrintOffsets by position, so their order here must follow its
    // declaration.
    return {offset("Top"), offset("Left"), offset("Horizontal"), offset("Vertical")};
}

void saveOffsets(const PrintOffsets& offsets, const QString& settingsFile) {
    writeSetting(kOffsetSection, QStringLiteral("Top"), settingNumberText(offsets.topOffset), settingsFile);
    writeSetting(kOffsetSection, QStringLiteral("Left"), settingNumberText(offsets.leftOffset), settingsFile);
    writeSetting(kOffsetSection, QStringLiteral("Horizontal"), settingNumberText(offsets.horizontalOffset),
                 settingsFile);
    writeSetting(kOffsetSection, QStringLiteral("Vertical"), settingNumberText(offsets.verticalOffset), settingsFile);
}

void saveFontTable(const FontTable& fonts, const QString& settingsFile) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const QString key = QStringLiteral("BCFN%1").arg(i + 1, 2, 10, QChar(u'0'));
        writeSetting(QStringLiteral("FONTS"), key, fonts[i], settingsFile);
    }
}

QString importFolder(const QString& settingsFile) {
    const QString folder = readSetting(kImportSection, QStringLiteral("Folder"), QString(), settingsFile);
    // A stored folder that has since been removed counts as none, so the dialog does not open on a
    // dead path.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void saveImportFolder(const QString& folder, const QString& settingsFile) {
    writeSetting(kImportSection, QStringLiteral("Folder"), folder, settingsFile);
}

QString labelFolder(const QString& settingsFile) {
    const QString folder = readSetting(QStringLiteral("Label"), QStringLiteral("Folder"), QString(), settingsFile);
    // Unlike importFolder, this leaves the choice of another folder to the caller.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void saveLabelFolder(const QString& folder, const QString& settingsFile) {
    writeSetting(QStringLiteral("Label"), QStringLiteral("Folder"), folder, settingsFile);
}

bool recordsShown(const QString& settingsFile) {
    return readSetting(QStringLiteral("View"), QStringLiteral("Records"), QStringLiteral("0"), settingsFile) ==
           QStringLiteral("1");
}

void saveRecordsShown(bool shown, const QString& settingsFile) {
    writeSetting(QStringLiteral("View"), QStringLiteral("Records"), shown ? QStringLiteral("1") : QStringLiteral("0"),
                 settingsFile);
}

std::optional<bool> turnedChoice(const QString& formatName, const QString& settingsFile) {
    const QString value = readSetting(kTurnedSection, formatKey(formatName), QString(), settingsFile);
    // An empty value counts as no choice, so a caller can tell "not chosen yet" from a stored "0".
    if (value.isEmpty()) return std::nullopt;
    return value == QStringLiteral("1");
}

void saveTurnedChoice(const QString& formatName, bool turned, const QString& settingsFile) {
    writeSetting(kTurnedSection, formatKey(formatName), turned ? QStringLiteral("1") : QStringLiteral("0"),
                 settingsFile);
}

QString labelPrinter(const QString& labelName, const QString& settingsFile) {
    return readSetting(kLabelPrintersSection, formatKey(labelName), QString(), settingsFile);
}

void saveLabelPrinter(const QString& labelName, const QString& printer, const QString& settingsFile) {
    writeSetting(kLabelPrintersSection, formatKey(labelName), printer, settingsFile);
}

LanguageCodes readLanguageCodes(const QString& settingsFile) {
    LanguageCodes codes;
    codes.defaultCode = readSetting(kLanguageSection, QStringLiteral("Default"), QStringLiteral("EN"), settingsFile);
    // The default code is read first because it is the fallback here.
    codes.currentCode = readSetting(kLanguageSection, QStringLiteral("Current"), codes.defaultCode, settingsFile);
    return codes;
}

LanguageCodes startLanguageCodes(const QString& settingsFile, const QString& languageDirectory,
                                 const QStringList& desktopLanguages) {
    LanguageCodes codes = readLanguageCodes(settingsFile);
    // The codes just read cannot show whether "Current" was stored, since the default code fills
    // the gap. The key is therefore read again with an empty fallback.
    if (!readSetting(kLanguageSection, QStringLiteral("Current"), QString(), settingsFile).isEmpty()) return codes;
    for (const QString& language : desktopLanguages) {
        const QString code = languageCodeOf(language);
        // The desktop's order decides: for "fr-FR", "de-DE" with only a German file, "DE" becomes
        // current. Without a match the default code stays.
        if (!code.isEmpty() && !languageFilePath(languageDirectory, code).isEmpty()) {
            codes.currentCode = code;
            break;
        }
    }
    return codes;
}

void writeLanguageCodes(const LanguageCodes& codes, const QString& settingsFile) {
    writeSetting(kLanguageSection, QStringLiteral("Default"), codes.defaultCode, settingsFile);
    // Once this entry exists, startLanguageCodes no longer looks at the desktop's languages.
    writeSetting(kLanguageSection, QStringLiteral("Current"), codes.currentCode, settingsFile);
}

}  // namespace vorendo
