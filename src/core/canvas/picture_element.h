#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "document/label_document.h"

namespace vorendo {

// A new picture element at place, as large as its picture at the screen's
// twips per pixel: no text, no font, ink 0.
LabelElement pictureElement(const QImage& picture, QPointF place, QSizeF twipsPerPixel);

// A picture inserted from a file is held to 6000 canvas units on its larger
// side, its aspect kept.
QSizeF limitedPictureSize(QSizeF size);

}  // namespace vorendo
