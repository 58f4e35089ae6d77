/*
 * Checks how ${...} names in a text are replaced from a record and the time of the run, and how a
 * text is asked whether it holds such fields and whether they name columns of a book. The merge is
 * handed a lookup function, which must tell an unknown name, answered with no value, from a known
 * one whose value is empty.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "document/text_fields.h"

using namespace vorendo;

namespace {

// A record of an address block: the captions a book gives, and Campo05 by its name.
std::optional<QString> record(const QString& name) {
    static const QMap<QString, QString> values{{QStringLiteral("ragione sociale"), QStringLiteral("Rossi S.r.l.")},
                                               {QStringLiteral("presso"), QString()},
                                               {QStringLiteral("cap"), QStringLiteral("60027")},
                                               {QStringLiteral("città"), QStringLiteral("Osimo")},
                                               {QStringLiteral("campo05"), QStringLiteral("AN")}};
    // The keys are held in small letters, so the name is lowered first, and ${Città} and ${città}
    // find the same value.
    const auto found = values.constFind(name.toLower());
    return found == values.constEnd() ? std::nullopt : std::optional(*found);
}

}  // namespace

TEST(TextFields, NamesAreReplacedAndEmptyLinesLeftOut) {
    const QDateTime runTime(QDate(2026, 12, 14), QTime(9, 5));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // A line whose only field is empty goes altogether, even with fixed text such as Presso in it,
    // while a line that was blank from the start stays. In texts with fields, line breaks come out
    // as CR LF. Unknown or unclosed names stay as written. 14 December 2026 plus 30 days is 13
    // January 2027.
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
    // Dates and times are fields but need no book. A name without its closing brace, or a dollar
    // sign apart from the braces, is no field.
    const struct {
        const char* text;
        bool fields;
        bool columns;
    } cases[] = {
        {"Spett.le", false, false},         {"${date} ${time}", true, false},      {"${date+3}", true, false},
        {"${Città}", true, true},           {"${date}\r\n${Campo01}", true, true}, {"${Città", false, false},
        {"costa $5 {netto}", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasTextFields(QString::fromUtf8(c.text)), c.fields) << c.text;
        EXPECT_EQ(namesBookColumns(QString::fromUtf8(c.text)), c.columns) << c.text;
    }
}
