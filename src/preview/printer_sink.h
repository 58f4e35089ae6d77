#pragma once

#include <QPrinter>
#include <QString>

#include <memory>
#include <optional>

#include "document/label_document.h"
#include "printing/page_sink.h"
#include "settings/language_table.h"

namespace vorendo {

// An installed printer by its queue's name as a run's output, painted in the
// printer's own dots where its queue tells them (else finely, as its driver
// takes any); the queue lists the job by documentName. The printer
// is asked for the label's own page size, as a PDF of it has: a label
// printer's roll, a sheet of its library's size. A printer that is not
// installed is said in the table's language.
class PrinterSink : public PageSink {
public:
    PrinterSink(const QString& name, const QString& documentName, const LabelDocument& document,
                const LanguageTable& table);

    bool isOpen() const override { return printer_ != nullptr; }
    QPagedPaintDevice& device() override { return *printer_; }
    std::optional<int> dotsPerInch() const override { return dots_; }
    bool startPage(QPainter& painter, QSizeF pageMm, bool first) override;
    // The job goes to the queue as the painting ends.
    bool finish() override { return true; }
    QString errorString() const override;

private:
    // A printer for a job of pages of that size.
    void openPrinter(QSizeF pageMm);

    QString name_;
    QString documentName_;
    const LanguageTable& table_;
    QSizeF pageMm_;
    std::optional<int> dots_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vorendo
