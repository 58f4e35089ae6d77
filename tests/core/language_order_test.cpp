#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "book_fixture.h"
#include "books/address_book_selection.h"
#include "books/book_appender.h"
#include "books/book_records.h"
#include "books/book_row_pages.h"
#include "books/book_statements.h"
#include "books/column_values.h"
#include "settings/language_locale.h"

using namespace vorendo;

namespace {

// A book of these names in Campo01, in the order given.
struct NamesBook : BookFixture {
    explicit NamesBook(const QStringList& names) {
        BookConnection book;
        EXPECT_TRUE(book.open(bookPath));
        BookAppender appender(book);
        for (const QString& name : names) EXPECT_FALSE(appender.append(QVector<QVariant>{name}));
        EXPECT_FALSE(appender.finish());
    }

    // The names a run prints, in its order.
    QStringList runNames(const QString& statement) const {
        BookRunRecords records(AddressBookSelection{dir.path(), QStringLiteral("Clienti.mdb"), true, statement});
        if (!records.open(1)) return {QStringLiteral("the run failed")};
        QStringList names;
        while (records.next()) names << records.value(QStringLiteral("Campo01")).toString();
        return names;
    }

    // As a program without the language's order reads the book.
    QStringList plainSqliteNames(const QString& statement) const {
        QStringList names;
        {
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            plain.setDatabaseName(bookPath);
            plain.open();
            QSqlQuery query(plain);
            if (!query.exec(statement)) names << query.lastError().text();
            while (query.next()) names << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
        return names;
    }
};

QString selectionByName() {
    std::array<FieldOrder, 10> orders;
    orders[0].fieldName = QStringLiteral("Campo01");
    return sql::selection({}, orders);
}

const QStringList kGermanNames{"Zoë", "Ölaf", "Bernd", "Straße", "STRASSE", "Strat", "Ännchen", "Strasse", "Anna"};

class LanguageOrder : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

}  // namespace

TEST_F(LanguageOrder, ARunPrintsItsRecordsInTheLanguagesAlphabeticalOrder) {
    struct Case {
        const char* language;
        QStringList stored;
        QStringList ordered;
    };
    const Case cases[] = {
        // Umlauts with their vowels, ß as ss.
        {"DE",
         {"Zoë", "Ölaf", "Bernd", "Straße", "Strat", "Ännchen", "Strasse", "Anna", "Oskar"},
         {"Anna", "Ännchen", "Bernd", "Ölaf", "Oskar", "Strasse", "Straße", "Strat", "Zoë"}},
        {"IT",
         {"Zita", "Òscar", "Paolo", "Nicolò", "Èrica", "Elena", "Nicola"},
         {"Elena", "Èrica", "Nicola", "Nicolò", "Òscar", "Paolo", "Zita"}},
        // Accents with their letters, in either case.
        {"FR",
         {"Zoé", "Étienne", "Eugène", "Edmond", "Émile", "Frédéric", "élodie", "Fabrice"},
         {"Edmond", "élodie", "Émile", "Étienne", "Eugène", "Fabrice", "Frédéric", "Zoé"}},
        {"EN",
         {"Zoë", "Ölaf", "Olivia", "Ännchen", "anna", "Bernd"},
         {"anna", "Ännchen", "Bernd", "Ölaf", "Olivia", "Zoë"}},
    };
    for (const Case& c : cases) {
        useLanguageFormats(QString::fromLatin1(c.language));
        const NamesBook book(c.stored);
        const QStringList names = book.runNames(selectionByName());
        EXPECT_EQ(names, c.ordered) << c.language << ": " << names.join(u' ').toStdString();
    }
}

// The filter dialog's bounds, value lists and preview compare as a run does: a
// range from A to B holds Ännchen. What SQLite finds equal stays so.
TEST_F(LanguageOrder, TheFilterSelectsAndListsInTheLanguagesOrder) {
    useLanguageFormats(QStringLiteral("DE"));
    const NamesBook book(kGermanNames);

    const std::variant<ColumnBounds, ErrorInfo> bounds = columnBounds(book.bookPath);
    ASSERT_TRUE(std::holds_alternative<ColumnBounds>(bounds));
    EXPECT_EQ(std::get<ColumnBounds>(bounds)[0], std::pair(QStringLiteral("Anna"), QStringLiteral("Zoë")));

    // Texts alike but for case are one value, as SQLite groups them; ß and ss stay two.
    QStringList values = distinctColumnValues(book.bookPath, 1);
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(values[4].toLower(), QStringLiteral("strasse"));
    values.removeAt(4);
    EXPECT_EQ(values, (QStringList{"Anna", "Ännchen", "Bernd", "Ölaf", "Straße", "Strat", "Zoë"}))
        << values.join(u' ').toStdString();

    const struct {
        const char* condition;
        QStringList names;
    } selections[] = {
        {"Campo01 >= 'A' AND Campo01 <= 'B'", {"Anna", "Ännchen"}},
        {"Campo01 >= 'O' AND Campo01 <= 'T'", {"Ölaf", "STRASSE", "Strasse", "Straße", "Strat"}},
        {"Campo01 = 'strasse'", {"STRASSE", "Strasse"}},
        {"Campo01 IN ('straße', 'ANNA')", {"Anna", "Straße"}},
    };
    for (const auto& s : selections) {
        BookRowPages pages;
        ASSERT_FALSE(pages.open(book.bookPath, QStringLiteral("SELECT * FROM rubrica WHERE ") +
                                                   QString::fromUtf8(s.condition) +
                                                   QStringLiteral(" ORDER BY Campo01, ID")));
        QStringList names;
        for (qint64 row = 0; row < pages.rowCount(); ++row) names << pages.value(row, 0).toString();
        EXPECT_EQ(names, s.names) << s.condition << ": " << names.join(u' ').toStdString();
    }
}

// The label keeps the statement as it always wrote it, which names no order of
// this program's: a program without it runs the same text on the same book.
TEST_F(LanguageOrder, TheStoredSelectionRunsUnchangedWithoutTheLanguagesOrder) {
    useLanguageFormats(QStringLiteral("DE"));
    const NamesBook book({"Zoë", "Ännchen", "Bernd"});
    const QString stored = selectionByName();
    EXPECT_EQ(stored, QStringLiteral("SELECT * FROM rubrica  ORDER BY Campo01"));
    EXPECT_EQ(book.runNames(stored), (QStringList{"Ännchen", "Bernd", "Zoë"}));
    EXPECT_EQ(book.plainSqliteNames(stored), (QStringList{"Bernd", "Zoë", "Ännchen"}));
}

// An index sorted by SQLite's order would no longer find its rows: a book that
// has one is read and written in that order, and stays sound for every program.
TEST_F(LanguageOrder, ABookWithAnIndexKeepsSqlitesOrder) {
    useLanguageFormats(QStringLiteral("DE"));
    NamesBook book({"Zoë", "Bernd"});
    EXPECT_TRUE(book.plainSqliteNames(QStringLiteral("CREATE INDEX names ON rubrica (Campo01)")).isEmpty());
    {
        BookConnection connection;
        ASSERT_TRUE(connection.open(book.bookPath));
        for (const char* name : {"Ännchen", "Anna", "Ölaf", "Oskar", "Straße", "Strasse"}) {
            ASSERT_FALSE(connection.execute(sql::insertRecord({QString::fromUtf8(name)})));
        }
    }
    EXPECT_EQ(book.runNames(selectionByName()),
              (QStringList{"Anna", "Bernd", "Oskar", "Strasse", "Straße", "Zoë", "Ännchen", "Ölaf"}));
    EXPECT_EQ(book.plainSqliteNames(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}
