/*
 * Checks a label run without printing it, for runs that have no window, and turns the findings
 * into spoken lines, report entries and an exit status. checkTheRun tests for refusals in a fixed
 * order and, when none applies, leaves its findings in check for the caller to judge;
 * checkHeadless wraps it for a run that only checks. A refusal passes through
 * HeadlessOutcome::refuse into end, which writes the summary as it stands at that moment, so
 * counts must be in outcome.summary before either is called.
 */
#include "headless_check.h"

#include "books/address_book_selection.h"
#include "books/column_captions.h"
#include "document/text_routines.h"
#include "printing/printing.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

ExitStatus HeadlessOutcome::end(ExitStatus status) {
    summary.status = status;
    report_.summary(summary);
    return status;
}

ExitStatus HeadlessOutcome::refuse(const QString& code, const QString& message, ExitStatus status) {
    say_(message);
    report_.runProblem(code, message);
    return end(status);
}

std::optional<ExitStatus> checkTheRun(const LabelDocument& document, const PrintJob& job,
                                      const ProgramDirectory& directory, RunBook& book, const QString& reportKey,
                                      const PrintableArea& printable, std::optional<int> printerDots,
                                      const LanguageTable& table, const HeadlessOutcome::Say& lines,
                                      HeadlessOutcome& outcome, RunCheck& check) {
    if (auto problem = unreadableBook(document, directory, table)) {
        return outcome.refuse(QStringLiteral("book-unreadable"), *problem, kUnreadableInput);
    }
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    check = checkRun(document, job, book.records(), table.message(msg::counterOfEnd), reportKey, printable,
                     printerDots);
    outcome.summary.labels = check.labels;
    // A book can pass the first test and still fail while its records are read. This comes before
    // the label count is judged, or such a run could be refused as having nothing to print.
    if (check.bookFailed) {
        // The book may hold no detail of its failure; the general message then stands in.
        const std::optional<SelectionFailure> failure = book.failure();
        return outcome.refuse(
            QStringLiteral("book-unreadable"),
            failure ? bookFailureMessage(*failure, selection, table) : table.message(msg::bookCannotBeOpenedFullStop),
            kUnreadableInput);
    }
    if (check.tooLarge()) {
        return outcome.refuse(QStringLiteral("run-too-large"),
                              table.message(msg::runTooLarge).arg(check.labels).arg(kMostLabels), kPrintingFailed);
    }
    if (check.labels == 0) {
        return outcome.refuse(QStringLiteral("nothing-to-print"), table.message(msg::nothingToPrint), kPrintingFailed);
    }
    const ColumnCaptions captions = selection.hasBook()
                                        ? readColumnCaptions(selection.bookDirectory + u'/' + selection.bookFile)
                                        : ColumnCaptions{};
    // The problems do not refuse the run here: they are said and reported, and the caller decides
    // from check.problemCount.
    for (const RunProblem& problem : check.problems) {
        const QString text = runProblemText(table, problem, captions);
        lines(text);
        outcome.report().problem(problem, document, check.printsRecords, text);
    }
    // The list can be shorter than the count: 250 problems with 200 listed end in "... 50 more".
    // This line is only said, not written into the report.
    if (check.problemCount > check.problems.size()) {
        lines(QStringLiteral("... %1 more").arg(check.problemCount - check.problems.size()));
    }
    return std::nullopt;
}

ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const QString& reportKey, const ProgramDirectory& directory, const LanguageTable& table,
                         QTextStream& out, HeadlessOutcome& outcome) {
    outcome.summary.checkOnly = true;
    RunBook book(addressBookSelectionOf(document.bookLink, directory), perRecord);
    RunCheck check;
    const auto line = [&out](const QString& text) { out << escapeControlCharacters(text) << u'\n'; };
    // No printer is involved, so the printable area is left empty and no resolution is given.
    const std::optional<ExitStatus> refused =
        checkTheRun(document, job, directory, book, reportKey, {}, std::nullopt, table, line, outcome, check);
    out.flush();
    if (refused) return *refused;
    outcome.summary.labelsSkipped = check.labelsLeftOut;
    // Judged by problems, not by labels left out: a problem that costs no label still gives
    // kElementsNotDrawn.
    return outcome.end(check.problemCount == 0 ? kPrinted : kElementsNotDrawn);
}

}  // namespace vorendo
