/*
 * Runs address book imports end to end against a temporary book and checks what the book holds
 * afterwards. A typical test writes or picks a source, passes it to start() with the book's path,
 * calls step() until it returns false, and takes the number of records stored from finish(). It
 * then opens the book on a connection of its own to compare records and captions. start() returns
 * a refusal when the source or the choices won't do, and such cases go no further than checking
 * its reason. Leaving the step() loop early stands for a stopped import, which keeps its records
 * when adding and drops them when replacing.
 */
#include <gtest/gtest.h>

#include <shapefil.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <tuple>

#include "access_fixture.h"
#include "book_fixture.h"
#include "books/book_import.h"
#include "books/column_captions.h"
#include "file_fixture.h"

using namespace vorendo;

namespace {

// Counts through a fresh connection, so the figure comes from the book file and not from the
// import's own counters. The value(0) lookups fall back to a default when the result has no row,
// which makes the count 0 instead of reading out of range.
qint64 recordCount(const QString& bookPath) {
    BookConnection book;
    book.open(bookPath);
    QueryResult count;
    book.query(QStringLiteral("SELECT COUNT(*) FROM rubrica"), count);
    return count.rows.value(0).value(0).toLongLong();
}

// A dBase table of the named text columns and rows of values.
void writeDbase(const QString& path, const QStringList& columns, const QList<QStringList>& rows) {
    // The path goes to the C library in the file system's own 8-bit encoding, while names and
    // values are written as Latin-1.
    DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
    // Text fields 20 characters wide with no decimals, so test values have to fit in 20
    // characters.
    for (const QString& column : columns) DBFAddField(dbf, column.toLatin1().constData(), FTString, 20, 0);
    for (int r = 0; r < rows.size(); ++r) {
        // Writing to the record just past the last one appends it, which is why rows are written
        // in ascending order. With no rows the table still gets its columns, and that makes the
        // source with no records.
        for (int c = 0; c < rows[r].size(); ++c) DBFWriteStringAttribute(dbf, r, c, rows[r][c].toLatin1().constData());
    }
    // Closing writes out the last record and the header's record count, so it must come before an
    // import reads the file.
    DBFClose(dbf);
}

// Changes only the way records go in. Tests that also need a heading row set it on the returned
// copy.
ImportChoices replacing() {
    ImportChoices choices;
    choices.records = ImportedRecords::Replacing;
    return choices;
}

// The first line is taken as column names, with the other choices left at their defaults, so
// records are added to those already in the book.
ImportChoices namesFirst() {
    ImportChoices choices;
    choices.firstLine = FirstLine::ColumnNames;
    return choices;
}

}  // namespace

