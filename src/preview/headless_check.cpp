#include "headless_check.h"

#include <memory>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "printing/run_check.h"
#include "settings/language_table.h"
#include "settings/messages.h"

ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                         const LanguageTable& table, QTextStream& out,
                         const std::function<void(const QString&)>& report) {
    if (auto problem = unreadableBook(document, directory, table)) {
        report(*problem);
        return kUnreadableInput;
    }
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    std::unique_ptr<BookRunRecords> records;
    if (selection.hasBook()) records = std::make_unique<BookRunRecords>(selection);
    const RunCheck check = checkRun(document, job, records.get(), table.message(msg::counterOfEnd));
    if (check.bookFailed) {
        report(records && records->failure() ? bookFailureMessage(*records->failure(), selection, table)
                                             : table.message(msg::bookCannotBeOpenedFullStop));
        return kUnreadableInput;
    }
    for (const RunProblem& problem : check.problems) out << runProblemText(table, problem) << '\n';
    if (check.problemCount > check.problems.size()) {
        out << QStringLiteral("... %1 more\n").arg(check.problemCount - check.problems.size());
    }
    out.flush();
    return check.problemCount == 0 ? kPrinted : kElementsNotDrawn;
}
