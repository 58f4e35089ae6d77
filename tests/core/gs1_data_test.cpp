/*
 * Checks the GS1 rules by running gs1Problem over element strings and comparing the sentence
 * barcodeProblemText makes of each result with the expected Italian text. Data that keeps the
 * rules yields no problem at all. Reasons given by the barcode library go through gs1LibraryReason
 * instead and are worded the same way. The last test also feeds an output of gs1Sample back into
 * gs1Problem, so sample values must obey the same rules as real data.
 */
#include <gtest/gtest.h>

#include "printing/drawing_reasons.h"
#include "rendering/gs1_data.h"

using namespace vorendo;

namespace {

// The reason in the built-in words.
QString worded(const Gs1Problem& problem) {
    // An empty table holds no translations, so the sentences come out in Italian whatever language
    // files are installed.
    return barcodeProblemText(LanguageTable(), BarcodeProblem{BarcodeProblem::Kind::Gs1Data, {}, problem});
}

}  // namespace

TEST(Gs1Data, RulesOfTheIdentifiersSaidWithTheValue) {
    struct Case {
        const char* data;
        const char* problem;  // nullptr: the data keeps the rules
    };
    // The check digit weighs the digits before it 3, 1, 3 and so on from the right: 0950110153000
    // sums to 47 and needs 3 more to reach 50, so a final 4 is refused.
    const Case cases[] = {
        {"(01)09501101530003(17)270131(10)ABC123", nullptr},
        {"(01)09501101530003(10)abc-12/x(21)A1", nullptr},
        {"(17)280229", nullptr},  // a leap year
        {"(17)270100", nullptr},  // day 00: the month's end
        {"(3103)000123", nullptr},
        {"(00)106141411234567897", nullptr},
        {"(999)12", nullptr},  // not ours to judge: the barcode library knows every identifier
        {"(17)270231", "(17) 270231: non esiste il 31 febbraio"},
        {"(17)270229", "(17) 270229: non esiste il 29 febbraio"},
        {"(15)271331", "(15) 271331: non esiste il mese 13"},
        {"(01)09501101530004", "(01) 09501101530004: la cifra di controllo è 4, dovrebbe essere 3"},
        {"(00)106141411234567890", "(00) 106141411234567890: la cifra di controllo è 0, dovrebbe essere 7"},
        {"(01)0950110153000", "(01) 0950110153000: servono 14 cifre"},
        {"(01)0950110153000A", "(01) 0950110153000A: qui vanno solo cifre"},
        {"(3103)12", "(3103) 12: servono 6 cifre"},
        {"(10)ABC DEF", "(10) ABC DEF: ' ' non si può codificare"},
        {"(10)123456789012345678901", "(10) 123456789012345678901: al massimo 20 caratteri"},
        {"(01)09501101530003(10)", "(10): manca il valore"},
        {"01)09501101530003", "I dati GS1 iniziano con un identificatore di applicazione tra parentesi, come (01)"},
        {"(1)23", "I dati GS1 iniziano con un identificatore di applicazione tra parentesi, come (01)"},
        {"(01)09501101530003)(10)A", "(01) 09501101530003): qui vanno solo cifre"},
        {"(10)A(1X)B", "'(1X)B' non è un identificatore di applicazione tra parentesi"},
        // A value's own placeholders stay as written.
        {"(10)%2(1X)", "'(1X)' non è un identificatore di applicazione tra parentesi"},
        {"(01)%1", "(01) %1: qui vanno solo cifre"},
    };
    for (const Case& c : cases) {
        const std::optional<Gs1Problem> problem = gs1Problem(QString::fromUtf8(c.data));
        if (!c.problem) {
            // The text after << is evaluated only when the check fails, so an empty optional is
            // not dereferenced here.
            EXPECT_FALSE(problem.has_value()) << c.data << ": " << worded(*problem).toStdString();
        } else {
            EXPECT_EQ(problem ? worded(*problem) : QString(), QString::fromUtf8(c.problem)) << c.data;
        }
    }
    // gs1Problem lets (999) through, so the library's refusal of it gets a sentence of its own;
    // other library texts are passed on word for word.
    EXPECT_EQ(worded(gs1LibraryReason(QStringLiteral("Error 260: Invalid AI (999)"))),
              QStringLiteral("(999): identificatore di applicazione sconosciuto"));
    EXPECT_EQ(worded(gs1LibraryReason(QStringLiteral("Error 252: Data too long"))),
              QStringLiteral("la libreria dei codici a barre rifiuta il codice: Error 252: Data too long"));
}

// Until records are shown, each column stands as a value its identifier takes, so that the canvas draws a symbol.
TEST(Gs1Data, SamplesOfDataNamingColumns) {
    // Fourteen zeros satisfy the check digit of (01), because a weighted sum of 0 calls for a 0.
    EXPECT_EQ(gs1Sample(QStringLiteral("(01)${GTIN}(17)${Scadenza}(10)${Lotto}(3103)${Peso}")),
              QStringLiteral("(01)00000000000000(17)250101(10)A(3103)000000"));
    EXPECT_EQ(gs1Sample(QStringLiteral("(999)${X}")), QStringLiteral("(999)0"));
    EXPECT_FALSE(gs1Problem(gs1Sample(QStringLiteral("(00)${SSCC}(02)${Contenuto}(37)${Quantità}"))));
}
