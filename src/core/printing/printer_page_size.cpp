/*
 * Matches a page to the sizes a printer offers and gives a page a readable name, both in
 * millimetres.
 */
#include "printing/printer_page_size.h"

#include <QPageSize>

#include <cmath>

#include "document/text_routines.h"

namespace vorendo {

std::optional<qsizetype> offeredPageSize(const QList<QSizeF>& offeredMm, QSizeF pageMm) {
    constexpr double kToleranceMm = 0.5;
    for (qsizetype i = 0; i < offeredMm.size(); ++i) {
        // Both sides must fit: 28.9 × 90.3 passes for a 29 × 90 page, but 90 × 29 does not, as
        // sides are not swapped.
        if (std::abs(offeredMm[i].width() - pageMm.width()) <= kToleranceMm &&
            std::abs(offeredMm[i].height() - pageMm.height()) <= kToleranceMm) {
            return i;
        }
    }
    return std::nullopt;
}

QString pageSizeName(QSizeF pageMm) {
    // The fuzzy match lets a size rounded to millimetres still find its standard name.
    const QPageSize::PageSizeId id = QPageSize::id(pageMm, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom) return QPageSize::name(id);
    return QStringLiteral("%1 \u00d7 %2 mm")
        .arg(numberText(static_cast<float>(pageMm.width())), numberText(static_cast<float>(pageMm.height())));
}

}  // namespace vorendo
