#pragma once

#include <QRectF>
#include <QSizeF>

// Fitting a page picture into a window: the designer's canvas and the preview
// window share the rule and the zoom.

// The zoom: levels 6 to 18 in steps of 4 from 10, the factor
// being the level ÷ 10 (0.6, 1.0, 1.4, 1.8).
class ZoomLevel {
public:
    static constexpr int kLowest = 6;
    static constexpr int kHighest = 18;
    static constexpr int kStep = 4;

    int level() const { return level_; }
    double factor() const { return level_ / 10.0; }
    bool canZoomIn() const { return level_ < kHighest; }
    bool canZoomOut() const { return level_ > kLowest; }
    void zoomIn() { level_ = std::min(level_ + kStep, kHighest); }
    void zoomOut() { level_ = std::max(level_ - kStep, kLowest); }

private:
    int level_ = 10;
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

// Portrait pages fill the width, landscape ones the height, less a 1200-twip
// border; the zoom multiplies; a picture smaller than the window is centred.
FittedPage fitPage(const WindowMetrics& metrics, QSizeF pageMm, double zoom);
