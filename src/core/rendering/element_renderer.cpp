#include "rendering/element_renderer.h"

#include <cmath>

#include "document/rgb_value.h"
#include "document/text_routines.h"
#include "rendering/rotated_text.h"

namespace {

double whole(double value) {
    return std::nearbyint(value);
}

QString textOf(const LabelElement& element, const ElementValues& values) {
    switch (element.elementKind()) {
        case ElementKind::Text:
            return element.text;
        case ElementKind::BookField:
            return values.fieldText.value_or(QString());
        case ElementKind::Counter:
            return counterText(element.mode, values.currentValue, element.endValue, values.counterWidth);
        default:
            return QString();
    }
}

void drawTextElement(DrawingSurface& surface, LabelElement& e, const ElementPlacement& placement,
                     const ElementValues& values) {
    if (e.elementKind() == ElementKind::BookField && !values.fieldText) return;
    QFont font(e.fontName);
    font.setPointSizeF(qMax(0.1, e.fontSize * placement.factor()));
    font.setBold(isSet(e.fontBold));
    font.setItalic(isSet(e.fontItalic));
    font.setUnderline(isSet(e.fontUnderline));
    font.setStrikeOut(isSet(e.fontStrikethru));
    surface.setFont(font);
    surface.setInk(colorFromRgbValue(e.color));

    QPointF corner(e.left, e.top);
    if (placement.onPaper()) {
        switch (e.rotation) {
            case 900:
                corner = QPointF(e.left, e.top + e.height);
                break;
            case 1800:
                corner = QPointF(e.left + e.width, e.top + e.height);
                break;
            case 2700:
                corner = QPointF(e.left + e.width, e.top);
                break;
            default:
                break;
        }
    }
    const QPointF at = placement.map(corner);
    double extentWidth = e.extentWidth * placement.fx;
    double extentHeight = e.extentHeight * placement.fy;
    const bool bold = placement.target == ElementPlacement::Target::Canvas && isSet(e.fontBold);
    DrawRotatedText(surface, e.rotation, textOf(e, values), extentWidth, extentHeight, at.x(), at.y(), bold);
    // The extent is kept in canvas units, as the designer measures it.
    e.extentWidth = static_cast<float>(extentWidth / placement.fx);
    e.extentHeight = static_cast<float>(extentHeight / placement.fy);
}

void drawFigure(DrawingSurface& surface, const LabelElement& e, const ElementPlacement& placement) {
    if (e.mode < 0 || e.mode > 4) return;
    const QColor color = colorFromRgbValue(e.color);
    const bool vertical = e.rotation == 900;
    int pen = 1;
    if (placement.onPaper()) {
        // Also for lines thicker than a twip per canvas unit: the width on paper matches the thickness.
        pen = roundToInt32(vertical ? e.extentWidth * placement.fx / surface.twipsPerPixelX()
                                    : e.extentWidth * placement.fy / surface.twipsPerPixelY());
    } else {
        pen = static_cast<int>(e.extentWidth / 10.0 * placement.fx) + 1;
    }

    const double x1 = e.left;
    const double y1 = e.top;
    const double x2 = double(e.left) + e.base;
    const double y2 = double(e.top) + (vertical ? e.base : e.extentHeight);
    // Screens round the corners in canvas units, paper in twips after mapping.
    const auto corner = [&](double x, double y) {
        if (placement.onPaper()) {
            const QPointF p = placement.map(QPointF(x, y));
            return QPointF(whole(p.x()), whole(p.y()));
        }
        return placement.map(QPointF(whole(x), whole(y)));
    };
    switch (e.mode) {
        case 0:
        case 1: {
            const QPointF centre = placement.map(QPointF(e.left + e.base / 2.0, e.top + e.extentHeight / 2.0));
            const double radius = std::max(e.base, e.extentHeight) / 2.0 * placement.factor();
            const double aspect = e.base > 0 ? double(e.extentHeight) / e.base : 1.0;
            surface.drawEllipse(centre, radius, aspect, color, pen, e.mode == 1);
            break;
        }
        case 2:
        case 3:
            surface.drawRectangle(QRectF(corner(x1, y1), corner(x2, y2)), color, pen, e.mode == 3);
            break;
        case 4:
            surface.drawLine(corner(x1, y1), vertical ? corner(x1, y2) : corner(x2, y1), color, pen);
            break;
        default:
            break;
    }
}

std::optional<QString> drawBarcode(DrawingSurface& surface, BarcodeComponent& barcode, const LabelElement& e,
                                   const ElementPlacement& placement, const ElementValues& values) {
    barcode.setSymbology(e.fontStrikethru);
    barcode.setCheckDigit(isSet(e.fontItalic) && (e.fontStrikethru == 0 || e.fontStrikethru == 1));
    barcode.setTransparentBackground(true);
    barcode.setQuarterTurns(e.rotation / 900);
    barcode.setMember119(3);
    barcode.setInkColor(colorFromRgbValue(e.color));
    barcode.setHumanReadableText(isSet(e.fontUnderline));
    const QSizeF box = placement.mapSize(QSizeF(e.width, e.height));
    if (placement.onPaper()) {
        barcode.setWidth(box.width());
        barcode.setHeight(box.height());
        barcode.setMember111(roundToInt32(std::min(box.width(), box.height()) / 200.0 + 1));
    } else {
        barcode.setWidth(e.width);
        barcode.setHeight(e.height);
        barcode.setMember111(roundToInt32(std::min(e.width * placement.fx, e.height * placement.fy) / 200.0));
    }
    barcode.setText(barcodeText(e, values.currentValue));
    const QRectF pixels = surface.toPixels(QRectF(placement.map(QPointF(e.left, e.top)), box));
    const QRect target(roundToInt32(pixels.x()), roundToInt32(pixels.y()), roundToInt32(pixels.width()),
                       roundToInt32(pixels.height()));
    if (!barcode.draw(surface.painter(), target)) return barcode.error();
    return std::nullopt;
}

}  // namespace

