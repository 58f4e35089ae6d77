#include "rendering/rotated_text.h"

#include <QFontMetricsF>

#include <cmath>

#include "document/text_routines.h"

namespace {

bool isTurnedAQuarter(qint32 rotation) {
    return rotation == 900 || rotation == 2700;
}

}  // namespace

QSizeF rotatedTextExtent(const DrawingSurface& surface, qint32 rotation, const QString& text) {
    const QSizeF measured = surface.measureText(text);
    return isTurnedAQuarter(rotation) ? measured.transposed() : measured;
}

void drawRotatedText(DrawingSurface& surface, qint32 rotation, const QString& text, double x, double y) {
    const QFont& current = surface.font();
    QFont font(current.family());
    font.setPixelSize(qMax(1, roundToInt32(20.0 * current.pointSizeF() / surface.twipsPerPixelY())));
    font.setWeight(current.bold() ? QFont::Bold : QFont::Normal);
    font.setItalic(current.italic());
    font.setUnderline(current.underline());
    font.setStrikeOut(current.strikeOut());

    if (surface.kind() == DrawingSurface::Kind::Picture) {
        // Paper starts at the corner its caller passes, and a print run
        // measuring every text again would shape it twice.
        const QSizeF measured = surface.measureText(text);
        const double w = measured.width();
        const double h = measured.height();
        switch (rotation) {
            case 900:
                y += w;
                break;
            case 1800:
                x += w;
                y += h;
                break;
            case 2700:
                x += h;
                break;
            default:
                break;
        }
    }

    QPainter& painter = surface.painter();
    painter.save();
    painter.setFont(font);
    painter.setPen(surface.ink());
    painter.translate(std::nearbyint(x / surface.twipsPerPixelX()), std::nearbyint(y / surface.twipsPerPixelY()));
    painter.rotate(-(rotation % 3600) / 10.0);
    // The text's top-left corner sits at the origin, as the position means.
    painter.drawText(QPointF(0, QFontMetricsF(font, painter.device()).ascent()), text);
    painter.restore();
}
