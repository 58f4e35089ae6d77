#include "rendering/rotated_text.h"

#include <QFontMetricsF>

#include <cmath>

#include "document/text_routines.h"

void DrawRotatedText(DrawingSurface& surface, qint32& rotation, const QString& text, double& extentWidth,
                     double& extentHeight, double x, double y, bool bold) {
    if (rotation == 0) rotation = 3600;
    const QFont& current = surface.font();
    QFont font(current.family());
    font.setPixelSize(qMax(1, roundToInt32(20.0 * current.pointSizeF() / surface.twipsPerPixelY())));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(current.italic());
    font.setUnderline(current.underline());
    font.setStrikeOut(current.strikeOut());

    if (surface.kind() == DrawingSurface::Kind::Picture) {
        // Only picture surfaces need the extent: it moves their origin and sizes the
        // designer's hit frames. Paper starts at the corner its caller passes, and a
        // print run measuring every text again would shape it twice.
        const QSizeF measured = surface.measureText(text);
        const double w = measured.width();
        const double h = measured.height();
        const bool turned = rotation == 900 || rotation == 2700;
        extentWidth = turned ? h : w;
        extentHeight = turned ? w : h;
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
