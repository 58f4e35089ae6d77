/*
 * Works out where the page picture lies in the designer's window, at what scale, and how far the
 * scroll bars move it. canvasLayout fits the sheet and sets scale and picture before placeBars
 * derives the bars from them. shownTapeLayout takes that result and lengthens the page for a long
 * tape, placing the bars again, and barShowingTapeCut then picks a bar position on the layout
 * shown. The last two functions read sizes off a finished layout.
 */
#include "canvas/canvas_layout.h"

#include <algorithm>
#include <cmath>

#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"

namespace vorendo {

namespace {

// The tape shown past a label's cut line, so that the line stands clear of the page's border.
constexpr double kTapePastCutMm = 5;

// The bars and how far they reach, from the picture and the first label.
void placeBars(CanvasLayout& layout, const WindowMetrics& metrics) {
    // The bars' thickness is taken off whether or not they are shown, so the result does not
    // depend on itself.
    const double visibleWidth = metrics.window.width() - metrics.verticalBarWidth;
    const double visibleHeight =
        metrics.window.height() - (metrics.toolBarHeight + metrics.statusBarHeight + metrics.horizontalBarHeight);
    // The picture's far edges with the shift and shadow around it: every zoom reaches the whole sheet.
    constexpr double kAround = 2 * kPictureShiftTwips;
    const double sheetRight = layout.picture.right() + kAround;
    const double sheetBottom = layout.picture.bottom() + kAround;
    layout.horizontalBar = layout.labelRightExtent > visibleWidth || sheetRight > visibleWidth;
    layout.verticalBar = layout.labelBottomExtent > visibleHeight || sheetBottom > visibleHeight;
    // The larger of two needs wins. With a label edge at 10000, a window 8000 wide, a bar of 250
    // and a sheet edge at 11000, the label asks for 12000 - 8250 = 3750 and the sheet for 11000 -
    // 7750 = 3250, so the reach is 3750. It is negative when both fit with room to spare.
    layout.scrollReach =
        QSizeF(std::max(layout.labelRightExtent * 1.2 - (metrics.window.width() + metrics.verticalBarWidth),
                        sheetRight - visibleWidth),
               std::max(layout.labelBottomExtent * 1.3 - (metrics.window.height() + metrics.horizontalBarHeight),
                        sheetBottom - visibleHeight));
}

}  // namespace

CanvasLayout canvasLayout(const WindowMetrics& metrics, const LabelDocument& document, double zoom) {
    CanvasLayout layout;
    const SheetFormat& f = document.format;
    layout.sheetMm = sheetSize(document.header, f, PageSizeRule::Sheet);
    layout.stripMm = tractorStrip(document.header);
    const PageFit fit = isSingleLabelPage(document.header, f) ? PageFit::Whole : PageFit::BySide;
    const FittedPage fitted = fitPage(metrics, layout.sheetMm, zoom, fit);
    layout.scale = {fitted.scale, zoom};
    layout.picture = fitted.picture;
    const double k = layout.scale.twipsPerMm();
    layout.labelRightExtent = std::nearbyint((double(f.leftMargin) + layout.stripMm + f.labelWidth) * k);
    layout.labelBottomExtent = std::nearbyint((double(f.topMargin) + f.labelHeight) * k);
    placeBars(layout, metrics);
    return layout;
}

CanvasLayout shownTapeLayout(const WindowMetrics& metrics, const LabelDocument& drawn, const CanvasLayout& designed,
                             double mostTwips) {
    const double k = designed.scale.twipsPerMm();
    // Written as a negation so that a NaN scale is turned away too, before the division by k
    // below.
    if (!(k > 0)) return designed;
    const bool lying = isTurned(drawn.header);
    // At 50 twips per millimetre, a tape of 100 mm asks for 105 mm, but a mostTwips of 5000 holds
    // it to 100 mm.
    const double shown = std::min(tapeLengthOnCanvas(drawn, designed.scale.unitsPerMm) + kTapePastCutMm, mostTwips / k);
    CanvasLayout layout = designed;
    double& along = lying ? layout.sheetMm.rwidth() : layout.sheetMm.rheight();
    // The page only ever grows: a tape that ends within the designed page keeps the designed
    // layout, bars included.
    if (!(shown > along)) return designed;
    along = shown;
    layout.picture = placedPicture(metrics, layout.sheetMm * k);
    placeBars(layout, metrics);
    return layout;
}

int barShowingTapeCut(const CanvasLayout& shown, const WindowMetrics& metrics, bool lying, double cutTwips, int bar) {
    const double home = (lying ? shown.picture.left() : shown.picture.top()) + kPictureShiftTwips;
    const double reach = lying ? shown.scrollReach.width() : shown.scrollReach.height();
    const double visible = lying ? metrics.window.width() - metrics.verticalBarWidth
                                 : metrics.window.height() -
                                       (metrics.toolBarHeight + metrics.statusBarHeight + metrics.horizontalBarHeight);
    if (!(reach > 0) || !(visible > 0)) return bar;
    // Room on either side of the line, that it is not seen at the window's very edge.
    const double room = std::min(600.0, visible / 4);
    // The line is at home + cut - reach × bar / 100 in the window.
    const double fewest = 100 * (home + cutTwips - (visible - room)) / reach;
    // The bar moves only if the line lies outside these two bounds. With home 600, cut 5000,
    // visible 3000 and reach 4000 the room is 600, fewest is 80 and most is 125: a bar at 0 goes
    // to 80, which puts the line at 2400, 600 short of the far edge.
    const double most = 100 * (home + cutTwips - room) / reach;
    double placed = bar;
    if (placed < fewest) placed = std::ceil(fewest);
    if (placed > most) placed = std::floor(most);
    return static_cast<int>(std::clamp(placed, 0.0, 100.0));
}

double paperFactor(const LabelDocument& document, const CanvasLayout& layout) {
    return paperScale(document.header, document.format, layout.scale.toCanvas(layout.picture.size())).width();
}

void setCanvasFields(PrintJob& job, const LabelDocument& document, const CanvasLayout& layout) {
    job.originX = static_cast<float>(layout.scale.canvasUnits(document.format.leftMargin));
    job.originY = static_cast<float>(layout.scale.canvasUnits(document.format.topMargin));
    const QSizeF canvas = layout.scale.toCanvas(layout.picture.size());
    job.canvasWidth = static_cast<float>(canvas.width());
    job.canvasHeight = static_cast<float>(canvas.height());
}

}  // namespace vorendo
