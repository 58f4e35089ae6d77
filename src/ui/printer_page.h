#pragma once

#include <QPageSize>
#include <QPrinterInfo>
#include <QSizeF>

#include <optional>

namespace vorendo {

// The size an installed printer offers for a page of pageMm: the first of its
// driver's sizes within half a millimetre each way; none when it has no such paper.
std::optional<QPageSize> offeredPage(const QPrinterInfo& printer, QSizeF pageMm);

// Whether the printer can print a page of pageMm: its driver names such a
// paper or takes sizes of its own, and the page is within the largest it feeds.
bool takesPage(const QPrinterInfo& printer, QSizeF pageMm);

}  // namespace vorendo
