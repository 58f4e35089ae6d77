#pragma once

#include <QColor>

namespace vorendo {

// Colours are stored as RGB values with red in the low byte: red + 256 · green + 65536 · blue.
inline QColor colorFromRgbValue(qint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline qint32 rgbValueOf(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

}  // namespace vorendo
