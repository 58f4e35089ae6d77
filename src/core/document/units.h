#pragma once

class QPaintDevice;

// Twips: 1440 to the inch. Lengths on paper are millimetres; drawing surfaces
// work in twips and convert to their own pixels.
inline constexpr double kTwipsPerMm = 56.69291338582678;

inline constexpr double mmToTwips(double mm) {
    return mm * kTwipsPerMm;
}

// 1440 divided by the device's logical resolution: 15 on a 96 DPI screen.
double twipsPerPixelX(const QPaintDevice& device);
double twipsPerPixelY(const QPaintDevice& device);
