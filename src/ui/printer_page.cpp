/*
 * Turns a driver's page sizes into millimetres and lets offeredPageSize() pick the one for the
 * label's page.
 */
#include "printer_page.h"

#include "printing/printer_page_size.h"

namespace vorendo {

std::optional<QPageSize> offeredPage(const QPrinterInfo& printer, QSizeF pageMm) {
    const QList<QPageSize> offered = printer.supportedPageSizes();
    QList<QSizeF> offeredMm;
    for (const QPageSize& size : offered) offeredMm.append(size.size(QPageSize::Millimeter));
    const std::optional<qsizetype> own = offeredPageSize(offeredMm, pageMm);
    if (!own) return std::nullopt;
    // Both lists have the same order, so the index found among the millimetre sizes fits here.
    return offered[*own];
}

}  // namespace vorendo
