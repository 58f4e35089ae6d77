#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vorendo {

// A surface that labels are drawn on, over a QPainter: the designer's page
// picture and the preview's label picture (QImage at screen resolution), or a
// printer page (QPrinter or QPdfWriter at the printer's resolution).
// Coordinates are twips; each surface knows its own twips per pixel.
class DrawingSurface {
public:
    enum class Kind {
        Picture,  // canvas and preview: the text routine moves its origin by the extent
        Printer,  // the printer: the caller passes the corner the text starts at
    };

    DrawingSurface(QPainter& painter, Kind kind);

    Kind kind() const { return kind_; }
    QPainter& painter() { return painter_; }
    double twipsPerPixelX() const { return twipsPerPixelX_; }
    double twipsPerPixelY() const { return twipsPerPixelY_; }

    // The current font: face, size in points, bold, italic, underline, strikethrough.
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    // The unrotated width and height of a text in the current font, in twips:
    // a text of several lines is as wide as its widest line and as tall as its lines.
    QSizeF measureText(const QString& text) const;
    // The current font built again at a whole pixel size of this surface, as
    // texts are drawn, with its ascent in pixels; kept for the few faces a
    // label uses, so that a run does not build them label after label.
    struct PixelFont {
        QFont font;
        double ascent = 0;
    };
    const PixelFont& pixelFont();
    // A text's width as drawn in the pixel font, twips: at screen sizes a whole
    // pixel size may be wider than the points asked for.
    double drawnTextWidth(const QString& text);

    // A printer page whose pixels are the printer's dots, so many to the
    // inch: barcodes are laid on whole dots there. None: a picture or a PDF.
    void setPrinterDots(int dotsPerInch) { printerDots_ = dotsPerInch; }
    std::optional<int> printerDots() const { return printerDots_; }

    QColor ink() const { return ink_; }
    void setInk(QColor ink) { ink_ = ink; }

    // Pen widths are whole pixels of this surface.
    void drawLine(QPointF from, QPointF to, QColor color, int penPixels);
    void drawRectangle(const QRectF& box, QColor color, int penPixels, bool filled);
    // Half-axes: radius across and radius · aspect down when aspect < 1, else
    // radius down and radius ÷ aspect across.
    void drawEllipse(QPointF centre, double radius, double aspect, QColor color, int penPixels, bool filled);
    void drawPicture(const QImage& picture, const QRectF& box);
    void fillRectangle(const QRectF& box, QColor color);

    // Back to the drawing state every element starts from.
    void reset();

    QPointF toPixels(QPointF twips) const;
    QRectF toPixels(const QRectF& twips) const;

private:
    QPen pen(QColor color, int penPixels) const;

    QPainter& painter_;
    Kind kind_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    QFont font_;
    QColor ink_ = Qt::black;
    std::optional<int> printerDots_;
    std::vector<std::pair<QFont, PixelFont>> pixelFonts_;  // by the font they were built from
};

// Whether a text holds more than one line; its lines, split at CR LF, LF or CR.
bool hasLineBreak(const QString& text);
QStringList textLines(const QString& text);
// A text's width (its widest line) and height (its lines) in the metrics' pixels.
QSizeF textSize(const QFontMetricsF& metrics, const QString& text);

}  // namespace vorendo
