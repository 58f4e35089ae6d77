#pragma once

// The graphics a ZPL stream stores (~DG), as pictures: CUPS's ZPL driver sends
// each page as one, then prints it.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace vorendo {

// One ~DGname,total,bytes-per-row, graphic from its data: hex digits, each
// four dots (a set bit is ink), compressed as ZPL allows. A letter G–Y counts
// the next digit 1–19 times and g–z 20–400 times, letters adding up; ','
// ends the row with blank dots, '!' with inked ones, ':' repeats the row
// before. Null when the data does not make exactly its rows.
inline QImage zplGraphic(const QByteArray& data, int totalBytes, int bytesPerRow) {
    if (bytesPerRow <= 0 || totalBytes <= 0 || totalBytes % bytesPerRow != 0) return {};
    const int digitsPerRow = bytesPerRow * 2;
    QList<QByteArray> rows;
    QByteArray row;
    int count = 0;
    qsizetype at = 0;
    const auto end = [&](char digit) {
        row.append(digitsPerRow - row.size(), digit);
        rows.append(row);
        row.clear();
    };
    for (; at < data.size() && rows.size() * bytesPerRow < totalBytes; ++at) {
        const char c = data[at];
        if (c >= 'G' && c <= 'Y') {
            count += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            count += (c - 'g' + 1) * 20;
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) {
            row.append(qMax(count, 1), c);
            count = 0;
            if (row.size() > digitsPerRow) return {};
            if (row.size() == digitsPerRow) end('0');
        } else if (c == ',') {
            end('0');
        } else if (c == '!') {
            end('F');
        } else if (c == ':') {
            if (rows.isEmpty() || !row.isEmpty()) return {};
            rows.append(rows.last());
        } else if (c != '\n' && c != '\r') {
            return {};
        }
    }
    while (at < data.size() && (data[at] == '\n' || data[at] == '\r')) ++at;
    if (rows.size() * bytesPerRow != totalBytes || !row.isEmpty() || at < data.size()) return {};
    QImage image(bytesPerRow * 8, rows.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < rows.size(); ++y) {
        uchar* line = image.scanLine(y);
        for (int digit = 0; digit < digitsPerRow; ++digit) {
            const int bits = QByteArray(1, rows[y][digit]).toInt(nullptr, 16);
            for (int bit = 0; bit < 4; ++bit) line[digit * 4 + bit] = (bits >> (3 - bit) & 1) ? 0 : 255;
        }
    }
    return image;
}

// Every ~DG graphic of a stream, in order.
inline QList<QImage> zplGraphics(const QByteArray& stream) {
    QList<QImage> graphics;
    for (qsizetype at = stream.indexOf("~DG"); at >= 0; at = stream.indexOf("~DG", at + 3)) {
        // ~DGname,total,bytes-per-row,data
        const qsizetype first = stream.indexOf(',', at);
        const qsizetype second = first < 0 ? -1 : stream.indexOf(',', first + 1);
        const qsizetype third = second < 0 ? -1 : stream.indexOf(',', second + 1);
        if (third < 0) {
            graphics.append(QImage());
            break;
        }
        const int total = stream.mid(first + 1, second - first - 1).toInt();
        const int perRow = stream.mid(second + 1, third - second - 1).toInt();
        const qsizetype next = stream.indexOf('^', third + 1);
        graphics.append(zplGraphic(stream.mid(third + 1, next < 0 ? -1 : next - third - 1), total, perRow));
    }
    return graphics;
}

}  // namespace vorendo
