#pragma once

#include <QString>

#include <functional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "headless_check.h"
#include "printing/labels_per_record.h"
#include "printing/print_options.h"
#include "printing/printing.h"
#include "run_input.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// The print program's run without windows: a job and a label printed into a
// PDF file or onto a named printer.
struct HeadlessOptions : PrintOptions {
    QString documentName;  // the printer's name of the job
};

// A job for a label printed on its own: every record (or one sheet) from the
// first slot, with the canvas taken from the size the label was saved at.
PrintJob jobForLabel(const LabelDocument& document, qint32 referenceWidth, qint32 referenceHeight);

// Checks the run, then prints its whole labels; messages are said and every
// problem and the outcome reported through outcome. A book that cannot be read, a
// run with nothing to print, a printer without the label's paper, pages
// beyond the run, or (--strict) any problem the check finds end it before any
// output is made.
ExitStatus printHeadless(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                         const HeadlessOptions& options, const LanguageTable& table, HeadlessOutcome& outcome);

}  // namespace vorendo
