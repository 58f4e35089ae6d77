/*
 * Fits a sheet into a box measured in twips and hands back rectangles and colours to paint,
 * painting nothing itself. One factor is chosen first, and the page, the label slots and, on
 * continuous forms, the tractor holes are all scaled by it. Only the page and its shadow carry the
 * centring offset; labels and holes stay relative to the page's corner.
 */
#include "printing/sheet_preview.h"

#include <algorithm>

namespace vorendo {

namespace {

QRectF scaled(const QRectF& mm, double k) {
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

}  // namespace

SheetPreviewLayout sheetPreviewLayout(const LabelHeader& header, const SheetFormat& format, QSizeF boxTwips) {
    SheetPreviewLayout layout;
    const QSizeF sheet = sheetSize(header, format, PageSizeRule::Sheet);
    const bool continuous = isContinuousForm(header);
    layout.pageColor = continuous ? QColor(192, 255, 255) : QColor(Qt::white);
    layout.labelsFilled = continuous;
    layout.shape = labelShapeOf(format);
    // The smaller ratio lets the whole sheet fit, with 500 twips kept free each way: a 4500 × 4500
    // box and a 200 × 100 mm sheet give min(20, 40) = 20.
    const double k = std::min((boxTwips.width() - 500) / sheet.width(), (boxTwips.height() - 500) / sheet.height());
    // Negated so that NaN is caught too; the result then has scale 0 and no rectangles.
    if (!(k > 0)) return layout;
    layout.scale = k;

    const QSizeF pageSize = sheet * k;
    const QPointF pageCorner((boxTwips.width() - (pageSize.width() + kPreviewShadowOffsetTwips)) / 2,
                             (boxTwips.height() - (pageSize.height() + kPreviewShadowOffsetTwips)) / 2);
    layout.page = QRectF(pageCorner, pageSize);
    layout.shadow = layout.page.translated(kPreviewShadowOffsetTwips, kPreviewShadowOffsetTwips);

    const int rows = std::max(wholeRows(format), 0);
    const int columns = std::max(wholeColumns(format), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) layout.labels.append(scaled(labelSlot(header, format, r, c), k));
    }

    if (continuous) {
        const TractorHoles holes = tractorHoles(sheet.width(), TractorHoleRule::Chooser);
        for (int n = 0; n < holes.rowCount(sheet.height()); ++n) {
            for (double x : {holes.leftX, holes.rightX}) {
                layout.holes.append(scaled(QRectF(x, holes.top(n), holes.diameter, holes.diameter), k));
            }
        }
    }
    return layout;
}

}  // namespace vorendo
