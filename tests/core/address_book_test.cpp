/*
 * Checks the address book code from the SQL texts it builds to the rows a book file gives back,
 * and how a label document is bound to a book. The tests that touch a file take their own
 * BookFixture and open its book through a BookConnection, so no rows pass from one test to
 * another. BookRowPages opens the file by path instead, after the connection that filled it has
 * gone out of scope. The assignment tests need no file: they compare column names, then check the
 * filters, sort keys and selection SQL that assignBook leaves in the document.
 */
#include <gtest/gtest.h>

#include "book_fixture.h"
#include "books/book_appender.h"
#include "books/book_assignment.h"
#include "books/book_row_pages.h"
#include "books/book_statements.h"
#include "document/text_routines.h"
#include "file_fixture.h"

using namespace vorendo;

namespace {

// Puts the values in the record's first fields, in order; fields past the last value stay empty
// and are stored as ''. The index is not checked, so the list must not be longer than the record.
RecordFields fields(std::initializer_list<const char*> values) {
    RecordFields record;
    int i = 0;
    for (const char* value : values) record[i++] = QString::fromUtf8(value);
    return record;
}

}  // namespace

TEST(BookStatements, TextsAreExact) {
    // The first value has outer blanks and an apostrophe: the blanks go and the apostrophe becomes
    // §. In the second each double quote becomes a blank, and the last of these survives, which
    // shows that trimming comes before the replacement: say "hi" ends as 'say  hi '.
    const RecordFields record = fields({" l'albero ", "say \"hi\"", "", "", "", "", "", "", "", "z"});
    // The texts are compared character by character, spacing and letter case included. 40000 is
    // past the range of a signed 16-bit number, so an identity cut to that size would show here.
    // The last two cases show that adaptedForSqlite drops the star of DELETE * but keeps that of
    // SELECT *.
    const std::pair<QString, const char*> cases[] = {
        {sql::selectListForEditor(),
         "SELECT Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, Campo08, Campo09, Campo10, ID FROM "
         "rubrica ORDER BY Id"},
        {sql::selectRecord(12), "SELECT * FROM rubrica WHERE ID = 12"},
        {sql::selectRecord(40000), "SELECT * FROM rubrica WHERE ID = 40000"},
        {sql::insertRecord(record),
         "INSERT INTO rubrica ( Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, Campo08, Campo09, "
         "Campo10) VALUES ('l§albero','say  hi ','','','','','','','','z')"},
        {sql::updateRecord(record, QStringLiteral("7")),
         "UPDATE rubrica SET  Campo01 = 'l§albero',  Campo02 = 'say  hi ',  Campo03 = '',  Campo04 = '',  "
         "Campo05 = '',  Campo06 = '',  Campo07 = '',  Campo08 = '',  Campo09 = '',  Campo10 = 'z' WHERE ID = 7"},
        {sql::deleteRecord(7), "DELETE * FROM rubrica WHERE ID = 7"},
        {sql::selectAll(), "SELECT * FROM rubrica"},
        {sql::selectAllAssigned(), "SELECT * FROM Rubrica"},
        {sql::distinctValues(3), "SELECT Campo03 FROM rubrica GROUP BY Campo03 ORDER BY Campo03"},
        {adaptedForSqlite(QStringLiteral("DELETE * FROM rubrica WHERE ID = 7")), "DELETE FROM rubrica WHERE ID = 7"},
        {adaptedForSqlite(QStringLiteral("SELECT * FROM rubrica")), "SELECT * FROM rubrica"},
    };
    // The expected texts hold §, which is two bytes in UTF-8, so they are decoded as UTF-8 before
    // comparing.
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, QString::fromUtf8(expected));
}

