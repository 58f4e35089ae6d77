/*
 * Runs the address book tool as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves. Each test gets an empty program directory that holds just the
 * book template, creates its books with "new", fills them with "import" and reads them back with
 * "export" or "count". Records pile up in a book from step to step unless "--replace" is given, so
 * many expected outputs and counts depend on the calls before them in the same test. A few checks
 * go past the tool to the book itself, for the column captions and for a value put in by SQL.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "books/address_book.h"
#include "books/column_captions.h"
#include "file_fixture.h"
#include "settings/program_directory.h"
#include "settings/settings.h"
#include "tool_run.h"

using namespace vorendo;

namespace {

// A program directory with the book template, as a script finds it.
class VorendoBook : public ::testing::Test {
protected:
    // The database folder has to exist before the template is written into it. A fatal failure
    // here keeps the test body from running, so no test works on half a program directory.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(directory.database()));
        createBookTemplate(directory.database() + QStringLiteral("/rubrica.xdb"));
    }

    // Puts the program directory in front of the caller's arguments, so that the tool works on
    // this test's books. Each call is a new process: what one call leaves for the next is what it
    // wrote to disk.
    ToolRun book(const QStringList& arguments) const {
        return runTool(QStringLiteral(VORENDO_BOOK), QStringList{"--program-dir", directory.path()} + arguments);
    }

    // The write is checked with EXPECT_TRUE because ASSERT_TRUE works only in a function that
    // returns void, and this one has to give the path back.
    QString file(const char* name, const QByteArray& bytes) const {
        const QString path = root.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    // Has to stay above the program directory: members are initialised in the order they are
    // declared, and the next one takes its path from this one. The folder and all that is in it go
    // when the test ends.
    QTemporaryDir root;
    ProgramDirectory directory{root.filePath(QStringLiteral("program"))};
};

}  // namespace

// A nightly refresh: a new book, three exports of other programs appended, the
// records read back exactly and counted.
TEST_F(VorendoBook, NewImportExportAndCount) {
    // The space in the name becomes an underscore in the file name. The calls below name the same
    // book in three ways: with the space, as the file name with its ending, and with the
    // underscore alone.
    ToolRun run = book({"new", "Clienti Roma"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(directory.database() + QStringLiteral("/Clienti_Roma.mdb")));

    // Both encodings of an Italian text go in without being named. The lone byte EC before a
    // semicolon is not valid UTF-8, so the second file can give "Forlì" only if it is read in a
    // one-byte encoding. Its line also ends in CR LF, which must not reach the last value.
    const QString utf8 = file("utf8.csv", "Societ\xC3\xA0 Niccol\xC3\xB2;Ancona;l'Aquila;\"Rossi; Mario\"\n");
    const QString ansi = file("ansi.csv", "Forl\xEC;\"Via Po\"\r\n");
    const QString header = file("header.csv", "Nome;Citt\xC3\xA0\nRossi;Bari\n");
    run = book({"import", "Clienti Roma", utf8});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "1 records imported\n");
    ASSERT_EQ(book({"import", "Clienti_Roma.mdb", ansi}).exitCode, 0);
    // The first line gives names and is no record, so this file adds one record and the count
    // below is 1 + 1 + 1 = 3.
    ASSERT_EQ(book({"import", "--first-line-names", "Clienti_Roma", header}).exitCode, 0);

    run = book({"count", "Clienti_Roma"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "3\n");

    // Every record is written with ten fields, whatever the source had: four values are followed
    // by six empty fields, which makes nine separators. Only the value with a semicolon in it
    // needs quotes; the apostrophe does not.
    const QByteArray exported =
        "Società Niccolò;Ancona;l'Aquila;\"Rossi; Mario\";;;;;;\n"
        "Forlì;Via Po;;;;;;;;\n"
        "Rossi;Bari;;;;;;;;\n";
    run = book({"export", "Clienti_Roma"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, exported);
    // With a file name the export goes to that file, and its bytes must be those written to
    // standard output without one.
    const QString target = root.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(book({"export", "Clienti_Roma", target}).exitCode, 0);
    EXPECT_EQ(fileBytes(target), exported);

    // What the tool exports, it imports again as it was.
    ASSERT_EQ(book({"new", "Copia"}).exitCode, 0);
    ASSERT_EQ(book({"import", "Copia", target}).exitCode, 0);
    EXPECT_EQ(book({"export", "Copia"}).out, exported);

    // A spreadsheet's comma export, recognised or named; quotes are values' own only when doubled.
    ASSERT_EQ(book({"new", "Fogli"}).exitCode, 0);
    // The comma inside the quotes belongs to the value. On the second line the outer quotes
    // enclose the field and each doubled pair stands for one quote, so the value is "Da Gino" with
    // its quotes.
    const QString commas = file("commas.csv", "\"Rossi, Mario & C.\",Osimo\n\"\"\"Da Gino\"\"\",Ancona\n");
    ASSERT_EQ(book({"import", "Fogli", commas}).exitCode, 0);
    ASSERT_EQ(book({"import", "--separator", ",", "Fogli", commas}).exitCode, 0);
    const QString tabs = file("tabs.txt", "Verdi\tBari\n");
    ASSERT_EQ(book({"import", "--separator", "tab", "Fogli", tabs}).exitCode, 0);
    // The comma file went in twice, once with its separator recognised and once with it named, so
    // its two records appear twice before the one from the tab text. A comma needs no quotes in a
    // semicolon text, while the value that begins with a quote is written with its quotes doubled
    // again.
    EXPECT_EQ(book({"export", "Fogli"}).out, QByteArray("Rossi, Mario & C.;Osimo;;;;;;;;\n"
                                                        "\"\"\"Da Gino\"\"\";Ancona;;;;;;;;\n")
                                                     .repeated(2) +
                                                 "Verdi;Bari;;;;;;;;\n");
}

// The nightly export refreshes the book: products gone, added and changed give
// exactly the new list; a refused refresh leaves the book as it was.
TEST_F(VorendoBook, AReplacingImportGivesExactlyTheNewList) {
    ASSERT_EQ(book({"new", "Magazzino"}).exitCode, 0);
    const QString monday = file("monday.csv", "A1;5\nA2;7\nA3;1\n");
    ASSERT_EQ(book({"import", "Magazzino", monday}).exitCode, 0);
    // Against Monday's list A1 and A3 are gone, A2 goes from 7 to 9 and A4 is new. Appending would
    // leave five records, and merging by the first field would keep A1 and A3.
    const QString tuesday = file("tuesday.csv", "A2;9\nA4;2\n");
    ToolRun run = book({"import", "--replace", "Magazzino", tuesday});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "2 records imported\n");
    const QByteArray refreshed = "A2;9;;;;;;;;\nA4;2;;;;;;;;\n";
    EXPECT_EQ(book({"export", "Magazzino"}).out, refreshed);

    // The first line is good and the second opens a quote that never closes. Neither A5 may get
    // into the book nor the old records be lost, so the old records may not be given up before the
    // whole source has proved readable.
    const QString broken = file("broken.csv", "A5;1\n\"A6;2\n");
    run = book({"import", "--replace", "Magazzino", broken});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(book({"export", "Magazzino"}).out, refreshed);
    // Only import replaces.
    EXPECT_EQ(book({"count", "--replace", "Magazzino"}).exitCode, 2);
}

// A workbook's sheet by name or number, its columns in the order given, its heading as captions.
TEST_F(VorendoBook, SpreadsheetsImportTheSheetAndColumnsChosen) {
    ASSERT_EQ(book({"new", "Clienti"}).exitCode, 0);
    for (const char* workbook : {"clienti.xlsx", "clienti.ods"}) {
        const QString path = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/") + QString::fromLatin1(workbook);
        // The columns go in as listed: the sheet's fourth fills the first field and its first the
        // second. Two chosen and five left out make seven columns with values, and the tool tells
        // of the loss on standard error although the import succeeds.
        ToolRun run =
            book({"import", "--replace", "--sheet", "1", "--first-line-names", "--columns", "4,1", "Clienti", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "3 records imported\n");
        EXPECT_TRUE(run.err.contains("5 columns with values were left out")) << run.err.toStdString();
        EXPECT_EQ(book({"export", "Clienti"}).out,
                  "Bologna;Caffè Né Più Né Meno;;;;;;;;\nMilano;Rossi, Bianchi & C.;;;;;;;;\n"
                  "Genova;Emporio \"Il Faro\";;;;;;;;\n")
            << workbook;
        // Captions follow the chosen order too: index 1 is the second field, which took the
        // heading of the sheet's first column.
        EXPECT_EQ(readColumnCaptions(directory.database() + QStringLiteral("/Clienti.mdb"))[1],
                  QStringLiteral("Ragione sociale"));
        // The name and the number 2 mean the same sheet. Neither call replaces, so the records
        // above stay in front and only the end of the export is compared. Without
        // "--first-line-names" the heading "Codice" goes in as a record.
        run = book({"import", "--sheet", "Magazzino", "--columns", "1", "Clienti", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        run = book({"import", "--sheet", "2", "--columns", "1", "Clienti", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(book({"export", "Clienti"}).out.endsWith("Codice;;;;;;;;;\nA-1;;;;;;;;;\nB-2;;;;;;;;;\n"))
            << workbook;
    }
}

// A workbook with a merged title above its heading: --heading-row takes the heading's
// names as captions and the rows below as records, the title neither.
TEST_F(VorendoBook, TheHeadingRowIsTakenBelowATitle) {
    ASSERT_EQ(book({"new", "Clienti"}).exitCode, 0);
    for (const char* workbook : {"clienti-con-titolo.xlsx", "clienti-con-titolo.ods"}) {
        const QString path = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/") + QString::fromLatin1(workbook);
        const ToolRun run = book({"import", "--replace", "--heading-row", "2", "Clienti", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "3 records imported\n");
        EXPECT_EQ(book({"export", "Clienti"}).out,
                  "Caffè Né Più Né Meno;Via Università 3;40126;Bologna;BO;;;;;\n"
                  "Rossi, Bianchi & C.;Piazza Garibaldi 1;20121;Milano;MI;;;;;\n"
                  "Emporio \"Il Faro\";Calata Gadda 5;16126;Genova;GE;;;;;\n")
            << workbook;
        // Five headings were read and six captions are compared, to show that a field the sheet
        // does not reach has an empty caption.
        const ColumnCaptions captions = readColumnCaptions(directory.database() + QStringLiteral("/Clienti.mdb"));
        EXPECT_EQ(QStringList(captions.begin(), captions.begin() + 6),
                  (QStringList{"Ragione sociale", "Indirizzo", "CAP", "Città", "Provincia", ""}))
            << workbook;
    }
}

// Workbooks as Excel, an ERP's streaming export and LibreOffice save them, on
// a German desktop: every cell goes in as the spreadsheet shows it, and a
// formula saved without its result is named, never stored as a number.
TEST_F(VorendoBook, SpreadsheetCellsGoInAsTheSpreadsheetShowsThem) {
    // The expected records are in German notation, such as 12,50 and 7.3.2019, so the language has
    // to be in the settings file before the tool starts.
    writeLanguageCodes({QStringLiteral("DE"), QStringLiteral("DE")}, directory.settingsFile());
    ASSERT_EQ(book({"new", "Clienti"}).exitCode, 0);
    const QByteArray rossi = "Rossi;01067;7.3.2019;12,50;1.234.567,89 \u20AC;12,5%;42;Rossi 01067;;\n";
    const QByteArray bianchi = "Bianchi;90210;30.11.2021;7,00;950,00 \u20AC;5,0%;7;Bianchi 90210;;\n";
    struct Case {
        const char* file;
        QByteArray records;
        const char* uncalculated;
    };
    // The .ods sheet has the first record twice, so its records are in rows 2 to 4 and it names
    // three cells where the others name two.
    const Case cases[] = {
        {"formati.xlsx", rossi + bianchi, "cells I2, I3 were saved without a result"},
        {"formati-streaming.xlsx", rossi + bianchi, "cells I2, I3 were saved without a result"},
        {"formati.ods", rossi + rossi + bianchi, "cells I2, I3, I4 were saved without a result"},
    };
    for (const Case& c : cases) {
        const QString path = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/") + QString::fromLatin1(c.file);
        const ToolRun run = book({"import", "--replace", "--first-line-names", "Clienti", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.uncalculated)) << c.file << "\n" << run.err.toStdString();
        EXPECT_EQ(book({"export", "Clienti"}).out.toStdString(), c.records.toStdString()) << c.file;
    }
    // Values only where no chosen column reaches would go in as empty records: refused, the book as it was.
    const QString workbook = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/formati.xlsx");
    // Column 9 is I, whose cells hold no results. The count of 3 below is what the last round of
    // the loop left, the three records of the .ods file.
    const ToolRun run = book({"import", "--first-line-names", "--columns", "9", "Clienti", workbook});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("the sheet \"Clienti\" has rows with values, but none in the columns chosen"))
        << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(book({"count", "Clienti"}).out, "3\n");
}

// Runs a table of calls in order on one book. The status tells whose fault it is: 2 for a call
// that is wrong in itself, 1 for a book or source that cannot be used, 3 for an export file that
// cannot be written. The cases with status 0 do import, some with a note of what was left out, and
// so add to the count checked at the end.
TEST_F(VorendoBook, RefusalsSayWhyWithTheirStatus) {
    ASSERT_EQ(book({"new", "Clienti"}).exitCode, 0);
    // A folder with the name of a book, for the case in which the book exists but cannot be
    // opened.
    ASSERT_TRUE(QDir().mkpath(directory.database() + QStringLiteral("/Cartella.mdb")));
    const QString text = file("clienti.csv", "Rossi\n");
    // The same text as the .csv file: it is the ending that gets it refused.
    const QString other = file("clienti.xls", "Rossi\n");
    const QString workbook = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti.xlsx");
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // The files named in the table are all written while it is built, before the first call runs.
    // The text with a NUL gives its length, 7, because a QByteArray made from a plain C string
    // would end at the NUL.
    const Case cases[] = {
        {{}, 2, "Usage"},
        {{"count"}, 2, "Usage"},
        {{"rename", "Clienti"}, 2, "Usage"},
        {{"count", "Clienti", "extra"}, 2, "Usage"},
        {{"export", "--first-line-names", "Clienti"}, 2, "Usage"},
        {{"count", "--separator", ",", "Clienti"}, 2, "Usage"},
        {{"import", "--separator", "|", "Clienti", text}, 2, "--separator takes , or ; or tab, not '|'"},
        {{"import", "Clienti", file("open.csv", "a,b\n\"c,d\ne\n")}, 1, "open.csv, line 2: a quote that never closes"},
        {{"new", "Clienti"}, 1, "exists"},
        {{"new", "../fuori"}, 2, "not a book name"},
        {{"new", "  "}, 2, "not a book name"},
        {{"count", "Nessuno"}, 1, "no such address book"},
        {{"import", "Clienti", other}, 1, "not a .csv, .txt, .ods, .xlsx, .vcf, .dbf, .mdb or .accdb file"},
        {{"import", "--sheet", "Nessuno", "Clienti", workbook},
         1,
         "no sheet \"Nessuno\"; its sheets are \"Clienti\", \"Magazzino\", \"Listino\""},
        {{"import", "--columns", "1,x", "Clienti", workbook}, 2, "--columns takes column numbers from 1"},
        {{"import", "--sheet", "1", "--columns", "1,8", "Clienti", workbook},
         2,
         "more than ten columns, or one the sheet does not have"},
        // The first sheet is often a summary: with several holding data, a script names its sheet.
        {{"import", "--replace", "Clienti", workbook},
         2,
         "the sheets \"Clienti\", \"Magazzino\", \"Listino\" hold data; name one with --sheet"},
        {{"import", "--sheet", "Listino", "--columns", "1,2,3,4,5,6,7,8,9,10,11", "Clienti", workbook},
         2,
         "more than ten"},
        {{"import", "Clienti", file("cut.xlsx", "PK\x03\x04")}, 1, "cut.xlsx: cannot be opened: 1002"},
        {{"import", "--sheet", "3", "Clienti", workbook}, 0, "2 columns with values were left out"},
        {{"import", "Clienti", file("vuoto.vcf", "FN:Nessuno\n")}, 1, "vuoto.vcf: no records to import"},
        {{"import", "Clienti", file("uno.vcf", "BEGIN:VCARD\nFN:Uno\nEND:VCARD\n")}, 0, ""},
        {{"import", "Clienti", root.filePath(QStringLiteral("none.csv"))}, 1, "cannot be opened"},
        {{"export", "Clienti", root.filePath(QStringLiteral("no/such/folder/out.csv"))}, 3, "out.csv"},
        {{"import", "Clienti", file("long.csv", "Rossi\n" + QByteArray(70000, 'x') + "\n")},
         1,
         "long.csv, line 2: a value longer than 64 KB"},
        {{"import", "Clienti", file("nul.csv", QByteArray("Ros\0si\n", 7))}, 1, "nul.csv, line 1: a value with a NUL"},
        {{"count", "Clienti/"}, 2, "not a book name"},
        {{"count", "Cartella"}, 1, "Cartella.mdb: 21 - Is a directory"},
        {{"import", "Clienti", file("wide.csv", "1;2;3;4;5;6;7;8;9;10;11;12\n")},
         0,
         "wide.csv: 2 fields beyond the tenth, on 1 lines, were left out"},
        // A heading row the source does not have is the caller's mistake, and leaves the book alone.
        {{"import", "--heading-row", "0", "Clienti", text}, 2, "--heading-row takes a row number from 1, not '0'"},
        {{"import", "--heading-row", "due", "Clienti", text}, 2, "--heading-row takes a row number from 1, not 'due'"},
        {{"import", "--replace", "--heading-row", "2", "Clienti", text},
         2,
         "clienti.csv: no row 2 to take the heading from, its last row is 1; nothing imported"},
        {{"import", "--replace", "--sheet", "1", "--heading-row", "5", "Clienti", workbook},
         2,
         "clienti.xlsx: no row 5 to take the heading from, its last row is 4; nothing imported"},
        {{"count", "--heading-row", "2", "Clienti"}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        const ToolRun run = book(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.arguments.join(u' ').toStdString() << "\n"
                                                 << run.err.toStdString();
    }
    // The refused name "../fuori" must not have made a book outside the program directory.
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("fuori.mdb"))));
    // Only the wide text's line, the wide sheet's two rows and the one contact went in.
    EXPECT_EQ(book({"count", "Clienti"}).out, "4\n");
    // The plain text was used above only in calls that were refused. That it goes in now shows
    // that the book still takes records after all of them.
    EXPECT_EQ(book({"import", "Clienti", text}).exitCode, 0);
}

// A value a semicolon text cannot carry is refused by name, and nothing is written.
TEST_F(VorendoBook, AnExportThatCannotBeReadBackWritesNothing) {
    ASSERT_EQ(book({"new", "Clienti"}).exitCode, 0);
    {
        // The value with a line feed is put in by SQL, past the import. The block ends the
        // connection before the tool opens the same book.
        BookConnection connection;
        ASSERT_TRUE(connection.open(directory.database() + QStringLiteral("/Clienti.mdb")));
        ASSERT_FALSE(
            connection.execute(QStringLiteral("INSERT INTO rubrica (Campo01) VALUES ('a' || char(10) || 'b')")));
    }
    const QString target = root.filePath(QStringLiteral("out.csv"));
    const ToolRun run = book({"export", "Clienti", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("record 1")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}
