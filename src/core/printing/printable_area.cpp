/*
 * Works with the four unprintable margins of a page, in millimetres, and shades them on a canvas.
 * designedPrintableArea brings a driver's margins into the label's own frame; the printable
 * rectangle and the bands across a tape are then derived from that one set of margins.
 */
#include "printing/printable_area.h"

#include <QPainterPath>

namespace vorendo {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

}  // namespace

bool PrintableArea::isEmpty() const {
    return left <= 0 && top <= 0 && right <= 0 && bottom <= 0;
}

QRectF PrintableArea::printableRect(QSizeF pageMm) const {
    return QRectF(left, top, pageMm.width() - left - right, pageMm.height() - top - bottom);
}

PrintableArea PrintableArea::acrossTape(bool lying) const {
    PrintableArea across = *this;
    (lying ? across.left : across.top) = 0;
    (lying ? across.right : across.bottom) = 0;
    return across;
}

PrintableArea designedPrintableArea(const QMarginsF& printedMarginsPt, bool turned) {
    // 72 points make 25.4 mm, so a margin of 8.5 points becomes about 3 mm.
    const QMarginsF mm = printedMarginsPt * kMmPerPoint;
    // Turned a quarter clockwise onto the standing page: the label's top is the page's right edge.
    if (turned) return {mm.top(), mm.right(), mm.bottom(), mm.left()};
    return {mm.left(), mm.top(), mm.right(), mm.bottom()};
}

void markUnprintableBand(QPainter& painter, const QRectF& page, const QRectF& printable) {
    QPainterPath band;
    // Under the odd-even rule the two rectangles cancel where they overlap, which leaves the band
    // between them.
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(page);
    band.addRect(printable & page);
    painter.fillPath(band, QColor(200, 0, 0, 40));
    painter.fillPath(band, QBrush(QColor(200, 0, 0, 120), Qt::BDiagPattern));
}

}  // namespace vorendo