TEST(AddressBook, StoredTextIsEncodedAndReadsBack) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // open() gives true on success, but execute() and query() give an error that tests false when
    // there is none, hence ASSERT_FALSE on a statement that must work.
    ASSERT_FALSE(book.execute(sql::insertRecord(fields({"l'albero", "say \"hi\"", "Via Roma 1"}))));
    QueryResult result;
    ASSERT_FALSE(book.query(sql::selectAll(), result));
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_EQ(result.rows[0][0].toString(), QStringLiteral("l§albero"));
    EXPECT_EQ(decodeFromStore(result.rows[0][0].toString()), QStringLiteral("l'albero"));
    // The double quotes became blanks before storing, so unlike the apostrophe they cannot be told
    // from real blanks when read back.
    EXPECT_EQ(result.rows[0][1].toString(), QStringLiteral("say  hi "));
    // A null and an empty QString compare equal, so this accepts an empty text and a missing value
    // alike.
    EXPECT_EQ(result.rows[0][3].toString(), QString());
    EXPECT_EQ(result.columnNames.first(), QStringLiteral("Campo01"));
    EXPECT_EQ(result.columnNames.last(), QStringLiteral("ID"));
    // Columns are found whatever the case of the name and counted from 0: Campo03 is 2.
    EXPECT_EQ(result.columnOf(QStringLiteral("campo03")), 2);
}

TEST(AddressBook, RecordsByIdentityUpdateAndDelete) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // A new book numbers its records from 1, so the twelve inserts get the identities 1 to 12 and
    // each first field equals its ID.
    for (int i = 1; i <= 12; ++i) {
        // The temporary QByteArray lives until the end of the whole statement, long enough for
        // fields() to copy its characters into a QString.
        ASSERT_FALSE(book.execute(sql::insertRecord(fields({QByteArray::number(i).constData()}))));
    }
    // One result is reused by the queries below, so each must replace the rows of the one before:
    // after the delete it has to hold 0 rows, not the old one.
    QueryResult record;
    ASSERT_FALSE(book.query(sql::selectRecord(12), record));
    ASSERT_EQ(record.rowCount(), 1);
    // The ID comes after the ten text columns, at index 10.
    EXPECT_EQ(record.rows[0][10].toLongLong(), 12);

    ASSERT_FALSE(book.execute(sql::updateRecord(fields({"nuovo"}), QStringLiteral("12"))));
    ASSERT_FALSE(book.query(sql::selectRecord(12), record));
    EXPECT_EQ(record.rows[0][0].toString(), QStringLiteral("nuovo"));

    ASSERT_FALSE(book.execute(sql::deleteRecord(12)));
    ASSERT_FALSE(book.query(sql::selectRecord(12), record));
    EXPECT_EQ(record.rowCount(), 0);
    ASSERT_FALSE(book.query(sql::selectListForEditor(), record));
    EXPECT_EQ(record.rowCount(), 11);
    // The editor's list is sorted by ID as a number; sorted as text, 9 would come last instead of
    // 11.
    EXPECT_EQ(record.rows.last()[10].toLongLong(), 11);
}

