/*
 * Feeds language files, as bytes or from a temporary folder, to LanguageTable and checks which
 * text each key gives back. A loaded entry comes before the built-in text, so a missing file or
 * key still gives a usable caption. The character set named in a file picks the code page for its
 * bytes, unless they are UTF-8. The other tests cover the locale that a language code gives for
 * dates and numbers, and the code page and font that go with a character set. The font checks use
 * QFontDatabase, which needs a running QGuiApplication.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include "file_fixture.h"
#include "settings/char_set.h"
#include "settings/language_locale.h"
#include "settings/language_table.h"
#include "settings/messages.h"

using namespace vorendo;

namespace {

LanguageTable tableOf(const QByteArray& bytes) {
    LanguageTable table;
    table.loadFromBytes(bytes);
    return table;
}

}  // namespace

TEST(LanguageTable, FallsBackToTheDefaultCodeThenToBuiltInTexts) {
    QTemporaryDir dir;
    LanguageTable table;
    // load takes the folder, the wanted code and the code to fall back on; false means that
    // neither gave a file.
    EXPECT_FALSE(table.load(dir.path(), QStringLiteral("DE"), QStringLiteral("EN")));
    EXPECT_EQ(table.text(QStringLiteral("frmLingua.cmdConferma"), QStringLiteral("&Conferma")),
              QStringLiteral("&Conferma"));

    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("LNG_EN.Lng")), "frmLingua.cmdConferma=&Confirm\n"));
    ASSERT_TRUE(table.load(dir.path(), QStringLiteral("DE"), QStringLiteral("EN")));
    EXPECT_EQ(table.text(QStringLiteral("frmLingua.cmdConferma"), QStringLiteral("&Conferma")),
              QStringLiteral("&Confirm"));

    // A file name in other letter case, as a Windows user may bring it.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("lng_de.LNG")), "frmLingua.cmdConferma=&Best\xE4tigen\n"));
    // Both files exist now and the wanted code wins. The byte \xE4 is not valid UTF-8 here and no
    // character set is named, so it reads as ä in code page 1252.
    ASSERT_TRUE(table.load(dir.path(), QStringLiteral("DE"), QStringLiteral("EN")));
    EXPECT_EQ(table.text(QStringLiteral("frmLingua.cmdConferma"), QString()), QStringLiteral("&Bestätigen"));

    // Reloading without a file empties the table.
    EXPECT_FALSE(table.load(dir.path(), QStringLiteral("FR"), QStringLiteral("SP")));
    EXPECT_TRUE(table.entries().isEmpty());
}

TEST(LanguageTable, LinesSplitAtTheFirstEqualsSignAndNothingIsTrimmed) {
    // The input mixes CRLF, LF and a lone CR; the CR of a CRLF must not end up in the value of
    // MSG003.
    const LanguageTable table = tableOf(
        "MSG003=Enter a text=now\r\n"
        " frmTesto.cmdAnnulla = &Cancel \n"
        "no equals sign here\r"
        "   =blank key\n"
        "=empty key\n"
        "MSG002=\n"
        "frmTesto.cmdConferma=&OK\n"
        "frmTesto.cmdConferma=&Second\n");
    struct Case {
        const char* key;
        const char* expected;
    };
    // MSG002 is present with nothing after its equals sign, so it gives the empty text and not the
    // built-in one.
    const Case cases[] = {
        {"MSG003", "Enter a text=now"},       {" frmTesto.cmdAnnulla ", " &Cancel "},
        {"frmTesto.cmdAnnulla", "built-in"},  {"MSG002", ""},
        {"frmTesto.cmdConferma", "&OK"},       // the first entry of a key wins
        {"frmtesto.cmdConferma", "built-in"},  // keys are case-sensitive
        {"no equals sign here", "built-in"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.text(QString::fromLatin1(c.key), QStringLiteral("built-in")), QString::fromLatin1(c.expected))
            << c.key;
    }
    EXPECT_EQ(table.entries().size(), 5);
}

TEST(LanguageTable, CodePageFollowsTheCharSetEntry) {
    struct Case {
        QByteArray bytes;
        int charSet;
        QString caption;
    };
    // Without the entry a file counts as character set 0, code page 1252. The byte-order mark must
    // be dropped before keys are read, or Application.CharSet would not be recognised and
    // charSet() would not give 204. The mark stands in a literal of its own because a hex escape
    // runs on through any hex digits after it and would swallow the A.
    const Case cases[] = {
        {"Application.CharSet=204\r\nfrmLingua.cmdConferma=&\xCF\xEE\xE4\xF2\xE2\xE5\xF0\xE4\xE8\xF2\xFC\r\n", 204,
         QStringLiteral("&Подтвердить")},
        {"frmLingua.cmdConferma=&Conferma \xE8 \x80\n", 0, QStringLiteral("&Conferma è €")},
        {"Application.CharSet=161\nfrmLingua.cmdConferma=\xCD\xE1\xE9\n", 161, QStringLiteral("Ναι")},
        {"\xEF\xBB\xBF"
         "Application.CharSet=204\nfrmLingua.cmdConferma=Подтвердить\n",
         204, QStringLiteral("Подтвердить")},
        // UTF-8 without a byte-order mark, whatever character set the file names
        {"Application.CharSet=204\nfrmLingua.cmdConferma=Подтвердить\n", 204, QStringLiteral("Подтвердить")},
        {"frmLingua.cmdConferma=&Conferma \xC3\xA8\n", 0, QStringLiteral("&Conferma è")},
    };
    for (const Case& c : cases) {
        const LanguageTable table = tableOf(c.bytes);
        EXPECT_EQ(table.charSet(), c.charSet);
        EXPECT_EQ(table.text(QStringLiteral("frmLingua.cmdConferma"), QString()), c.caption);
    }
}

TEST(LanguageTable, MessagesFallBackToTheirBuiltInItalianText) {
    // MSG014 is the key behind saveCurrentLabel; the table has no entry for the other message,
    // which therefore keeps its Italian text.
    const LanguageTable table = tableOf("MSG014=Save the label?\n");
    EXPECT_EQ(table.message(msg::saveCurrentLabel), QStringLiteral("Save the label?"));
    EXPECT_EQ(table.message(msg::wrongBookStructure), QStringLiteral("La struttura del database non è corretta"));
    EXPECT_EQ(LanguageTable().message(msg::saveCurrentLabel), QStringLiteral("Vuoi salvare l'etichetta corrente ?"));
    EXPECT_EQ(LanguageTable().message(msg::bookCannotBeOpenedFullStop),
              QStringLiteral("Impossibile connettersi al database."));
}

TEST(LanguageTable, EveryMessageIdentifierHasOneBuiltInText) {
    // Keys are gathered without repeats, so messages that share a key count once. The ranges
    // listed below give 127 + 6 + 2 + 25 + 45 + 20 + 1 + 3 + 10 + 2 + 4 + 13 = 258, less the two
    // left out = 256; a new key changes this sum.
    QStringList keys;
    for (const MessageText& message : allMessages()) {
        const QString key = QString::fromLatin1(message.key);
        EXPECT_TRUE(key.startsWith(QStringLiteral("MSG")) && key.size() == 6) << message.key;
        if (!keys.contains(key)) keys << key;
    }
    // MSG000 to MSG126, MSG130 to MSG135, MSG150 and MSG151, MSG200 to MSG224, MSG230 to MSG274, MSG280 to
    // MSG299, MSG305, MSG310 to MSG312, MSG320 to MSG329, MSG340 and MSG341, MSG350 to MSG353 and MSG370 to
    // MSG382, but MSG015 and MSG029, which neither program uses.
    EXPECT_EQ(keys.size(), 256);
}

// Dates and numbers go with the program's language, whatever the process's
// locale: the shipped codes, an ISO code of one's own, and anything else as English.
TEST(LanguageLocale, FormatsFollowTheLanguageCode) {
    // The day 8 and the month 5 differ, so the date shows their order; English puts the day first.
    // The texts come from Qt's locale data and may change with the Qt version.
    const struct {
        const char* code;
        const char* date;
        const char* number;
    } cases[] = {
        {"IT", "08/05/27", "14,445"},   {"EN", "08/05/2027", "14.445"}, {"SP", "8/5/27", "14,445"},
        {"DE", "08.05.27", "14,445"},   {"FR", "08/05/2027", "14,445"}, {"RU", "08.05.2027", "14,445"},
        {"pt", "08/05/2027", "14,445"}, {"??", "08/05/2027", "14.445"},
    };
    for (const auto& c : cases) {
        const QLocale locale = languageLocale(QString::fromLatin1(c.code));
        EXPECT_EQ(locale.toString(QDate(2027, 5, 8), QLocale::ShortFormat), QString::fromLatin1(c.date)) << c.code;
        EXPECT_EQ(locale.toString(14.445, 'f', 3), QString::fromLatin1(c.number)) << c.code;
    }
}

TEST(CharSet, CodePagesAndFonts) {
    const std::pair<int, int> codePages[] = {{0, 1252},   {204, 1251}, {238, 1250}, {161, 1253}, {162, 1254},
                                             {177, 1255}, {178, 1256}, {186, 1257}, {163, 1258}, {222, 874},
                                             {128, 932},  {129, 949},  {134, 936},  {136, 950},  {2, 1252}};
    for (const auto& [charSet, codePage] : codePages) EXPECT_EQ(codePageOfCharSet(charSet), codePage) << charSet;

    // A face that shows Cyrillic stays, so that the windows keep their look; one that cannot is replaced.
    EXPECT_EQ(fontForCharSet(QFont(QStringLiteral("Liberation Sans")), 204).family(),
              QStringLiteral("Liberation Sans"));
    // Looks for the first Latin family that lacks Cyrillic, tries that one and stops.
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) continue;
        const QFont replaced = fontForCharSet(QFont(family), 204);
        EXPECT_TRUE(QFontDatabase::writingSystems(replaced.family()).contains(QFontDatabase::Cyrillic))
            << family.toStdString() << " became " << replaced.family().toStdString();
        break;
    }
    // QFont::family() repeats the name asked for, so QFontInfo is needed to learn which installed
    // face really stands in for it.
    const QFont resolved = fontForCharSet(QFont(QStringLiteral("NoSuchFace")), 204);
    EXPECT_TRUE(QFontDatabase::writingSystems(QFontInfo(resolved).family()).contains(QFontDatabase::Cyrillic))
        << QFontInfo(resolved).family().toStdString();
    // With character set 2 the font comes back under its own name, although no Cyrillic face would
    // have been kept from replacing it under 204.
    EXPECT_EQ(fontForCharSet(QFont(QStringLiteral("NoSuchFace")), 2).family(), QStringLiteral("NoSuchFace"));
}
