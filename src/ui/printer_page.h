#pragma once

#include <QPageSize>
#include <QPrinterInfo>
#include <QSizeF>

#include <optional>

#include "document/label_document.h"
#include "printing/printable_area.h"

namespace vorendo {

// The size an installed printer offers for a page of pageMm: the first of its
// driver's sizes within half a millimetre each way; none when it has no such paper.
std::optional<QPageSize> offeredPage(const QPrinterInfo& printer, QSizeF pageMm);

// Whether the printer can print a page of pageMm: its driver names such a
// paper, standing or turned (an EnvDL envelope takes a 220 × 110 label), or it
// takes sizes of its own and the page is within their range. A label on tape
// (anyLength) is as long as it needs: its width alone decides.
bool takesPage(const QPrinterInfo& printer, QSizeF pageMm, bool anyLength = false);

// What the printer leaves unprinted of the page it is sent (printedPageMm,
// standing as it feeds), as the label is designed: the driver's own margins
// for its named size, or those it keeps for sizes of its own.
PrintableArea printableArea(const QPrinterInfo& printer, QSizeF printedPageMm, bool turned);
// The same for a label's page on the printer of that name; nothing for one not installed.
PrintableArea labelPrintableArea(const QString& printerName, const LabelDocument& document);

}  // namespace vorendo
