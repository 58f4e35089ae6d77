/*
 * Finds the toolbar picture of a command in three steps: the desktop theme's icon, a picture
 * painted here, or the first letter of the command's key. The painting functions share one
 * signature, painter and ink colour, so that commandIcon can hand any of them to drawnIcon.
 * Outlines take the ink passed in, while kAccent is a fixed colour. Later shapes cover earlier
 * ones, so the order of the drawing calls matters.
 */
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>

#include "drawn_icon.h"

namespace vorendo {

namespace {

const QColor kAccent(52, 101, 164);

void drawBarcode(QPainter& p, QColor ink) {
    const int widths[] = {2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 1, 3};
    int x = 7;
    for (int i = 0; i < 12; ++i) {
        // Even entries are bars, odd ones gaps. An entry takes twice its width plus one pixel: the
        // first bar starts at 7 and is 4 wide, the gap after it starts at 12, and the second bar
        // starts at 15.
        if (i % 2 == 0) p.fillRect(QRect(x, 9, widths[i] * 2, 30), ink);
        x += widths[i] * 2 + 1;
    }
}

void drawFigure(QPainter& p, QColor ink) {
    p.setPen(QPen(ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(6, 8, 24, 20);
    p.setBrush(kAccent);
    // Drawn last, the filled ellipse covers the lower right corner of the rectangle, which ends at
    // 30, 28.
    p.drawEllipse(20, 20, 22, 20);
}

// A text in a white box, as the canvas shows a field.
void drawBoxedText(QPainter& p, QColor ink, const QRect& box, bool rounded, int pixelSize, const QString& text) {
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    if (rounded) {
        p.drawRoundedRect(box, 4, 4);
    } else {
        p.drawRect(box);
    }
    QFont font(QStringLiteral("Sans"));
    // A size in pixels keeps the text in proportion to the box, whose sides are pixels too; points
    // would vary with the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    // drawText paints with the pen, so the colour changes only after the box has its outline.
    p.setPen(kAccent);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawCounter(QPainter& p, QColor ink) {
    drawBoxedText(p, ink, QRect(4, 10, 40, 28), true, 17, QStringLiteral("123"));
}

void drawBookField(QPainter& p, QColor ink) {
    drawBoxedText(p, ink, QRect(4, 12, 40, 24), false, 15, QStringLiteral("[ab]"));
}

// A label showing a record: a card with a name and two lines of address.
void drawRecords(QPainter& p, QColor ink) {
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(4, 9, 40, 30), 4, 4);
    // The bars follow the card, whose white fill would hide them. fillRect uses neither the pen
    // nor the brush set above.
    p.fillRect(QRect(9, 15, 22, 5), kAccent);
    p.fillRect(QRect(9, 24, 30, 3), ink);
    p.fillRect(QRect(9, 31, 18, 3), ink);
}

void drawGrid(QPainter& p, QColor ink) {
    p.setPen(QPen(ink, 2));
    // Five lines each way, at 6, 15, 24, 33 and 42, enclose four by four cells.
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(6 + i * 9, 6, 6 + i * 9, 42);
        p.drawLine(6, 6 + i * 9, 42, 6 + i * 9);
    }
}

void drawFilter(QPainter& p, QColor ink) {
    QPainterPath funnel;
    funnel.moveTo(6, 8);
    funnel.lineTo(42, 8);
    funnel.lineTo(28, 24);
    funnel.lineTo(28, 40);
    funnel.lineTo(20, 36);
    funnel.lineTo(20, 24);
    // Closing the path draws the left slope, from 20, 24 back to 6, 8; without it the outline
    // would stay open there.
    funnel.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(kAccent);
    p.drawPath(funnel);
}

void drawPastePicture(QPainter& p, QColor ink) {
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(233, 185, 110));
    p.drawRoundedRect(6, 6, 28, 36, 3, 3);
    p.setBrush(Qt::white);
    // The white sheet overlaps the board's lower right part, and the hill is then painted on the
    // sheet.
    p.drawRect(18, 18, 26, 24);
    QPainterPath hill;
    hill.moveTo(20, 40);
    hill.lineTo(28, 28);
    hill.lineTo(34, 35);
    hill.lineTo(37, 31);
    hill.lineTo(42, 40);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(hill);
}

}  // namespace

QIcon commandIcon(const CommandLook<Command>& entry) {
    // An empty name means that no theme icon is wanted. The pointer is read without a test, so it
    // must not be null.
    if (*entry.themeIcon) {
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(entry.themeIcon));
        // A theme that lacks the name gives a null icon, and the command goes on to its drawing or
        // letter.
        if (!themed.isNull()) return themed;
    }
    switch (entry.command) {
        case Command::InsertBarcode:
            return drawnIcon(drawBarcode);
        case Command::InsertFigure:
            return drawnIcon(drawFigure);
        case Command::InsertCounter:
            return drawnIcon(drawCounter);
        case Command::InsertBookField:
            return drawnIcon(drawBookField);
        case Command::Grid:
            return drawnIcon(drawGrid);
        case Command::Filter:
            return drawnIcon(drawFilter);
        case Command::PastePicture:
            return drawnIcon(drawPastePicture);
        case Command::ShowRecords:
            return drawnIcon(drawRecords);
        default:
            break;
    }
    // A theme without the command's icon: its first letter.
    const QString letter = QString::fromLatin1(entry.key).left(1);
    // The letter is captured by reference and lives until this function returns, so the painting
    // has to be done by then.
    return drawnIcon([&letter](QPainter& p, QColor ink) {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(28);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRect(0, 0, kDrawnIconSide, kDrawnIconSide), Qt::AlignCenter, letter);
    });
}

}  // namespace vorendo
