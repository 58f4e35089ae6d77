#include "canvas/label_check.h"

#include <memory>

#include "books/address_book_selection.h"
#include "books/book_records.h"

RunCheck checkLabels(const LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                     const QString& counterOfEnd) {
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    std::unique_ptr<BookRunRecords> records;
    if (selection.hasBook()) records = std::make_unique<BookRunRecords>(selection);
    return checkRun(document, job, records.get(), counterOfEnd);
}
