#pragma once

#include <QTextStream>

#include <functional>
#include <optional>

#include "books/book_records.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "printing/printable_area.h"
#include "printing/run_check.h"
#include "printing/run_report.h"
#include "run_input.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// How a run without windows ends: its messages said (on standard error) and
// written into the report, which a summary with the exit status closes.
class HeadlessOutcome {
public:
    using Say = std::function<void(const QString&)>;
    HeadlessOutcome(Say say, RunReport& report) : say_(std::move(say)), report_(report) {}

    const Say& say() const { return say_; }
    RunReport& report() { return report_; }
    RunReport::Summary summary;

    ExitStatus end(ExitStatus status);
    // A problem of the whole run ("nothing-to-print"), said and reported, ending it.
    ExitStatus refuse(const QString& code, const QString& message, ExitStatus status);

private:
    Say say_;
    RunReport& report_;
};

// The window's check of a run over book's records, before anything prints:
// each problem said through lines (in the table's language) and reported; a
// book that cannot be read, a run too large and one with nothing to print
// refuse it, and the status it ends with comes back. None: the run goes on.
std::optional<ExitStatus> checkTheRun(const LabelDocument& document, const PrintJob& job,
                                      const ProgramDirectory& directory, RunBook& book, const QString& reportKey,
                                      const PrintableArea& printable, std::optional<int> printerDots,
                                      const LanguageTable& table, const HeadlessOutcome::Say& lines,
                                      HeadlessOutcome& outcome, RunCheck& check);

// "--check": the check of the run, without printing. Each problem is a line
// on out; kPrinted when every label fits, kElementsNotDrawn when something
// does not, kUnreadableInput when the bound book cannot be read, and
// kPrintingFailed when the run is too large or has nothing to print.
ExitStatus checkHeadless(const LabelDocument& document, const PrintJob& job, const LabelsPerRecord& perRecord,
                         const QString& reportKey, const ProgramDirectory& directory, const LanguageTable& table,
                         QTextStream& out, HeadlessOutcome& outcome);

}  // namespace vorendo
