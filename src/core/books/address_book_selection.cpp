/*
 * Copies a label's stored book link into a selection without looking whether the book exists, so a
 * missing file shows up when the selection is used.
 */
#include "books/address_book_selection.h"

#include "books/book_statements.h"

namespace vorendo {

AddressBookSelection addressBookSelectionOf(const AddressBookLink& link, const ProgramDirectory& directory) {
    AddressBookSelection selection;
    const QString bookFile = link.bookName.trimmed();
    if (bookFile.isEmpty()) return selection;
    selection.bookDirectory = directory.database();
    selection.bookFile = bookFile;
    // The stored flag decides alone: bounds or a statement left in the link have no effect while
    // it is off.
    selection.filterActive = isSet(link.filterActive);
    // The stored statement is blank-padded to its fixed width.
    selection.selectionText = selection.filterActive ? link.selectionSql.trimmed() : sql::selectAll();
    return selection;
}

}  // namespace vorendo
