#pragma once

#include <QSizeF>
#include <QString>

#include "rendering/drawing_surface.h"

namespace vorendo {

// Texts turned by turn: tenths of a degree counter-clockwise, below a whole
// turn (an element's turn()).

// The extent a text takes in the surface's current font, in twips: its width
// and height, swapped for quarter and three-quarter turns.
QSizeF rotatedTextExtent(const DrawingSurface& surface, qint32 rotation, const QString& text);

// Draws one text in the surface's current font, built again at a pixel
// height for the surface.
//
// x and y are twips. On picture surfaces they are the element's top-left
// corner and the routine moves the origin to where the turned text starts; on
// the printer they already are that corner. It leaves the painter's font, pen
// and transformation changed: the caller keeps the painter's state around it.
void drawRotatedText(DrawingSurface& surface, qint32 rotation, const QString& text, double x, double y);

}  // namespace vorendo
