/*
 * Works out how large a page picture is drawn in a window, where it goes and which zoom steps lie
 * around a factor. fitPage sizes the picture and leaves its position to placedPicture; the two
 * zoom functions call fitPage at zoom 1 and divide the room by that size, which works because the
 * size grows linearly with the zoom.
 */
#include "printing/page_fit.h"

#include <algorithm>

namespace vorendo {

namespace {

// Levels are compared with room for a fitted factor that lands next to one.
constexpr double kSameLevel = 1e-6;

// Twips left free around a page fitted whole into the window.
constexpr double kFitBorder = 240;

}  // namespace

std::optional<double> ZoomLevel::levelAbove() const {
    for (double level : kLevels) {
        // The levels ascend, so the first one past the factor is the nearest: 1.2 goes to 1.4. The
        // tolerance makes 0.9999999 count as 1.0 and go to 1.4 too.
        if (level > factor_ + kSameLevel) return level;
    }
    return std::nullopt;
}

std::optional<double> ZoomLevel::levelBelow() const {
    for (auto level = std::rbegin(kLevels); level != std::rend(kLevels); ++level) {
        if (*level < factor_ - kSameLevel) return *level;
    }
    return std::nullopt;
}

FittedPage fitPage(const WindowMetrics& m, QSizeF pageMm, double zoom, PageFit fit) {
    FittedPage layout;
    const double roomAcross = m.window.width() - m.verticalBarWidth - 1200;
    const double roomDown = m.window.height() - m.toolBarHeight - m.statusBarHeight - m.horizontalBarHeight - 1200;
    // The smaller scale binds: with 9000 across and 6000 down, a 210 x 297 page allows about 42.9
    // and 20.2 twips per mm, so height decides.
    const bool byHeight = fit == PageFit::Whole ? roomDown / pageMm.height() < roomAcross / pageMm.width()
                                                : pageMm.width() > pageMm.height();
    double width = 0;
    double height = 0;
    if (byHeight) {
        height = roomDown;
        layout.scale = height / pageMm.height();
        width = layout.scale * pageMm.width();
    } else {
        width = roomAcross;
        layout.scale = width / pageMm.width();
        height = layout.scale * pageMm.height();
    }
    // Applied after layout.scale is set, which stays the scale at zoom 1.
    width *= zoom;
    height *= zoom;
    layout.picture = placedPicture(m, QSizeF(width, height));
    layout.horizontalBar = width > m.window.width() - m.verticalBarWidth;
    layout.verticalBar = height > m.window.height() - (m.toolBarHeight + m.statusBarHeight + m.horizontalBarHeight);
    return layout;
}

QRectF placedPicture(const WindowMetrics& m, QSizeF pictureTwips) {
    const double width = pictureTwips.width();
    const double height = pictureTwips.height();
    double left = 0;
    double top = m.toolBarHeight;
    if (m.window.width() - m.verticalBarWidth > width) left = m.window.width() / 2 - width / 2;
    if (height < m.window.height() - m.toolBarHeight - m.statusBarHeight) top = m.window.height() / 2 - height / 2;
    return QRectF(left, top, width, height);
}

double wholePageZoom(const WindowMetrics& m, QSizeF pageMm) {
    const QSizeF atOne = fitPage(m, pageMm, 1.0).picture.size();
    // The 0 returned here is a factor that ZoomLevel::fit ignores.
    if (atOne.width() <= 0 || atOne.height() <= 0) return 0;
    const double width = m.window.width() - 2 * kFitBorder;
    const double height = m.window.height() - m.toolBarHeight - m.statusBarHeight - 2 * kFitBorder;
    return std::min(width / atOne.width(), height / atOne.height());
}

double pageWidthZoom(const WindowMetrics& m, QSizeF pageMm) {
    const double atOne = fitPage(m, pageMm, 1.0).picture.width();
    if (atOne <= 0) return 0;
    // For a portrait page, a 10000 window and a 300 bar give 8500 at zoom 1, so the result is 9220
    // / 8500, about 1.08.
    return (m.window.width() - m.verticalBarWidth - 2 * kFitBorder) / atOne;
}

}  // namespace vorendo
