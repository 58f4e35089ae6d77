#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "document/error_info.h"
#include "document/label_document.h"

namespace vorendo {

// TEMP/TOLVEXVR.PRM: the print run the designer hands to the print program.
enum class PrintMode : qint16 { Print = 0, Preview = 1, RegistrationSheet = 2, None /* any other: do nothing */ };

struct PrintJob {
    qint16 printMode = 0;  // kept as stored: read it through mode()
    PrintOffsets offsets;
    qint16 startPosition = 0;
    qint16 startColumn = 0;
    qint16 startRow = 0;
    qint16 countIsLabels = 0;  // -1: printCount counts labels; 0: sheets
    qint16 printCount = 0;     // 0: not given
    float originX = 0;         // canvas units at zoom 1
    float originY = 0;
    float canvasWidth = 0;
    float canvasHeight = 0;
    QString backgroundColorText;  // ten digits, or empty for the registration sheet

    PrintMode mode() const {
        return printMode >= 0 && printMode <= 2 ? static_cast<PrintMode>(printMode) : PrintMode::None;
    }
    void setMode(PrintMode mode) { printMode = static_cast<qint16>(mode); }

    bool operator==(const PrintJob&) const = default;
};

QByteArray printJobBytes(const PrintJob& job);

// Replaces the file only once it is complete.
std::optional<ErrorInfo> writePrintJob(const PrintJob& job, const QString& path);

// On the first failure the reading stops; the fields read so far stay in job.
std::optional<ErrorInfo> readPrintJob(const QString& path, PrintJob& job);
std::optional<ErrorInfo> readPrintJobBytes(QByteArrayView bytes, PrintJob& job);

}  // namespace vorendo
