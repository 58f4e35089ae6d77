/*
 * Checks a run without printing it and turns the findings into lines and an exit status. The book
 * must be readable before checkRun goes through the labels; then a book failure, an oversized run
 * and the single problems are judged in that order. Messages that end the check go to report, the
 * problems found go to out.
 */
#include "headless_check.h"

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "books/column_captions.h"
#include "document/text_routines.h"
#include "printing/printing.h"
#include "printing/run_check.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const ProgramDirectory& directory, const LanguageTable& table, QTextStream& out,
                         const std::function<void(const QString&)>& report) {
    if (auto problem = unreadableBook(document, directory, table)) {
        report(*problem);
        return kUnreadableInput;
    }
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    RunBook book(selection, perRecord);
    const RunCheck check = checkRun(document, job, book.records(), table.message(msg::counterOfEnd));
    // The book passed the first test but can still fail while its records are read. Where it names
    // no failure of its own, a general message stands in.
    if (check.bookFailed) {
        const std::optional<SelectionFailure> failure = book.failure();
        report(failure ? bookFailureMessage(*failure, selection, table)
                       : table.message(msg::bookCannotBeOpenedFullStop));
        return kUnreadableInput;
    }
    if (check.tooLarge()) {
        report(table.message(msg::runTooLarge).arg(check.labels).arg(kMostLabels));
        return kPrintingFailed;
    }
    const ColumnCaptions captions = selection.hasBook()
                                        ? readColumnCaptions(selection.bookDirectory + u'/' + selection.bookFile)
                                        : ColumnCaptions{};
    for (const RunProblem& problem : check.problems) {
        out << escapeControlCharacters(runProblemText(table, problem, captions)) << u'\n';
    }
    // The count can exceed the problems kept: with 120 counted and 100 kept, the last line reads
    // "... 20 more".
    if (check.problemCount > check.problems.size()) {
        out << QStringLiteral("... %1 more\n").arg(check.problemCount - check.problems.size());
    }
    out.flush();
    return check.problemCount == 0 ? kPrinted : kElementsNotDrawn;
}

}  // namespace vorendo
