#include <gtest/gtest.h>

#include "printing/printer_resolution.h"
#include "rendering/printed_module.h"

using namespace vorendo;

// The fewest whole dots not below the width set nor the symbology's minimum:
// a module between dots goes up, one that is whole keeps its dots, even stored
// as a float a hair over them.
TEST(PrintedModule, IsTheFewestWholeDotsNotBelowTheWidthSetOrTheMinimum) {
    struct Case {
        double moduleMm;
        int dpi;
        double minimumMm;
        int dots;
        double mm;
    };
    const Case cases[] = {
        {0.33, 203, 0.19, 3, 0.3754},
        {0.33, 300, 0.19, 4, 0.3387},
        {0.33, 600, 0.19, 8, 0.3387},
        {0.1, 203, 0.19, 2, 0.2502},             // below the minimum: up to it, then to whole dots
        {0.25, 300, 0.264, 4, 0.3387},           // an EAN below its smallest magnification
        {3 * 25.4 / 203, 203, 0.19, 3, 0.3754},  // already whole
        {0.254, 300, 0.19, 3, 0.254},            // whole at another resolution
        {static_cast<float>(4 * 25.4 / 300), 300, 0.19, 4, 0.3387},
        {0, 203, 0, 1, 0.1251},  // never less than a dot
        {0.495, 203, 0.19, 4, 0.5005},
    };
    for (const Case& c : cases) {
        const PrintedModule printed = printedModule(c.moduleMm, c.dpi, c.minimumMm);
        EXPECT_EQ(printed.dots, c.dots) << c.moduleMm << " mm at " << c.dpi << " dpi";
        EXPECT_NEAR(printed.mm, c.mm, 5e-5) << c.moduleMm << " mm at " << c.dpi << " dpi";
    }
}

// A queue's default resolution is the starred choice of its Resolution option
// as lpoptions lists them; none without one, or for dots that are not square.
TEST(PrinterResolution, IsTheQueuesStarredResolution) {
    struct Case {
        const char* listing;
        std::optional<int> dpi;
    };
    const Case cases[] = {
        {"PageSize/Media Size: w288h432 *w288h360\nResolution/Resolution: *203dpi 300dpi 600dpi\n", 203},
        {"Resolution/Output Resolution: 150dpi *300dpi 600dpi 1200dpi 2400dpi\n", 300},
        {"Resolution/Auflösung: 300x300dpi *600x600dpi\n", 600},
        {"Resolution/Resolution: *600x300dpi 600dpi\n", std::nullopt},
        {"Resolution/Resolution: 203dpi 300dpi\n", std::nullopt},
        {"Resolution/Resolution: *80dpcm\n", std::nullopt},
        {"cupsPrintQuality/Quality: *Normal High\nPageSize/Media Size: *A4\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(listedResolution(QString::fromUtf8(c.listing)), c.dpi) << c.listing;
}
