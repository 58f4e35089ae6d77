/*
 * Prints a label into a PDF file or onto a named printer with no one to ask, and builds the job
 * for a label that comes without one. printHeadless works in a fixed sequence: the check, the
 * refusals that follow from it, the page range, the paper, then the run, whose final state becomes
 * the exit status. One RunBook serves both check and run. The check's findings are carried
 * forward: elements it named are not said again while printing, and its problem count still weighs
 * on the status at the end.
 */
#include "headless_print.h"

#include <QPrinterInfo>
#include <QSet>

#include <memory>
#include <utility>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "headless_check.h"
#include "printer_page.h"
#include "printer_sink.h"
#include "printing/pdf_file.h"
#include "printing/printer_page_size.h"
#include "printing/printer_resolution.h"
#include "printing/printing.h"
#include "printing/run_shortfall.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Why a printer cannot take the run's page: the window asks, a run without one refuses.
std::optional<QString> paperNotLoaded(const QString& printer, PrintRun& run, const LabelDocument& document,
                                      const LanguageTable& table) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    // A queue that names no paper cannot be judged; a printer that is not there is the sink's to say.
    if (info.isNull() || info.supportedPageSizes().isEmpty()) return std::nullopt;
    // Page 1 stands for the whole run: only its size is compared with the printer's papers.
    const QSizeF page = run.pageSize(1);
    if (takesPage(info, page, isTape(document.header, document.format))) return std::nullopt;
    return table.message(msg::paperNotLoaded, {printer, pageSizeName(page)});
}

}  // namespace

PrintJob jobForLabel(const LabelDocument& document, qint32 referenceWidth, qint32 referenceHeight) {
    PrintJob job;
    job.setMode(PrintMode::Print);
    job.offsets = document.printOffsets;
    job.startPosition = job.startRow = job.startColumn = 1;
    const QSizeF sheet = sheetSize(document.header, document.format, PageSizeRule::Sheet);
    job.canvasWidth = static_cast<float>(referenceWidth);
    job.canvasHeight = static_cast<float>(referenceHeight);
    // The margins are scaled from the sheet's measure to the canvas's: a left margin of 10 on a
    // sheet 200 wide, with a reference width of 1000, gives 10 * 1000 / 200 = 50. The sheet's
    // width and height are divisors, so neither may be zero.
    job.originX = static_cast<float>(document.format.leftMargin * referenceWidth / sheet.width());
    job.originY = static_cast<float>(document.format.topMargin * referenceHeight / sheet.height());
    job.backgroundColorText = colorText(document.labelBackColor);
    return job;
}

