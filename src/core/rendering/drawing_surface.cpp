#include "rendering/drawing_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include "document/units.h"

DrawingSurface::DrawingSurface(QPainter& painter, Kind kind)
    : painter_(painter),
      kind_(kind),
      twipsPerPixelX_(::twipsPerPixelX(*painter.device())),
      twipsPerPixelY_(::twipsPerPixelY(*painter.device())) {
    reset();
}

QSizeF DrawingSurface::measureText(const QString& text) const {
    const QFontMetricsF metrics(font_, painter_.device());
    return QSizeF(metrics.horizontalAdvance(text) * twipsPerPixelX_, metrics.height() * twipsPerPixelY_);
}

QPointF DrawingSurface::toPixels(QPointF twips) const {
    return QPointF(twips.x() / twipsPerPixelX_, twips.y() / twipsPerPixelY_);
}

QRectF DrawingSurface::toPixels(const QRectF& twips) const {
    return QRectF(toPixels(twips.topLeft()), toPixels(twips.bottomRight()));
}

QPen DrawingSurface::pen(QColor color, int penPixels) const {
    QPen pen(color);
    pen.setWidth(qMax(penPixels, 1));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void DrawingSurface::drawLine(QPointF from, QPointF to, QColor color, int penPixels) {
    painter_.setPen(pen(color, penPixels));
    painter_.drawLine(toPixels(from), toPixels(to));
}

void DrawingSurface::drawRectangle(const QRectF& box, QColor color, int penPixels, bool filled) {
    painter_.setPen(pen(color, penPixels));
    painter_.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter_.drawRect(toPixels(box).normalized());
}

void DrawingSurface::drawEllipse(QPointF centre, double radius, double aspect, QColor color, int penPixels,
                                 bool filled) {
    const double across = aspect < 1 ? radius : radius / aspect;
    const double down = aspect < 1 ? radius * aspect : radius;
    painter_.setPen(pen(color, penPixels));
    painter_.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(toPixels(centre), across / twipsPerPixelX_, down / twipsPerPixelY_);
}

void DrawingSurface::drawPicture(const QImage& picture, const QRectF& box) {
    if (!picture.isNull()) painter_.drawImage(toPixels(box), picture);
}

void DrawingSurface::fillRectangle(const QRectF& box, QColor color) {
    painter_.fillRect(toPixels(box), color);
}

void DrawingSurface::reset() {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter_.setBrush(Qt::NoBrush);
    ink_ = Qt::black;
}
