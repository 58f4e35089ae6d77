#pragma once

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace vorendo {

// A symbol as a scanner reads it: its format ("Code128", "DataMatrix" …),
// its content bytes (GS1 data as its element string, variable-length fields
// ended by the group separator) and whether it declares GS1 content.
struct Reading {
    QString format;
    QString data;
    bool gs1 = false;
};

// The symbol zxing-cpp finds in an image holding one, trying harder as a hand scanner does.
inline QList<Reading> read(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setReturnCodabarStartEnd(true);
    QList<Reading> found;
    // One symbol: zxing-cpp 1.4 fails an assertion comparing several linear ones.
    hints.setMaxNumberOfSymbols(1);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        const ZXing::ByteArray& bytes = result.bytes();
        found.append({QString::fromLatin1(ZXing::ToString(result.format())),
                      QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
                      result.contentType() == ZXing::ContentType::GS1});
    }
    return found;
}

// What a scanner reads in an area of a page rendered at 300 dpi (millimetres
// from the page's corner; what lies beyond the page is left out), held against white paper.
inline QList<Reading> readArea(const QImage& page, const QRectF& mm) {
    constexpr double kScannedPixelsPerMm = 300 / 25.4;
    const QRect pixels =
        QRectF(mm.topLeft() * kScannedPixelsPerMm, mm.size() * kScannedPixelsPerMm).toRect().intersected(page.rect());
    const QImage area = page.copy(pixels);
    constexpr int kPaper = 200;
    QImage paper(area.size() + QSize(2 * kPaper, 2 * kPaper), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(kPaper, kPaper, area);
    return read(paper);
}

}  // namespace vorendo
