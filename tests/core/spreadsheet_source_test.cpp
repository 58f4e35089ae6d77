/*
 * Checks how the numbers of a spreadsheet become text and how workbooks are read. The text of a
 * number depends on its value, its format, the date origin and the locale, and this is tested
 * directly first. The workbook tests then open files and compare sheets, counts and rows. Opening
 * returns no value on success; on a refusal it returns the error, and the source is left without
 * sheets.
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

QString spreadsheetFixture(const char* name) {
    return QStringLiteral(VORENDO_FIXTURES "/spreadsheets/") + QString::fromLatin1(name);
}

// Brings the decimal comma and the day before the month into the expected texts.
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

}  // namespace

TEST(SpreadsheetNumber, ShownAsItsFormatShowsIt) {
    // Dates are whole days counted from here: 43531 is 7 March 2019. The fraction is the time of
    // day, so .75 gives 18:00.
    const QDate origin(1899, 12, 30);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double value;
        NumberFormat format;
        // A reference, so each locale has to outlive the table; both locales used here do.
        const QLocale& locale;
        const char* shown;
    };
    // A format comes by number, as {2, {}}, or by code. A code decides the decimals, the percent
    // sign and whether the value is a date or a time, but not the layout: #,##0.00 shows 7 as
    // 7.00, and a day-first date code with dots still gives the locale's own short date, 3/7/19.
    // Without decimals 12.5 becomes 13, so this half goes up and not to the even neighbour.
    const Case cases[] = {
        {12.5, {}, kItalian, "12,5"},
        {40126, {}, kItalian, "40126"},  // a postcode typed as a number: no thousands separator
        {1234567.125, {}, english, "1234567.125"},
        {0.1 + 0.2, {}, english, "0.30000000000000004"},
        {1e20, {}, english, "100000000000000000000"},
        {12.5, {std::nullopt, "0.00"}, kItalian, "12,50"},
        {7, {std::nullopt, "#,##0.00;[Red]-#,##0.00"}, english, "7.00"},
        {12.5, {2, {}}, english, "12.50"},
        {12.5, {1, {}}, english, "13"},
        {0.25, {9, {}}, english, "25%"},
        {0.125, {std::nullopt, "0.0%"}, english, "12.5%"},
        {43531, {14, {}}, kItalian, "07/03/19"},
        {43531, {std::nullopt, "dd\\.mm\\.yyyy"}, english, "3/7/19"},
        {43531.75, {22, {}}, kItalian, "07/03/19 18:00"},
        {0.5, {std::nullopt, "hh:mm"}, kItalian, "12:00"},
        // Quoted text and colours are no date or time symbols.
        {3, {std::nullopt, "0\" days\""}, english, "3"},
        {3, {std::nullopt, "[Red]0"}, english, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownNumber(c.value, c.format, origin, c.locale), QString::fromUtf8(c.shown))
            << c.value << " " << c.format.code.toStdString();
    }
    // The 1904 date system counts from its own origin.
    EXPECT_EQ(shownNumber(0, {14, {}}, QDate(1904, 1, 1), kItalian), QStringLiteral("01/01/04"));
}

// The same client list from LibreOffice and from Excel reads as the spreadsheet shows it.
TEST(SpreadsheetSource, WorkbooksReadAsTheSpreadsheetShowsThem) {
    struct Case {
        const char* file;
        QList<QStringList> clients;
        const char* quantity;  // on the second sheet
    };
    const QStringList heading = {"Ragione sociale", "Indirizzo", "CAP", "Città", "Cliente dal", "Sconto", "Totale"};
    const Case cases[] = {
        {"clienti.xlsx",
         {heading,
          {"Caffè Né Più Né Meno", "Via Università 3", "40126", "Bologna", "07/03/19", "12,50", "25,00"},
          {"Rossi, Bianchi & C.", "Piazza Garibaldi 1", "20121", "Milano", "30/11/21", "7,00", "14,00"},
          {"Emporio \"Il Faro\"", "", "", "Genova", "", "0,25", "0,50"}},
         "12,00"},
        // Its number styles do not reach the cells through the reader: numbers come with the decimals they have.
        {"clienti.ods",
         {heading,
          {"Caffè Né Più Né Meno", "Via Università 3", "40126", "Bologna", "07/03/19", "12,5", "25"},
          {"Rossi, Bianchi & C.", "Piazza Garibaldi 1", "20121", "Milano", "30/11/21", "7", "14"},
          {"Emporio \"Il Faro\"", "", "", "Genova", "", "0,25", "0,5"}},
         "12"},
    };
    for (const Case& c : cases) {
        SpreadsheetSource source;
        ASSERT_FALSE(source.open(spreadsheetFixture(c.file), kItalian)) << c.file;
        EXPECT_EQ(source.sheets(), (QStringList{"Clienti", "Magazzino", "Listino"})) << c.file;
        EXPECT_EQ(source.rowCount(0), 4) << c.file;
        EXPECT_EQ(source.columnCount(0), 7) << c.file;
        // An empty cell reads as an empty text and keeps its place, so the cells after it stay in
        // their columns.
        for (int r = 0; r < c.clients.size(); ++r) EXPECT_EQ(source.row(0, r), c.clients[r]) << c.file << " " << r;
        const std::optional<int> second = source.sheetNamed(QStringLiteral("Magazzino"));
        // This also guards the use of *second below, which needs a value.
        ASSERT_EQ(second, 1) << c.file;
        // A sheet is found by its name or by its number counted from 1: "2" is index 1, and "4"
        // lies beyond the three sheets. A name has to match exactly, so one blank too many finds
        // nothing.
        EXPECT_EQ(source.sheetNamed(QStringLiteral("2")), 1);
        EXPECT_EQ(source.sheetNamed(QStringLiteral("4")), std::nullopt);
        EXPECT_EQ(source.sheetNamed(QStringLiteral("Clienti ")), std::nullopt);
        EXPECT_EQ(source.row(*second, 2), (QStringList{"B-2", c.quantity})) << c.file;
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
    // The endings are those of workbooks, but the contents are half an archive, plain text and
    // nothing at all, so the ending alone must not be enough.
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
        ASSERT_TRUE(error) << c.name;
        EXPECT_FALSE(error->description.isEmpty()) << c.name;
        EXPECT_TRUE(source.sheets().isEmpty()) << c.name;
    }
    // A workbook claiming more than a reader may take is refused, the memory never taken.
    SpreadsheetSource claiming;
    // The empty ErrorInfo stands in when opening succeeds, so an unexpected success fails the
    // comparison instead of reading a value that is not there.
    EXPECT_EQ(claiming.open(spreadsheetFixture("claims-4gb.xlsx"), kItalian).value_or(ErrorInfo{}).number, EFBIG);
    EXPECT_TRUE(claiming.sheets().isEmpty());
    SpreadsheetSource folder;
    // A folder is told apart from a damaged file by an error number of its own.
    EXPECT_EQ(folder.open(dir.path(), kItalian).value_or(ErrorInfo{}).number,
              contentError(ContentError::NotAFile).number);
}
