/*
 * Checks how the book link stored in a label becomes a usable selection, and how that selection is
 * worded for the user. Both tests fill an AddressBookLink by hand and pass it through
 * addressBookSelectionOf(); the second hands the result on to bookSummaryText().
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "books/address_book_selection.h"
#include "books/book_summary.h"
#include "settings/messages.h"

using namespace vorendo;

TEST(AddressBookSelection, FromTheLabelsLink) {
    struct Case {
        const char* bookName;
        qint16 filterActive;
        const char* selectionSql;
        const char* bookFile;
        bool active;
        const char* selectionText;
    };
    // Blanks around the stored name and statement are dropped. Both -1 and 1 count as an active
    // filter. A name of blanks alone means no book, and then the filter is off and the statement
    // empty even though -1 and a statement are stored.
    const Case cases[] = {
        {"Clienti.mdb                ", -1, "SELECT * FROM rubrica WHERE Campo01 >= 'M' ORDER BY Campo02   ",
         "Clienti.mdb", true, "SELECT * FROM rubrica WHERE Campo01 >= 'M' ORDER BY Campo02"},
        {"Clienti.mdb", 1, "SELECT * FROM rubrica ORDER BY Campo03", "Clienti.mdb", true,
         "SELECT * FROM rubrica ORDER BY Campo03"},
        // An inactive filter prints every record, whatever the stored statement says.
        {"  Clienti.mdb  ", 0, "SELECT * FROM rubrica ORDER BY Campo03", "Clienti.mdb", false, "SELECT * FROM rubrica"},
        {"     ", -1, "SELECT * FROM rubrica ORDER BY Campo03", "", false, ""},
    };
    const ProgramDirectory directory(QStringLiteral("/opt/vorendo"));
    for (const Case& c : cases) {
        AddressBookLink link;
        link.bookName = QString::fromLatin1(c.bookName);
        link.filterActive = c.filterActive;
        link.selectionSql = QString::fromLatin1(c.selectionSql);
        const AddressBookSelection selection = addressBookSelectionOf(link, directory);
        EXPECT_EQ(selection.bookFile, QString::fromLatin1(c.bookFile)) << c.bookName;
        // The expected file name decides this: an empty one means no book, and the directory must
        // then be empty too.
        EXPECT_EQ(selection.hasBook(), *c.bookFile != '\0');
        EXPECT_EQ(selection.bookDirectory, selection.hasBook() ? QStringLiteral("/opt/vorendo/DATABASE") : QString());
        EXPECT_EQ(selection.filterActive, c.active) << c.bookName;
        EXPECT_EQ(selection.selectionText, QString::fromLatin1(c.selectionText)) << c.bookName;
    }
}

// The status bar's words: nothing without a book; a book that cannot be read
// is said to be so in place of its numbers.
TEST(BookSummary, ABookThatCannotBeReadIsSaidInPlaceOfItsNumbers) {
    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    const LanguageTable italian;
    AddressBookLink link;
    EXPECT_TRUE(bookSummaryText(italian, addressBookSelectionOf(link, directory)).isEmpty());
    // Nothing creates this file in the temporary directory, so opening it fails. The name and the
    // filter state must still appear before the message.
    link.bookName = QStringLiteral("Manca.mdb");
    link.filterActive = -1;
    EXPECT_EQ(
        bookSummaryText(italian, addressBookSelectionOf(link, directory)),
        QStringLiteral("Manca.mdb \u2014 Filtro attivo \u2014 ") + italian.message(msg::bookCannotBeOpenedFullStop));
}
