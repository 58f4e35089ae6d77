#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures are decoded only by raster readers that follow no references: BMP
// as labels store them, PNG, JPEG and GIF as pictures are inserted. A vector
// format could draw other files of the machine into a label, or wait on a FIFO.
// A null picture for anything else.
QImage decodeRasterPicture(const QByteArray& bytes);
QImage readRasterPicture(const QString& path);
