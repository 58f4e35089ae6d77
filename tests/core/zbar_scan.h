/*
 * Copies an image's grey samples into one unpadded block, lets zbar scan it and returns each
 * symbol's text and type.
 */
#pragma once

#include <zbar.h>

#include <QImage>
#include <QList>
#include <QString>

namespace vorendo {

struct Scan {
    QString data;
    zbar::zbar_symbol_type_t type = zbar::ZBAR_NONE;
};

// Decodes an image with zbar, the way a scanner would read the printed label.
inline QList<Scan> scan(const QImage& image) {
    using namespace zbar;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // A QImage pads its rows to four bytes, while Y800 wants width × height bytes without gaps, so
    // only the first width() bytes of each row are taken.
    QByteArray pixels;
    for (int y = 0; y < gray.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());
    }
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, gray.width(), gray.height());
    // No cleanup handler is passed: pixels keeps the memory and must outlive zimage.
    zbar_image_set_data(zimage, pixels.constData(), pixels.size(), nullptr);
    zbar_scan_image(scanner, zimage);
    QList<Scan> found;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(zimage); symbol; symbol = zbar_symbol_next(symbol)) {
        found.append({QString::fromUtf8(zbar_symbol_get_data(symbol)), zbar_symbol_get_type(symbol)});
    }
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return found;
}

}  // namespace vorendo