TEST(AddressBook, EmptyBookGivesAnEmptyResultAndDistinctValuesIgnoreCase) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    QueryResult result;
    ASSERT_FALSE(book.query(sql::selectAll(), result));
    EXPECT_EQ(result.rowCount(), 0);
    // The column names come from the statement, not from a row, so an empty book still gives ten
    // fields and the ID.
    EXPECT_EQ(result.columnNames.size(), 11);
    EXPECT_TRUE(book.tables().contains(QStringLiteral("rubrica")));

    // The four towns make three groups, since milano and Milano fall together.
    for (const char* town : {"milano", "Roma", "Milano", "ancona"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord(fields({"x", town}))));
    }
    ASSERT_FALSE(book.query(sql::distinctValues(2), result));
    ASSERT_EQ(result.rowCount(), 3);
    EXPECT_EQ(result.rows[0][0].toString(), QStringLiteral("ancona"));
    // Either spelling may stand for the group, so the comparison is made in lower case.
    EXPECT_EQ(result.rows[1][0].toString().toLower(), QStringLiteral("milano"));
    // The bounds ignore case too: milano and Milano both lie between M and MZ, while ancona comes
    // before and Roma after. Compared by byte, a small i comes after Z and neither Milano would be
    // found.
    ASSERT_FALSE(book.query(QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'M' AND Campo02 <= 'MZ'"), result));
    EXPECT_EQ(result.rowCount(), 2);
}

TEST(AddressBook, BooksThatCannotBeOpened) {
    BookFixture fixture;
    // The file exists and can be read but does not begin with a database header, so it fails for
    // its content, not its path.
    ASSERT_TRUE(writeFile(fixture.dir.filePath(QStringLiteral("Testo.mdb")), QByteArray(4096, 'x')));
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing", fixture.dir.filePath(QStringLiteral("Nessuno.mdb"))},
        {"not a database", fixture.dir.filePath(QStringLiteral("Testo.mdb"))},
        {"a directory", fixture.dir.path()},
    };
    for (const Case& c : cases) {
        BookConnection book;
        EXPECT_FALSE(book.open(c.path)) << c.name;
        EXPECT_FALSE(book.isOpen()) << c.name;
        EXPECT_FALSE(book.openError().description.isEmpty()) << c.name;
        // Closing must be harmless on a connection whose opening failed.
        book.close();
    }
    // SQLite creates a missing file by default when it opens one for writing; a mistyped book name
    // must not leave an empty book behind.
    EXPECT_FALSE(QFile::exists(fixture.dir.filePath(QStringLiteral("Nessuno.mdb"))));
}

// A book an import left in its write-ahead log (a full disk, a kill) goes back to the
// journal every reader opens at its next opening for writing; a reading one leaves it.
TEST(AddressBook, ABookLeftInItsLogGoesBackToItsJournal) {
    BookFixture fixture;
    const auto journal = [&fixture](BookAccess access) {
        BookConnection book;
        EXPECT_TRUE(book.open(fixture.bookPath, access));
        QueryResult mode;
        EXPECT_FALSE(book.query(QStringLiteral("PRAGMA journal_mode"), mode));
        return mode.rows.value(0).value(0).toString();
    };
    {
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        // Write-ahead logging is recorded in the database file, so it outlasts the connection that
        // ends with this block.
        ASSERT_FALSE(book.execute(QStringLiteral("PRAGMA journal_mode = WAL")));
    }
    // The reading access must be tried first: opening for writing resets the mode, and there would
    // be no wal left to see.
    EXPECT_EQ(journal(BookAccess::ReadOnly), QStringLiteral("wal"));
    EXPECT_EQ(journal(BookAccess::ReadWrite), QStringLiteral("delete"));
}