// The ending decides, in upper or lower case. It needs its dot, so "clientimdb" has no kind, and a
// dot in a directory name doesn't count, so "/x.csv/rubrica" has none either.
TEST(BookImport, KindByTheFileEnding) {
    const std::pair<const char*, std::optional<ImportKind>> cases[] = {
        {"clienti.csv", ImportKind::Text},   {"list.TXT", ImportKind::Text},      {"/x/CLIENTI.Dbf", ImportKind::Dbase},
        {"vecchia.MDB", ImportKind::Access}, {"nuova.accdb", ImportKind::Access}, {"clientimdb", std::nullopt},
        {"foto.png", std::nullopt},          {"/x.csv/rubrica", std::nullopt},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(importKindOf(QString::fromLatin1(path)), kind) << path;
}

// Every line a record, values as split; stopped midway, what was imported stays.
TEST(BookImport, TextLinesBecomeRecordsAndAStopKeepsThem) {
    BookFixture fixture;
    QByteArray text = "Rossi;Mario;Via Roma 1\n\"Bianchi\";l'Aquila\n";
    // Two lines are already there, so counting from 3 to 2500 makes the line number equal the
    // record's position and the total 2500.
    for (int i = 3; i <= 2500; ++i) text += "R" + QByteArray::number(i) + ";x\n";
    const QString source = fixture.dir.filePath(QStringLiteral("clienti.csv"));
    ASSERT_TRUE(writeFile(source, text));

    BookImport import;
    // An empty result means the import was accepted, hence ASSERT_FALSE. When there is a refusal,
    // step() and finish() are not called.
    ASSERT_FALSE(import.start(ImportKind::Text, source, fixture.bookPath));
    EXPECT_EQ(import.total(), 2500);
    while (import.step()) {
    }
    EXPECT_FALSE(import.error());
    EXPECT_EQ(import.done(), 2500);
    EXPECT_EQ(import.finish(), 2500);

    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    QueryResult first;
    // query() gives a result that tests false on success, the opposite of open(), so the two
    // assertions differ.
    ASSERT_FALSE(book.query(QStringLiteral("SELECT * FROM rubrica WHERE ID <= 2 ORDER BY ID"), first));
    ASSERT_EQ(first.rowCount(), 2);
    // The line has three fields. The fourth column, which it does not fill, reads back as an empty
    // string.
    EXPECT_EQ(first.rows[0].mid(0, 4), (QVector<QVariant>{"Rossi", "Mario", "Via Roma 1", ""}));
    // A value in quotes is taken without them, as spreadsheets mean it.
    EXPECT_EQ(first.rows[1].mid(0, 2), (QVector<QVariant>{"Bianchi", "l'Aquila"}));
    // The reading connection is closed before the next import is given the same file.
    book.close();

    ASSERT_FALSE(import.start(ImportKind::Text, source, fixture.bookPath));
    // Each step accounts for one record: 1500 of them without reaching the end, then finish(),
    // leave 1500 records. Added to the 2500 from the first run, that makes 4000. The same
    // BookImport object can be started again after finish().
    for (int i = 0; i < 1500; ++i) ASSERT_TRUE(import.step());
    EXPECT_EQ(import.finish(), 1500);
    EXPECT_EQ(recordCount(fixture.bookPath), 4000);
}

// A replacing import puts its rows in place of the book's, across blocks, and
// keeps the captions; stopped before its last row it leaves the book as it was.
TEST(BookImport, AReplacingImportIsAllOrNothing) {
    BookFixture fixture;
    QByteArray old;
    for (int i = 1; i <= 2500; ++i) old += "OLD" + QByteArray::number(i) + ";x\n";
    QByteArray fresh;
    for (int i = 1; i <= 1500; ++i) fresh += "NEW" + QByteArray::number(i) + ";y\n";
    const QString oldSource = fixture.dir.filePath(QStringLiteral("old.csv"));
    const QString freshSource = fixture.dir.filePath(QStringLiteral("fresh.csv"));
    ASSERT_TRUE(writeFile(oldSource, old));
    ASSERT_TRUE(writeFile(freshSource, fresh));
    BookImport import;
    ASSERT_FALSE(import.start(ImportKind::Text, oldSource, fixture.bookPath));
    while (import.step()) {
    }
    ASSERT_EQ(import.finish(), 2500);
    {
        // The enclosing braces end this connection before the next import works on the book.
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        ColumnCaptions captions;
        // Index 0 is the caption of Campo01. It is set by hand because the sources here have no
        // heading line that could supply or change it.
        captions[0] = QStringLiteral("Codice");
        ASSERT_FALSE(writeColumnCaptions(book, captions));
    }

    ASSERT_FALSE(import.start(ImportKind::Text, freshSource, fixture.bookPath, replacing()));
    // 1200 of 1500 rows, so the stop falls after many new rows have been read but before the last
    // one.
    for (int i = 0; i < 1200; ++i) ASSERT_TRUE(import.step());
    // finish() reports what stays in the book, not the steps taken: 0 here, where a stopped import
    // that adds would report its 1200.
    EXPECT_EQ(import.finish(), 0);
    EXPECT_EQ(recordCount(fixture.bookPath), 2500);

    ASSERT_FALSE(import.start(ImportKind::Text, freshSource, fixture.bookPath, replacing()));
    while (import.step()) {
    }
    EXPECT_EQ(import.finish(), 1500);
    EXPECT_EQ(recordCount(fixture.bookPath), 1500);
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    QueryResult first;
    // Takes the row with the lowest ID without assuming that numbering starts again at 1 after a
    // replacement.
    ASSERT_FALSE(book.query(QStringLiteral("SELECT Campo01 FROM rubrica ORDER BY ID LIMIT 1"), first));
    EXPECT_EQ(first.rows.value(0).value(0).toString(), QStringLiteral("NEW1"));
    EXPECT_EQ(readColumnCaptions(book)[0], QStringLiteral("Codice"));
}

// A spreadsheet's export: UTF-8 without a byte-order mark, a header line.
TEST(BookImport, AHeaderLineIsSkippedWhenItHoldsTheColumnNames) {
    BookFixture fixture;
    const QString source = fixture.dir.filePath(QStringLiteral("export.csv"));
    // The accented letters are spelled as UTF-8 bytes, C3 A0 for à, C3 B2 for ò and C3 AC for ì,
    // so the source has exactly these bytes. Read as a single-byte encoding, each would turn into
    // two characters and the comparisons below would fail.
    ASSERT_TRUE(
        writeFile(source, "Ragione sociale;Citt\xC3\xA0\nSociet\xC3\xA0 Niccol\xC3\xB2;Ancona\nRossi;Forl\xC3\xAC\n"));
    BookImport import;
    ASSERT_FALSE(import.start(ImportKind::Text, source, fixture.bookPath, namesFirst()));
    // Three lines less the heading: the total counts records to import, not lines.
    EXPECT_EQ(import.total(), 2);
    while (import.step()) {
    }
    EXPECT_EQ(import.finish(), 2);
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    QueryResult rows;
    ASSERT_FALSE(book.query(QStringLiteral("SELECT Campo01, Campo02 FROM rubrica ORDER BY ID"), rows));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.rows[0], (QVector<QVariant>{"Società Niccolò", "Ancona"}));
    EXPECT_EQ(rows.rows[1], (QVector<QVariant>{"Rossi", "Forlì"}));

    // The names become the columns' captions; a later text that leaves one unnamed keeps it.
    EXPECT_EQ(readColumnCaptions(book)[0], QStringLiteral("Ragione sociale"));
    EXPECT_EQ(readColumnCaptions(book)[1], QStringLiteral("Città"));
    book.close();
    // The leading semicolon makes the first name empty, so Campo01 keeps its earlier caption while
    // the second is replaced and the third is set. The record is added to the two already there,
    // yet finish() counts only this import's one.
    ASSERT_TRUE(writeFile(source, ";Comune;CAP\nVerdi;Jesi;60035\n"));
    ASSERT_FALSE(import.start(ImportKind::Text, source, fixture.bookPath, namesFirst()));
    while (import.step()) {
    }
    EXPECT_EQ(import.finish(), 1);
    const ColumnCaptions captions = readColumnCaptions(fixture.bookPath);
    EXPECT_EQ(captions[0], QStringLiteral("Ragione sociale"));
    EXPECT_EQ(captions[1], QStringLiteral("Comune"));
    EXPECT_EQ(captions[2], QStringLiteral("CAP"));
}

