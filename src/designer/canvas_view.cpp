/*
 * Turns a label into the picture of its page, in steps that leave their results in the view's
 * fields. showPrinter() stores the printable area that draw() later passes to the painter, and
 * measure() must run before draw(), which takes its label, layout and edge from there. tapeCut()
 * reads the label left by the last draw().
 */
#include "canvas_view.h"

#include <QPainter>

#include "canvas/canvas_page.h"
#include "document/units.h"
#include "page_area.h"
#include "printer_page.h"
#include "printing/printer_resolution.h"
#include "printing/tape.h"
#include "printing/turned_label.h"

namespace vorendo {

namespace {

// The longest page picture along a tape: a label longer than that is shown in part.
constexpr double kLongestPicturePixels = 16384;

}  // namespace

void CanvasView::showPrinter(const QString& printer, const LabelDocument& document) {
    const QSizeF page = printedPageSize(document.header, document.format);
    const bool turned = isTurned(document.header);
    // A change of page or turn alone recomputes the printable area but keeps the resolution
    // already read for the same printer.
    if (printer == printer_ && page == printedPage_ && turned == turned_) return;
    if (printer != printer_) printerDots_ = queueResolution(printer);
    printer_ = printer;
    printedPage_ = page;
    turned_ = turned;
    printable_ = labelPrintableArea(printer, document);
}

void CanvasView::measure(const LabelDocument& document) {
    measured_ = document;
    layout_ = canvasLayout(area_.metrics(), measured_, zoom_.factor());
    shown_ = layout_;
    edge_ = firstLabelEdge(measured_, layout_);
    measures_.measure(measured_, area_, zoom_.factor(), edge_);
}

void CanvasView::draw(const QVector<ElementValues>& values, const ColumnCaptions& captions) {
    drawn_ = measured_;
    if (!values.isEmpty()) {
        measureCanvasElements(drawn_, area_, zoom_.factor(), values, edge_);
    } else if (captions != ColumnCaptions{}) {
        // Captions replace the fields' names in the copy, so its texts have to be measured again
        // afterwards.
        nameFieldsByCaption(drawn_, captions);
        measureCanvasElements(drawn_, area_, zoom_.factor(), {}, edge_);
    }
    if (isTape(drawn_.header, drawn_.format)) {
        const double twipsPerPixel = isTurned(drawn_.header) ? twipsPerPixelX(area_) : twipsPerPixelY(area_);
        // The limit is set in pixels along the tape: at 15 twips to the pixel it is 16384 × 15 =
        // 245760 twips.
        shown_ = shownTapeLayout(area_.metrics(), drawn_, layout_, kLongestPicturePixels * twipsPerPixel);
    } else {
        shown_ = layout_;
    }
    const QSize pixels(qMax(1, qRound(shown_.picture.width() / twipsPerPixelX(area_))),
                       qMax(1, qRound(shown_.picture.height() / twipsPerPixelY(area_))));
    // Drawn at the screen's own pixel density, shown at its logical size.
    const double pixelRatio = area_.devicePixelRatioF();
    page_ = QImage(pixels * pixelRatio, QImage::Format_RGB32);
    // QImage is null when its memory can't be had, and a painter can't draw on it; one pixel
    // stands in, at ratio 1.
    if (page_.isNull()) page_ = QImage(1, 1, QImage::Format_RGB32);
    page_.setDevicePixelRatio(page_.width() > 1 ? pixelRatio : 1.0);
    // Dots per metre from dots per inch: 96 / 0.0254 gives 3780.
    page_.setDotsPerMeterX(qRound(area_.logicalDpiX() / 0.0254));
    page_.setDotsPerMeterY(qRound(area_.logicalDpiY() / 0.0254));
    QPainter painter(&page_);
    drawCanvasPage(painter, drawn_, shown_, CanvasExtras{grid_, values, printable_}, barcode_);
}

std::optional<double> CanvasView::tapeCut() const {
    if (!isTape(drawn_.header, drawn_.format)) return std::nullopt;
    return tapeLengthOnCanvas(drawn_, layout_.scale.unitsPerMm) * layout_.scale.twipsPerMm();
}

}  // namespace vorendo
