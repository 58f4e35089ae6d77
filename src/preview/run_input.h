#pragma once

#include <QString>

#include <optional>

#include "books/address_book_selection.h"
#include "books/print_selection.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// How the print program ends, for scripts that run it.
enum ExitStatus {
    kPrinted = 0,
    kUnreadableInput = 1,  // a label, job or bound address book that cannot be read
    kBadArguments = 2,
    kPrintingFailed = 3,    // the output cannot be written, or nothing was printed
    kElementsNotDrawn = 4,  // printed, but an element could not be drawn (said once on standard error)
    kStrictRefused = 5,     // --strict: the check found a problem, nothing was printed
};

// What a run prints: the label and its print job.
struct RunInput {
    LabelDocument document;
    PrintJob job;
};

// Reads the label, and the job at jobPath; without a job, the label prints
// on its own (every record, or one sheet, from the first slot). The failure
// names the file and the reason.
std::optional<QString> readRunInput(const QString& labelPath, const std::optional<QString>& jobPath,
                                    const LanguageTable& table, RunInput& input);

// Why the address book the label's fields print from cannot be read, naming
// it; none when it can, or when the label prints no field of a book.
std::optional<QString> unreadableBook(const LabelDocument& document, const ProgramDirectory& directory,
                                      const LanguageTable& table);

// Labels per record from the column a command line names: Campo01 to Campo10,
// or the caption of a column of the label's book; none for another name.
std::optional<LabelsPerRecord> labelsPerRecordColumn(const QString& name, const LabelDocument& document,
                                                     const ProgramDirectory& directory);

// Whether --report-key names a column of the label's book, by its name or caption.
bool reportKeyNamesColumn(const QString& name, const LabelDocument& document, const ProgramDirectory& directory);

// The words for a selection's failure, naming the book: it cannot be opened,
// it is locked, or its statement failed.
QString bookFailureMessage(const SelectionFailure& failure, const AddressBookSelection& selection,
                           const LanguageTable& table);

}  // namespace vorendo