// A title above the heading, in a text and in the workbooks Excel and LibreOffice save
// with it merged: the heading's row names the columns, the rows above it are left out.
TEST(BookImport, TheRowsAboveTheHeadingRowAreLeftOut) {
    BookFixture fixture;
    const QString text = fixture.dir.filePath(QStringLiteral("titolo.csv"));
    // Rows are counted from 1 and the blank line counts too: title 1, blank 2, heading 3, record
    // 4. That is why the case below asks for row 3 and expects one record.
    ASSERT_TRUE(writeFile(text, "Clienti attivi;;\n\nRagione sociale;CAP;Citt\xC3\xA0\nRossi;40126;Bologna\n"));
    // The path stops at the dot so that each case can add its own ending. Both workbooks have the
    // title on row 1, the heading on row 2 and three clients on rows 3 to 5.
    const QString workbooks = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti-con-titolo.");
    struct Case {
        ImportKind kind;
        QString source;
        qint64 headingRow;
        QStringList captions;
        QList<QStringList> records;
    };
    const QStringList names = {"Ragione sociale", "Indirizzo", "CAP", "Città", "Provincia"};
    const QList<QStringList> clients = {{"Caffè Né Più Né Meno", "Via Università 3", "40126", "Bologna", "BO"},
                                        {"Rossi, Bianchi & C.", "Piazza Garibaldi 1", "20121", "Milano", "MI"},
                                        {"Emporio \"Il Faro\"", "Calata Gadda 5", "16126", "Genova", "GE"}};
    const Case cases[] = {
        {ImportKind::Text, text, 3, {"Ragione sociale", "CAP", "Città"}, {{"Rossi", "40126", "Bologna"}}},
        {ImportKind::Spreadsheet, workbooks + QStringLiteral("xlsx"), 2, names, clients},
        {ImportKind::Spreadsheet, workbooks + QStringLiteral("ods"), 2, names, clients},
    };
    for (const Case& c : cases) {
        // Replacing makes the book hold just the current case's records, so the query below needs
        // no filter although the cases share one book.
        ImportChoices choices = replacing();
        choices.firstLine = FirstLine::ColumnNames;
        choices.headingRow = c.headingRow;
        BookImport import;
        ASSERT_FALSE(import.start(c.kind, c.source, fixture.bookPath, choices)) << c.source.toStdString();
        EXPECT_EQ(import.total(), c.records.size());
        while (import.step()) {
        }
        EXPECT_EQ(import.finish(), c.records.size());
        // Only as many columns as the source names are read: three captions give
        // "Campo01,Campo02,Campo03".
        const QString columns =
            QStringList{"Campo01", "Campo02", "Campo03", "Campo04", "Campo05"}.mid(0, c.captions.size()).join(u',');
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        QueryResult rows;
        ASSERT_FALSE(book.query(QStringLiteral("SELECT %1 FROM rubrica ORDER BY ID").arg(columns), rows));
        QList<QStringList> stored;
        for (const QVector<QVariant>& row : rows.rows) {
            QStringList values;
            for (const QVariant& value : row) values << value.toString();
            stored << values;
        }
        EXPECT_EQ(stored, c.records) << c.source.toStdString();
        const ColumnCaptions captions = readColumnCaptions(book);
        // Captions past the source's own columns are not compared.
        EXPECT_EQ(QStringList(captions.begin(), captions.begin() + c.captions.size()), c.captions)
            << c.source.toStdString();
    }

    // The heading on a workbook's last row leaves nothing to store: refused, as a sheet without records is.
    {
        ImportChoices choices = replacing();
        choices.firstLine = FirstLine::ColumnNames;
        // Row 5 is the last client's row. It exists, so the reason is NoRecords and not
        // NoHeadingRow.
        choices.headingRow = 5;
        const std::optional<ImportRefusal> refusal =
            BookImport().start(ImportKind::Spreadsheet, workbooks + QStringLiteral("xlsx"), fixture.bookPath, choices);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->reason, ImportRefusal::Reason::NoRecords);
    }

    // A heading row the source does not have refuses it, naming its last row, before the book is touched.
    for (const auto& [kind, source, headingRow, last] :
         {std::tuple{ImportKind::Text, text, qint64(5), qint64(4)},
          std::tuple{ImportKind::Spreadsheet, workbooks + QStringLiteral("ods"), qint64(6), qint64(5)},
          std::tuple{ImportKind::Spreadsheet, workbooks + QStringLiteral("xlsx"), qint64(0), qint64(5)}}) {
        ImportChoices choices = replacing();
        choices.firstLine = FirstLine::ColumnNames;
        choices.headingRow = headingRow;
        // The refusal is returned by value, so it can still be read after the temporary BookImport
        // is gone.
        const std::optional<ImportRefusal> refusal = BookImport().start(kind, source, fixture.bookPath, choices);
        ASSERT_TRUE(refusal) << headingRow;
        EXPECT_EQ(refusal->reason, ImportRefusal::Reason::NoHeadingRow);
        // For a missing heading row, line carries the source's last row, not the row asked for:
        // asking for row 5 of the four-line text gives 4. Row 0 is refused as well, since rows
        // start at 1.
        EXPECT_EQ(refusal->line, last);
        EXPECT_EQ(refusalText(*refusal, choices),
                  QStringLiteral("%1: no row %2 to take the heading from, its last row is %3; nothing imported")
                      .arg(source)
                      .arg(headingRow)
                      .arg(last));
    }
    // Untouched by the refusals: the clients of the last import that went in.
    EXPECT_EQ(recordCount(fixture.bookPath), 3);
}

