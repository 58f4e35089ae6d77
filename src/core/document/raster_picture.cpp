#include "document/raster_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vorendo {

namespace {

// The largest picture file a label may name: far beyond any label's picture.
constexpr qint64 kMostPictureFileBytes = 256LL * 1024 * 1024;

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
    const std::optional<QByteArray> bytes = readPictureFileBytes(path);
    return bytes ? decodeRasterPicture(*bytes) : QImage();
}

std::optional<QByteArray> readPictureFileBytes(const QString& path) {
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > kMostPictureFileBytes) {
        return std::nullopt;
    }
    // Read no further than the limit even if the file grows meanwhile.
    QByteArray bytes = file.read(kMostPictureFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMostPictureFileBytes) return std::nullopt;
    return bytes;
}

}  // namespace vorendo
