#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace {

constexpr int kSide = 48;
const QColor kInk(46, 52, 54);
const QColor kAccent(52, 101, 164);

// Freedesktop icon names of the commands that have one.
const std::map<QString, const char*>& themeNames() {
    static const std::map<QString, const char*> names{
        {QStringLiteral("Nuovo"), "document-new"},
        {QStringLiteral("Apri"), "document-open"},
        {QStringLiteral("Salva"), "document-save"},
        {QStringLiteral("Annulla"), "edit-undo"},
        {QStringLiteral("Ripeti"), "edit-redo"},
        {QStringLiteral("Immagine"), "insert-image"},
        {QStringLiteral("Testo"), "insert-text"},
        {QStringLiteral("Taglia"), "edit-cut"},
        {QStringLiteral("Copia"), "edit-copy"},
        {QStringLiteral("IncollaSpeciale"), "edit-paste"},
        {QStringLiteral("Margini"), "document-page-setup"},
        {QStringLiteral("Stampa"), "document-print"},
        {QStringLiteral("Anteprima"), "document-print-preview"},
        {QStringLiteral("Zoom+"), "zoom-in"},
        {QStringLiteral("Zoom-"), "zoom-out"},
        {QStringLiteral("Database"), "x-office-address-book"},
        {QStringLiteral("Lingua"), "preferences-desktop-locale"},
    };
    return names;
}

void drawBarcode(QPainter& p) {
    const int widths[] = {2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 1, 3};
    int x = 7;
    for (int i = 0; i < 12; ++i) {
        if (i % 2 == 0) p.fillRect(QRect(x, 9, widths[i] * 2, 30), kInk);
        x += widths[i] * 2 + 1;
    }
}

void drawFigure(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(6, 8, 24, 20);
    p.setBrush(kAccent);
    p.drawEllipse(20, 20, 22, 20);
}

// A text in a white box, as the canvas shows a field.
void drawBoxedText(QPainter& p, const QRect& box, bool rounded, int pixelSize, const QString& text) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    if (rounded) {
        p.drawRoundedRect(box, 4, 4);
    } else {
        p.drawRect(box);
    }
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAccent);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawCounter(QPainter& p) {
    drawBoxedText(p, QRect(4, 10, 40, 28), true, 17, QStringLiteral("123"));
}

void drawBookField(QPainter& p) {
    drawBoxedText(p, QRect(4, 12, 40, 24), false, 15, QStringLiteral("[ab]"));
}

void drawGrid(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(6 + i * 9, 6, 6 + i * 9, 42);
        p.drawLine(6, 6 + i * 9, 42, 6 + i * 9);
    }
}

void drawFilter(QPainter& p) {
    QPainterPath funnel;
    funnel.moveTo(6, 8);
    funnel.lineTo(42, 8);
    funnel.lineTo(28, 24);
    funnel.lineTo(28, 40);
    funnel.lineTo(20, 36);
    funnel.lineTo(20, 24);
    funnel.closeSubpath();
    p.setPen(QPen(kInk, 2));
    p.setBrush(kAccent);
    p.drawPath(funnel);
}

void drawPastePicture(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(233, 185, 110));
    p.drawRoundedRect(6, 6, 28, 36, 3, 3);
    p.setBrush(Qt::white);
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

QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

}  // namespace

QIcon toolBarIcon(const QString& key) {
    if (const auto named = themeNames().find(key); named != themeNames().end()) {
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(named->second));
        if (!themed.isNull()) return themed;
    }
    static const std::map<QString, std::function<void(QPainter&)>> drawings{
        {QStringLiteral("Barcode"), drawBarcode},      {QStringLiteral("Figura"), drawFigure},
        {QStringLiteral("Contatore"), drawCounter},    {QStringLiteral("Rubrica"), drawBookField},
        {QStringLiteral("Griglia"), drawGrid},         {QStringLiteral("Filtro"), drawFilter},
        {QStringLiteral("Incolla"), drawPastePicture},
    };
    if (const auto drawing = drawings.find(key); drawing != drawings.end()) return drawn(drawing->second);
    // A theme without the command's icon: its first letter.
    return drawn([&key](QPainter& p) {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(28);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, key.left(1));
    });
}
