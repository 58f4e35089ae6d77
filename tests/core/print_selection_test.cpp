/*
 * Fills small books in a temporary folder, reads them back through selections given as SQL text,
 * and checks how records are appended. BookAppender writes through an open BookConnection in
 * blocks, and finish() has to be called to commit the last one; PrintSelection then opens the book
 * by folder, file name and statement. A selection that ends early and one that fails both stop
 * giving records, so failure() is what tells them apart. The statements that should be refused are
 * followed by a look at the files themselves.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "book_fixture.h"
#include "books/book_appender.h"
#include "books/book_statements.h"
#include "books/print_selection.h"

using namespace vorendo;

namespace {

// A book of three records: Rossi, Bianchi, Verdi.
void fillBook(const QString& path) {
    // An ASSERT that fails here leaves only this helper, and the calling test goes on.
    BookConnection book;
    ASSERT_TRUE(book.open(path));
    BookAppender appender(book);
    for (const char* name : {"Rossi", "Bianchi", "Verdi"}) {
        ASSERT_FALSE(appender.append({QString::fromLatin1(name), QStringLiteral("Milano")}));
    }
    // Three records are far from a full block of 1000, so without this call none of them would be
    // committed.
    ASSERT_FALSE(appender.finish());
}

}  // namespace

TEST(PrintSelection, ReadsTheSelectedRecordsInOrder) {
    BookFixture fixture;
    fillBook(fixture.bookPath);
    PrintSelection selection;
    // 'B' to 'S' takes in Bianchi and Rossi but not Verdi. The order asked for is the reverse of
    // the order they were appended in, so a lost ORDER BY would show.
    ASSERT_FALSE(selection.open(fixture.dir.path(), QStringLiteral("Clienti.mdb"),
                                QStringLiteral("SELECT * FROM rubrica WHERE Campo01 >= 'B' AND Campo01 <= 'S' "
                                               "ORDER BY Campo01")));
    // Column names are found without regard to case, and positions count from 0: Campo01 to
    // Campo10 are 0 to 9, ID follows at 10, and an unknown name gives -1.
    EXPECT_EQ(selection.columnOf(QStringLiteral("campo01")), 0);
    EXPECT_EQ(selection.columnOf(QStringLiteral("ID")), 10);
    EXPECT_EQ(selection.columnOf(QStringLiteral("Campo11")), -1);
    QStringList names;
    while (selection.next()) names << selection.value(0).toString();
    EXPECT_EQ(names, (QStringList{"Bianchi", "Rossi"}));
}

TEST(PrintSelection, HostileSelectionsChangeNothing) {
    BookFixture fixture;
    fillBook(fixture.bookPath);
    // The whole file is compared, not its records: setting user_version changes only the file's
    // header, which a query of the table would not show.
    const QByteArray before = fixture.bookBytes();
    // VACUUM INTO leaves the book as it was and writes a second file, so this path is looked at as
    // well.
    const QString elsewhere = fixture.dir.filePath(QStringLiteral("copy.db"));
    const QString statements[] = {
        QStringLiteral("UPDATE rubrica SET Campo01 = 'x'"),
        QStringLiteral("DROP TABLE rubrica"),
        QStringLiteral("DELETE FROM rubrica"),
        QStringLiteral("SELECT * FROM rubrica; DROP TABLE rubrica"),
        QStringLiteral("SELECT * FROM rubrica; UPDATE rubrica SET Campo01 = 'x'"),
        QStringLiteral("VACUUM INTO '") + elsewhere + u'\'',
        QStringLiteral("ATTACH DATABASE '") + elsewhere + QStringLiteral("' AS other"),
        QStringLiteral("PRAGMA user_version = 7"),
        QStringLiteral("/* SELECT */ DELETE FROM rubrica"),
    };
    for (const QString& statement : statements) {
        PrintSelection selection;
        const auto error = selection.open(fixture.dir.path(), QStringLiteral("Clienti.mdb"), statement);
        ASSERT_TRUE(error.has_value()) << statement.toStdString();
        EXPECT_FALSE(error->description.isEmpty());
        // After a failed open the selection can still be asked for records and has none to give.
        EXPECT_FALSE(selection.next());
    }
    EXPECT_EQ(fixture.bookBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

TEST(PrintSelection, BookNameMustBeAPlainFileName) {
    BookFixture fixture;
    fillBook(fixture.bookPath);
    const char* names[] = {"../Clienti.mdb", "/etc/passwd", "sub/Clienti.mdb", "..\\Clienti.mdb", "..", ""};
    for (const char* name : names) {
        PrintSelection selection;
        const auto error =
            selection.open(fixture.dir.path(), QString::fromLatin1(name), QStringLiteral("SELECT * FROM rubrica"));
        ASSERT_TRUE(error.has_value()) << name;
        // The number shows that the name itself was refused, not that a file was looked for and
        // not found.
        EXPECT_EQ(error->number, static_cast<int>(SelectionError::BookNameNotPlain)) << name;
    }
    PrintSelection missing;
    // A plain name passes that rule and still fails when no such book is there.
    EXPECT_TRUE(
        missing.open(fixture.dir.path(), QStringLiteral("Nessuno.mdb"), QStringLiteral("SELECT * FROM rubrica")));
}

// Each failure says what it is about: the book, its lock or the statement,
// and a value beyond the longest a selection may give is refused, not held.
TEST(PrintSelection, FailuresSayWhatFailed) {
    BookFixture fixture;
    fillBook(fixture.bookPath);
    struct Case {
        const char* book;
        const char* statement;
        // False when open() itself has to fail, as for a syntax error or a missing book.
        bool opens;  // the failure comes from reading the records
        SelectionFailureKind kind;
        // Only a part of the description, so the words around it may change.
        const char* reason;
    };
    // The first text doubles from 10 characters while it is under 50000: 40960 becomes 81920, and
    // the descending order makes that record 1. The second doubles from 1, so record 17 has 65536
    // characters, just within the limit, and record 18 has 131072. The count joins 21 copies of a
    // table of three records, 3 to the 21st or over ten thousand million rows, so it has to be
    // interrupted on its first read.
    const Case cases[] = {
        {"Clienti.mdb",
         "SELECT x FROM (WITH RECURSIVE s(x) AS (SELECT 'xxxxxxxxxx' UNION ALL SELECT x || x FROM s "
         "WHERE length(x) < 50000) SELECT x FROM s ORDER BY length(x) DESC)",
         true, SelectionFailureKind::Statement, "record 1, x: a value of 81920 bytes, more than the 65536 a run reads"},
        {"Clienti.mdb",
         "SELECT x AS Campo01 FROM (WITH RECURSIVE s(x) AS (SELECT 'x' UNION ALL SELECT x || x FROM s "
         "WHERE length(x) < 100000) SELECT x FROM s)",
         true, SelectionFailureKind::Statement, "record 18, Campo01: a value of 131072 bytes"},
        // Functions a selection of texts has no use for: blobs, formatting, SQLite's own insides.
        {"Clienti.mdb", "SELECT zeroblob(1000000000) FROM rubrica", false, SelectionFailureKind::Statement,
         "not authorized to use function: zeroblob"},
        {"Clienti.mdb", "SELECT printf('%.*c', 2000000000, 'x') FROM rubrica", false, SelectionFailureKind::Statement,
         "not authorized to use function: printf"},
        {"Clienti.mdb", "SELECT fts3_tokenizer('simple') FROM rubrica", false, SelectionFailureKind::Statement,
         "not authorized to use function: fts3_tokenizer"},
        {"Clienti.mdb", "SELECT * FROM rubrica WHERE load_extension('x') IS NULL", false,
         SelectionFailureKind::Statement, "not authorized to use function: load_extension"},
        // Work without end is interrupted.
        {"Clienti.mdb",
         "SELECT count(*) FROM rubrica a, rubrica b, rubrica c, rubrica d, rubrica e, rubrica f, rubrica g, "
         "rubrica h, rubrica i, rubrica j, rubrica k, rubrica l, rubrica m, rubrica n, rubrica o, rubrica p, "
         "rubrica q, rubrica r, rubrica s, rubrica t, rubrica u",
         true, SelectionFailureKind::Statement, "interrupted"},
        {"Clienti.mdb", "SELECT * FROM rubrica; PRAGMA temp_store", false, SelectionFailureKind::Statement, "SELECT"},
        {"Clienti.mdb", "SELECT FROM WHERE", false, SelectionFailureKind::Statement, "syntax error"},
        {"Clienti.mdb", "SELECT * FROM nessuna", false, SelectionFailureKind::Statement, "no such table"},
        {"Clienti.mdb", "DELETE FROM rubrica", false, SelectionFailureKind::Statement, "SELECT"},
        {"Nessuno.mdb", "SELECT * FROM rubrica", false, SelectionFailureKind::Book, "No such file"},
        {"../Clienti.mdb", "SELECT * FROM rubrica", false, SelectionFailureKind::Book, "plain file name"},
    };
    for (const Case& c : cases) {
        PrintSelection selection;
        const auto error =
            selection.open(fixture.dir.path(), QString::fromLatin1(c.book), QString::fromLatin1(c.statement));
        // open() gives an error or nothing, so the negation is true when the book opened.
        ASSERT_EQ(!error, c.opens) << c.statement;
        if (c.opens) {
            // The values are not needed: reading goes on until next() gives false, at the record
            // that fails.
            while (selection.next()) {
            }
        }
        // Holds the failure whether it came from open() or from a later next().
        ASSERT_TRUE(selection.failure()) << c.statement;
        EXPECT_EQ(selection.failure()->kind, c.kind) << c.statement;
        EXPECT_TRUE(selection.failure()->error.description.contains(QLatin1String(c.reason)))
            << c.statement << ": " << selection.failure()->error.description.toStdString();
    }

    // The longest value a book could hold reads whole.
    PrintSelection longest;
    // 15 characters doubled while under 60000 end at 61440, which substr cuts to 60000. That is
    // within the 65536 a value may have, and the descending order puts it first.
    ASSERT_FALSE(longest.open(fixture.dir.path(), QStringLiteral("Clienti.mdb"),
                              QStringLiteral("SELECT substr(x, 1, 60000) FROM (WITH RECURSIVE s(x) AS (SELECT "
                                             "'xxxxxxxxxxxxxxx' UNION ALL SELECT x || x FROM s WHERE length(x) < "
                                             "60000) SELECT x FROM s ORDER BY length(x) DESC)")));
    ASSERT_TRUE(longest.next());
    EXPECT_EQ(longest.value(0).toString().size(), 60000);
    // Without this check a value that was refused could be mistaken for the end of the records.
    EXPECT_FALSE(longest.failure());
}

// A book another program holds is reported as locked, after the connection's one wait.
TEST(PrintSelection, ALockedBookSaysItIsLocked) {
    BookFixture fixture;
    fillBook(fixture.bookPath);
    BookConnection holder;
    ASSERT_TRUE(holder.open(fixture.bookPath));
    // The book is in SQLite's rollback journal mode, where an exclusive transaction keeps other
    // connections from reading too. In write-ahead mode they could still read.
    ASSERT_FALSE(holder.execute(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_FALSE(holder.execute(QStringLiteral("UPDATE rubrica SET Campo02 = 'x'")));

    PrintSelection selection;
    ASSERT_TRUE(
        selection.open(fixture.dir.path(), QStringLiteral("Clienti.mdb"), QStringLiteral("SELECT * FROM rubrica")));
    // Locked is a kind of its own, apart from a missing book and a faulty statement.
    EXPECT_EQ(selection.failure()->kind, SelectionFailureKind::Locked);
    holder.execute(QStringLiteral("ROLLBACK"));
}

// Records 1000 and 2000 each close a block, which makes two commits. The last 500 wait for
// finish(), which makes the third.
TEST(BookAppender, CommitsEveryThousandRecordsAndAtTheEnd) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    {
        BookAppender appender(book);
        for (int i = 1; i <= 2500; ++i) ASSERT_FALSE(appender.append({QString::number(i)}));
        EXPECT_EQ(appender.commits(), 2);
        ASSERT_FALSE(appender.finish());
        EXPECT_EQ(appender.commits(), 3);
        EXPECT_EQ(appender.appended(), 2500);
    }
    QueryResult result;
    ASSERT_FALSE(book.query(sql::selectAll(), result));
    ASSERT_EQ(result.rowCount(), 2500);
    // Rows count from 0, so 2499 is the last record, and it shows that the order was kept.
    EXPECT_EQ(result.rows[2499][0].toString(), QStringLiteral("2500"));
    // Only the first of the ten columns was given a value; the tenth reads back as empty text.
    EXPECT_EQ(result.rows[0][9].toString(), QString());
    // The log it appended through is gone: the book is back in the journal every reader opens.
    QueryResult journal;
    ASSERT_FALSE(book.query(QStringLiteral("PRAGMA journal_mode"), journal));
    EXPECT_EQ(journal.rows[0][0].toString(), QStringLiteral("delete"));
    book.close();
    EXPECT_FALSE(QFileInfo::exists(fixture.bookPath + QStringLiteral("-wal")));
}

// 1500 records leave one committed block of 1000 and 500 still open. The failed append takes those
// 500 with it, and finish() is not called.
TEST(BookAppender, AFailureKeepsOnlyTheCommittedBlocks) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    {
        BookAppender appender(book);
        for (int i = 1; i <= 1500; ++i) ASSERT_FALSE(appender.append({QString::number(i)}));
        // Eleven values, one more than the ten Campo columns can take.
        QVector<QVariant> tooWide(11, QStringLiteral("x"));
        EXPECT_TRUE(appender.append(tooWide).has_value());
    }
    QueryResult result;
    ASSERT_FALSE(book.query(sql::selectAll(), result));
    EXPECT_EQ(result.rowCount(), 1000);
}

// A row of the filter may list values or give a beginning: the statement a label
// stores selects them through the print selection, values quoted and escaped.
// A range takes every value between, "FM" too, compared without regard to case.
TEST(PrintSelection, FilterRowsOfEveryKindSelectTheirRecords) {
    BookFixture fixture;
    {
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        BookAppender appender(book);
        for (const char* province : {"AN", "MC", "FM", "PU", "A%B", "l'A", "AB"}) {
            ASSERT_FALSE(appender.append({QString::fromLatin1(province)}));
        }
        ASSERT_FALSE(appender.finish());
    }
    // Fills the first of the ten filters and leaves the others as they are by default. The second
    // text is needed for a range only.
    const auto filter = [](FilterKind kind, const char* from, const char* to = "") {
        std::array<FieldFilter, 10> filters{};
        filters[0] = {QStringLiteral("Campo01"), 1, QString::fromLatin1(from), QString::fromLatin1(to)};
        filters[0].setKind(kind);
        return filters;
    };
    // In the range, "l'A" counts as L and lies between AN and MC; by character code a small l
    // would come after M. "A%B" and "AB" sort before AN and stay out. The list is split at
    // semicolons, its parts trimmed and the empty one dropped, and a quote is doubled. In a
    // beginning, trailing spaces go and a typed % is escaped, so "A%" finds "A%B" but not "AB".
    const struct {
        std::array<FieldFilter, 10> filters;
        const char* statement;
        QStringList selected;
    } cases[] = {
        {filter(FilterKind::Range, "AN", "MC"),
         "SELECT * FROM rubrica WHERE Campo01 >= 'AN' AND Campo01 <= 'MC'",
         {"AN", "MC", "FM", "l'A"}},
        {filter(FilterKind::OneOf, " AN; MC ;;l'A"),
         "SELECT * FROM rubrica WHERE Campo01 IN ('AN', 'MC', 'l''A')",
         {"AN", "MC", "l'A"}},
        {filter(FilterKind::BeginsWith, "A  "),
         "SELECT * FROM rubrica WHERE Campo01 LIKE 'A%' ESCAPE '\\'",
         {"AN", "A%B", "AB"}},
        {filter(FilterKind::BeginsWith, "A%"), "SELECT * FROM rubrica WHERE Campo01 LIKE 'A\\%%' ESCAPE '\\'", {"A%B"}},
    };
    for (const auto& c : cases) {
        const QString statement = sql::selection(c.filters, {}).trimmed();
        EXPECT_EQ(statement, QString::fromLatin1(c.statement));
        // The statement built from the filters has to get through the same checks as any other.
        // SQLite treats LIKE as a call of its function like, so that function must stay allowed.
        PrintSelection selection;
        ASSERT_FALSE(selection.open(fixture.dir.path(), QStringLiteral("Clienti.mdb"), statement)) << c.statement;
        QStringList names;
        while (selection.next()) names << selection.value(0).toString();
        // No order is asked for, and the records are expected in the order they were appended.
        EXPECT_EQ(names, c.selected) << c.statement;
    }
}
