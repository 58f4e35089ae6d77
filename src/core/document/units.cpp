/*
 * Converts lengths between twips and device pixels, with a separate factor for each axis because a
 * device's horizontal and vertical resolution may differ.
 */
#include "document/units.h"

#include <QPaintDevice>

namespace vorendo {

double twipsPerPixelX(const QPaintDevice& device) {
    return kTwipsPerInch / device.logicalDpiX();
}

double twipsPerPixelY(const QPaintDevice& device) {
    return kTwipsPerInch / device.logicalDpiY();
}

QPointF twipsToPixels(QPointF twips, const QPaintDevice& device) {
    return QPointF(twips.x() / twipsPerPixelX(device), twips.y() / twipsPerPixelY(device));
}

// Both corners are converted, so the size scales with the position; at 96 DPI 150 twips become 10
// pixels.
QRectF twipsToPixels(const QRectF& twips, const QPaintDevice& device) {
    return QRectF(twipsToPixels(twips.topLeft(), device), twipsToPixels(twips.bottomRight(), device));
}

double pixelsToTwipsX(double pixels, const QPaintDevice& device) {
    return pixels * twipsPerPixelX(device);
}

double pixelsToTwipsY(double pixels, const QPaintDevice& device) {
    return pixels * twipsPerPixelY(device);
}

}  // namespace vorendo
