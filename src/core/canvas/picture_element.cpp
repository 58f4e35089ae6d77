#include "canvas/picture_element.h"

namespace vorendo {

namespace {

constexpr double kLargestSide = 6000;

}  // namespace

LabelElement pictureElement(const QImage& picture, QPointF place, QSizeF twipsPerPixel) {
    LabelElement element;
    element.kind = kindCode(ElementKind::Image);
    element.left = static_cast<float>(place.x());
    element.top = static_cast<float>(place.y());
    element.width = static_cast<float>(picture.width() * twipsPerPixel.width());
    element.height = static_cast<float>(picture.height() * twipsPerPixel.height());
    element.picture = picture;
    return element;
}

QSizeF limitedPictureSize(QSizeF size) {
    if (size.width() > kLargestSide) return {kLargestSide, kLargestSide / size.width() * size.height()};
    if (size.height() > kLargestSide) return {kLargestSide / size.height() * size.width(), kLargestSide};
    return size;
}

}  // namespace vorendo