ElementPlacement ElementPlacement::canvas(double zoom) {
    ElementPlacement placement;
    placement.fx = placement.fy = zoom;
    return placement;
}

ElementPlacement ElementPlacement::preview(double s, double zoom, const SheetFormat& format, double strip) {
    ElementPlacement placement;
    placement.target = Target::Preview;
    placement.ox = format.leftMargin * s;
    placement.oy = format.topMargin * s;
    placement.fx = placement.fy = zoom;
    placement.stripShift = strip * s;
    return placement;
}

ElementPlacement ElementPlacement::printer(double kx, double ky, QPointF origin, QPointF slot) {
    ElementPlacement placement;
    placement.target = Target::Printer;
    placement.ox = origin.x();
    placement.oy = origin.y();
    placement.fx = kx;
    placement.fy = ky;
    placement.lx = slot.x();
    placement.ly = slot.y();
    return placement;
}

QPointF ElementPlacement::map(QPointF p) const {
    const double x = target == Target::Preview ? whole(p.x() - stripShift) : p.x();
    return QPointF((x - ox) * fx + lx, (p.y() - oy) * fy + ly);
}

QSizeF ElementPlacement::mapSize(QSizeF size) const {
    return QSizeF(size.width() * fx, size.height() * fy);
}

std::optional<QString> bookFieldText(const std::optional<QVariant>& value) {
    if (!value) return std::nullopt;
    if (!value->isValid() || value->isNull()) return QString();
    return decodeFromStore(value->toString());
}

QString counterText(qint16 mode, const QString& value, const QString& endValue, int width) {
    switch (mode) {
        case 0:
            return value + QStringLiteral(" di ") + endValue;
        case 2:
            return value.rightJustified(width, u'0');
        default:
            return value;
    }
}

QString barcodeText(const LabelElement& element, const QString& currentValue) {
    const bool progressive = element.fontStrikethru == 2 &&
                             element.startValue.trimmed().compare(element.endValue.trimmed(), Qt::CaseInsensitive) != 0;
    return progressive ? element.text + currentValue : element.text;
}

std::optional<QString> drawElement(DrawingSurface& surface, BarcodeComponent& barcode, LabelElement& element,
                                   const ElementPlacement& placement, const ElementValues& values) {
    std::optional<QString> complaint;
    surface.painter().save();
    switch (element.elementKind()) {
        case ElementKind::Text:
        case ElementKind::BookField:
        case ElementKind::Counter:
            drawTextElement(surface, element, placement, values);
            break;
        case ElementKind::Image:
            surface.drawPicture(element.picture, QRectF(placement.map(QPointF(element.left, element.top)),
                                                        placement.mapSize(QSizeF(element.width, element.height))));
            break;
        case ElementKind::Figure:
            drawFigure(surface, element, placement);
            break;
        case ElementKind::Barcode:
            complaint = drawBarcode(surface, barcode, element, placement, values);
            break;
        case ElementKind::Unknown:
            break;
    }
    surface.painter().restore();
    surface.reset();
    return complaint;
}

void drawLabelBackground(DrawingSurface& surface, const QRectF& labelTwips, qint32 color,
                         ElementPlacement::Target target) {
    if (target == ElementPlacement::Target::Printer && color <= 0) return;
    surface.fillRectangle(labelTwips, colorFromRgbValue(color));
}
