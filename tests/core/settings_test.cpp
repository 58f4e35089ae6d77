/*
 * Tests the settings kept in an ini file, from language codes and print offsets to fonts, the
 * import folder and label printers. Each test starts on a path in a fresh temporary folder, where
 * no file exists until something writes one. Values go in through the save and write functions and
 * come back through the matching loader or the raw readSetting, so both the round trip and the
 * stored text are checked. Some tests change the default locale, which the fixture puts back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "settings/profile_file.h"
#include "settings/settings.h"

using namespace vorendo;

namespace {

class Settings : public ::testing::Test {
protected:
    // The default locale belongs to the whole process: without this reset an Italian default would
    // carry over into the tests that follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Must stay declared before path, whose initializer calls it: members are initialized in the
    // order of declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vorendo.ini"));
};

}  // namespace

TEST_F(Settings, WithoutAFileLanguagesAreEnglishAndOffsetsZero) {
    const LanguageCodes codes = readLanguageCodes(path);
    EXPECT_EQ(codes, (LanguageCodes{QStringLiteral("EN"), QStringLiteral("EN")}));
    EXPECT_EQ(loadOffsets(path), PrintOffsets{});
    // Reading must not create the file, so this check has to come before the write below.
    EXPECT_FALSE(QFile::exists(path));
    writeLanguageCodes(codes, path);
    EXPECT_EQ(readSetting("Language", "Current", "", path), QStringLiteral("EN"));
}

TEST_F(Settings, CurrentLanguageDefaultsToTheDefaultCode) {
    writeSetting("Language", "Default", "IT", path);
    // LanguageCodes holds the default code first, then the current one. With only "Default"
    // stored, IT fills both.
    EXPECT_EQ(readLanguageCodes(path), (LanguageCodes{QStringLiteral("IT"), QStringLiteral("IT")}));
    writeSetting("Language", "Current", "DE", path);
    EXPECT_EQ(readLanguageCodes(path), (LanguageCodes{QStringLiteral("IT"), QStringLiteral("DE")}));
}

TEST_F(Settings, FirstStartSpeaksTheDesktopsLanguageWhenItsFileIsShipped) {
    const QString languages = dir.filePath(QStringLiteral("LANGUAGE"));
    QDir().mkpath(languages);
    for (const char* name : {"LNG_EN.Lng", "LNG_DE.Lng", "LNG_SP.Lng"}) {
        QFile file(languages + u'/' + QLatin1String(name));
        // The files stay empty: a file's name is enough for its language to count as shipped.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* chosen;  // "Language"/"Current" in the settings file, "" for none
        QStringList desktop;
        const char* current;
    };
    // The code in a file's name need not be the locale's own: "es-ES" has to find LNG_SP.Lng.
    const Case cases[] = {
        {"", {"de-DE", "en-GB"}, "DE"}, {"", {"es-ES"}, "SP"},
        {"", {"it-IT", "fr-FR"}, "EN"},  // no file for either: the default
        {"", {"pt-BR", "en-US"}, "EN"}, {"", {"C"}, "EN"},
        {"FR", {"de-DE"}, "FR"},  // a chosen language is kept, even without its file
        {"EN", {"de-DE"}, "EN"},
    };
    for (const Case& c : cases) {
        // Drops the choice the case before may have stored. On the first pass there is no file,
        // and the failed removal does no harm.
        QFile::remove(path);
        if (*c.chosen) writeSetting("Language", "Current", c.chosen, path);
        const LanguageCodes codes = startLanguageCodes(path, languages, c.desktop);
        EXPECT_EQ(codes.currentCode, QLatin1String(c.current)) << c.chosen << c.desktop.join(u',').toStdString();
        EXPECT_EQ(codes.defaultCode, QStringLiteral("EN"));
    }
}

TEST_F(Settings, OffsetsReadWithCommaOrPointOnAnyLocale) {
    // Trailing text after the number is ignored, so "-0,25mm" gives -0.25, and text without a
    // number gives 0.
    const std::pair<const char*, double> cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"-0,25mm", -0.25}, {"abc", 0}};
    for (QLocale::Language language : {QLocale::Italian, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        for (const auto& [text, expected] : cases) {
            writeSetting("Offset", "Top", text, path);
            EXPECT_DOUBLE_EQ(loadOffsets(path).topOffset, expected) << text;
        }
    }
}

TEST_F(Settings, OffsetsAreWrittenWithTheLocaleDecimalSeparator) {
    const PrintOffsets offsets{1.5, -2.25, 1234.5, 0};
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    saveOffsets(offsets, path);
    EXPECT_EQ(readSetting("Offset", "Top", "", path), QStringLiteral("1,5"));
    // Written without a thousands separator: since a comma and a point both read as the decimal
    // sign, "1.234,5" would be ambiguous.
    EXPECT_EQ(readSetting("Offset", "Horizontal", "", path), QStringLiteral("1234,5"));
    EXPECT_EQ(loadOffsets(path), offsets);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    saveOffsets(offsets, path);
    EXPECT_EQ(readSetting("Offset", "Left", "", path), QStringLiteral("-2.25"));
    EXPECT_EQ(loadOffsets(path), offsets);
}

// The table counts from 0 and the keys from 01, so fonts[0] goes to BCFN01 and fonts[9] to BCFN10.
TEST_F(Settings, FontTableKeysHaveTwoDigits) {
    FontTable fonts;
    fonts[0] = QStringLiteral("Arial");
    fonts[9] = QStringLiteral("Courier New");
    saveFontTable(fonts, path);
    EXPECT_EQ(readSetting("FONTS", "BCFN01", "-", path), QStringLiteral("Arial"));
    // An empty slot is stored too: were the key absent, the fallback "-" would come back.
    EXPECT_EQ(readSetting("FONTS", "BCFN05", "-", path), QString());
    EXPECT_EQ(readSetting("FONTS", "BCFN10", "-", path), QStringLiteral("Courier New"));
}

// The import opens at home, then where the last import came from, while that folder exists.
TEST_F(Settings, TheImportFolderIsHomeThenTheLastOneThatStillExists) {
    EXPECT_EQ(importFolder(path), QDir::homePath());
    const QString folder = dir.filePath(QStringLiteral("Esportazioni è"));
    ASSERT_TRUE(QDir().mkpath(folder));
    saveImportFolder(folder, path);
    EXPECT_EQ(importFolder(path), folder);
    // The setting still names this folder; only its absence from the disk sends the import back
    // home.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(importFolder(path), QDir::homePath());
}

// Each label keeps its own printer, by its name, whatever characters the name holds.
TEST_F(Settings, EachLabelRemembersThePrinterItLastPrintedOn) {
    EXPECT_TRUE(labelPrinter(QStringLiteral("Spedizioni"), path).isEmpty());
    saveLabelPrinter(QStringLiteral("Spedizioni"), QStringLiteral("QL570Tape"), path);
    // The equals sign and the brackets are ini syntax, so the name must not break the key it is
    // stored under.
    saveLabelPrinter(QStringLiteral("Resi = 99012 [DYMO]"), QStringLiteral("LabelWriter450"), path);
    EXPECT_EQ(labelPrinter(QStringLiteral("Spedizioni"), path), QStringLiteral("QL570Tape"));
    EXPECT_EQ(labelPrinter(QStringLiteral("Resi = 99012 [DYMO]"), path), QStringLiteral("LabelWriter450"));
    saveLabelPrinter(QStringLiteral("Spedizioni"), QStringLiteral("QL570"), path);
    EXPECT_EQ(labelPrinter(QStringLiteral("Spedizioni"), path), QStringLiteral("QL570"));
}