// Values no print run could read, or a NUL byte, refuse the whole text with the line
// that holds them, before anything is written; fields beyond the tenth are counted.
TEST(BookImport, TextsThatWouldBreakTheBookAreRefusedByLine) {
    BookFixture fixture;
    // 65537 bytes, one more than the longest value allowed.
    const QByteArray longValue(64 * 1024 + 1, 'x');
    // A Windows-1252 letter takes two UTF-8 bytes or more in the book.
    const QByteArray longLetters(64 * 1024 / 2 + 1, '\xE0');
    struct Case {
        const char* name;
        QByteArray text;
        ImportRefusal::Reason reason;
        qint64 line;
    };
    const Case cases[] = {
        {"a long value", "Rossi\nBianchi;" + longValue + "\nVerdi\n", ImportRefusal::Reason::ValueTooLong, 2},
        {"long Windows-1252 letters", "Rossi\n\n" + longLetters + "\n", ImportRefusal::Reason::ValueTooLong, 3},
        {"a NUL byte", QByteArray("Rossi\nBian\0chi\n", 15), ImportRefusal::Reason::NulByte, 2},
        {"a quote that never closes", "Rossi\n\"Bianchi;Via Po\nVerdi\n", ImportRefusal::Reason::UnclosedQuote, 2},
    };
    for (const Case& c : cases) {
        const QString source = fixture.dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(source, c.text));
        BookImport import;
        const std::optional<ImportRefusal> refusal = import.start(ImportKind::Text, source, fixture.bookPath);
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->reason, c.reason) << c.name;
        EXPECT_EQ(refusal->line, c.line) << c.name;
    }
    // Each refused text begins with a good line, "Rossi", so a count of 0 shows that the whole
    // text is checked before its first record is written.
    EXPECT_EQ(recordCount(fixture.bookPath), 0);

    // The longest value that prints goes in; twelve fields keep ten.
    const QString wide = fixture.dir.filePath(QStringLiteral("wide.csv"));
    ASSERT_TRUE(
        writeFile(wide, QByteArray(64 * 1024, 'x') + "\n1;2;3;4;5;6;7;8;9;10;11;12\n1;2;3;4;5;6;7;8;9;10;11;\n"));
    BookImport import;
    ASSERT_FALSE(import.start(ImportKind::Text, wide, fixture.bookPath));
    // The second line has two fields past the tenth. The third has its eleventh and then an empty
    // one after the last semicolon, which is not counted: 2 + 1 = 3 fields on 2 lines. Both counts
    // are ready after start(), before the first step.
    EXPECT_EQ(import.fieldsLeftOut(), 3);
    EXPECT_EQ(import.linesWithFieldsLeftOut(), 2);
    while (import.step()) {
    }
    EXPECT_EQ(import.finish(), 3);
}