ExitStatus printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                         const HeadlessOptions& options, const LanguageTable& table, HeadlessOutcome& outcome) {
    const HeadlessOutcome::Say& report = outcome.say();
    RunReport::Summary& summary = outcome.summary;
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    RunBook book(selection, options.perRecord);
    const bool registrationSheet = job.mode() == PrintMode::RegistrationSheet;

    // Read once from the printer: the check and the run agree on it.
    const PrintableArea printable = labelPrintableArea(options.printer, document);
    const std::optional<int> printerDots = queueResolution(options.printer);
    // The window's check first: what it finds is said here, so printing does not say it again.
    RunCheck check;
    // A registration sheet prints no labels to check, so only the book is tested. check then keeps
    // its initial state, and the uses of it further down find no problems.
    if (registrationSheet) {
        if (auto problem = unreadableBook(document, directory, table)) {
            return outcome.refuse(QStringLiteral("book-unreadable"), *problem, kUnreadableInput);
        }
    } else {
        if (const std::optional<ExitStatus> refused = checkTheRun(document, job, directory, book, options.reportKey,
                                                                  printable, printerDots, table, report, outcome,
                                                                  check)) {
            return *refused;
        }
        // Comes after checkTheRun has said and reported each listed problem, so the refusal only
        // has to give their number.
        if (options.strict && check.problemCount > 0) {
            return outcome.refuse(QStringLiteral("strict-refused"),
                                  table.message(msg::strictNothingPrinted).arg(check.problemCount), kStrictRefused);
        }
        // When incomplete labels are left out, a run with none whole would print nothing: 12 left
        // out of 12 is refused here, 11 of 12 goes on. The skipped count is set first because
        // refuse writes the summary.
        if (options.incomplete == IncompleteLabels::LeftOut && check.labelsLeftOut >= check.labels) {
            summary.labelsSkipped = check.labelsLeftOut;
            return outcome.refuse(QStringLiteral("no-label-whole"), table.message(msg::noLabelWhole),
                                  kElementsNotDrawn);
        }
    }

    // The elements the check named as not drawn: printing says only what it finds besides.
    QSet<int> named;
    for (const RunProblem& problem : check.problems) {
        // Only elements whose problem costs a label are gathered. An element with a lesser problem
        // is still said if drawing it fails.
        if (problem.leavesLabelOut()) named.insert(problem.element);
    }
    bool bookFailureReported = false;
    // The callback holds references to named, bookFailureReported, book and selection. They are
    // declared before run and so outlive it; keep that order.
    PrintRun run(document, job, book.records(), [&](const DrawingFailure& failure) {
        switch (failure.kind) {
            case DrawingFailure::Kind::Element:
                if (!named.contains(failure.element)) report(failure.message(table));
                break;
            case DrawingFailure::Kind::LabelLeftOut:
                // Counted in the run's last line.
                break;
            case DrawingFailure::Kind::TapeTooLong:
                // The check named it.
                break;
            case DrawingFailure::Kind::OutOfMemory:
                report(table.message(msg::memoryFull));
                break;
            case DrawingFailure::Kind::BookUnavailable:
                if (!book.failure()) {
                    report(table.message(msg::bookCannotBeOpenedFullStop));
                } else if (!std::exchange(bookFailureReported, true)) {
                    // Every page would fail the same way: once is enough.
                    report(bookFailureMessage(*book.failure(), selection, table));
                }
                break;
        }
    });
    // The same text checkTheRun gives to the check, so counters are judged and printed with the
    // same words.
    run.setCounterOfEnd(table.message(msg::counterOfEnd));
    run.setIncompleteLabels(options.incomplete);
    run.setPrintableArea(printable);
    // Labels without their records would pass for a run that printed.
    if (book.failed()) return outcome.end(kUnreadableInput);
    const qint64 pages = run.composition().pages();
    PageRange range{1, pages};
    // A registration sheet ignores the page option and keeps the full range.
    if (options.pages && !registrationSheet) {
        // Both ends are tested because the range may be reversed. With 5 pages, 7-2 is refused
        // although its last page exists, while 4-2 passes and then prints all 5.
        if (options.pages->first > pages || options.pages->last > pages) {
            report(QStringLiteral("--pages %1-%2: the run ends at page %3")
                       .arg(options.pages->first)
                       .arg(options.pages->last)
                       .arg(pages));
            return outcome.end(kBadArguments);
        }
        // A reversed range prints every page, as the printer dialog does.
        if (options.pages->first <= options.pages->last) range = *options.pages;
    }
    // Only a named printer has paper to judge; a PDF run has an empty printer name and skips this.
    if (!options.printer.isEmpty() && !options.anyPaper) {
        if (std::optional<QString> lacking = paperNotLoaded(options.printer, run, document, table)) {
            return outcome.refuse(QStringLiteral("paper-not-loaded"), *lacking, kPrintingFailed);
        }
    }
    RunControl control;
    control.started = [&] {
        if (registrationSheet) return;
        // No one to ask here: said, and the run goes on as the designer's "go on" would.
        if (const QString shortfall = runShortfallMessage(table, document, run.composition()); !shortfall.isEmpty()) {
            report(shortfall);
        }
    };
    // Passed to the run as a function rather than a finished sink, so each refusal above returns
    // before a PdfFile or PrinterSink has been built. A PDF path takes precedence over a printer
    // name.
    const auto open = [&]() -> std::unique_ptr<PageSink> {
        if (!options.pdf.isEmpty()) return std::make_unique<PdfFile>(options.pdf, document, table);
        return std::make_unique<PrinterSink>(options.printer, options.documentName, document, table);
    };
    const RunOutcome printed = run.print({range, options.copies}, open, control);
    // Set before the switch because the refusals inside it write the summary.
    summary.labels = printed.labels;
    summary.pages = printed.pages;
    switch (printed.status) {
        case RunOutcome::Status::TooLarge:
            return outcome.refuse(QStringLiteral("run-too-large"),
                                  table.message(msg::runTooLarge).arg(printed.labels).arg(kMostLabels),
                                  kPrintingFailed);
        case RunOutcome::Status::OutputFailed:
            return outcome.refuse(QStringLiteral("output-failed"), printed.error, kPrintingFailed);
        case RunOutcome::Status::BookFailed:
            // Nothing is said here: the callback above puts a book failure into words.
            return outcome.end(kUnreadableInput);
        // These four are told apart after the switch, once the messages common to them have been
        // said.
        case RunOutcome::Status::Printed:
        case RunOutcome::Status::NothingPrinted:
        case RunOutcome::Status::NoOutput:
        case RunOutcome::Status::Cancelled:
            break;
    }
    // bookRecords() is dereferenced without a test, relying on endsBeforeTheRecords() being true
    // only when the number of records is known.
    if (!registrationSheet && run.composition().endsBeforeTheRecords()) {
        report(table.message(msg::runEndsBeforeRecords)
                   .arg(run.composition().toPrint())
                   .arg(*run.composition().bookRecords()));
    }
    if (printed.labelsLeftOut > 0)
        report(table.message(msg::labelsLeftOut).arg(printed.labelsLeftOut).arg(printed.labels));
    // Nothing printed and no page made means the request itself came to nothing, which gets its
    // own message. Any other state but Printed ends on the line below with the plain failure
    // status.
    if (printed.status == RunOutcome::Status::NothingPrinted && printed.pages == 0) {
        return outcome.refuse(QStringLiteral("nothing-printed"), table.message(msg::nothingAsked), kPrintingFailed);
    }
    if (printed.status != RunOutcome::Status::Printed) return outcome.end(kPrintingFailed);
    // Reached only by a run that printed to its end: 100 labels with 3 left out are summed up as
    // 97 printed and 3 skipped.
    summary.labelsSkipped = printed.labelsLeftOut;
    summary.labelsPrinted = printed.labels - printed.labelsLeftOut;
    // The two tests are joined before the choice is made, so either a problem from the check or an
    // element that failed only while printing gives kElementsNotDrawn, even if no label was left
    // out.
    return outcome.end(check.problemCount > 0 || run.elementsNotDrawn() ? kElementsNotDrawn : kPrinted);
}

}  // namespace vorendo
