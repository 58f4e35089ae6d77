#include "headless_print.h"

#include <QSet>

#include <memory>
#include <utility>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "printer_sink.h"
#include "printing/pdf_file.h"
#include "printing/printing.h"
#include "printing/run_shortfall.h"
#include "printing/sheet_geometry.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

PrintJob jobForLabel(const LabelDocument& document, qint32 referenceWidth, qint32 referenceHeight) {
    PrintJob job;
    job.setMode(PrintMode::Print);
    job.offsets = document.printOffsets;
    job.startPosition = job.startRow = job.startColumn = 1;
    const QSizeF sheet = sheetSize(document.header, document.format, PageSizeRule::Sheet);
    job.canvasWidth = static_cast<float>(referenceWidth);
    job.canvasHeight = static_cast<float>(referenceHeight);
    job.originX = static_cast<float>(document.format.leftMargin * referenceWidth / sheet.width());
    job.originY = static_cast<float>(document.format.topMargin * referenceHeight / sheet.height());
    job.backgroundColorText = colorText(document.labelBackColor);
    return job;
}

ExitStatus printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                         const HeadlessOptions& options, const LanguageTable& table,
                         const std::function<void(const QString&)>& report) {
    if (auto problem = unreadableBook(document, directory, table)) {
        report(*problem);
        return kUnreadableInput;
    }
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    RunBook book(selection, options.perRecord);

    bool bookFailureReported = false;
    // A fixed code every label leaves off is one line; a column's codes a line for each record.
    QSet<QString> reported;
    PrintRun run(document, job, book.records(), [&](const DrawingFailure& failure) {
        if (failure.kind != DrawingFailure::Kind::BookUnavailable) {
            const QString message = failure.message(table);
            if (!reported.contains(message)) {
                reported.insert(message);
                report(message);
            }
        } else if (!book.failure()) {
            report(table.message(msg::bookCannotBeOpenedFullStop));
        } else if (!std::exchange(bookFailureReported, true)) {
            // Every page would fail the same way: once is enough.
            report(bookFailureMessage(*book.failure(), selection, table));
        }
    });
    run.setCounterOfEnd(table.message(msg::counterOfEnd));
    // Labels without their records would pass for a run that printed.
    if (book.failed()) return kUnreadableInput;
    const qint64 pages = run.composition().pages();
    PageRange range{1, pages};
    if (options.pages && job.mode() != PrintMode::RegistrationSheet) {
        if (options.pages->first > pages || options.pages->last > pages) {
            report(QStringLiteral("--pages %1-%2: the run ends at page %3")
                       .arg(options.pages->first)
                       .arg(options.pages->last)
                       .arg(pages));
            return kBadArguments;
        }
        // A reversed range prints every page, as the printer dialog does.
        if (options.pages->first <= options.pages->last) range = *options.pages;
    }
    RunControl control;
    control.started = [&] {
        if (job.mode() == PrintMode::RegistrationSheet) return;
        // No one to ask here: said, and the run goes on as the designer's "go on" would.
        if (const QString shortfall = runShortfallMessage(table, document, run.composition()); !shortfall.isEmpty()) {
            report(shortfall);
        }
    };
    const auto open = [&]() -> std::unique_ptr<PageSink> {
        if (!options.pdf.isEmpty()) return std::make_unique<PdfFile>(options.pdf, document, table);
        return std::make_unique<PrinterSink>(options.printer, options.documentName, document, table);
    };
    const RunOutcome outcome = run.print({range, options.copies}, open, control);
    switch (outcome.status) {
        case RunOutcome::Status::TooLarge:
            report(table.message(msg::runTooLarge).arg(outcome.labels).arg(kMostLabels));
            return kPrintingFailed;
        case RunOutcome::Status::OutputFailed:
            report(outcome.error);
            return kPrintingFailed;
        case RunOutcome::Status::BookFailed:
            return kUnreadableInput;
        case RunOutcome::Status::Printed:
        case RunOutcome::Status::NothingPrinted:
        case RunOutcome::Status::NoOutput:
        case RunOutcome::Status::Cancelled:
            break;
    }
    if (job.mode() != PrintMode::RegistrationSheet && run.composition().endsBeforeTheRecords()) {
        report(table.message(msg::runEndsBeforeRecords)
                   .arg(run.composition().toPrint())
                   .arg(*run.composition().bookRecords()));
    }
    if (outcome.status != RunOutcome::Status::Printed) return kPrintingFailed;
    return run.elementsNotDrawn() ? kElementsNotDrawn : kPrinted;
}

}  // namespace vorendo
