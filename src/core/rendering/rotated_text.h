#pragma once

#include <QString>

#include "rendering/drawing_surface.h"

// Draws one text in the surface's current font, turned by rotation (tenths of
// a degree counter-clockwise; a 0 is written back as 3600, which means the
// same). The font is built from the current one at a pixel height for the
// surface, bold only when asked: the preview and paper pass false, so a bold
// text is measured bold there but drawn at normal weight.
//
// x and y are twips. On picture surfaces they are the element's top-left
// corner and the routine moves the origin to where the turned text starts; on
// the printer they already are that corner. Picture surfaces return the
// measured extents in extentWidth and extentHeight, swapped for quarter and
// three-quarter turns; the printer leaves them as they were.
void DrawRotatedText(DrawingSurface& surface, qint32& rotation, const QString& text, double& extentWidth,
                     double& extentHeight, double x, double y, bool bold);
