/*
 * Works out where the page picture lies in the designer's window and how far it scrolls.
 * canvasLayout goes from sheet size to fit, from fit to scale, and from scale to the label's
 * edges, the bars and their reach. The other two functions read a finished layout, which must come
 * from the same document.
 */
#include "canvas/canvas_layout.h"

#include <algorithm>
#include <cmath>

#include "printing/sheet_geometry.h"

namespace vorendo {

CanvasLayout canvasLayout(const WindowMetrics& metrics, const LabelDocument& document, double zoom) {
    CanvasLayout layout;
    const SheetFormat& f = document.format;
    layout.sheetMm = sheetSize(document.header, f, PageSizeRule::Sheet);
    layout.stripMm = tractorStrip(document.header);
    const PageFit fit = isSingleLabelPage(document.header, f) ? PageFit::Whole : PageFit::BySide;
    const FittedPage fitted = fitPage(metrics, layout.sheetMm, zoom, fit);
    layout.scale = {fitted.scale, zoom};
    layout.picture = fitted.picture;
    // Valid only once layout.scale is set above; the label's edges depend on it.
    const double k = layout.scale.twipsPerMm();
    layout.labelRightExtent = std::nearbyint((double(f.leftMargin) + layout.stripMm + f.labelWidth) * k);
    layout.labelBottomExtent = std::nearbyint((double(f.topMargin) + f.labelHeight) * k);
    // Room for both bars is taken off whether they show or not, so one bar appearing cannot change
    // whether the other is needed.
    const double visibleWidth = metrics.window.width() - metrics.verticalBarWidth;
    const double visibleHeight =
        metrics.window.height() - (metrics.toolBarHeight + metrics.statusBarHeight + metrics.horizontalBarHeight);
    // The picture's far edges with the shift and shadow around it: every zoom reaches the whole sheet.
    constexpr double kAround = 2 * kPictureShiftTwips;
    const double sheetRight = layout.picture.right() + kAround;
    const double sheetBottom = layout.picture.bottom() + kAround;
    layout.horizontalBar = layout.labelRightExtent > visibleWidth || sheetRight > visibleWidth;
    layout.verticalBar = layout.labelBottomExtent > visibleHeight || sheetBottom > visibleHeight;
    // The farther of two reaches counts. With a label edge at 12000, a window of 10000, a bar of
    // 255 and a sheet edge at 15000, the width is max(14400 - 10255, 15000 - 9745) = 5255. It can
    // be negative where everything fits.
    layout.scrollReach =
        QSizeF(std::max(layout.labelRightExtent * 1.2 - (metrics.window.width() + metrics.verticalBarWidth),
                        sheetRight - visibleWidth),
               std::max(layout.labelBottomExtent * 1.3 - (metrics.window.height() + metrics.horizontalBarHeight),
                        sheetBottom - visibleHeight));
    return layout;
}

// The width's factor alone is used, so a font size has one multiplier for both directions.
double paperFactor(const LabelDocument& document, const CanvasLayout& layout) {
    return paperScale(document.header, document.format, layout.scale.toCanvas(layout.picture.size())).width();
}

// Margins come in as millimetres and the picture as window twips; both end in canvas units. Other
// fields of the job are left alone.
void setCanvasFields(PrintJob& job, const LabelDocument& document, const CanvasLayout& layout) {
    job.originX = static_cast<float>(layout.scale.canvasUnits(document.format.leftMargin));
    job.originY = static_cast<float>(layout.scale.canvasUnits(document.format.topMargin));
    const QSizeF canvas = layout.scale.toCanvas(layout.picture.size());
    job.canvasWidth = static_cast<float>(canvas.width());
    job.canvasHeight = static_cast<float>(canvas.height());
}

}  // namespace vorendo
