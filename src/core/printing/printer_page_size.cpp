/*
 * Finds a page's size among those a printer offers, and words a size in millimetres for people to
 * read.
 */
#include "printing/printer_page_size.h"

#include <QLocale>
#include <QPageSize>

#include <cmath>

namespace vorendo {

std::optional<qsizetype> offeredPageSize(const QList<QSizeF>& offeredMm, QSizeF pageMm) {
    constexpr double kToleranceMm = 0.5;
    for (qsizetype i = 0; i < offeredMm.size(); ++i) {
        // Width and height are compared as they stand: a page of 90 × 29 does not match an offered
        // 29 × 90.
        if (std::abs(offeredMm[i].width() - pageMm.width()) <= kToleranceMm &&
            std::abs(offeredMm[i].height() - pageMm.height()) <= kToleranceMm) {
            return i;
        }
    }
    return std::nullopt;
}

QString pageSizeName(QSizeF pageMm) {
    const QPageSize::PageSizeId id = QPageSize::id(pageMm, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom) return QPageSize::name(id);
    // As people write a size: to a tenth of a millimetre, a whole one without its decimal.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto tenths = [&locale](double mm) {
        // 29.04 gives 290 tenths, the same as 29 whole ones, and shows as 29; 29.46 gives 295
        // against 290 and shows one decimal, 29.5.
        return locale.toString(std::round(mm * 10) / 10, 'f', std::round(mm * 10) == std::round(mm) * 10 ? 0 : 1);
    };
    return QStringLiteral("%1 \u00d7 %2 mm").arg(tenths(pageMm.width()), tenths(pageMm.height()));
}

}  // namespace vorendo
