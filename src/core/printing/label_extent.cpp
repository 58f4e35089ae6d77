#include "printing/label_extent.h"

#include <QTransform>

#include "document/element_kinds.h"
#include "printing/page_renderer.h"
#include "rendering/drawing_surface.h"
#include "rendering/element_box.h"
#include "rendering/element_font.h"

namespace vorendo {

namespace {

// The canvas measures texts on the screen's pixels, 96 to the inch: 15 canvas units to a pixel at zoom 1.
constexpr double kCanvasUnitsPerPixel = 15;
constexpr int kScreenDotsPerMeter = 3780;

// Where a text of size (unturned) lands on paper: turned about the corner the
// printer starts it at, from the element's stored place and box.
QRectF printedBox(const LabelElement& e, QSizeF size) {
    const double l = e.left();
    const double t = e.top();
    const double w = size.width();
    const double h = size.height();
    if (const std::optional<QuarterTurn> quarter = e.quarterTurn()) {
        switch (*quarter) {
            case QuarterTurn::Quarter:
                return QRectF(l, t + e.height() - w, h, w);
            case QuarterTurn::Half:
                return QRectF(l + e.width() - w, t + e.height() - h, w, h);
            case QuarterTurn::ThreeQuarters:
                return QRectF(l + e.width() - h, t, h, w);
            case QuarterTurn::None:
                return QRectF(l, t, w, h);
        }
    }
    QTransform turn;
    turn.translate(l, t);
    turn.rotate(-e.turn() / 10.0);
    turn.translate(-l, -t);
    return turn.mapRect(QRectF(l, t, w, h));
}

}  // namespace

LabelExtent::LabelExtent(const LabelDocument& document, const PrintJob& job)
    : document_(document), scratch_(1, 1, QImage::Format_RGB32) {
    scratch_.setDotsPerMeterX(kScreenDotsPerMeter);
    scratch_.setDotsPerMeterY(kScreenDotsPerMeter);
    label_ = firstLabelOnCanvas(document, job);
    unitsPerMm_ = document.format.labelWidth > 0 ? label_.width() / document.format.labelWidth : 0;
    metrics_.resize(document.elements.count() + 1);
}

QRectF LabelExtent::textBox(int i, const QString& text) {
    const LabelElement& e = document_.elements[i];
    if (!metrics_[i]) metrics_[i] = std::make_unique<QFontMetricsF>(elementFont(e), &scratch_);
    const QSizeF measured = textSize(*metrics_[i], text) * kCanvasUnitsPerPixel;
    const double width = measured.width();
    // A shrinking text runs past the edge only when half its size does.
    const double factor = shrinkFactor(e, width, label_.right(), kShrinkMarginMm * unitsPerMm_);
    return printedBox(e, QSizeF(factor <= 0.5 ? width * 0.5 : width * factor, measured.height()));
}

std::optional<QRectF> LabelExtent::elementBox(int i, const ElementValues& values) {
    const LabelElement& e = document_.elements[i];
    if (!kindTraits(e).text) return vorendo::elementBox(e);
    const std::optional<QString> text = printedText(e, values);
    if (!text) return std::nullopt;
    return textBox(i, *text);
}

}  // namespace vorendo
