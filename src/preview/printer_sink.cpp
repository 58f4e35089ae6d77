#include "printer_sink.h"

#include <QPrinterInfo>

namespace vorendo {

PrinterSink::PrinterSink(const QString& name, const QString& documentName) : name_(name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(documentName);
}

QString PrinterSink::errorString() const {
    return printer_ ? QString() : QStringLiteral("No installed printer is named ") + name_;
}

}  // namespace vorendo
