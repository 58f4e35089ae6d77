#pragma once

#include <QColor>
#include <QImage>

namespace vorendo {

// Where a page picture is in a screenshot: the first and last white pixel
// along row y (-1 when there is none).
struct WhiteRun {
    int left = -1;
    int right = -1;
};

inline WhiteRun whiteRun(const QImage& image, int y) {
    WhiteRun run;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor(Qt::white)) {
            if (run.left < 0) run.left = x;
            run.right = x;
        }
    }
    return run;
}

}  // namespace vorendo
