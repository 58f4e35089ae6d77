#pragma once

#include <QPointF>
#include <QRectF>

namespace vorendo {

// The one scale between the three lengths of the designer's canvas: paper
// millimetres, the label's canvas units (element positions and sizes) and
// the twips of the page picture on screen. The fit gives canvas units per
// millimetre; the zoom turns canvas units into picture twips.
struct CanvasScale {
    double unitsPerMm = 0;
    double zoom = 1;

    double canvasUnits(double mm) const { return mm * unitsPerMm; }
    double twipsPerMm() const { return unitsPerMm * zoom; }
    QPointF toPicture(QPointF units) const { return units * zoom; }
    QRectF toPicture(const QRectF& units) const { return {units.topLeft() * zoom, units.size() * zoom}; }
    QPointF toCanvas(QPointF twips) const { return twips / zoom; }
    QSizeF toCanvas(QSizeF twips) const { return twips / zoom; }
    QRectF toCanvas(const QRectF& twips) const { return {twips.topLeft() / zoom, twips.size() / zoom}; }
};

}  // namespace vorendo
