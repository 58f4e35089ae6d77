#include "headless_check.h"

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/text_routines.h"
#include "printing/printing.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

void tellProblems(const RunCheck& check, const LabelDocument& document, const ColumnCaptions& captions,
                  const LanguageTable& table, const std::function<void(const QString&)>& say, RunReport& report) {
    for (const RunProblem& problem : check.problems) {
        const QString text = runProblemText(table, problem, captions);
        say(text);
        report.problem(problem, document, check.printsRecords, text);
    }
    if (check.problemCount > check.problems.size()) {
        say(QStringLiteral("... %1 more").arg(check.problemCount - check.problems.size()));
    }
}

ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const QString& reportKey, const ProgramDirectory& directory, const LanguageTable& table,
                         QTextStream& out, const std::function<void(const QString&)>& report, RunReport& runReport) {
    RunReport::Summary summary;
    summary.checkOnly = true;
    const auto end = [&](ExitStatus status) {
        summary.status = status;
        runReport.summary(summary);
        return status;
    };
    const auto refuse = [&](const QString& code, const QString& message, ExitStatus status) {
        report(message);
        runReport.runProblem(code, message);
        return end(status);
    };
    if (auto problem = unreadableBook(document, directory, table)) {
        return refuse(QStringLiteral("book-unreadable"), *problem, kUnreadableInput);
    }
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    RunBook book(selection, perRecord);
    const RunCheck check = checkRun(document, job, book.records(), table.message(msg::counterOfEnd), reportKey);
    summary.labels = check.labels;
    if (check.bookFailed) {
        const std::optional<SelectionFailure> failure = book.failure();
        return refuse(QStringLiteral("book-unreadable"),
                      failure ? bookFailureMessage(*failure, selection, table)
                              : table.message(msg::bookCannotBeOpenedFullStop),
                      kUnreadableInput);
    }
    if (check.tooLarge()) {
        return refuse(QStringLiteral("run-too-large"),
                      table.message(msg::runTooLarge).arg(check.labels).arg(kMostLabels), kPrintingFailed);
    }
    if (check.labels == 0) {
        return refuse(QStringLiteral("nothing-to-print"), table.message(msg::nothingToPrint), kPrintingFailed);
    }
    const ColumnCaptions captions = selection.hasBook()
                                        ? readColumnCaptions(selection.bookDirectory + u'/' + selection.bookFile)
                                        : ColumnCaptions{};
    tellProblems(
        check, document, captions, table, [&out](const QString& line) { out << escapeControlCharacters(line) << u'\n'; },
        runReport);
    out.flush();
    summary.labelsSkipped = check.labelsLeftOut;
    return end(check.problemCount == 0 ? kPrinted : kElementsNotDrawn);
}

}  // namespace vorendo
