/*
 * Writes column captions and other names into a fixture book, then checks how they are read back
 * and used to find and label columns. Captions and names are held by zero-based position, while
 * the column numbers given to and returned by the lookups start at 1, so position 2 belongs to
 * column 3 (Campo03). The last test follows a stored selection to its records, the source of the
 * sample values shown beside a column's name. Write and execute calls return something true on
 * failure, hence ASSERT_FALSE for success.
 */
#include <gtest/gtest.h>

#include "book_fixture.h"
#include "books/book_statements.h"
#include "books/book_summary.h"
#include "books/column_captions.h"

using namespace vorendo;

TEST(ColumnCaptions, StoredBesideTheRecordsWithoutTouchingThem) {
    BookFixture fixture;
    // A book made before captions existed has none: every column goes by its name.
    EXPECT_EQ(readColumnCaptions(fixture.bookPath), ColumnCaptions{});
    // A book that isn't there reads the same as one without captions, so a caller can't tell the
    // two apart from this result.
    EXPECT_EQ(readColumnCaptions(fixture.dir.filePath(QStringLiteral("missing.mdb"))), ColumnCaptions{});

    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", "Ancona"})));
    ColumnCaptions captions;
    captions[0] = QStringLiteral("  Ragione sociale ");
    // What an imported file names a column is a caption, never part of a statement.
    captions[2] = QStringLiteral("x'); DROP TABLE rubrica; --");
    // Longer than a caption may be: the write still succeeds, and the stored text is cut to its
    // first kMostCaptionLength characters.
    captions[9] = QString(300, u'z');
    ASSERT_FALSE(writeColumnCaptions(book, captions));
    ColumnCaptions read = readColumnCaptions(book);
    EXPECT_EQ(read[0], QStringLiteral("Ragione sociale"));
    EXPECT_EQ(read[1], QString());
    EXPECT_EQ(read[2], captions[2]);
    EXPECT_EQ(read[9], QString(kMostCaptionLength, u'z'));

    // Written again, the captions replace the earlier ones whole.
    ColumnCaptions again;
    // Only position 1 is filled, so the comparison below also proves that the earlier captions at
    // 0, 2 and 9 are gone.
    again[1] = QStringLiteral("Città");
    ASSERT_FALSE(writeColumnCaptions(book, again));
    EXPECT_EQ(readColumnCaptions(book), again);
    QueryResult records;
    ASSERT_FALSE(book.query(sql::selectAll(), records));
    // Captions add no column to the records' table, which a SELECT * would otherwise bring into
    // every selection.
    EXPECT_EQ(records.columnNames.size(), 11);
    ASSERT_EQ(records.rowCount(), 1);
    EXPECT_EQ(records.rows[0].mid(0, 2), (QVector<QVariant>{"Rossi", "Ancona"}));

    // A read-only book cannot take captions: the failure is reported and nothing changes.
    book.close();
    ASSERT_TRUE(book.open(fixture.bookPath, BookAccess::ReadOnly));
    EXPECT_TRUE(writeColumnCaptions(book, ColumnCaptions{}));
    EXPECT_EQ(readColumnCaptions(book), again);
}

// Other names are kept beside the captions; ${…} finds a column by its name,
// its caption or an other name, a caption before another column's other name.
TEST(ColumnCaptions, OtherNamesAColumnAnswersTo) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    EXPECT_EQ(readColumnOtherNames(book), ColumnOtherNames{});
    ColumnCaptions captions;
    captions[1] = QStringLiteral("Ort");
    captions[2] = QStringLiteral("Stadt");
    ColumnOtherNames otherNames;
    // Each name is trimmed and blank ones are dropped, so three entries come back as two. "Stadt"
    // is also column 3's caption, which sets up the conflict looked up below.
    otherNames[1] = QStringList{QStringLiteral(" Città "), QStringLiteral("  "), QStringLiteral("Stadt")};
    otherNames[9] = QStringList{QString(300, u'z')};
    ASSERT_FALSE(writeColumnCaptions(book, captions));
    ASSERT_FALSE(writeColumnOtherNames(book, otherNames));
    const ColumnOtherNames read = readColumnOtherNames(book);
    EXPECT_EQ(read[1], (QStringList{QStringLiteral("Città"), QStringLiteral("Stadt")}));
    EXPECT_EQ(read[9], QStringList{QString(kMostCaptionLength, u'z')});
    // Closed first, so the names are read by path from what the book holds, not through the
    // connection that wrote them.
    book.close();
    const ColumnNames names = readColumnNames(fixture.bookPath);
    EXPECT_EQ(names.captions, captions);
    EXPECT_EQ(names.otherNames, read);

    struct Case {
        const char* name;
        std::optional<int> column;
    };
    // "Stadt" gives 3, not 2, because column 3's caption wins over column 2's other name. Case is
    // ignored, and a captioned column still answers to its CampoNN name. The empty name finds
    // nothing, although most columns have an empty caption.
    const Case cases[] = {
        {"Ort", 2},         {"città", 2}, {"Stadt", 3}, {"campo03", 3}, {"Campo10", 10}, {"Paese", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namedColumn(QString::fromUtf8(c.name), names.captions, names.otherNames), c.column) << c.name;
    }
}