// Sources that are not an address book's, or empty, are refused before anything is written.
TEST(BookImport, RefusedSourcesWriteNothing) {
    BookFixture fixture;
    const QString named = fixture.dir.filePath(QStringLiteral("nomi.dbf"));
    // The column name is accepted in lower case. The next table differs in having NOME as its
    // first column, and is refused for its structure.
    writeDbase(named, {"tolvex01", "CITTA"}, {{"Rossi", "Milano"}, {"Verdi", "Roma"}});
    const QString other = fixture.dir.filePath(QStringLiteral("altro.dbf"));
    writeDbase(other, {"NOME", "CITTA"}, {{"Rossi", "Milano"}});
    const QString empty = fixture.dir.filePath(QStringLiteral("vuoto.dbf"));
    writeDbase(empty, {"TOLVEX01"}, {});
    using Reason = ImportRefusal::Reason;
    struct Case {
        ImportKind kind;
        QString source;
        // No value means the source must be accepted and imported.
        std::optional<Reason> refused;
    };
    const Case cases[] = {
        {ImportKind::Dbase, other, Reason::WrongStructure},
        {ImportKind::Dbase, empty, Reason::NoRecords},
        {ImportKind::Access, accessFixture(fixture.dir, "nwind.mdb"), Reason::WrongStructure},
        // Its table named Rubrica passes, but 14 columns are wider than the book.
        {ImportKind::Access, accessFixture(fixture.dir, "rubrica-wide.mdb"), Reason::TooWide},
        {ImportKind::Text, fixture.dir.filePath(QStringLiteral("missing.csv")), Reason::Unreachable},
        {ImportKind::Dbase, named, std::nullopt},
    };
    for (const Case& c : cases) {
        BookImport import;
        const std::optional<ImportRefusal> refusal = import.start(c.kind, c.source, fixture.bookPath);
        EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, c.refused) << c.source.toStdString();
        if (refusal) continue;
        while (import.step()) {
        }
        EXPECT_EQ(import.finish(), 2);
    }
    // Only the accepted dBase table's two records are there, so none of the refused sources left
    // any.
    EXPECT_EQ(recordCount(fixture.bookPath), 2);

    // The source is good and the book is what's missing, so the refusal's path must name the book.
    BookImport missingBook;
    const std::optional<ImportRefusal> refusal =
        missingBook.start(ImportKind::Dbase, named, fixture.dir.filePath(QStringLiteral("Nessuna.mdb")));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, Reason::Unreachable);
    EXPECT_EQ(refusal->path, fixture.dir.filePath(QStringLiteral("Nessuna.mdb")));
    EXPECT_EQ(refusal->error.number, ENOENT);

    // A source that cannot be opened is named whole, with the system's reason.
    const QString damaged = fixture.dir.filePath(QStringLiteral("sub/clienti.dbf"));
    const std::optional<ImportRefusal> unreadable = BookImport().start(ImportKind::Dbase, damaged, fixture.bookPath);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->path, damaged);
    EXPECT_EQ(unreadable->error.number, ENOENT);
}

