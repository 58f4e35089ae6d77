// settings/: the settings file, the program directory, the command line, language tables and messages.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "document/label_document.h"

namespace vorendo {

// Numbers in the settings file: written with the locale's decimal separator,
// read with every "," taken as the decimal point, so either reads on any locale.
QString settingNumberText(double value);
double settingNumber(const QString& text);

PrintOffsets loadOffsets(const QString& settingsFile);
void saveOffsets(const PrintOffsets& offsets, const QString& settingsFile);

// Written at designer exit as "BCFN01" to "BCFN10" in section "FONTS".
using FontTable = std::array<QString, 10>;
void saveFontTable(const FontTable& fonts, const QString& settingsFile);

// Where the book import's file dialog opens: the folder last imported from,
// while it exists; the person's home folder before that.
QString importFolder(const QString& settingsFile);
void saveImportFolder(const QString& folder, const QString& settingsFile);

// The folder a label was last saved into or opened from, while it exists; empty before that.
QString labelFolder(const QString& settingsFile);
void saveLabelFolder(const QString& folder, const QString& settingsFile);

// Whether the designer's canvas shows a label of the run with its record ([View] Records).
bool recordsShown(const QString& settingsFile);
void saveRecordsShown(bool shown, const QString& settingsFile);

// Whether the person last chose to design the format of that name turned; none before a choice.
std::optional<bool> turnedChoice(const QString& formatName, const QString& settingsFile);
void saveTurnedChoice(const QString& formatName, bool turned, const QString& settingsFile);

// The printer a label (by its name, as the print program is given it) last
// printed on; empty before it printed on one.
QString labelPrinter(const QString& labelName, const QString& settingsFile);
void saveLabelPrinter(const QString& labelName, const QString& printer, const QString& settingsFile);

struct LanguageCodes {
    QString defaultCode;
    QString currentCode;

    bool operator==(const LanguageCodes&) const = default;
};

// "Default" falls back to "EN", "Current" to the default code.
LanguageCodes readLanguageCodes(const QString& settingsFile);
// The codes a program starts with: those read, except that before a language
// has been chosen the first of the desktop's languages (BCP 47 names, "en-GB")
// with a language file in languageDirectory is current.
LanguageCodes startLanguageCodes(const QString& settingsFile, const QString& languageDirectory,
                                 const QStringList& desktopLanguages);
// The designer writes the codes back at every start, creating the file.
void writeLanguageCodes(const LanguageCodes& codes, const QString& settingsFile);

}  // namespace vorendo
