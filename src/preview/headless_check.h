#pragma once

#include <QTextStream>

#include <functional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "run_input.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// "--check": the check of the run, without printing. Each problem is a line
// on out; kPrinted when every label fits, kElementsNotDrawn when something
// does not, kUnreadableInput when the bound book cannot be read (said through report).
ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const ProgramDirectory& directory, const LanguageTable& table, QTextStream& out,
                         const std::function<void(const QString&)>& report);

}  // namespace vorendo
