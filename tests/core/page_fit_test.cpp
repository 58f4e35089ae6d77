#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "printing/page_fit.h"
#include "printing/printer_page_size.h"

using namespace vorendo;

TEST(ZoomLevel, StepsAndLimits) {
    ZoomLevel zoom;
    EXPECT_DOUBLE_EQ(zoom.factor(), 1.0);
    std::vector<double> factors;
    for (int i = 0; i < 3; ++i) {
        zoom.zoomIn();
        factors.push_back(zoom.factor());
    }
    EXPECT_EQ(factors, (std::vector<double>{1.4, 1.8, 1.8}));
    EXPECT_FALSE(zoom.canZoomIn());
    EXPECT_TRUE(zoom.canZoomOut());

    ZoomLevel out;
    out.zoomOut();
    EXPECT_DOUBLE_EQ(out.factor(), 0.6);
    EXPECT_FALSE(out.canZoomOut());
}

// From a factor fitted to the window, zooming goes on to the nearest level on each side.
TEST(ZoomLevel, GoesOnFromAFittedFactor) {
    const struct {
        double fitted;
        std::optional<double> in;
        std::optional<double> out;
    } cases[] = {
        {0.43, 0.6, std::nullopt}, {0.6, 1.0, std::nullopt}, {1.2, 1.4, 1.0},
        {1.8, std::nullopt, 1.4},  {2.5, std::nullopt, 1.8},
    };
    for (const auto& c : cases) {
        ZoomLevel zoom;
        zoom.fit(c.fitted);
        EXPECT_EQ(zoom.canZoomIn(), c.in.has_value()) << c.fitted;
        EXPECT_EQ(zoom.canZoomOut(), c.out.has_value()) << c.fitted;
        ZoomLevel in = zoom;
        in.zoomIn();
        EXPECT_DOUBLE_EQ(in.factor(), c.in.value_or(c.fitted)) << c.fitted;
        ZoomLevel out = zoom;
        out.zoomOut();
        EXPECT_DOUBLE_EQ(out.factor(), c.out.value_or(c.fitted)) << c.fitted;
    }
}

TEST(PreviewLayout, WholePageAndPageWidthFitTheWindow) {
    WindowMetrics metrics;
    metrics.window = QSizeF(24000, 13000);
    metrics.horizontalBarHeight = 255;
    metrics.verticalBarWidth = 255;
    for (const QSizeF page : {QSizeF(210, 297), QSizeF(297, 210), QSizeF(100, 1000)}) {
        const FittedPage whole = fitPage(metrics, page, wholePageZoom(metrics, page));
        EXPECT_FALSE(whole.horizontalBar || whole.verticalBar);
        EXPECT_TRUE(QRectF(QPointF(), metrics.window).contains(whole.picture));
        EXPECT_NEAR(std::max(whole.picture.width() + 480 - metrics.window.width(),
                             whole.picture.height() + 480 - metrics.window.height()),
                    0, 1e-6);
        const FittedPage wide = fitPage(metrics, page, pageWidthZoom(metrics, page));
        EXPECT_NEAR(wide.picture.width(), metrics.window.width() - 255 - 480, 1e-6);
    }
    // A window with no room gives no zoom, which leaves the zoom as it was.
    EXPECT_LE(wholePageZoom(WindowMetrics{}, QSizeF(210, 297)), 0);
}

TEST(PreviewLayout, FitScaleCentringAndBars) {
    WindowMetrics metrics;
    metrics.window = QSizeF(15360, 11520);
    metrics.toolBarHeight = 420;
    metrics.statusBarHeight = 300;
    metrics.horizontalBarHeight = 255;
    metrics.verticalBarWidth = 255;

    // A4 portrait fills the width: s = (15360 − 255 − 1200) ÷ 210, about 66.2 twips per mm.
    const FittedPage a4 = fitPage(metrics, QSizeF(210, 297), 1.0);
    EXPECT_NEAR(a4.scale, (15360.0 - 255 - 1200) / 210, 1e-9);
    EXPECT_NEAR(a4.scale, 66.2, 0.05);
    EXPECT_NEAR(a4.picture.width(), 13905, 1e-6);
    EXPECT_NEAR(a4.picture.left(), 15360 / 2.0 - 13905 / 2.0, 1e-6);
    EXPECT_FALSE(a4.horizontalBar);
    EXPECT_TRUE(a4.verticalBar);  // taller than the window
    EXPECT_DOUBLE_EQ(a4.picture.top(), 420);

    // A landscape page fills the height; at zoom 1 it fits and needs no bar.
    const FittedPage wide = fitPage(metrics, QSizeF(297, 210), 1.0);
    EXPECT_NEAR(wide.scale, (11520.0 - 420 - 300 - 255 - 1200) / 210, 1e-9);
    EXPECT_FALSE(wide.horizontalBar);
    EXPECT_FALSE(wide.verticalBar);
    EXPECT_NEAR(wide.picture.top(), 11520 / 2.0 - wide.picture.height() / 2, 1e-6);

    // Zoomed, it overflows both ways.
    const FittedPage zoomed = fitPage(metrics, QSizeF(297, 210), 1.8);
    EXPECT_TRUE(zoomed.horizontalBar);
    EXPECT_TRUE(zoomed.verticalBar);
    EXPECT_DOUBLE_EQ(zoomed.picture.left(), 0);
}

// A printer's own size is chosen when it is the page within half a millimetre:
// a label printer's "29x90mm" is 82 x 255 points, 28.93 x 89.96 mm.
TEST(OfferedPageSize, TakesThePrintersOwnSizeWithinHalfAMillimetre) {
    const QList<QSizeF> ql570{{62, 100}, {82 * 25.4 / 72, 255 * 25.4 / 72}, {29, 90.2}};
    const QList<QSizeF> office{{210, 297}, {215.9, 279.4}};
    const struct {
        const char* name;
        QList<QSizeF> offered;
        QSizeF page;
        std::optional<qsizetype> chosen;
    } cases[] = {
        {"die-cut label, the first within", ql570, {29, 90}, 1},
        {"A4", office, {210, 297}, 0},
        {"turned, not the same paper", ql570, {90, 29}, std::nullopt},
        {"more than half a millimetre off", office, {210, 298}, std::nullopt},
        {"nothing offered", {}, {210, 297}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(offeredPageSize(c.offered, c.page), c.chosen) << c.name;
}

// Sizes as people write them: a tape label's measured length to a tenth, a
// driver's 82 × 255 points as 28.9 × 90, a standard paper by its name.
TEST(PageSizeName, AsPeopleWriteIt) {
    const struct {
        QSizeF page;
        const char* name;
    } cases[] = {
        {{62, 74.2385}, "62 \u00d7 74.2 mm"},
        {{82 * 25.4 / 72, 255 * 25.4 / 72}, "28.9 \u00d7 90 mm"},
        {{29, 40000}, "29 \u00d7 40000 mm"},
        {{61.96, 100.04}, "62 \u00d7 100 mm"},
        {{210, 297}, "A4"},
    };
    for (const auto& c : cases) EXPECT_EQ(pageSizeName(c.page), QString::fromUtf8(c.name)) << c.name;
}
