/*
 * Answers whether a printer takes a label's page and which margins it needs there. Both answers
 * look first for a matching paper among those the printer offers; failing that, one turns to
 * custom sizes and the other asks with the exact page size.
 */
#include "printer_page.h"

#include <QPageLayout>
#include <QPrinter>

#include "printing/printer_page_size.h"
#include "printing/turned_label.h"

namespace vorendo {

namespace {

constexpr double kWithinMm = 0.5;

bool within(QSizeF pageMm, QSizeF least, QSizeF most) {
    return pageMm.width() >= least.width() - kWithinMm && pageMm.height() >= least.height() - kWithinMm &&
           pageMm.width() <= most.width() + kWithinMm && pageMm.height() <= most.height() + kWithinMm;
}

}  // namespace

std::optional<QPageSize> offeredPage(const QPrinterInfo& printer, QSizeF pageMm) {
    const QList<QPageSize> offered = printer.supportedPageSizes();
    QList<QSizeF> offeredMm;
    for (const QPageSize& size : offered) offeredMm.append(size.size(QPageSize::Millimeter));
    const std::optional<qsizetype> own = offeredPageSize(offeredMm, pageMm);
    if (!own) return std::nullopt;
    return offered[*own];
}

bool takesPage(const QPrinterInfo& printer, QSizeF pageMm, bool anyLength) {
    // Drivers name papers wider than their printer feeds (CUPS's ZPL driver offers A4 to a printer
    // of 8 inches): the largest page it takes decides. A driver that names no limit is taken at its word.
    const QSizeF most = printer.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    const QSizeF least = printer.minimumPhysicalPageSize().size(QPageSize::Millimeter);
    // A default QSizeF is -1 by -1, so only the upper limit counts here.
    const auto fed = [&](QSizeF page) { return most.isEmpty() || within(page, QSizeF(), most); };
    const bool custom = printer.supportsCustomPageSizes();
    // Only the width has to fit: tape 62 mm wide is tested at the printer's least height, and
    // named papers do not count.
    if (anyLength) return custom && fed(QSizeF(pageMm.width(), least.height()));
    // Once a paper matches, upright or else turned, the largest page alone decides, and custom
    // sizes are not tried.
    if (offeredPage(printer, pageMm)) return fed(pageMm);
    if (offeredPage(printer, pageMm.transposed())) return fed(pageMm.transposed());
    return custom && (most.isEmpty() || within(pageMm, least, most));
}

PrintableArea printableArea(const QPrinterInfo& printer, QSizeF printedPageMm, bool turned) {
    if (printer.isNull()) return {};
    QPrinter asked(printer, QPrinter::HighResolution);
    // Set before the layout is read, since the least margins can depend on the paper.
    asked.setPageSize(offeredPage(printer, printedPageMm).value_or(QPageSize(printedPageMm, QPageSize::Millimeter)));
    QPageLayout layout = asked.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return designedPrintableArea(layout.minimumMargins(), turned);
}

PrintableArea labelPrintableArea(const QString& printerName, const LabelDocument& document) {
    if (printerName.isEmpty()) return {};
    return printableArea(QPrinterInfo::printerInfo(printerName), printedPageSize(document.header, document.format),
                         isTurned(document.header));
}

}  // namespace vorendo
