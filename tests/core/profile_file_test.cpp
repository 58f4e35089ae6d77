/*
 * Reads and writes single settings in an INI file and compares the whole file afterwards, since a
 * write has to leave everything else in it alone. Each test gets an empty temporary folder, so the
 * file is missing until the test or writeSetting creates it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/profile_file.h"

using namespace vorendo;

namespace {

QString contentOf(const QString& path) {
    QFile file(path);
    // Opened without QIODevice::Text, so line ends come back as they are stored and \r\n can be
    // told from \n.
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// path is built from dir, and members are initialized in the order they are declared, so dir has
// to stay first.
class ProfileFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vorendo.ini"));
};

}  // namespace

TEST_F(ProfileFile, MissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(readSetting("Language", "Default", "EN", path), QStringLiteral("EN"));
    writeText(path, "[Language]\nCurrent=IT\n");
    EXPECT_EQ(readSetting("Language", "Default", "EN", path), QStringLiteral("EN"));
    EXPECT_EQ(readSetting("Offset", "Current", "x", path), QStringLiteral("x"));
}

TEST_F(ProfileFile, NamesAreComparedWithoutRegardToCase) {
    writeText(path, "[language]\n  CURRENT =  IT  \n[Other]\nCurrent=DE\n");
    EXPECT_EQ(readSetting("LANGUAGE", "current", "EN", path), QStringLiteral("IT"));
    writeSetting("Language", "Current", "FR", path);
    // The section's line keeps its spelling, while the key's line is written anew with the
    // caller's name and no spaces. Current under [Other] is not touched.
    EXPECT_EQ(contentOf(path), QStringLiteral("[language]\nCurrent=FR\n[Other]\nCurrent=DE\n"));
}

TEST_F(ProfileFile, FirstWriteCreatesTheFile) {
    ASSERT_FALSE(QFile::exists(path));
    EXPECT_FALSE(writeSetting("Language", "Default", "EN", path).has_value());
    writeSetting("Language", "Current", "EN", path);
    EXPECT_EQ(contentOf(path), QStringLiteral("[Language]\nDefault=EN\nCurrent=EN\n"));
}

TEST_F(ProfileFile, WritingKeepsOtherSectionsKeysAndComments) {
    writeText(path, "; settings\r\n[Offset]\r\nTop=1\r\n\r\n[FONTS]\r\nBCFN01=\r\n");
    writeSetting("Offset", "Left", "2,5", path);
    writeSetting("Language", "Current", "IT", path);
    // The new key goes after the last one of its section, before the blank line; a new section
    // goes at the end. Both take over the file's \r\n.
    EXPECT_EQ(contentOf(path), QStringLiteral("; settings\r\n[Offset]\r\nTop=1\r\nLeft=2,5\r\n\r\n[FONTS]\r\n"
                                              "BCFN01=\r\n[Language]\r\nCurrent=IT\r\n"));
}

TEST_F(ProfileFile, ValuesReadBackCutTo254Characters) {
    const QString longValue(300, u'x');
    writeSetting("FONTS", "BCFN01", longValue, path);
    EXPECT_EQ(readSetting("FONTS", "BCFN01", "", path), longValue.left(254));
    // The limit holds for a default as well, though it was never in the file.
    EXPECT_EQ(readSetting("FONTS", "BCFN02", longValue, path), longValue.left(254));
}

TEST_F(ProfileFile, SurroundingQuotesAreRemoved) {
    writeText(path, "[FONTS]\nBCFN01=\"Times New Roman\"\nBCFN02='Arial'\nBCFN03=\"x\n");
    EXPECT_EQ(readSetting("FONTS", "BCFN01", "", path), QStringLiteral("Times New Roman"));
    EXPECT_EQ(readSetting("FONTS", "BCFN02", "", path), QStringLiteral("Arial"));
    // A quote without its partner is part of the value.
    EXPECT_EQ(readSetting("FONTS", "BCFN03", "", path), QStringLiteral("\"x"));
}
