#include "document/raster_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QImage decoded(QIODevice& device) {
    // The format is told by content, then read by that reader alone.
    const QByteArray format = QImageReader::imageFormat(&device);
    if (format != "bmp" && format != "png" && format != "jpeg" && format != "gif") return QImage();
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

}  // namespace

QImage decodeRasterPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decoded(buffer);
}

QImage readRasterPicture(const QString& path) {
    QFile file(path);
    // Only a regular file: opening a FIFO for reading would wait for a writer.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return QImage();
    return decoded(file);
}
