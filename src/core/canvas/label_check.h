#pragma once

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "printing/run_check.h"
#include "settings/program_directory.h"

namespace vorendo {

// The check of a label's run with the records of its bound book in DATABASE,
// as the print program would read them, each record printing perRecord labels; counterOfEnd is the "1 of 100" form
// of the program's language; printable what the label's printer leaves unprinted and printerDots its
// resolution, when they are known.
RunCheck checkLabels(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                     const ProgramDirectory& directory, const QString& counterOfEnd,
                     const PrintableArea& printable = {}, std::optional<int> printerDots = std::nullopt);

}  // namespace vorendo
