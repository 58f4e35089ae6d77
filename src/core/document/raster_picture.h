#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace vorendo {

// Pictures are decoded only by raster readers that follow no references: BMP
// as labels store them, PNG, JPEG and GIF as pictures are inserted. A vector
// format could draw other files of the machine into a label, or wait on a FIFO.
// A null picture for anything else.
QImage decodeRasterPicture(const QByteArray& bytes);
QImage readRasterPicture(const QString& path);

// The bytes of a picture file: a regular file no larger than any label's
// picture could be. A FIFO, a device or a directory is no picture: reading one
// would wait for a writer or never end.
std::optional<QByteArray> readPictureFileBytes(const QString& path);

}  // namespace vorendo