TEST(ColumnCaptions, HowAColumnIsNamedToAPerson) {
    ColumnCaptions captions;
    captions[2] = QStringLiteral("Città");
    RecordFields record;
    record[0] = QStringLiteral("Rossi");
    record[2] = QStringLiteral("Ancona");
    // Runs of blanks and tabs become one space before the value is cut: 39 characters remain, and
    // the ellipsis makes 40.
    record[3] = QStringLiteral("Via   della\tRepubblica Italiana, angolo Corso Garibaldi 120");
    struct Case {
        int column;
        std::optional<RecordFields> record;
        const char* shown;
    };
    const Case cases[] = {
        {3, std::nullopt, "Città"},
        {3, record, "Città \u2014 Ancona"},
        {1, record, "Campo01 \u2014 Rossi"},
        {2, record, "Campo02"},  // an empty value adds nothing
        {4, record, "Campo04 \u2014 Via della Repubblica Italiana, angolo C\u2026"},
        {10, std::nullopt, "Campo10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnChoice(captions, c.column, c.record), QString::fromUtf8(c.shown)) << c.column;
    }
}

TEST(ColumnCaptions, TheFirstSelectedRecordIsTheOneARunPrintsFirst) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // Inserted out of alphabetical order, so Bianchi can come first only through the selection's
    // ORDER BY. The apostrophe checks that the value is quoted properly in the statement.
    for (const char* name : {"Verdi", "Bianchi", "Rossi"})
        ASSERT_FALSE(book.execute(sql::insertRecord({name, "l'Aquila"})));
    book.close();
    AddressBookSelection selection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), true,
                                   QStringLiteral("SELECT * FROM rubrica ORDER BY Campo01")};
    const std::optional<RecordFields> first = firstSelectedRecord(selection);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[0], QStringLiteral("Bianchi"));
    EXPECT_EQ((*first)[1], QStringLiteral("l'Aquila"));
    // The first records in the same order, as many as asked and the selection holds;
    // the dialogs take the first apart from the rest.
    const std::vector<RecordFields> two = firstSelectedRecords(selection, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0][0], QStringLiteral("Bianchi"));
    EXPECT_EQ(two[1][0], QStringLiteral("Rossi"));
    // Asking for more records than the selection holds gives the three there are, without padding
    // or failure.
    EXPECT_EQ(firstSelectedRecords(selection, kSizedRecords).size(), 3u);
    const BoundColumns bound = boundColumns(selection);
    ASSERT_TRUE(bound.firstRecord);
    EXPECT_EQ((*bound.firstRecord)[0], QStringLiteral("Bianchi"));
    ASSERT_EQ(bound.laterRecords.size(), 2u);
    // Sorted, the records are Bianchi, Rossi, Verdi; with the first held apart, Verdi is at index
    // 1 of the rest.
    EXPECT_EQ(bound.laterRecords[1][0], QStringLiteral("Verdi"));
    // No match, a missing book and an empty selection all give no record, not an error the caller
    // must handle.
    selection.selectionText = QStringLiteral("SELECT * FROM rubrica WHERE Campo01 = 'Neri'");
    EXPECT_FALSE(firstSelectedRecord(selection));
    selection.bookFile = QStringLiteral("missing.mdb");
    EXPECT_FALSE(firstSelectedRecord(selection));
    EXPECT_FALSE(firstSelectedRecord(AddressBookSelection{}));
    EXPECT_TRUE(firstSelectedRecords(selection, kSizedRecords).empty());
}
