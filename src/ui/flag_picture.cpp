/*
 * Paints flags from plain shapes, so no image files are needed, and shows them in a label that can
 * be clicked. drawFlag chooses the drawing by language code; FlagPicture calls it once, when
 * constructed, and keeps the code as its tag.
 */
#include "flag_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vorendo {

namespace {

constexpr QSize kFlagSize(48, 32);

// Divides the area into equal bands in the order of the colours. Vertical means upright bands side
// by side: three colours on 48 x 32 start at x = 0, 16 and 32. Dividing as double keeps bands such
// as 32 / 3 high from leaving a gap at the edge.
void stripes(QPainter& painter, QSize size, std::initializer_list<QColor> colors, Qt::Orientation orientation) {
    const int count = static_cast<int>(colors.size());
    int i = 0;
    for (const QColor& color : colors) {
        const QRectF band =
            orientation == Qt::Vertical
                ? QRectF(size.width() * i / double(count), 0, size.width() / double(count), size.height())
                : QRectF(0, size.height() * i / double(count), size.width(), size.height() / double(count));
        painter.fillRect(band, color);
        ++i;
    }
}

// Paints from back to front, so the order matters: blue field, white then red diagonals, white
// then red cross. At 48 x 32 the white upright runs from x = 19.2 to 28.8 and the red one from
// 21.6 to 26.4, leaving a white edge of 2.4 on either side.
void unionFlag(QPainter& painter, QSize size) {
    const double w = size.width();
    const double h = size.height();
    painter.fillRect(QRectF(0, 0, w, h), QColor(1, 33, 105));
    painter.setPen(QPen(Qt::white, h / 5));
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(0, h), QPointF(w, 0));
    painter.setPen(QPen(QColor(200, 16, 46), h / 15));
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(0, h), QPointF(w, 0));
    painter.fillRect(QRectF(w * 0.4, 0, w * 0.2, h), Qt::white);
    painter.fillRect(QRectF(0, h * 0.35, w, h * 0.3), Qt::white);
    painter.fillRect(QRectF(w * 0.45, 0, w * 0.1, h), QColor(200, 16, 46));
    painter.fillRect(QRectF(0, h * 0.41, w, h * 0.18), QColor(200, 16, 46));
}

}  // namespace

QImage drawFlag(const QString& languageCode, QSize size) {
    QImage flag(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels. This grey is also what remains for a code that matches no
    // branch; the comparison is case-sensitive, so "it" stays grey.
    flag.fill(Qt::lightGray);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    if (languageCode == QStringLiteral("IT")) {
        stripes(painter, size, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, Qt::Vertical);
    } else if (languageCode == QStringLiteral("FR")) {
        stripes(painter, size, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, Qt::Vertical);
    } else if (languageCode == QStringLiteral("DE")) {
        stripes(painter, size, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, Qt::Horizontal);
    } else if (languageCode == QStringLiteral("RU")) {
        stripes(painter, size, {Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, Qt::Horizontal);
    } else if (languageCode == QStringLiteral("SP")) {
        // Yellow is listed twice to make the middle band double: at a height of 32 the bands are
        // 8, 16 and 8.
        stripes(painter, size, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)},
                Qt::Horizontal);
    } else if (languageCode == QStringLiteral("EN")) {
        unionFlag(painter, size);
    }
    return flag;
}

FlagPicture::FlagPicture(const QString& tag, QWidget* parent) : QLabel(parent), tag_(tag) {
    setPixmap(QPixmap::fromImage(drawFlag(tag, kFlagSize)));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setBorder(false);
}

void FlagPicture::setBorder(bool border) {
    // hasBorder reads this frame shape back, so the border needs no field of its own.
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void FlagPicture::mousePressEvent(QMouseEvent* event) {
    // Emitted on the press, without waiting for the release.
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace vorendo
