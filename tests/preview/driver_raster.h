#pragma once

// The label printers' raster streams decoded into pictures, one a page, black
// where the printer inks: what the drivers of driver_queue.h send is what the
// printer prints, so what a page lacks was cut before it reached the printer.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>

namespace vorendo {

namespace driver_raster {

inline QImage blankPage(int width, int lines) {
    QImage page(width, std::max(lines, 1), QImage::Format_Grayscale8);
    page.fill(255);
    return page;
}

// One raster line's bits onto row y from column x, most significant bit first.
inline void putBits(QImage& page, int y, int x, const QByteArray& bits) {
    if (y < 0 || y >= page.height()) return;
    for (qsizetype i = 0; i < bits.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            const int column = x + int(i) * 8 + bit;
            if ((quint8(bits[i]) >> (7 - bit) & 1) && column < page.width()) page.scanLine(y)[column] = 0;
        }
    }
}

// TIFF PackBits, as the Brother driver compresses a line.
inline QByteArray unpackBits(const QByteArray& packed) {
    QByteArray line;
    for (qsizetype at = 0; at < packed.size();) {
        const int count = qint8(packed[at++]);
        if (count >= 0) {
            line += packed.mid(at, count + 1);
            at += count + 1;
        } else if (count != -128 && at < packed.size()) {
            line += QByteArray(1 - count, packed[at++]);
        }
    }
    return line;
}

}  // namespace driver_raster

// A Brother QL raster stream (ESC i z per page, then a raster line each: 'g',
// two bytes of length and 90 bytes, PackBits after M 2; 'Z' a blank line; FF
// or Control-Z ends a page): each page 720 dots wide, its lines at 300 dpi,
// with the feed the driver asks (ESC i d, in lines) blank before and after
// what it sent, as the printer leaves the tape there.
inline QList<QImage> brotherRaster(const QByteArray& stream) {
    QList<QImage> pages;
    constexpr int kDots = 720;
    bool packed = false;
    int feed = 0;
    int lines = 0;
    int y = 0;
    QImage page;
    for (qsizetype at = 0; at < stream.size();) {
        const char c = stream[at];
        if (c == '\x1b' && stream.mid(at + 1, 2) == "id" && at + 4 < stream.size()) {
            feed = quint8(stream[at + 3]) | quint8(stream[at + 4]) << 8;
            at += 5;
        } else if (c == '\x1b' && stream.mid(at + 1, 2) == "iz" && at + 12 < stream.size()) {
            lines = int(quint8(stream[at + 7]) | quint8(stream[at + 8]) << 8 | quint8(stream[at + 9]) << 16);
            page = driver_raster::blankPage(kDots, feed + lines + feed);
            y = feed;
            at += 13;
        } else if (c == '\x1b' && at + 2 < stream.size()) {
            // ESC i and another command with one byte, or ESC @.
            at += stream[at + 1] == 'i' ? 4 : 2;
        } else if (c == 'M' && at + 1 < stream.size()) {
            packed = stream[at + 1] == '\x02';
            at += 2;
        } else if ((c == 'g' || c == 'G') && at + 2 < stream.size()) {
            const int length = quint8(stream[at + 1]) << 8 | quint8(stream[at + 2]);
            const QByteArray data = stream.mid(at + 3, length);
            driver_raster::putBits(page, y++, 0, packed ? driver_raster::unpackBits(data) : data);
            at += 3 + length;
        } else if (c == 'Z') {
            ++y;
            ++at;
        } else if (c == '\x0c' || c == '\x1a') {
            if (!page.isNull()) pages.append(page);
            page = QImage();
            ++at;
        } else {
            ++at;
        }
    }
    return pages;
}

// A DYMO LabelWriter stream (ESC D the bytes of a line, ESC B the blank bytes
// before it, then SYN and the line's bytes, or ETB and runs of a colour, the
// top bit black and the rest one less than the dots; ESC f 1 n skips n blank
// lines; ESC E or ESC G ends a label): each label from its first line sent to
// its last, as wide as its widest. The driver sends the printable area only.
inline QList<QImage> dymoRaster(const QByteArray& stream) {
    QList<QImage> pages;
    int bytesPerLine = 0;
    int skip = 0;
    QList<QByteArray> rows;
    const auto endLabel = [&] {
        if (rows.isEmpty()) return;
        qsizetype widest = 0;
        for (const QByteArray& row : rows) widest = std::max(widest, row.size());
        QImage page = driver_raster::blankPage(int(widest) * 8, int(rows.size()));
        for (int y = 0; y < rows.size(); ++y) driver_raster::putBits(page, y, 0, rows[y]);
        pages.append(page);
        rows.clear();
    };
    for (qsizetype at = 0; at < stream.size();) {
        const char c = stream[at];
        if (c == '\x1b' && at + 1 < stream.size()) {
            const char command = stream[at + 1];
            if (command == 'D' && at + 2 < stream.size()) bytesPerLine = quint8(stream[at + 2]);
            if (command == 'B' && at + 2 < stream.size()) skip = quint8(stream[at + 2]);
            if (command == 'E' || command == 'G') endLabel();
            if (command == 'f' && at + 3 < stream.size()) {
                for (int line = 0; line < quint8(stream[at + 3]); ++line) rows.append(QByteArray());
            }
            at += command == 'D' || command == 'B' ? 3 : command == 'L' || command == 'Q' || command == 'f' ? 4 : 2;
        } else if (c == '\x16') {
            rows.append(QByteArray(skip, '\0') + stream.mid(at + 1, bytesPerLine));
            at += 1 + bytesPerLine;
        } else if (c == '\x17') {
            // Runs up to the line's dots.
            QImage runs = driver_raster::blankPage(bytesPerLine * 8, 1);
            int dots = 0;
            ++at;
            while (dots < bytesPerLine * 8 && at < stream.size()) {
                const quint8 run = quint8(stream[at++]);
                const int count = (run & 0x7f) + 1;
                if (run & 0x80) std::fill_n(runs.scanLine(0) + dots, std::min(count, bytesPerLine * 8 - dots), 0);
                dots += count;
            }
            QByteArray bits(skip + bytesPerLine, '\0');
            for (int x = 0; x < bytesPerLine * 8; ++x) {
                if (runs.scanLine(0)[x] == 0) bits[skip + x / 8] = char(quint8(bits[skip + x / 8]) | 0x80 >> x % 8);
            }
            rows.append(bits);
        } else {
            ++at;
        }
    }
    endLabel();
    return pages;
}

// Where a page holds ink; empty when none.
inline QRect inkedRect(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] == 0) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace vorendo
