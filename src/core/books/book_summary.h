#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

#include "books/address_book_selection.h"
#include "books/book_statements.h"
#include "books/column_captions.h"
#include "settings/language_table.h"

namespace vorendo {

// What the designer's status bar says of the book bound to a label: how many
// records its selection holds of how many the book holds. Both are counted
// through the print selection, with its bounds, as a run would read them.
struct BookSummary {
    qint64 selected = 0;
    qint64 total = 0;
};

// None for a selection without a book, and when the book or its selection cannot be read.
std::optional<BookSummary> summarizeBook(const AddressBookSelection& selection);

// "Clienti.mdb — Filter on — 12 of 1,250 records", the numbers grouped as the
// locale groups them; that the book cannot be opened in place of the numbers
// when it cannot be read; empty without a book.
QString bookSummaryText(const LanguageTable& table, const AddressBookSelection& selection);

// The first record of the selection, each value as a label prints it; none
// without a book, for an empty selection, and when it cannot be read.
std::optional<RecordFields> firstSelectedRecord(const AddressBookSelection& selection);
// The selection's first records, at most `most`, in the order a run prints them; as many as could be read.
std::vector<RecordFields> firstSelectedRecords(const AddressBookSelection& selection, int most);

// How many of the selection's first records a barcode's box is sized for:
// enough to meet the long codes of a book, few enough that a dialog on a large book opens at once.
inline constexpr int kSizedRecords = 50;

// The bound book as the element dialogs offer its columns: its captions, the
// other names its columns answer to and its first selected records; nothing
// of them without a book.
struct BoundColumns {
    bool bound = false;
    ColumnCaptions captions;
    std::optional<RecordFields> firstRecord;
    // The records after the first, up to kSizedRecords in all.
    std::vector<RecordFields> laterRecords = {};
    ColumnOtherNames otherNames = {};

    // The field chooser's entries: the captions with the first record's values.
    QStringList choices() const;
    // A text's ${name} in the first record: none when no column has that name.
    std::optional<QString> firstValue(const QString& name) const;
};
BoundColumns boundColumns(const AddressBookSelection& selection);

}  // namespace vorendo
