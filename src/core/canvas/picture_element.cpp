/*
 * Builds an image element from a picture and scales down sizes that exceed a fixed limit.
 */
#include "canvas/picture_element.h"

namespace vorendo {

namespace {

constexpr double kLargestSide = 6000;

}  // namespace

LabelElement pictureElement(const QImage& picture, QPointF place, QSizeF twipsPerPixel) {
    LabelElement element(ElementKind::Image);
    element.setLeft(static_cast<float>(place.x()));
    element.setTop(static_cast<float>(place.y()));
    element.setWidth(static_cast<float>(picture.width() * twipsPerPixel.width()));
    element.setHeight(static_cast<float>(picture.height() * twipsPerPixel.height()));
    element.setPicture(picture);
    return element;
}

QSizeF limitedPictureSize(QSizeF size) {
    if (size.width() > kLargestSide) return {kLargestSide, kLargestSide / size.width() * size.height()};
    // Reached only with a width inside the limit, and shrinking keeps it there: 3000 by 12000
    // becomes 1500 by 6000. The divisor is above 6000, so it is never zero.
    if (size.height() > kLargestSide) return {kLargestSide / size.height() * size.width(), kLargestSide};
    return size;
}

}  // namespace vorendo
