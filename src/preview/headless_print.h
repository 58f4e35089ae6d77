#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPdfWriter;

#include "document/label_document.h"
#include "document/print_job.h"
#include "settings/program_directory.h"

// The print program's run without windows: a job and a label printed into a
// PDF file or onto a named printer.
struct HeadlessOptions {
    QString pdf;      // the PDF file to write, or empty
    QString printer;  // the installed printer to print on, or empty
    QString pages;    // "A-B", "A", or empty for all
    int copies = 1;
    QString documentName;  // the printer's name of the job
};

// A job for a label printed on its own: every record (or one sheet) from the
// first slot, with the canvas taken from the size the label was saved at.
PrintJob jobForLabel(const LabelDocument& document, qint32 referenceWidth, qint32 referenceHeight);

// A PDF file at printer resolution whose pages are the label's printing page size, without margins.
std::unique_ptr<QPdfWriter> pdfWriterFor(const QString& path, const LabelDocument& document);

// Prints the run; messages go to report. True when anything was printed.
bool printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                   const HeadlessOptions& options, const QString& bookFailureText,
                   const std::function<void(const QString&)>& report);
