#include "rendering/rotated_text.h"

#include <cmath>

#include "document/label_document.h"

namespace vorendo {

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

    const DrawingSurface::PixelFont& face = surface.pixelFont();
    QPainter& painter = surface.painter();
    painter.setFont(face.font);
    painter.setPen(surface.ink());
    const QPointF origin(std::nearbyint(x / surface.twipsPerPixelX()), std::nearbyint(y / surface.twipsPerPixelY()));
    // The text's top-left corner sits at the origin, as the position means; an
    // unturned text needs no turn of the painter, which paper would carry as state.
    QPointF start = origin;
    if (rotation != 0) {
        painter.translate(origin);
        painter.rotate(-rotation / 10.0);
        start = QPointF();
    }
    if (!hasLineBreak(text)) {
        painter.drawText(start + QPointF(0, face.ascent), text);
        return;
    }
    // Lines one under the other, a line's height apart, as they were measured.
    const double lineHeight = surface.measureText(QString()).height() / surface.twipsPerPixelY();
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(start + QPointF(0, face.ascent + i * lineHeight), lines[i]);
}

}  // namespace vorendo
