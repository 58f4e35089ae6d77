#include "headless_print.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/text_routines.h"
#include "printing/printing.h"
#include "printing/sheet_geometry.h"

namespace {

PageRange pageRangeOf(const QString& text, qint64 pages) {
    const QStringList parts = text.split(u'-');
    const qint64 first = parts.value(0).trimmed().toLongLong();
    const qint64 last = parts.size() > 1 ? parts.value(1).trimmed().toLongLong() : first;
    return checkedPageRange(1, pages, text.isEmpty() ? 0 : first, text.isEmpty() ? 0 : last);
}

}  // namespace

PdfFile::PdfFile(const QString& path, const LabelDocument& document) : file_(std::make_unique<QSaveFile>(path)) {
    file_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(file_.get());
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
    // A write cut short by a file-size limit or a full disk can pass unnoticed; the size tells.
    if (!file_->flush() || file_->size() != file_->pos()) {
        shortWrite_ = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("Short write");
        file_->cancelWriting();
        return false;
    }
    return file_->commit();
}

QString PdfFile::errorString() const {
    return QStringLiteral("Cannot write ") + file_->fileName() + QStringLiteral(": ") +
           (shortWrite_.isEmpty() ? file_->errorString() : shortWrite_);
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

bool printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                   const HeadlessOptions& options, const QString& bookFailureText,
                   const std::function<void(const QString&)>& report) {
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    std::unique_ptr<BookRunRecords> records;
    if (selection.hasBook()) records = std::make_unique<BookRunRecords>(selection);

    std::unique_ptr<PdfFile> pdf;
    std::unique_ptr<QPrinter> printer;
    QPagedPaintDevice* device = nullptr;
    if (!options.pdf.isEmpty()) {
        pdf = std::make_unique<PdfFile>(options.pdf, document);
        if (!pdf->isOpen()) {
            report(pdf->errorString());
            return false;
        }
        device = &pdf->writer();
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(options.printer);
        if (info.isNull()) {
            report(QStringLiteral("No installed printer is named ") + options.printer);
            return false;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(options.documentName);
        device = printer.get();
    }

    PrintRun run(
        document, job, records.get(),
        [&](const QString& message) {
            report(records && message == bookFailureText
                       ? message + QStringLiteral(" (") + records->lastError().message() + u')'
                       : message);
        },
        bookFailureText);
    const bool printed =
        job.mode() == PrintMode::RegistrationSheet
            ? run.printRegistrationSheet(*device, options.copies)
            : run.printPages(*device, pageRangeOf(options.pages, run.composition().pages()), options.copies);
    if (pdf && !pdf->commit()) {
        report(pdf->errorString());
        return false;
    }
    return printed;
}
