#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPdfWriter;
class QSaveFile;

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

// A PDF file at printer resolution whose pages are the label's printing page
// size, without margins, written whole or not at all: the pages go to a
// temporary file that replaces path only when every byte could be written.
class PdfFile {
public:
    PdfFile(const QString& path, const LabelDocument& document);
    ~PdfFile();

    // False when the file cannot be written at all (a missing folder, no
    // permission); errorString() says why.
    bool isOpen() const;
    QPdfWriter& writer() { return *writer_; }
    // After the painting ended: false when a write failed (a full disk, a
    // file-size limit); path is then left as it was.
    bool commit();
    // "Cannot write PATH: reason".
    QString errorString() const;

private:
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    QString shortWrite_;
};

// Prints the run; messages go to report. True when anything was printed.
bool printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                   const HeadlessOptions& options, const QString& bookFailureText,
                   const std::function<void(const QString&)>& report);
