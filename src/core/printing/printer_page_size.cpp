#include "printing/printer_page_size.h"

#include <cmath>

namespace vorendo {

std::optional<qsizetype> offeredPageSize(const QList<QSizeF>& offeredMm, QSizeF pageMm) {
    constexpr double kToleranceMm = 0.5;
    for (qsizetype i = 0; i < offeredMm.size(); ++i) {
        if (std::abs(offeredMm[i].width() - pageMm.width()) <= kToleranceMm &&
            std::abs(offeredMm[i].height() - pageMm.height()) <= kToleranceMm) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace vorendo
