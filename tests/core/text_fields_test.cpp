/*
 * Checks how names written as ${name} in a text become values. mergedText takes the text, a
 * function that looks a name up, the run's moment and a locale; the tests give it the small lookup
 * below, so no book has to be opened. A refused value or format comes back through an optional
 * last argument, not in the returned text. hasTextFields and namesBookColumns are checked on the
 * text alone.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "document/text_fields.h"

using namespace vorendo;

namespace {

// A record of an address block: the captions a book gives, and Campo05 by its name.
std::optional<QString> record(const QString& name) {
    // The keys are in lower case because the lookup lowers the name it is asked for. "presso" is
    // known but holds a null string, which is a different answer from a name that is missing.
    static const QMap<QString, QString> values{{QStringLiteral("ragione sociale"), QStringLiteral("Rossi S.r.l.")},
                                               {QStringLiteral("presso"), QString()},
                                               {QStringLiteral("cap"), QStringLiteral("60027")},
                                               {QStringLiteral("città"), QStringLiteral("Osimo")},
                                               {QStringLiteral("campo05"), QStringLiteral("AN")},
                                               {QStringLiteral("scadenza"), QStringLiteral("31/01/27")},
                                               {QStringLiteral("peso"), QStringLiteral("12,5")},
                                               {QStringLiteral("nota"), QStringLiteral("n/a")},
                                               {QStringLiteral("rif: ordine"), QStringLiteral("77")}};
    const auto found = values.constFind(name.toLower());
    // No value tells mergedText that the name is no column, so ${Nessuno} stays as written; an
    // empty value counts as found and can empty its line.
    return found == values.constEnd() ? std::nullopt : std::optional(*found);
}

}  // namespace

TEST(TextFields, NamesAreReplacedAndEmptyLinesLeftOut) {
    const QDateTime runTime(QDate(2026, 12, 14), QTime(9, 5));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // In the second case "Presso ${Presso}" goes with its fixed word, as its one name is empty. In
    // the third the blank line typed in the text stays, the last line goes, and \n comes out as
    // \r\n. Thirty days after 14/12/26 is 13/01/27.
    const std::pair<const char*, const char*> cases[] = {
        {"${CAP} ${Città} (${Campo05})", "60027 Osimo (AN)"},
        {"${Ragione sociale}\r\nPresso ${Presso}\r\n${CAP} ${città}", "Rossi S.r.l.\r\n60027 Osimo"},
        {"${ Città }\nfisso\n\n${Presso}", "Osimo\r\nfisso\r\n"},
        {"Spett.le", "Spett.le"},
        {"${Nessuno} ${Città}", "${Nessuno} Osimo"},
        {"${Città", "${Città"},
        {"Scade il ${date+30}, stampato alle ${time} del ${DATE}",
         "Scade il 13/01/27, stampato alle 09:05 del 14/12/26"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(mergedText(QString::fromUtf8(text), record, runTime, italian), QString::fromUtf8(expected)) << text;
    }
}

TEST(TextFields, WhatATextNames) {
    // A text that names a column has fields too, but the run's date and time are fields that need
    // no book. An unclosed brace or a lone $ names nothing.
    const struct {
        const char* text;
        bool fields;
        bool columns;
    } cases[] = {
        {"Spett.le", false, false},
        {"${date} ${time}", true, false},
        {"${date+3}", true, false},
        {"${date+30:yyMMdd} ${time:HH:mm}", true, false},
        {"${Peso:0.00}", true, true},
        {"${Città}", true, true},
        {"${date}\r\n${Campo01}", true, true},
        {"${Città", false, false},
        {"costa $5 {netto}", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasTextFields(QString::fromUtf8(c.text)), c.fields) << c.text;
        EXPECT_EQ(namesBookColumns(QString::fromUtf8(c.text)), c.columns) << c.text;
    }
}

// A name followed by a format writes its value so, the run's date and time
// too; a name that is no column's prints as written, as before formats.
TEST(TextFields, FormattedNamesWriteTheirValues) {
    const QDateTime runTime(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // Peso 12,5 times 1000 is 12500, filled to six digits as 012500. "Rif: ordine" has a colon of
    // its own, so its name cannot end at the first one. An empty value stays empty under a
    // padding, so the Presso line is left out.
    const std::pair<const char*, const char*> cases[] = {
        {"(17)${Scadenza:yyMMdd}(3103)${Peso:000000/1000}", "(17)270131(3103)012500"},
        {"${ Scadenza :dd.MM.yyyy} ${Peso:0,00} kg", "31.01.2027 12,50 kg"},
        {"${CAP:0>8}", "00060027"},
        {"${Rif: ordine:0>4}", "0077"},
        {"(15)${date+30:yyMMdd} ${time:HH:mm:ss}", "(15)270113 09:05:07"},
        {"${Nessuno:yyMMdd}", "${Nessuno:yyMMdd}"},
        {"${Presso:0>8}\r\n${Città}", "Osimo"},
    };
    for (const auto& [text, expected] : cases) {
        std::optional<FieldRefusal> refused;
        EXPECT_EQ(mergedText(QString::fromUtf8(text), record, runTime, italian, &refused), QString::fromUtf8(expected))
            << text;
        EXPECT_FALSE(refused) << text;
    }
}

// A value its format cannot take, and a format that is none, are refused: the first one is named.
TEST(TextFields, AValueItsFormatCannotTakeIsRefused) {
    const QDateTime runTime(QDate(2026, 12, 14), QTime(9, 5));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    using Reason = FieldRefusal::Reason;
    // The second text has two values that fail, and the refusal must name Città, the first. For
    // the run's date the refused value is its short form, 14/12/26.
    const struct {
        const char* text;
        Reason reason;
        const char* name;
        const char* value;
        const char* format;
    } cases[] = {
        {"(17)${Nota:yyMMdd}", Reason::NotADate, "Nota", "n/a", "yyMMdd"},
        {"${Città:0.00} ${Nota:yyMMdd}", Reason::NotANumber, "Città", "Osimo", "0.00"},
        {"${Scadenza:yyMMd}", Reason::NoSuchFormat, "Scadenza", "31/01/27", "yyMMd"},
        {"${date:0.00}", Reason::NotANumber, "date", "14/12/26", "0.00"},
    };
    for (const auto& c : cases) {
        std::optional<FieldRefusal> refused;
        mergedText(QString::fromUtf8(c.text), record, runTime, italian, &refused);
        // Ends the test when nothing was refused, since the lines below read through the optional.
        ASSERT_TRUE(refused) << c.text;
        EXPECT_EQ(refused->reason, c.reason) << c.text;
        EXPECT_EQ(refused->name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(refused->value, QString::fromUtf8(c.value)) << c.text;
        EXPECT_EQ(refused->format, QString::fromUtf8(c.format)) << c.text;
    }
}
