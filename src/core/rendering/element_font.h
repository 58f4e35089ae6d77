#pragma once

#include <QFont>

#include "document/label_document.h"

namespace vorendo {

// The six font fields of a text kind (face, size, bold, italic, underline,
// strike-through) as a font, and back.
QFont elementFont(const LabelElement& element);
void setElementFont(LabelElement& element, const QFont& font);

}  // namespace vorendo
