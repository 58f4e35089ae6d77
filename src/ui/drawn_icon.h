#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;

namespace vorendo {

// The side of the square drawn icons are drawn in; the tool bars scale them down.
inline constexpr int kDrawnIconSide = 48;

// An icon drawn for a tool bar whose theme lacks one, its strokes in the
// palette's text colour (ink), so that it shows on a dark tool bar as on a light one.
QIcon drawnIcon(const std::function<void(QPainter&, QColor ink)>& draw);

}  // namespace vorendo
