#include "printer_sink.h"

#include <QPageSize>
#include <QPrinterInfo>

#include "printing/sheet_geometry.h"

namespace vorendo {

PrinterSink::PrinterSink(const QString& name, const QString& documentName, const LabelDocument& document)
    : name_(name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(documentName);
    printer_->setPageSize(
        QPageSize(sheetSize(document.header, document.format, PageSizeRule::Printing), QPageSize::Millimeter));
}

QString PrinterSink::errorString() const {
    return printer_ ? QString() : QStringLiteral("No installed printer is named ") + name_;
}

}  // namespace vorendo
