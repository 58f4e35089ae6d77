#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPdfWriter;
class QSaveFile;

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "printing/print_options.h"
#include "printing/printing.h"
#include "run_input.h"
#include "settings/program_directory.h"

class LanguageTable;

// The print program's run without windows: a job and a label printed into a
// PDF file or onto a named printer.
struct HeadlessOptions : PrintOptions {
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
    class CountedWrites;

    std::unique_ptr<QSaveFile> file_;
    // Between the writer and the file: a write cut short anywhere fails the whole file.
    std::unique_ptr<CountedWrites> counted_;
    std::unique_ptr<QPdfWriter> writer_;
    QString shortWrite_;
    QString refusal_;  // why the path cannot take a file at all
};

// Prints the run; messages go to report. A book that cannot be read, or pages
// beyond the run, end it before any output is made.
ExitStatus printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                         const HeadlessOptions& options, const LanguageTable& table,
                         const std::function<void(const QString&)>& report);
