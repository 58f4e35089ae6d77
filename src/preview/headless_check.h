#pragma once

#include <QTextStream>

#include <functional>

#include "books/column_captions.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "printing/run_check.h"
#include "printing/run_report.h"
#include "run_input.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// Each problem of a check as a line through say, in the table's language,
// and as an object of the report; the problems beyond those listed as one line.
void tellProblems(const RunCheck& check, const LabelDocument& document, const ColumnCaptions& captions,
                  const LanguageTable& table, const std::function<void(const QString&)>& say, RunReport& report);

// "--check": the check of the run, without printing. Each problem is a line
// on out; kPrinted when every label fits, kElementsNotDrawn when something
// does not, kUnreadableInput when the bound book cannot be read (said through
// report), kPrintingFailed when the run is too large or has nothing to print.
ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const QString& reportKey, const ProgramDirectory& directory, const LanguageTable& table,
                         QTextStream& out, const std::function<void(const QString&)>& report, RunReport& runReport);

}  // namespace vorendo
