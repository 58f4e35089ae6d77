#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "canvas/canvas_layout.h"
#include "document/error_info.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/labels_per_record.h"
#include "settings/program_directory.h"

namespace vorendo {

// Where on the first sheet a print run starts and how much it prints, as the
// start window sets them; kept between runs.
struct PrintStart {
    qint16 position = 1;  // slot number, row by row from 1
    qint16 column = 0;
    qint16 row = 0;
    qint16 countIsLabels = 0;  // -1: printCount counts labels; 0: sheets
    qint16 printCount = 0;     // 0: not given
    LabelsPerRecord perRecord;
};

// The column and row of start's position on a sheet of columns.
void placeStart(PrintStart& start, int columns);

// The whole part of a typed count ("2.9" gives 2); none when the text is no number.
std::optional<qint16> typedPrintCount(const QString& text);

// A print or preview of the document as the canvas last drew it.
PrintJob labelPrintJob(PrintMode mode, const PrintStart& start, const LabelDocument& document,
                       const CanvasLayout& layout);

// The run of every selected record from the sheet's first slot, as the
// canvas shows its labels one at a time and "Check labels" goes over them.
PrintJob wholeRunJob(const LabelDocument& document, const CanvasLayout& layout);

// What the print program is told of labels per record beside the job file,
// whose layout has no room for it: nothing for one label per record.
QStringList labelsPerRecordArguments(const LabelsPerRecord& perRecord);

// The registration sheet: the offsets and the start values, no canvas and no colour.
PrintJob registrationSheetJob(const PrintStart& start, const PrintOffsets& offsets);

// Writes the hand-off label and job into TEMP: a copy of the document with the
// canvas's reference size (without elements for the registration sheet); the
// document itself is not touched.
std::optional<ErrorInfo> writeHandOff(const LabelDocument& document, const CanvasLayout& layout, const PrintJob& job,
                                      const ProgramDirectory& directory);

}  // namespace vorendo
