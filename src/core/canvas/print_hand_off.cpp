/*
 * Turns the start choices, the label and the canvas layout into a print job, then writes label and
 * job for the print program. Every job begins as registrationSheetJob; labelPrintJob then replaces
 * its mode and adds the canvas fields and colour. writeHandOff uses the job's mode to decide
 * whether the label copy keeps its elements.
 */
#include "canvas/print_hand_off.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/label_file.h"
#include "document/text_routines.h"

namespace vorendo {

void placeStart(PrintStart& start, int columns) {
    if (columns < 1) columns = 1;
    // A remainder of 0 means the last column, whose row the division already gives. With 3
    // columns, position 7 is column 1 of row 3, and position 6 is column 3 of row 2.
    const int column = start.position % columns;
    start.column = static_cast<qint16>(column == 0 ? columns : column);
    start.row = static_cast<qint16>(start.position / columns + (start.column == columns ? 0 : 1));
}

std::optional<qint16> typedPrintCount(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    // Clamped before the cast, since converting an out-of-range double to qint16 is undefined:
    // "40000" gives 32767.
    return static_cast<qint16>(
        std::clamp<double>(whole, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

PrintJob labelPrintJob(PrintMode mode, const PrintStart& start, const LabelDocument& document,
                       const CanvasLayout& layout) {
    PrintJob job = registrationSheetJob(start, document.printOffsets);
    job.setMode(mode);
    setCanvasFields(job, document, layout);
    job.backgroundColorText = colorText(document.labelBackColor);
    return job;
}

PrintJob wholeRunJob(const LabelDocument& document, const CanvasLayout& layout) {
    PrintStart start;
    // A new PrintStart has column and row 0, so they are worked out here for position 1.
    placeStart(start, qMax(1, qRound(document.format.columns)));
    return labelPrintJob(PrintMode::Preview, start, document, layout);
}

QStringList labelsPerRecordArguments(const LabelsPerRecord& perRecord) {
    // A column takes precedence over the fixed count.
    if (!perRecord.column.isEmpty()) return {QStringLiteral("--labels-per-record-from"), perRecord.column};
    if (perRecord.count != 1) return {QStringLiteral("--labels-per-record"), QString::number(perRecord.count)};
    return {};
}

PrintJob registrationSheetJob(const PrintStart& start, const PrintOffsets& offsets) {
    PrintJob job;
    job.setMode(PrintMode::RegistrationSheet);
    job.offsets = offsets;
    job.startPosition = start.position;
    job.startColumn = start.column;
    job.startRow = start.row;
    job.countIsLabels = start.countIsLabels;
    job.printCount = start.printCount;
    return job;
}

std::optional<ErrorInfo> writeHandOff(const LabelDocument& document, const CanvasLayout& layout, const PrintJob& job,
                                      const ProgramDirectory& directory) {
    QDir().mkpath(directory.temp());
    LabelDocument copy = document;
    if (job.mode() == PrintMode::RegistrationSheet) copy.elements.clear();
    setReferenceSize(copy, layout.picture.size().toSize(), layout.scale.zoom);
    // The label goes first; if it fails, no job is written.
    if (std::optional<ErrorInfo> error = writeLabelFile(copy, directory.handOffLabel())) return error;
    return writePrintJob(job, directory.handOffJob());
}

}  // namespace vorendo
