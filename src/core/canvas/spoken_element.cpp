#include "spoken_element.h"

#include <QRectF>

#include <cmath>

#include "document/symbology_traits.h"
#include "rendering/element_box.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Millimetres to a tenth, without a trailing ".0".
QString millimetres(double canvasUnits, double unitsPerMm) {
    // Adding zero turns a rounded -0 into 0.
    return QString::number(std::round(canvasUnits / unitsPerMm * 10) / 10 + 0.0);
}

}  // namespace

QString figureKindName(FigureKind kind, const LanguageTable& table) {
    switch (kind) {
        case FigureKind::Ellipse:
            return table.message(msg::ellipseFigure);
        case FigureKind::FilledEllipse:
            return table.message(msg::filledEllipseFigure);
        case FigureKind::Rectangle:
            return table.message(msg::rectangleFigure);
        case FigureKind::FilledRectangle:
            return table.message(msg::filledRectangleFigure);
        case FigureKind::Line:
            return table.message(msg::lineFigure);
        case FigureKind::None:
            break;
    }
    return QString();
}

namespace {

// What the element shows, as one line.
QString content(const LabelElement& element, const QRectF& box, double unitsPerMm, const LanguageTable& table) {
    switch (element.elementKind()) {
        case ElementKind::Text:
        case ElementKind::BookField:
        case ElementKind::Counter:
            return element.text().simplified();
        case ElementKind::Barcode:
            return QString::fromLatin1(symbologyTraits(element.symbology()).caption) + QStringLiteral(": ") +
                   element.text().simplified();
        case ElementKind::Figure:
            // A line is as long as its figure is wide, whichever way it runs.
            if (element.figureKind() == FigureKind::Line) {
                return figureKindName(FigureKind::Line, table) + u' ' +
                       millimetres(element.figureSize().width(), unitsPerMm) + QStringLiteral(" mm");
            }
            // A figure of no known kind is only its size.
            return (figureKindName(element.figureKind(), table) + u' ' + millimetres(box.width(), unitsPerMm) +
                    QStringLiteral(" × ") + millimetres(box.height(), unitsPerMm) + QStringLiteral(" mm"))
                .trimmed();
        case ElementKind::Image:
            return element.codeColumn().value_or(QString());
        case ElementKind::Unknown:
            break;
    }
    return QString();
}

}  // namespace

SpokenElement spokenElement(const LabelElement& element, const QString& kindCaption, double unitsPerMm,
                            const LanguageTable& table) {
    const QRectF box = elementInk(element);
    const QString shown = content(element, box, unitsPerMm, table);
    // A barcode's symbology follows its kind without a colon, as people say "Barcode EAN-13".
    const QString separator =
        element.elementKind() == ElementKind::Barcode ? QStringLiteral(" ") : QStringLiteral(": ");
    SpokenElement spoken;
    spoken.name = shown.isEmpty() ? kindCaption : kindCaption + separator + shown;
    spoken.description = table.message(msg::elementPlace)
                             .arg(millimetres(box.left(), unitsPerMm), millimetres(box.top(), unitsPerMm),
                                  millimetres(box.width(), unitsPerMm), millimetres(box.height(), unitsPerMm));
    return spoken;
}

}  // namespace vorendo
