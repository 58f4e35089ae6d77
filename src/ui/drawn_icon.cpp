/*
 * Hands a transparent, antialiased canvas to the caller's draw function. The ink is read at the
 * time of the call, so a later palette change leaves existing icons as they are.
 */
#include "drawn_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace vorendo {

QIcon drawnIcon(const std::function<void(QPainter&, QColor ink)>& draw) {
    QPixmap pixmap(kDrawnIconSide, kDrawnIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QGuiApplication::palette().color(QPalette::WindowText));
    return QIcon(pixmap);
}

}  // namespace vorendo
