/*
 * Tests how spreadsheet cells become the text a user sees, and how workbooks are opened. The first
 * test feeds numbers, dates and text straight to the formatting functions; the others open fixture
 * workbooks through SpreadsheetSource and compare sheets, rows and cells that hold formulas
 * without results. The last one opens damaged, oversized and foreign input, where an error must
 * come back and no sheets may remain. Expected texts are mostly Italian, so decimal commas and
 * day-first dates are intended.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include "books/spreadsheet_number.h"
#include "books/spreadsheet_source.h"
#include "file_fixture.h"

using namespace vorendo;

namespace {

// VORENDO_FIXTURES has to be a string literal, as it is joined to the next one at compile time.
QString spreadsheetFixture(const char* name) {
    return QStringLiteral(VORENDO_FIXTURES "/spreadsheets/") + QString::fromLatin1(name);
}

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

}  // namespace

TEST(SpreadsheetNumber, ShownAsItsFormatShowsIt) {
    // Day 0 of the date serials: 43531 days later is 7 March 2019, and a fraction is the time of
    // day, so .75 is 18:00.
    const QDate origin(1899, 12, 30);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double value;
        // Either a built-in format number or a format code: {2, {}} is number 2, {std::nullopt,
        // "0.00"} a code, and {} neither.
        NumberFormat format;
        // A reference, so each locale has to be declared before the table and outlive it.
        const QLocale& locale;
        const char* shown;
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    // Some results need working out. In "#,##0," the last comma divides by a thousand: 1234567
    // becomes 1234.567, shown as 1,235. Built-in 1 has no decimals and rounds the half up, 12.5 to
    // 13. Format 46 counts elapsed hours, so 1.5 days are 36:00:00, while 0.000011574 of a day is
    // about one second. A negative number gets a minus sign where the code has one section, but
    // with a negative section it is written as that section says: format 39 gives (7.00).
    const Case cases[] = {
        {12.5, {}, kItalian, "12,5"},
        {40126, {}, kItalian, "40126"},  // a postcode typed as a number: no thousands separator
        {1234567.125, {}, english, "1234567.125"},
        {0.1 + 0.2, {}, english, "0.30000000000000004"},
        {1e20, {}, english, "100000000000000000000"},
        {-3.5, {std::nullopt, "General"}, english, "-3.5"},
        // Digits: leading zeros, fixed and optional decimals, rounding, grouping as the code asks.
        {1067, {std::nullopt, "00000"}, kItalian, "01067"},
        {90210, {std::nullopt, "00000"}, kItalian, "90210"},
        {123456, {std::nullopt, "00000"}, kItalian, "123456"},
        {12.5, {std::nullopt, "0.00"}, kItalian, "12,50"},
        {12.5, {2, {}}, english, "12.50"},
        {12.5, {1, {}}, english, "13"},
        {2.5, {std::nullopt, "0.##"}, english, "2.5"},
        {0.5, {std::nullopt, "#.00"}, english, ".50"},
        {1234567.891, {3, {}}, german, "1.234.568"},
        {1234567.891, {4, {}}, kItalian, "1.234.567,89"},
        {1234567.891, {4, {}}, english, "1,234,567.89"},
        {999, {std::nullopt, "#,##0"}, english, "999"},
        {1234567, {std::nullopt, "#,##0,"}, english, "1,235"},
        {3471234, {std::nullopt, "000-0000"}, english, "347-1234"},
        {7, {std::nullopt, "#,##0.00;[Red]-#,##0.00"}, english, "7.00"},
        {-7, {std::nullopt, "#,##0.00;[Red]-#,##0.00"}, english, "-7.00"},
        {-7, {39, {}}, english, "(7.00)"},
        {-7, {std::nullopt, "0.00"}, kItalian, "-7,00"},
        {0, {std::nullopt, "0.00;-0.00;\\-"}, english, "-"},
        {1234.5, {std::nullopt, "#,##0.00\\ \\€;\\-#,##0.00\\ \\€"}, german, "1.234,50 €"},
        {1234.5, {std::nullopt, "[$€-407] #,##0.00"}, german, "€ 1.234,50"},
        {1234.5, {std::nullopt, "[$-407]#,##0.00"}, german, "1.234,50"},
        {12345.678, {11, {}}, english, "1.23E+04"},
        // Percentages.
        {0.25, {9, {}}, english, "25%"},
        {0.125, {std::nullopt, "0.0%"}, kItalian, "12,5%"},
        // Text: quoted, escaped, and "@" or "General" standing for the number.
        {3, {std::nullopt, "0\\ \"days\""}, english, "3 days"},
        {3, {std::nullopt, "[Red]0"}, english, "3"},
        {42, {49, {}}, kItalian, "42"},
        {42, {std::nullopt, "\"N. \"@"}, kItalian, "N. 42"},
        {2.5, {std::nullopt, "General\\ \"kg, net\""}, kItalian, "2,5 kg, net"},
        // Dates and times as their letters write them, names in the locale's words.
        {43531, {14, {}}, kItalian, "07/03/2019"},
        {43531, {14, {}}, english, "3/7/2019"},
        {43531, {std::nullopt, "dd\\.mm\\.yyyy"}, english, "07.03.2019"},
        {43531, {std::nullopt, "d.m.yyyy"}, german, "7.3.2019"},
        {43531, {std::nullopt, "dd/mm/yy"}, kItalian, "07/03/19"},
        {43531, {std::nullopt, "[$-407]dddd, d. mmmm yyyy"}, german, "Donnerstag, 7. März 2019"},
        {43531, {std::nullopt, "mmm yyyy"}, english, "Mar 2019"},
        {43531.75, {22, {}}, kItalian, "07/03/2019 18:00"},
        {43531.75, {std::nullopt, "yyyy-mm-dd hh:mm:ss"}, english, "2019-03-07 18:00:00"},
        {0.5, {std::nullopt, "hh:mm"}, kItalian, "12:00"},
        {0.75, {18, {}}, english, "6:00 PM"},
        {1.5, {46, {}}, english, "36:00:00"},
        {0.000011574, {std::nullopt, "mm:ss.0"}, english, "00:01.0"},
    };
    // Compared as std::string, so that a failure prints readable text. A 0 at the end of the
    // message means that the case has no built-in number.
    for (const Case& c : cases) {
        EXPECT_EQ(shownNumber(c.value, c.format, origin, c.locale).toStdString(), c.shown)
            << c.value << " " << c.format.code.toStdString() << " " << c.format.builtin.value_or(0);
    }
    // Text goes through a code's text section, or its only one where that has an "@".
    const struct {
        // With four sections the last one is for text, which gives "Cliente Rossi". Codes with
        // number sections alone leave the text as it is.
        const char* code;
        const char* shown;
    } texts[] = {
        {"", "Rossi"},
        {"@", "Rossi"},
        {"\"Sig. \"@", "Sig. Rossi"},
        {"0.00;-0.00;0;\"Cliente \"@", "Cliente Rossi"},
        {"0.00", "Rossi"},
        {"0.00;-0.00", "Rossi"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(shownText(QStringLiteral("Rossi"), {std::nullopt, QString::fromUtf8(t.code)}).toStdString(), t.shown)
            << t.code;
    }
    // The 1904 date system counts from its own origin.
    EXPECT_EQ(shownNumber(0, {14, {}}, QDate(1904, 1, 1), kItalian), QStringLiteral("01/01/1904"));
}

// The same client list from LibreOffice and from Excel reads alike, as the spreadsheet shows it.
TEST(SpreadsheetSource, WorkbooksReadAsTheSpreadsheetShowsThem) {
    struct Case {
        const char* file;
        QList<QStringList> clients;
        const char* quantity;  // on the second sheet
    };
    const QStringList heading = {"Ragione sociale", "Indirizzo", "CAP", "Città", "Cliente dal", "Sconto", "Totale"};
    // Blank cells inside a row are expected as empty strings, so that the later cells keep their
    // columns.
    const QList<QStringList> clients = {
        heading,
        {"Caffè Né Più Né Meno", "Via Università 3", "40126", "Bologna", "07/03/2019", "12,50", "25,00"},
        {"Rossi, Bianchi & C.", "Piazza Garibaldi 1", "20121", "Milano", "30/11/2021", "7,00", "14,00"},
        {"Emporio \"Il Faro\"", "", "", "Genova", "", "0,25", "0,50"}};
    const Case cases[] = {{"clienti.xlsx", clients, "12,00"}, {"clienti.ods", clients, "12,00"}};
    for (const Case& c : cases) {
        SpreadsheetSource source;
        // open returns the error, if there is one: an empty optional means that the workbook was
        // read.
        ASSERT_FALSE(source.open(spreadsheetFixture(c.file), kItalian)) << c.file;
        EXPECT_EQ(source.sheets(), (QStringList{"Clienti", "Magazzino", "Listino"})) << c.file;
        // The heading counts as a row: one heading and three clients.
        EXPECT_EQ(source.rowCount(0), 4) << c.file;
        EXPECT_EQ(source.columnCount(0), 7) << c.file;
        for (int r = 0; r < c.clients.size(); ++r) {
            // Joined with a bar, a missing or extra cell shows up too: the last client reads
            // Emporio "Il Faro"|||Genova||0,25|0,50.
            EXPECT_EQ(source.row(0, r).join(u'|').toStdString(), c.clients[r].join(u'|').toStdString()) << c.file;
        }
        const std::optional<int> second = source.sheetNamed(QStringLiteral("Magazzino"));
        // Has to be an ASSERT: the optional is dereferenced below, and an empty one must end the
        // test first.
        ASSERT_EQ(second, 1) << c.file;
        // No sheet is called "2", so it is taken as a position counted from 1 and gives index 1.
        // "4" is past the third sheet, and a name with a trailing space is not trimmed to match.
        EXPECT_EQ(source.sheetNamed(QStringLiteral("2")), 1);
        EXPECT_EQ(source.sheetNamed(QStringLiteral("4")), std::nullopt);
        EXPECT_EQ(source.sheetNamed(QStringLiteral("Clienti ")), std::nullopt);
        EXPECT_EQ(source.row(*second, 2).join(u'|').toStdString(),
                  (QStringList{"B-2", c.quantity}).join(u'|').toStdString())
            << c.file;
    }
}

// Cells as Excel, a streaming writer (inline strings) and LibreOffice (number
// styles, repeated rows, string formulas) save them: each as the spreadsheet
// shows it, a formula saved without its result named and left empty.
TEST(SpreadsheetSource, CellsReadAsTheirFormatsShowThem) {
    const QString heading = "Cliente|CAP|Data|Importo|Fatturato|Sconto|Codice|Etichetta|Conto";
    // Eight cells under nine headings: the formula under "Conto" has no saved result, and the row
    // ends before it instead of being padded to the column count.
    const QString rossi = "Rossi|01067|7.3.2019|12,50|1.234.567,89 €|12,5%|42|Rossi 01067";
    struct Case {
        const char* file;
        QStringList rows;
        QStringList uncalculated;
    };
    // The .ods file has the Rossi row twice, to cover repeated rows, which is why its list goes on
    // to I4. The two clients' dates are formatted differently on purpose: the format belongs to
    // the cell, not to the column.
    const Case cases[] = {
        {"formati.xlsx", {heading, rossi, "Bianchi|90210|30/11/2021|7,00|950,00 €|5,0%|7|Bianchi 90210"}, {"I2", "I3"}},
        {"formati-streaming.xlsx",
         {heading, rossi, "Bianchi|90210|30/11/2021|7,00|950,00 €|5,0%|7|Bianchi 90210"},
         {"I2", "I3"}},
        {"formati.ods",
         {heading, rossi, rossi, "Bianchi|90210|30.11.2021|7,00|950,00 €|5,0%|7|Bianchi 90210"},
         {"I2", "I3", "I4"}},
    };
    for (const Case& c : cases) {
        SpreadsheetSource source;
        ASSERT_FALSE(source.open(spreadsheetFixture(c.file), kItalian)) << c.file;
        EXPECT_EQ(source.sheets().value(0), QStringLiteral("Clienti")) << c.file;
        QStringList rows;
        for (qint64 r = 0; r < source.rowCount(0); ++r) rows << source.row(0, r).join(u'|');
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString()) << c.file;
        // The width comes from the widest row, here the heading, though the client rows hold only
        // eight cells.
        EXPECT_EQ(source.columnCount(0), 9) << c.file;
        EXPECT_EQ(source.uncalculated(0), c.uncalculated) << c.file;
    }
}

// A damaged or foreign file is refused with a reason, never half read.
TEST(SpreadsheetSource, DamagedFilesAreRefused) {
    QTemporaryDir dir;
    QFile original(spreadsheetFixture("clienti.xlsx"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // An .xlsx is a zip archive with its directory at the end, so the first half alone has lost
    // it. The second file is plain text under a spreadsheet's extension, and the third has no
    // bytes at all.
    const Case cases[] = {
        {"cut.xlsx", bytes.left(bytes.size() / 2)},
        {"text.ods", "Rossi;Milano\n"},
        {"empty.xlsx", ""},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(path, c.bytes));
        SpreadsheetSource source;
        const std::optional<ErrorInfo> error = source.open(path, kItalian);
        // Stops here if the file was accepted, since the next line reads through the optional.
        ASSERT_TRUE(error) << c.name;
        EXPECT_FALSE(error->description.isEmpty()) << c.name;
        // A refused file leaves no sheets behind, not even those read before the error.
        EXPECT_TRUE(source.sheets().isEmpty()) << c.name;
    }
    // A workbook claiming more than a reader may take is refused, the memory never taken: an entry
    // claiming 4 GB, a cell repeated over the whole sheet.
    for (const char* file : {"claims-4gb.xlsx", "ripetute.ods"}) {
        SpreadsheetSource claiming;
        // Were the file accepted, value_or would supply a default ErrorInfo, and the comparison
        // would fail without touching an empty optional.
        EXPECT_EQ(claiming.open(spreadsheetFixture(file), kItalian).value_or(ErrorInfo{}).number, EFBIG) << file;
        EXPECT_TRUE(claiming.sheets().isEmpty()) << file;
    }
    // A folder in place of a file has its own error, told apart from damaged content by its
    // number.
    SpreadsheetSource folder;
    EXPECT_EQ(folder.open(dir.path(), kItalian).value_or(ErrorInfo{}).number,
              contentError(ContentError::NotAFile).number);
}
