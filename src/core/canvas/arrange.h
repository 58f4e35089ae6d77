#pragma once

#include <QSizeF>

#include "document/label_document.h"

namespace vorendo {

// The arrange commands of an element's context menu, on the element with
// number index in the document's table. They place it against the first label of the sheet,
// whose origin is (leftMargin, topMargin) mm: scale is the canvas's fit scale,
// canvas units per millimetre. The margins alone count, so on continuous forms
// the tractor strip is not added.

enum class Alignment { Left, Top, Right, Bottom, CentreHorizontally, CentreVertically };

// frame: the element's frame in canvas units, elementBox's size.
void alignElement(LabelDocument& document, int index, Alignment alignment, double scale, QSizeF frame);

// The element takes the first label's place and size.
void fitToLabel(LabelDocument& document, int index, double scale);

// The element moves to the end of the drawing order (drawn last, in front) or
// to its start (drawn first, at the back); the others keep their order, and
// pictures stay with their elements.
void bringToFront(LabelDocument& document, int index);
void sendToBack(LabelDocument& document, int index);

// The element's picture turned a quarter turn clockwise; the element takes the
// picture's own size in canvas units at twipsPerPixel, whatever size it had.
void rotatePictureClockwise(LabelElement& element, double twipsPerPixel);

}  // namespace vorendo
