#pragma once

#include <QPointF>
#include <QRectF>

class QPaintDevice;

namespace vorendo {

// The lengths of labels: millimetres on paper (sheet formats, printer
// offsets); twips on drawing surfaces, 1440 to the inch; canvas units, the
// twips of the designer's page picture at zoom 1 (element positions and
// sizes); and the pixels of a device. Formulas keep plain doubles; values
// change unit only through these conversions.

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kTwipsPerMm = kTwipsPerInch / kMmPerInch;

inline constexpr double mmToTwips(double mm) {
    return mm * kTwipsPerMm;
}

// A canvas drawn at the size of the paper holds one canvas unit per twip.
inline constexpr double kRealSizeCanvasUnitsPerMm = kTwipsPerMm;

// Twips per pixel from the device's logical resolution: 15 on a 96 DPI
// screen, 1.2 on a 1200 DPI printer. A high-density screen keeps its logical
// resolution and draws each logical pixel with devicePixelRatio pixels.
double twipsPerPixelX(const QPaintDevice& device);
double twipsPerPixelY(const QPaintDevice& device);

// Twips to pixels of a device, and back.
QPointF twipsToPixels(QPointF twips, const QPaintDevice& device);
QRectF twipsToPixels(const QRectF& twips, const QPaintDevice& device);
double pixelsToTwipsX(double pixels, const QPaintDevice& device);
double pixelsToTwipsY(double pixels, const QPaintDevice& device);

}  // namespace vorendo
