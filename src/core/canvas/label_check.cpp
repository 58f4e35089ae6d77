/*
 * Checks a label's run against the records of its bound book and adds the book's column captions
 * to the result.
 */
#include "canvas/label_check.h"

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "books/column_captions.h"

namespace vorendo {

RunCheck checkLabels(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                     const ProgramDirectory& directory, const QString& counterOfEnd, const PrintableArea& printable,
                     std::optional<int> printerDots) {
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    RunBook book(selection, perRecord);
    RunCheck check = checkRun(document, job, book.records(), counterOfEnd, {}, printable, printerDots);
    // Filled in after checkRun, which returns the whole RunCheck; without a book the captions stay
    // as checkRun left them.
    if (selection.hasBook()) check.captions = readColumnCaptions(selection.bookDirectory + u'/' + selection.bookFile);
    return check;
}

}  // namespace vorendo
