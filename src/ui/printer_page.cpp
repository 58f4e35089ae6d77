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
    if (offeredPage(printer, pageMm)) return true;
    if (!printer.supportsCustomPageSizes()) return false;
    const QSizeF most = printer.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    // A driver that names no limit is taken at its word.
    if (most.isEmpty()) return true;
    constexpr double kWithinMm = 0.5;
    return pageMm.width() <= most.width() + kWithinMm && pageMm.height() <= most.height() + kWithinMm;
}

}  // namespace vorendo
