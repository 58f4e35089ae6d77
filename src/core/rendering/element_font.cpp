/*
 * Copies the font fields between an element and a QFont, one by one in both directions.
 */
#include "rendering/element_font.h"

namespace vorendo {

QFont elementFont(const LabelElement& e) {
    QFont font(e.fontName());
    // Qt rejects point sizes of zero or less, so such an element keeps the default size.
    if (e.fontSize() > 0) font.setPointSizeF(e.fontSize());
    font.setBold(e.bold());
    font.setItalic(e.italic());
    font.setUnderline(e.underlined());
    font.setStrikeOut(e.struckOut());
    return font;
}

void setElementFont(LabelElement& e, const QFont& font) {
    e.setFontName(font.family());
    e.setFontSize(static_cast<float>(font.pointSizeF()));
    e.setBold(font.bold());
    e.setItalic(font.italic());
    e.setUnderlined(font.underline());
    e.setStruckOut(font.strikeOut());
}

}  // namespace vorendo
