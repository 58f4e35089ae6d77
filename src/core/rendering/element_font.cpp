#include "rendering/element_font.h"

namespace vorendo {

QFont elementFont(const LabelElement& e) {
    QFont font(e.fontName);
    if (e.fontSize > 0) font.setPointSizeF(e.fontSize);
    font.setBold(isSet(e.fontBold));
    font.setItalic(isSet(e.fontItalic));
    font.setUnderline(isSet(e.fontUnderline));
    font.setStrikeOut(isSet(e.fontStrikethru));
    return font;
}

void setElementFont(LabelElement& e, const QFont& font) {
    e.fontName = font.family();
    e.fontSize = static_cast<float>(font.pointSizeF());
    e.fontBold = storedFlag(font.bold());
    e.fontItalic = storedFlag(font.italic());
    e.fontUnderline = storedFlag(font.underline());
    e.fontStrikethru = storedFlag(font.strikeOut());
}

}  // namespace vorendo
