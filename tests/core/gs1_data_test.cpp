/*
 * Checks the rules for GS1 data at the level of its text. gs1Problem takes a value apart at its
 * bracketed identifiers and reports a problem as one sentence, or nothing; gs1LibraryReason
 * rewords a message from the barcode library; gs1Sample fills the columns named in the data with
 * example values, which have to pass gs1Problem in their turn.
 */
#include <gtest/gtest.h>

#include "rendering/gs1_data.h"

using namespace vorendo;

TEST(Gs1Data, RulesOfTheIdentifiersSaidWithTheValue) {
    struct Case {
        const char* data;
        const char* problem;  // nullptr: the data keeps the rules
    };
    // The check digit weighs the digits 3, 1, 3, 1 from the left: for 0950110153000 the sum is 47,
    // and 3 more make 50, hence 'expected 3'. A value runs up to the next opening bracket, so a
    // stray closing one counts as part of it.
    const Case cases[] = {
        {"(01)09501101530003(17)270131(10)ABC123", nullptr},
        {"(01)09501101530003(10)abc-12/x(21)A1", nullptr},
        {"(17)280229", nullptr},  // a leap year
        {"(17)270100", nullptr},  // day 00: the month's end
        {"(3103)000123", nullptr},
        {"(00)106141411234567897", nullptr},
        {"(999)12", nullptr},  // not ours to judge: the barcode library knows every identifier
        {"(17)270231", "(17) 270231: there is no 31 February"},
        {"(17)270229", "(17) 270229: there is no 29 February"},
        {"(15)271331", "(15) 271331: there is no month 13"},
        {"(01)09501101530004", "(01) 09501101530004: check digit 4, expected 3"},
        {"(00)106141411234567890", "(00) 106141411234567890: check digit 0, expected 7"},
        {"(01)0950110153000", "(01) 0950110153000: 14 digits expected"},
        {"(01)0950110153000A", "(01) 0950110153000A: only digits belong here"},
        {"(3103)12", "(3103) 12: 6 digits expected"},
        {"(10)ABC DEF", "(10) ABC DEF: ' ' cannot be encoded"},
        {"(10)123456789012345678901", "(10) 123456789012345678901: at most 20 characters"},
        {"(01)09501101530003(10)", "(10): the value is missing"},
        {"01)09501101530003", "GS1 data begins with an application identifier in brackets, as (01)"},
        {"(1)23", "GS1 data begins with an application identifier in brackets, as (01)"},
        {"(01)09501101530003)(10)A", "(01) 09501101530003): only digits belong here"},
        {"(10)A(1X)B", "'(1X)B' is no application identifier in brackets"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> problem = gs1Problem(QString::fromUtf8(c.data));
        if (!c.problem) {
            EXPECT_FALSE(problem.has_value()) << c.data << ": " << problem->toStdString();
        } else {
            // value_or turns a missing problem into an empty text, so the comparison fails instead
            // of reading an empty optional.
            EXPECT_EQ(problem.value_or(QString()), QString::fromUtf8(c.problem)) << c.data;
        }
    }
    EXPECT_EQ(gs1LibraryReason(QStringLiteral("Error 260: Invalid AI (999)")),
              QStringLiteral("(999): no such application identifier"));
}

// Until records are shown, each column stands as a value its identifier takes, so that the canvas draws a symbol.
TEST(Gs1Data, SamplesOfDataNamingColumns) {
    // Zeros fill the fixed lengths, and pass as check digits too, since a sum of 0 needs 0; a date
    // gets 250101 because 000000 names no month.
    EXPECT_EQ(gs1Sample(QStringLiteral("(01)${GTIN}(17)${Scadenza}(10)${Lotto}(3103)${Peso}")),
              QStringLiteral("(01)00000000000000(17)250101(10)A(3103)000000"));
    EXPECT_EQ(gs1Sample(QStringLiteral("(999)${X}")), QStringLiteral("(999)0"));
    EXPECT_FALSE(gs1Problem(gs1Sample(QStringLiteral("(00)${SSCC}(02)${Contenuto}(37)${Quantità}"))));
}
