#include "printer_sink.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>

#include "printer_page.h"
#include "printing/printer_resolution.h"
#include "printing/turned_label.h"
#include "settings/messages.h"

namespace vorendo {

PrinterSink::PrinterSink(const QString& name, const QString& documentName, const LabelDocument& document,
                         const LanguageTable& table)
    : name_(name), documentName_(documentName), table_(table), dots_(queueResolution(name)) {
    openPrinter(printedPageSize(document.header, document.format));
}

void PrinterSink::openPrinter(QSizeF pageMm) {
    printer_.reset();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name_);
    if (info.isNull()) return;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (dots_) printer_->setResolution(*dots_);
    printer_->setDocName(documentName_);
    // Painted from the paper's corner: a driver's margins differ at each edge,
    // and it leaves out what lies in them itself.
    printer_->setFullPage(true);
    printer_->setPageSize(offeredPage(info, pageMm).value_or(QPageSize(pageMm, QPageSize::Millimeter)));
    pageMm_ = pageMm;
}

bool PrinterSink::startPage(QPainter& painter, QSizeF pageMm, bool first) {
    // Within what the page size can tell apart: the same paper.
    constexpr double kSameMm = 0.05;
    const bool samePaper =
        std::abs(pageMm.width() - pageMm_.width()) < kSameMm && std::abs(pageMm.height() - pageMm_.height()) < kSameMm;
    if (!first && samePaper) return printer_->newPage();
    // The painter has to end before openPrinter resets printer_, the device it is painting on.
    if (!first && !painter.end()) return false;
    if (!samePaper) openPrinter(pageMm);
    return printer_ && painter.begin(printer_.get());
}

QString PrinterSink::errorString() const {
    return printer_ ? QString() : table_.message(msg::printerNotInstalled, {name_});
}

}  // namespace vorendo
