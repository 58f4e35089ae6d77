/*
 * Measures and draws text sizes, lines, shapes and pictures whose coordinates are in twips on a
 * painter that works in device pixels. The twips per pixel are read from the device once,
 * separately for each direction, and every conversion uses them. Line and shape methods set the
 * pen or brush they need and leave it set afterwards; reset brings the painter back to its plain
 * state.
 */
#include "rendering/drawing_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>

#include <algorithm>

#include "document/text_routines.h"
#include "document/units.h"

namespace vorendo {

// The painter must already be active, because its device is dereferenced here, and it must outlive
// the surface.
DrawingSurface::DrawingSurface(QPainter& painter, Kind kind)
    : painter_(painter),
      kind_(kind),
      twipsPerPixelX_(vorendo::twipsPerPixelX(*painter.device())),
      twipsPerPixelY_(vorendo::twipsPerPixelY(*painter.device())) {
    reset();
}

QSizeF DrawingSurface::measureText(const QString& text) const {
    const QSizeF pixels = textSize(QFontMetricsF(font_, painter_.device()), text);
    return QSizeF(pixels.width() * twipsPerPixelX_, pixels.height() * twipsPerPixelY_);
}

// Measures with the whole-pixel font from pixelFont, whereas measureText uses the font at its
// point size, so the two widths can differ by rounding.
double DrawingSurface::drawnTextWidth(const QString& text) {
    return textSize(QFontMetricsF(pixelFont().font, painter_.device()), text).width() * twipsPerPixelX_;
}

// A break at the end counts as one more, empty line: "A" followed by a newline is two line heights
// tall.
QSizeF textSize(const QFontMetricsF& metrics, const QString& text) {
    if (!hasLineBreak(text)) return QSizeF(metrics.horizontalAdvance(text), metrics.height());
    const QStringList lines = textLines(text);
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return QSizeF(widest, metrics.height() * lines.size());
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

QStringList textLines(const QString& text) {
    // The pair comes first in the pattern, so a carriage return with its line feed is one break
    // and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    return text.split(lineBreak);
}

// The returned reference points into the kept fonts, which a later call may clear or extend, so
// use it before calling again.
const DrawingSurface::PixelFont& DrawingSurface::pixelFont() {
    for (const auto& [source, built] : pixelFonts_) {
        if (source == font_) return built;
    }
    // A label holds a handful of faces; anything beyond is built again.
    constexpr size_t kMostKept = 16;
    if (pixelFonts_.size() >= kMostKept) pixelFonts_.clear();
    QFont font(font_.family());
    // A point is 20 twips: 12 points at 15 twips per pixel give 240 / 15 = 16 pixels. Very small
    // sizes stop at 1.
    font.setPixelSize(qMax(1, roundToInt32(20.0 * font_.pointSizeF() / twipsPerPixelY_)));
    font.setWeight(font_.bold() ? QFont::Bold : QFont::Normal);
    font.setItalic(font_.italic());
    font.setUnderline(font_.underline());
    font.setStrikeOut(font_.strikeOut());
    const double ascent = QFontMetricsF(font, painter_.device()).ascent();
    pixelFonts_.emplace_back(font_, PixelFont{font, ascent});
    return pixelFonts_.back().second;
}

QPointF DrawingSurface::toPixels(QPointF twips) const {
    return QPointF(twips.x() / twipsPerPixelX_, twips.y() / twipsPerPixelY_);
}

QRectF DrawingSurface::toPixels(const QRectF& twips) const {
    return QRectF(toPixels(twips.topLeft()), toPixels(twips.bottomRight()));
}

// A width of 0 would be Qt's hairline pen, so 1 is the least; mitred joins keep rectangle corners
// sharp.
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
    // Normalizing lets a box with negative width or height, drawn from any corner, cover the same
    // area.
    painter_.drawRect(toPixels(box).normalized());
}

void DrawingSurface::drawEllipse(QPointF centre, double radius, double aspect, QColor color, int penPixels,
                                 bool filled) {
    // The radius is the longer half-axis and the aspect is height over width: with radius 100,
    // aspect 0.5 gives 100 across and 50 down, aspect 2 gives 50 across and 100 down.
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

// The constructor runs this too, so drawing starts from known settings whatever the painter held
// before; the font is left alone.
void DrawingSurface::reset() {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter_.setBrush(Qt::NoBrush);
    ink_ = Qt::black;
}

}  // namespace vorendo
