#pragma once

#include <QRectF>
#include <QSizeF>

#include <iterator>
#include <optional>

namespace vorendo {

// Fitting a page picture into a window: the designer's canvas and the preview
// window share the rule and the zoom.

// The zoom: the levels 0.6, 1.0, 1.4 and 1.8, or a factor fitted to the
// window (the preview's whole page and page width), from which zooming in
// and out goes on to the nearest level on that side.
class ZoomLevel {
public:
    static constexpr double kLevels[] = {0.6, 1.0, 1.4, 1.8};

    double factor() const { return factor_; }
    bool canZoomIn() const { return levelAbove().has_value(); }
    bool canZoomOut() const { return levelBelow().has_value(); }
    void zoomIn() { factor_ = levelAbove().value_or(factor_); }
    void zoomOut() { factor_ = levelBelow().value_or(factor_); }
    // A factor of the window's own; one at or beyond 0 keeps the factor there was.
    void fit(double factor) {
        if (factor > 0) factor_ = factor;
    }

private:
    std::optional<double> levelAbove() const;
    std::optional<double> levelBelow() const;

    double factor_ = 1.0;
};

// The window's parts that the page picture is fitted between, in twips.
struct WindowMetrics {
    QSizeF window;
    double toolBarHeight = 0;
    double statusBarHeight = 0;
    double horizontalBarHeight = 0;
    double verticalBarWidth = 0;
};

// Where the page picture of a page W × H mm goes, in twips of the window.
struct FittedPage {
    double scale = 0;  // s: twips of the picture per mm at zoom 1
    QRectF picture;    // before the 120-twip shift and scrolling
    // The preview's scroll bars: shown when the picture overflows their direction.
    bool horizontalBar = false;
    bool verticalBar = false;
};

enum class PageFit {
    // Portrait pages fill the window's width, landscape ones its height.
    BySide,
    // The whole page in the window, by whichever side binds.
    Whole,
};

// The page fitted less a 1200-twip border; the zoom multiplies; a picture
// smaller than the window is centred.
FittedPage fitPage(const WindowMetrics& metrics, QSizeF pageMm, double zoom, PageFit fit = PageFit::BySide);

// Where a picture of that many twips goes: centred where the window is larger,
// from its left or its tool bar where not.
QRectF placedPicture(const WindowMetrics& metrics, QSizeF pictureTwips);

// The zooms at which the whole page, or its width, fits the window with a
// small border; the page's width leaves room for the vertical bar.
double wholePageZoom(const WindowMetrics& metrics, QSizeF pageMm);
double pageWidthZoom(const WindowMetrics& metrics, QSizeF pageMm);

}  // namespace vorendo
