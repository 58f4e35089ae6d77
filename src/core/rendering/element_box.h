#pragma once

#include <QRectF>

#include "document/label_document.h"

namespace vorendo {

// The rectangle an element occupies on the designer's canvas, in canvas units
// from the page's corner, as hit testing, handles and alignment take it: a
// text kind by its measured extent (already turned with it), a figure by its
// base and height, a line by its length with a catch margin of 75 on every
// side so that the pointer can take it, barcodes, pictures and unknown kinds
// by their size.
QRectF elementBox(const LabelElement& element);
// The same rectangle without a line's catch margin: what the element covers on paper.
QRectF elementInk(const LabelElement& element);

}  // namespace vorendo