// A list reads its rows a page at a time: any row of a statement, in its order,
// without reading the rows before it; a failing statement is an error.
TEST(BookRowPages, ReadsAnyRowOfAStatementInItsOrder) {
    BookFixture fixture;
    {
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        BookAppender appender(book);
        // The numbers are padded to four digits so that their text order is their number order.
        // Every third row gets "tre" in Campo02, 333 of the 1000.
        for (int i = 1; i <= 1000; ++i) {
            ASSERT_FALSE(appender.append(
                {QStringLiteral("R%1").arg(i, 4, 10, QChar(u'0')), i % 3 ? QString() : QStringLiteral("tre")}));
        }
        ASSERT_FALSE(appender.finish());
    }
    BookRowPages pages;
    ASSERT_FALSE(pages.open(fixture.bookPath, QStringLiteral("SELECT * FROM rubrica ORDER BY Campo01 DESC")));
    EXPECT_EQ(pages.rowCount(), 1000);
    EXPECT_EQ(pages.columnNames().size(), 11);
    EXPECT_EQ(pages.columnNames().last(), QStringLiteral("ID"));
    // In descending order row r holds number 1000 - r, so row 999 is R0001 and row 700 is R0300.
    // The last row is asked for first, then the first, then one between, so the reads do not
    // follow the rows.
    EXPECT_EQ(pages.value(999, 0).toString(), QStringLiteral("R0001"));
    EXPECT_EQ(pages.value(0, 0).toString(), QStringLiteral("R1000"));
    EXPECT_EQ(pages.value(700, 0).toString(), QStringLiteral("R0300"));
    // Rows count from 0, so 1000 is one past the end and gives an invalid value rather than a
    // failure.
    EXPECT_FALSE(pages.value(1000, 0).isValid());

    // The same object takes a new statement, and its count and rows replace those of the earlier
    // one.
    ASSERT_FALSE(pages.open(fixture.bookPath, QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'tre'")));
    EXPECT_EQ(pages.rowCount(), 333);
    // The doubled apostrophe stands for one inside the text, so the literal is never closed and
    // the statement cannot be parsed. The 333 rows of the statement before must be gone as well.
    EXPECT_TRUE(pages.open(fixture.bookPath, QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'it''s")));
    EXPECT_EQ(pages.rowCount(), 0);
    EXPECT_TRUE(pages.open(fixture.bookPath + QStringLiteral(".missing"), QStringLiteral("SELECT * FROM rubrica")));
}

namespace {

// A book's names: captions and other names by column, from 1.
ColumnNames columnNames(std::initializer_list<std::pair<int, const char*>> captions,
                        std::initializer_list<std::pair<int, const char*>> otherNames = {}) {
    ColumnNames names;
    // Columns are given from 1, as in Campo01, and kept from 0.
    for (const auto& [column, caption] : captions) names.captions[column - 1] = QString::fromUtf8(caption);
    // Other names are added to a list, so a column may be given several.
    for (const auto& [column, name] : otherNames) names.otherNames[column - 1] << QString::fromUtf8(name);
    return names;
}

}  // namespace

TEST(BookAssignment, AnotherBookWithoutTheColumnsStartsWithoutBoundsTheSameKeepsThem) {
    // Outer blanks are dropped, the one inside becomes an underscore and the extension is added.
    EXPECT_EQ(newBookFile(QStringLiteral("  Clienti Milano ")), QStringLiteral("Clienti_Milano.mdb"));
    LabelDocument document;
    document.bookLink.bookName = QStringLiteral("Clienti.mdb");
    document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'A' ORDER BY Campo03");
    // Row and column go together: index 1 is the row of Campo02. The 1 ticks it as a range from A
    // to M.
    document.filters[1] = {QStringLiteral("Campo02"), 1, QStringLiteral("A"), QStringLiteral("M")};
    document.orders[0].fieldName = QStringLiteral("Campo03");
    const ColumnNames captioned = columnNames({{2, "Ragione sociale"}, {3, "Città"}});

    // The name matches the bound book but for case and outer blanks, so this is the same book:
    // nothing is left out, although the two sets of captions differ. The new spelling is stored
    // all the same.
    EXPECT_TRUE(assignBook(document, QStringLiteral(" CLIENTI.MDB "), true, {}, captioned).isEmpty());
    EXPECT_EQ(document.bookLink.bookName, QStringLiteral("CLIENTI.MDB"));
    EXPECT_TRUE(isSet(document.bookLink.filterActive));
    EXPECT_EQ(document.filters[1].fromValue, QStringLiteral("A"));
    EXPECT_EQ(document.orders[0].fieldName, QStringLiteral("Campo03"));

    // Its columns had no captions, the chosen book's have: nothing says they are the same columns.
    EXPECT_EQ(assignBook(document, QStringLiteral("Fornitori.mdb"), false, {}, captioned),
              (QStringList{QStringLiteral("Campo02"), QStringLiteral("Campo03")}));
    // A column left out is reported by its Campo name when it has no caption. Its filter row is
    // unticked and emptied and its sort key cleared, and the selection is rebuilt without either.
    EXPECT_EQ(document.filters[1].enabled, 0);
    EXPECT_TRUE(document.filters[1].fromValue.isEmpty() && document.filters[1].toValue.isEmpty());
    EXPECT_TRUE(document.orders[0].fieldName.isEmpty());
    EXPECT_EQ(document.bookLink.selectionSql, QStringLiteral("SELECT * FROM rubrica "));
    EXPECT_FALSE(isSet(document.bookLink.filterActive));

    // A blank name unbinds the book, and the filter is then off even though it was asked for.
    assignBook(document, QStringLiteral("   "), true, {}, {});
    EXPECT_TRUE(document.bookLink.bookName.isEmpty());
    EXPECT_FALSE(isSet(document.bookLink.filterActive));

    // 47 letters and the extension make 51 characters; the stored name holds 50.
    assignBook(document, QString(47, u'x') + QStringLiteral(".mdb"), false, {}, {});
    EXPECT_EQ(document.bookLink.bookName.size(), 50);
}

// The filter rows and sort keys name columns by position: bound to another book they follow
// their columns' names there, and those without a column of the name are left out, said by name.
TEST(BookAssignment, AnotherBooksColumnsAreFollowedByName) {
    LabelDocument labelled;
    labelled.bookLink = {QStringLiteral("Contatti.mdb"), storedFlag(true), QStringLiteral("SELECT * FROM rubrica")};
    // Kind 2 is a list of values parted by semicolons, kind 1 a range, and 0 an unticked row. The
    // row of Campo07 has a value but no tick, to see that such a value is not carried over.
    labelled.filters[3] = {QStringLiteral("Campo04"), 2, QStringLiteral("60121;60122"), {}};
    labelled.filters[4] = {QStringLiteral("Campo05"), 1, QStringLiteral("A"), QStringLiteral("M")};
    labelled.filters[6] = {QStringLiteral("Campo07"), 0, QStringLiteral("Italia"), {}};
    labelled.orders[0].fieldName = QStringLiteral("Campo05");
    labelled.orders[1].fieldName = QStringLiteral("Campo01");
    const ColumnNames contacts = columnNames({{1, "Nome"}, {4, "CAP"}, {5, "Città"}});
    struct Case {
        const char* what;
        ColumnNames bound;
        ColumnNames chosen;
        int postcodeRow;  // where the rows of Campo04 and Campo05 go; 0: left out
        int cityRow;
        QStringList orders;
        QStringList leftOut;
    };
    // In the first case CAP moves from column 4 to 7 and Città from 5 to 2, matched despite the
    // trailing blank. A left-out column is reported by its caption in the bound book, so PLZ and
    // not CAP in the third. In the last case both filter rows lead to Campo02: the first takes it
    // and the second is reported, while the sort key on Campo05 still follows. Campo01, without a
    // caption in either book, keeps its position.
    const Case cases[] = {
        {"the same captions elsewhere, in another case",
         contacts,
         columnNames({{1, "nome"}, {2, "Città "}, {7, "CAP"}}),
         7,
         2,
         {"Campo02", "Campo01"},
         {}},
        {"a contacts book in German, the Italian names its other names",
         contacts,
         columnNames({{1, "Name"}, {4, "PLZ"}, {5, "Ort"}}, {{1, "Nome"}, {4, "CAP"}, {5, "Città"}}),
         4,
         5,
         {"Campo05", "Campo01"},
         {}},
        {"back from German: the bound book's other names count too",
         columnNames({{1, "Name"}, {4, "PLZ"}, {5, "Ort"}}, {{1, "Nome"}, {4, "CAP"}, {5, "Città"}}),
         columnNames({{1, "Nome"}, {3, "Città"}}),
         0,
         3,
         {"Campo03", "Campo01"},
         {"PLZ"}},
        {"no such columns",
         contacts,
         columnNames({{1, "Ragione sociale"}, {3, "Città"}}),
         0,
         3,
         {"Campo03"},
         {"CAP", "Nome"}},
        {"books without captions keep the positions", {}, {}, 4, 5, {"Campo05", "Campo01"}, {}},
        {"two columns of one name go to its first",
         columnNames({{4, "Città"}, {5, "Città"}}),
         columnNames({{2, "Città"}}),
         2,
         0,
         {"Campo02", "Campo01"},
         {"Città"}},
    };
    for (const Case& c : cases) {
        // assignBook changes the document it is given, so each case starts from a fresh copy.
        LabelDocument document = labelled;
        EXPECT_EQ(assignBook(document, QStringLiteral("Nuova.mdb"), true, c.bound, c.chosen), c.leftOut) << c.what;
        const auto ticked = [&document](int row) { return document.filters[row - 1].enabled != 0; };
        int rows = 0;
        // Counting the ticks over all ten rows also catches a filter left behind at its old
        // position, which looking at the expected rows alone would miss.
        for (int row = 1; row <= 10; ++row) rows += ticked(row) ? 1 : 0;
        EXPECT_EQ(rows, (c.postcodeRow ? 1 : 0) + (c.cityRow ? 1 : 0)) << c.what;
        if (c.postcodeRow) {
            const FieldFilter& postcode = document.filters[c.postcodeRow - 1];
            EXPECT_EQ(postcode.fieldName, fieldColumnName(c.postcodeRow)) << c.what;
            EXPECT_EQ(postcode.kind(), FilterKind::OneOf) << c.what;
            EXPECT_EQ(postcode.fromValue, QStringLiteral("60121;60122")) << c.what;
        }
        if (c.cityRow) {
            const FieldFilter& city = document.filters[c.cityRow - 1];
            EXPECT_EQ(city.fieldName, fieldColumnName(c.cityRow)) << c.what;
            EXPECT_EQ(city.toValue, QStringLiteral("M")) << c.what;
        }
        // Empty keys are skipped, so what is compared is the sequence of the sort keys, not the
        // slots they stand in.
        QStringList orders;
        for (const FieldOrder& order : document.orders) {
            if (!order.fieldName.isEmpty()) orders << order.fieldName;
        }
        EXPECT_EQ(orders, c.orders) << c.what;
        // An unticked row's bounds go with the book they were chosen in.
        EXPECT_TRUE(ticked(7) || document.filters[6].fromValue.isEmpty()) << c.what;
        // The stored statement must be the one the moved rows and keys build, or the label would
        // go on selecting by the old columns.
        EXPECT_EQ(document.bookLink.selectionSql, sql::selection(document.filters, document.orders)) << c.what;
        EXPECT_TRUE(isSet(document.bookLink.filterActive)) << c.what;
    }
}

TEST(BookStatements, TheFilterSelectionIsBuiltAsTheDialogShowsIt) {
    std::array<FieldFilter, 10> filters{};
    std::array<FieldOrder, 10> orders{};
    // Without filters or sort keys the text still ends in a blank, and assignBook stores it like
    // that.
    EXPECT_EQ(sql::selection(filters, orders), QStringLiteral("SELECT * FROM rubrica "));

    filters[1] = {QStringLiteral("Campo02"), 1, QStringLiteral("A"), QStringLiteral("M")};
    filters[4] = {QStringLiteral("Campo05"), 1, QStringLiteral("1"), QStringLiteral("9")};
    orders[0].fieldName = QStringLiteral("Campo03");
    orders[1].fieldName = QStringLiteral("Campo01");
    // Campo03 is chosen twice and named once in the ORDER BY, at its first place.
    orders[2].fieldName = QStringLiteral("Campo03");
    EXPECT_EQ(sql::selection(filters, orders),
              QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'A' AND Campo02 <= 'M'AND Campo05 >= '1' AND "
                             "Campo05 <= '9' ORDER BY Campo03, Campo01"));

    std::array<FieldFilter, 10> apostrophe{};
    // An apostrophe inside a bound is doubled, as SQL writes one within a text; left single it
    // would end the literal after the l.
    apostrophe[0] = {QStringLiteral("Campo01"), 1, QStringLiteral("l'A"), QStringLiteral("z")};
    std::array<FieldOrder, 10> second{};
    // The first slot is empty and the second is used: empty slots are passed over, with no stray
    // comma before Campo04.
    second[1].fieldName = QStringLiteral("Campo04");
    EXPECT_EQ(sql::selection(apostrophe, second),
              QStringLiteral("SELECT * FROM rubrica WHERE Campo01 >= 'l''A' AND Campo01 <= 'z' ORDER BY Campo04"));
}
