#include "document/units.h"

#include <QPaintDevice>

double twipsPerPixelX(const QPaintDevice& device) {
    return 1440.0 / device.logicalDpiX();
}

double twipsPerPixelY(const QPaintDevice& device) {
    return 1440.0 / device.logicalDpiY();
}
