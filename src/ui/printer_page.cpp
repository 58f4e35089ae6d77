#include "printer_page.h"

#include "printing/printer_page_size.h"

namespace vorendo {

std::optional<QPageSize> offeredPage(const QPrinterInfo& printer, QSizeF pageMm) {
    const QList<QPageSize> offered = printer.supportedPageSizes();
    QList<QSizeF> offeredMm;
    for (const QPageSize& size : offered) offeredMm.append(size.size(QPageSize::Millimeter));
    const std::optional<qsizetype> own = offeredPageSize(offeredMm, pageMm);
    if (!own) return std::nullopt;
    return offered[*own];
}

bool takesPage(const QPrinterInfo& printer, QSizeF pageMm) {
    if (!offeredPage(printer, pageMm) && !printer.supportsCustomPageSizes()) return false;
    // Drivers name papers wider than their printer feeds (CUPS's ZPL driver offers A4 to a printer
    // of 8 inches): the largest page it takes decides. A driver that names no limit is taken at its word.
    const QSizeF most = printer.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    if (most.isEmpty()) return true;
    constexpr double kWithinMm = 0.5;
    return pageMm.width() <= most.width() + kWithinMm && pageMm.height() <= most.height() + kWithinMm;
}

}  // namespace vorendo
