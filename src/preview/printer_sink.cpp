#include "printer_sink.h"

#include <QPageSize>
#include <QPrinterInfo>

#include "printing/printer_page_size.h"
#include "printing/turned_label.h"

namespace vorendo {

PrinterSink::PrinterSink(const QString& name, const QString& documentName, const LabelDocument& document)
    : name_(name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(documentName);
    const QSizeF pageMm = printedPageSize(document.header, document.format);
    const QList<QPageSize> offered = info.supportedPageSizes();
    QList<QSizeF> offeredMm;
    for (const QPageSize& size : offered) offeredMm.append(size.size(QPageSize::Millimeter));
    const std::optional<qsizetype> own = offeredPageSize(offeredMm, pageMm);
    printer_->setPageSize(own ? offered[*own] : QPageSize(pageMm, QPageSize::Millimeter));
}

QString PrinterSink::errorString() const {
    return printer_ ? QString() : QStringLiteral("No installed printer is named ") + name_;
}

}  // namespace vorendo
