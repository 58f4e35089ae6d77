#include "printing/printing.h"

#include "document/units.h"
#include "printing/sheet_geometry.h"
#include "rendering/drawing_surface.h"
#include "rendering/element_renderer.h"

namespace {

// Half the paper the printer cannot print on, in twips: painting starts at the printable area.
QPointF printableOffset(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    return QPointF((paper.width() - printable.width()) / 2 * 20, (paper.height() - printable.height()) / 2 * 20);
}

}  // namespace

PageRange checkedPageRange(qint64 lo, qint64 hi, qint64 first, qint64 last) {
    if (first == 0) first = lo;
    if (last == 0) last = hi;
    if (last < first) {
        first = lo;
        last = hi;
    }
    if (first < lo || first > hi) first = lo;
    if (last < lo || last > hi) last = hi;
    return {first, last};
}

PrintRun::PrintRun(LabelDocument& document, const PrintJob& job, RunRecords* records,
                   std::function<void(const QString&)> report, const QString& bookFailureText)
    : document_(document),
      job_(job),
      records_(records),
      report_(std::move(report)),
      bookFailureText_(bookFailureText),
      composition_(PageComposition::compose(document, job, records, [this] { reportBookFailure(); })) {}

PrintRun::PrintRun(LabelDocument& document, const PrintJob& job, RunRecords* records,
                   const PageComposition& composition, std::function<void(const QString&)> report,
                   const QString& bookFailureText)
    : document_(document),
      job_(job),
      records_(records),
      report_(std::move(report)),
      bookFailureText_(bookFailureText),
      composition_(composition) {}

void PrintRun::reportBookFailure() {
    report_(bookFailureText_);
}

void PrintRun::DrawPrinterPage(QPainter& painter, const QPagedPaintDevice& device, qint64 page) {
    const LabelHeader& header = document_.header;
    const SheetFormat& f = document_.format;
    const PrintOffsets& offsets = document_.printOffsets;
    constexpr double t = kTwipsPerMm;
    const QPointF o = printableOffset(device);

    // Elements are scaled from the canvas the designer drew them on. On continuous
    // forms that canvas held both margins and both tractor strips while the printed
    // page does not, so the scale comes from the canvas's sheet and the strip is
    // taken off element positions: every element prints at real size in its slot.
    const bool continuous = isContinuousForm(header);
    const QSizeF drawnSheet = sheetSize(header, f, continuous ? PageSizeRule::Sheet : PageSizeRule::Printing);
    const double canvasWidth = job_.canvasWidth > 0 ? job_.canvasWidth : document_.referenceWidth;
    const double canvasHeight = job_.canvasHeight > 0 ? job_.canvasHeight : document_.referenceHeight;
    const double kx = drawnSheet.width() * t / canvasWidth;
    const double ky = drawnSheet.height() * t / canvasHeight;
    const QPointF origin(job_.originX + (continuous ? tractorStrip(header) * canvasWidth / drawnSheet.width() : 0),
                         job_.originY);

    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    PageLoop loop(composition_, document_, page, records_, PageLoop::CounterWidth::Paper, &connectionFailed_,
                  [this] { reportBookFailure(); });
    LabelSlot slot;
    while (loop.nextSlot(slot)) {
        const QPointF corner((f.leftMargin + offsets.leftOffset) * t - o.x() +
                                 slot.column * (double(f.labelWidth) + f.horizontalGap + offsets.horizontalOffset) * t,
                             (f.topMargin + offsets.topOffset) * t - o.y() +
                                 slot.row * (double(f.labelHeight) + f.verticalGap + offsets.verticalOffset) * t);
        drawLabelBackground(surface, QRectF(corner, QSizeF(f.labelWidth * t, f.labelHeight * t)),
                            document_.labelBackColor, ElementPlacement::Target::Printer);
        const ElementPlacement placement = ElementPlacement::printer(kx, ky, origin, corner);
        for (int i = 1; i <= document_.nObj; ++i) {
            const ElementValues values = loop.valuesFor(i);
            if (auto complaint = drawElement(surface, barcode_, document_.elements[i], placement, values)) {
                report_(*complaint);
            }
            loop.afterElement(i);
        }
        if (progress_) progress_(slot.drawn, composition_.labelsOnPage(page));
    }
}

void PrintRun::drawRegistrationSheet(QPainter& painter, const QPagedPaintDevice& device) {
    const SheetFormat& f = document_.format;
    const PrintOffsets& offsets = document_.printOffsets;
    constexpr double t = kTwipsPerMm;
    const QPointF o = printableOffset(device);
    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    const LabelShape shape = labelShapeOf(f);
    for (int r = 0; r < wholeRows(f); ++r) {
        for (int c = 0; c < wholeColumns(f); ++c) {
            const QRectF box((offsets.leftOffset + f.leftMargin) * t - o.x() +
                                 c * (double(f.labelWidth) + f.horizontalGap + offsets.horizontalOffset) * t,
                             (offsets.topOffset + f.topMargin) * t - o.y() +
                                 r * (double(f.labelHeight) + f.verticalGap + offsets.verticalOffset) * t,
                             f.labelWidth * t, f.labelHeight * t);
            switch (shape) {
                case LabelShape::RoundedRectangle: {
                    painter.setPen(QPen(Qt::black, 1));
                    painter.setBrush(Qt::NoBrush);
                    // Corner ellipses of 20 × 20 printer pixels.
                    painter.drawRoundedRect(surface.toPixels(box), 10, 10);
                    break;
                }
                case LabelShape::Rectangle:
                    surface.drawRectangle(box, Qt::black, 1, false);
                    break;
                case LabelShape::Ellipse:
                case LabelShape::CdWithLargeHole:
                case LabelShape::CdWithSmallHole: {
                    const double aspect = f.labelWidth > 0 ? double(f.labelHeight) / f.labelWidth : 1.0;
                    surface.drawEllipse(box.center(), std::max(box.width(), box.height()) / 2, aspect, Qt::black, 1,
                                        false);
                    break;
                }
                case LabelShape::Unknown:
                    break;
            }
        }
    }
}

bool PrintRun::printPages(QPagedPaintDevice& device, PageRange range, int copies) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool first = true;
    for (qint64 page = range.first; page <= range.last; ++page) {
        for (int copy = 0; copy < qMax(copies, 1); ++copy) {
            if (!first) device.newPage();
            first = false;
            DrawPrinterPage(painter, device, page);
        }
    }
    return painter.end() && !first;
}

bool PrintRun::printRegistrationSheet(QPagedPaintDevice& device, int copies) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int copy = 0; copy < qMax(copies, 1); ++copy) {
        if (copy > 0) device.newPage();
        drawRegistrationSheet(painter, device);
    }
    return painter.end();
}
