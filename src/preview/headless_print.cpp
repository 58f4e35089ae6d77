#include "headless_print.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "printing/printing.h"
#include "printing/run_shortfall.h"
#include "printing/sheet_geometry.h"
#include "settings/language_table.h"
#include "settings/messages.h"

// Passes every write on to the file and keeps what was given and whether the
// file took all of it: a write the system cuts short (a file-size limit, a
// full disk) returns less without an error, and the writer would go on.
class PdfFile::CountedWrites : public QIODevice {
public:
    explicit CountedWrites(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }

    qint64 given() const { return given_; }
    bool cutShort() const { return cutShort_; }
    // Why the file took less, in the system's words.
    const QString& reason() const { return reason_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        given_ += length;
        if (cutShort_) return length;
        errno = 0;
        qint64 written = target_.write(data, length);
        // The rest once more: a write that fails outright says why.
        if (written >= 0 && written < length)
            written += qMax<qint64>(0, target_.write(data + written, length - written));
        if (written != length) {
            cutShort_ = true;
            reason_ = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("Short write");
        }
        // The writer is told all was taken: the commit refuses the file instead.
        return length;
    }

private:
    QIODevice& target_;
    qint64 given_ = 0;
    bool cutShort_ = false;
    QString reason_;
};

PdfFile::PdfFile(const QString& path, const LabelDocument& document) : file_(std::make_unique<QSaveFile>(path)) {
    if (auto problem = checkWritableTarget(path)) {
        refusal_ = problem->description;
    } else {
        file_->open(QIODevice::WriteOnly);
    }
    counted_ = std::make_unique<CountedWrites>(*file_);
    writer_ = std::make_unique<QPdfWriter>(counted_.get());
    writer_->setResolution(1200);
    writer_->setPageSize(
        QPageSize(sheetSize(document.header, document.format, PageSizeRule::Printing), QPageSize::Millimeter));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("Vorendo"));
}

PdfFile::~PdfFile() {
    // The writer goes first: it may still hold the file.
    writer_.reset();
}

bool PdfFile::isOpen() const {
    return file_->isOpen();
}

bool PdfFile::commit() {
    errno = 0;
    writer_.reset();
    if (counted_->cutShort() || !file_->flush() || file_->size() != counted_->given()) {
        shortWrite_ = counted_->cutShort() ? counted_->reason()
                      : errno != 0         ? QString::fromLocal8Bit(std::strerror(errno))
                                           : QStringLiteral("Short write");
        file_->cancelWriting();
        return false;
    }
    return file_->commit();
}

QString PdfFile::errorString() const {
    const QString reason = !refusal_.isEmpty() ? refusal_ : !shortWrite_.isEmpty() ? shortWrite_ : file_->errorString();
    return QStringLiteral("Cannot write ") + file_->fileName() + QStringLiteral(": ") + reason;
}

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
            const QString message = failure.message();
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
    const qint64 printing = job.mode() == PrintMode::RegistrationSheet
                                ? 1
                                : run.composition().labelsOnPages(range.first, range.last) * options.copies;
    if (printing > kMostLabels) {
        report(QStringLiteral("The run has %1 labels; a run prints at most %2").arg(printing).arg(kMostLabels));
        return kPrintingFailed;
    }
    if (job.mode() != PrintMode::RegistrationSheet) {
        // No one to ask here: said, and the run goes on as the designer's "go on" would.
        if (const QString shortfall = runShortfallMessage(table, document, run.composition()); !shortfall.isEmpty()) {
            report(shortfall);
        }
    }

    std::unique_ptr<PdfFile> pdf;
    std::unique_ptr<QPrinter> printer;
    QPagedPaintDevice* device = nullptr;
    if (!options.pdf.isEmpty()) {
        pdf = std::make_unique<PdfFile>(options.pdf, document);
        if (!pdf->isOpen()) {
            report(pdf->errorString());
            return kPrintingFailed;
        }
        device = &pdf->writer();
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(options.printer);
        if (info.isNull()) {
            report(QStringLiteral("No installed printer is named ") + options.printer);
            return kPrintingFailed;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(options.documentName);
        device = printer.get();
    }

    const bool printed = job.mode() == PrintMode::RegistrationSheet
                             ? run.printRegistrationSheet(*device, options.copies)
                             : run.printPages(*device, range, options.copies);
    if (book.failed()) return kUnreadableInput;
    if (pdf && !pdf->commit()) {
        report(pdf->errorString());
        return kPrintingFailed;
    }
    if (job.mode() != PrintMode::RegistrationSheet && run.composition().endsBeforeTheRecords()) {
        report(table.message(msg::runEndsBeforeRecords)
                   .arg(run.composition().toPrint())
                   .arg(*run.composition().bookRecords()));
    }
    if (!printed) return kPrintingFailed;
    return run.elementsNotDrawn() ? kElementsNotDrawn : kPrinted;
}
