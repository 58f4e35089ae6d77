/*
 * Moves, sizes, reorders and turns elements by changing the document in place. Element numbers
 * count from 1, and a number outside the table leaves the document as it was. Places are worked
 * out in double from millimetres times scale and narrowed to float when stored.
 */
#include "canvas/arrange.h"

#include <QTransform>

#include <algorithm>

namespace vorendo {

// Changes one coordinate and leaves the other. With a left margin of 10, a label width of 70,
// scale 4 and a frame 40 wide, Right gives (10 + 70) * 4 - 40 = 280 and CentreHorizontally (35 +
// 10) * 4 - 20 = 160.
void alignElement(LabelDocument& document, int index, Alignment alignment, double scale, QSizeF frame) {
    if (index < 1 || index > document.elements.count()) return;
    const SheetFormat& f = document.format;
    LabelElement& e = document.elements[index];
    switch (alignment) {
        case Alignment::Left:
            e.setLeft(static_cast<float>(f.leftMargin * scale));
            break;
        case Alignment::Top:
            e.setTop(static_cast<float>(f.topMargin * scale));
            break;
        case Alignment::Right:
            e.setLeft(static_cast<float>((double(f.leftMargin) + f.labelWidth) * scale - frame.width()));
            break;
        case Alignment::Bottom:
            e.setTop(static_cast<float>((double(f.topMargin) + f.labelHeight) * scale - frame.height()));
            break;
        case Alignment::CentreHorizontally:
            e.setLeft(static_cast<float>((f.labelWidth / 2.0 + f.leftMargin) * scale - frame.width() / 2));
            break;
        case Alignment::CentreVertically:
            e.setTop(static_cast<float>((f.labelHeight / 2.0 + f.topMargin) * scale - frame.height() / 2));
            break;
    }
}

// Needs no frame, unlike alignElement, because the size is written along with the place.
void fitToLabel(LabelDocument& document, int index, double scale) {
    if (index < 1 || index > document.elements.count()) return;
    const SheetFormat& f = document.format;
    LabelElement& e = document.elements[index];
    e.setLeft(static_cast<float>(f.leftMargin * scale));
    e.setTop(static_cast<float>(f.topMargin * scale));
    e.setWidth(static_cast<float>(f.labelWidth * scale));
    e.setHeight(static_cast<float>(f.labelHeight * scale));
}

// Elements 1 2 3 4 with index 2 become 1 3 4 2. The numbers behind it shift down by one, so an
// index kept from before may name another element.
void bringToFront(LabelDocument& document, int index) {
    if (index < 1 || index > document.elements.count()) return;
    auto first = document.elements.begin() + (index - 1);
    std::rotate(first, first + 1, document.elements.end());
}

// Elements 1 2 3 4 with index 3 become 3 1 2 4; those behind index 3 are not touched.
void sendToBack(LabelDocument& document, int index) {
    if (index < 1 || index > document.elements.count()) return;
    auto slot = document.elements.begin() + (index - 1);
    std::rotate(document.elements.begin(), slot, slot + 1);
}

void rotatePictureClockwise(LabelElement& element, double twipsPerPixel) {
    // Without a picture the size would be set to zero below.
    if (element.picture().isNull()) return;
    element.setPicture(element.picture().transformed(QTransform().rotate(90)));
    // Read after the turn, so the sides are already swapped: 300 × 200 pixels at 15 twips become
    // 3000 wide and 4500 high.
    element.setWidth(static_cast<float>(element.picture().width() * twipsPerPixel));
    element.setHeight(static_cast<float>(element.picture().height() * twipsPerPixel));
}

}  // namespace vorendo