// A sheet is refused when the import would store only empty records: values
// only in columns not chosen, or no values at all; its formulas saved without
// a result are named.
TEST(BookImport, SpreadsheetsThatWouldStoreNothingAreRefused) {
    BookFixture fixture;
    const QString workbook = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/formati.ods");
    using Reason = ImportRefusal::Reason;
    struct Case {
        QString sheet;
        QList<int> columns;
        std::optional<Reason> refused;
    };
    // Columns are numbered from 0, so 8 is the sheet's column I. That sheet has rows below its
    // heading but no value in that column, which gives NothingToStore; the sheet "Vuoto" gives
    // NoRecords instead.
    const Case cases[] = {
        {QStringLiteral("Clienti"), {8}, Reason::NothingToStore},  // the uncalculated column, below its heading
        {QStringLiteral("Vuoto"), {}, Reason::NoRecords},
        {QStringLiteral("Clienti"), {1, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        ImportChoices choices;
        choices.firstLine = FirstLine::ColumnNames;
        choices.sheet = c.sheet;
        choices.columns = c.columns;
        BookImport import;
        const std::optional<ImportRefusal> refusal =
            import.start(ImportKind::Spreadsheet, workbook, fixture.bookPath, choices);
        EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, c.refused) << c.sheet.toStdString();
        if (refusal) continue;
        EXPECT_EQ(import.uncalculated(), (QStringList{"I2", "I3", "I4"}));
        while (import.step()) {
        }
        EXPECT_EQ(import.finish(), 3);
    }
    EXPECT_EQ(recordCount(fixture.bookPath), 3);
}
