/*
 * Checks codepage::encode and decode against each other and against bytes written out by hand,
 * using Windows-1252 where no page number is passed and 1251 where it is.
 */
#include <gtest/gtest.h>

#include "document/code_page.h"

using namespace vorendo;

TEST(CodePage, EveryWindows1252ByteSurvivesADecodeAndEncode) {
    QByteArray all;
    // Windows-1252 leaves a few bytes such as 0x81 undefined; they are in here too, so decode must
    // give each a character that encode can turn back.
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(codepage::encode(codepage::decode(all)), all);
}

TEST(CodePage, Windows1252Characters) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // The literal after \xA7 is split because a hex escape swallows every hex digit behind it, and
    // the "a" of "albero" is one.
    const Case cases[] = {
        {QStringLiteral("Società"), QByteArray("Societ\xE0")},
        {QStringLiteral("€ 5"), QByteArray("\x80 5")},
        {QStringLiteral("l§albero"), QByteArray("l\xA7"
                                                "albero")},
        {QStringLiteral("“quoted”"), QByteArray("\x93quoted\x94")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codepage::encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(codepage::decode(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(CodePage, CharacterWithoutAByteIsWrittenAsQuestionMark) {
    EXPECT_EQ(codepage::encode(QStringLiteral("aЖb")), QByteArray("a?b"));
    // A character outside the basic plane is one character, so one "?".
    EXPECT_EQ(codepage::encode(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
}

TEST(CodePage, OtherCodePagesDecodeTheirOwnScript) {
    EXPECT_EQ(codepage::decode(QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"), 1251), QStringLiteral("Привет"));
    EXPECT_EQ(codepage::encode(QStringLiteral("Привет"), 1251), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
}
