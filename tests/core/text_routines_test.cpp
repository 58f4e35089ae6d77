/*
 * Checks small helpers for numbers and texts: reading a number from a text, rounding, taking paths
 * apart, exchanging characters for the store and writing colours as digits. They are called on
 * their own, without shared state, mostly over tables of input and expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/text_routines.h"

using namespace vorendo;

TEST(TextRoutines, LeadingDecimalNumber) {
    // Reading stops at the first character that cannot go on with the number, and what came before
    // counts: 1e lacks the digits of its exponent and gives 1, and 1,5 ends at the comma. A text
    // that begins with no number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"-", 0},
        {"abc", 0},     {"12", 12},
        {"12abc", 12},  {"-3.25mm", -3.25},
        {".5", 0.5},    {"5.", 5},
        {"1e3", 1000},  {"1e", 1},
        {"2E-1x", 0.2}, {"1,5", 1},
        {"+7", 7},      {"0016777215", 16777215},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_DOUBLE_EQ(leadingDecimalNumber(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(TextRoutines, ParseDecimalTakesTheFirstCommaAsPoint) {
    // Only the first comma is exchanged: 1,5,3 is read as 1.5,3 and ends at the second comma with
    // 1.5.
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"1,5,3", 1.5}, {"abc", 0}, {"-0,25", -0.25}, {"12", 12},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_DOUBLE_EQ(parseDecimal(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(TextRoutines, RoundingHalvesGoToTheEvenNeighbour) {
    // 0.25, 0.75 and 2.25 are exact in binary and therefore true halves: 0.25 lies between 0.2 and
    // 0.3 and goes to the even 0.2, while 0.75 goes to 0.8.
    const std::pair<float, float> oneDecimal[] = {
        {0.25f, 0.2f}, {0.75f, 0.8f}, {2.25f, 2.2f}, {1.04f, 1.0f}, {-0.25f, -0.2f}, {3.0f, 3.0f},
    };
    for (const auto& [value, expected] : oneDecimal) EXPECT_FLOAT_EQ(roundToOneDecimal(value), expected) << value;

    // NaN gives 0, and values too large for 32 bits stop at the nearer limit; a plain cast of them
    // would be undefined.
    const std::pair<double, qint32> whole[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.4999, 2},
        {std::nan(""), 0},
        {1e20, std::numeric_limits<qint32>::max()},
        {-1e20, std::numeric_limits<qint32>::min()},
    };
    for (const auto& [value, expected] : whole) EXPECT_EQ(roundToInt32(value), expected) << value;
}

TEST(TextRoutines, FileNameAndDirectoryOfAPath) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* directory;
    };
    // A path without an ending gives no file name, though its directory is still found. The
    // directory comes without its last slash, so a file in the root gives an empty text.
    const Case cases[] = {
        {"/home/anna/Etichette/Prova.lbl", "Prova", "/home/anna/Etichette"},
        {"/Prova.lbl", "Prova", ""},
        {"Prova.lbl", "Prova", ""},
        {"/a/b/x", "", "/a/b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNameOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.fileName)) << c.path;
        EXPECT_EQ(directoryOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.directory)) << c.path;
    }
}

TEST(TextRoutines, StoreTransforms) {
    EXPECT_EQ(encodeForStore(QStringLiteral("l'albero")), QStringLiteral("l§albero"));
    EXPECT_EQ(decodeFromStore(QStringLiteral("l§albero")), QStringLiteral("l'albero"));
    // A double quote becomes a blank and is not restored.
    EXPECT_EQ(encodeForStore(QStringLiteral("say \"hi\"")), QStringLiteral("say  hi "));
    EXPECT_EQ(decodeFromStore(QStringLiteral("say  hi ")), QStringLiteral("say  hi "));
}

TEST(TextRoutines, ColorTextHasTenDigits) {
    // 16777215 has eight digits and is filled with zeros to ten; leadingDecimalNumber reads the
    // same text back as that number.
    EXPECT_EQ(colorText(0xFFFFFF), QStringLiteral("0016777215"));
    EXPECT_EQ(colorText(0), QStringLiteral("0000000000"));
    EXPECT_EQ(colorText(255), QStringLiteral("0000000255"));
}
