/*
 * Draws one page of labels, as a preview picture or on a printer, and collects what goes wrong as
 * failures that can be worded later. A PageLoop hands out the page's slots; takeLabel() reads the
 * values of one label and decides whether it is drawn, then its background and elements go onto a
 * DrawingSurface placed by placementFor(). Labels must pass through the loop in order, drawn or
 * not, because it carries values and the record on from one to the next. Lengths start in
 * millimetres or canvas units and become twips, and for the preview pixels.
 */
#include "printing/page_renderer.h"

#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>

#include <optional>

#include "document/text_routines.h"
#include "document/units.h"
#include "printing/drawing_reasons.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "rendering/drawing_surface.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Gathers what DrawingFailure::message() needs to choose its wording. The code is filled in for
// barcodes only and the picture name for images only, so at most one of them is set.
DrawingFailure elementFailure(const LabelElement& e, int i, const DrawProblem& complaint, qint64 record,
                              const ElementValues& values) {
    // A code that is not written is no code to name.
    const bool coded = e.elementKind() == ElementKind::Barcode && complaint.kind != DrawProblem::Kind::Value;
    const QString code = coded ? printedCode(e, values) : QString();
    // The name comes from fieldText alone. An image without it leaves picture empty, and its
    // failure is then told by element number.
    const QString picture = e.elementKind() == ElementKind::Image ? values.fieldText.value_or(QString()) : QString();
    return {DrawingFailure::Kind::Element, complaint, i, record, code, picture.trimmed()};
}

// Half the paper the printer cannot print on, in twips: painting starts at the printable area.
QPointF printableCornerOf(const QPagedPaintDevice& device) {
    // The layout is read in points, and a point is 20 twips. Paper 595 points wide with 571
    // printable leaves 24, so 12 on each side, which is 240 twips.
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    return QPointF((paper.width() - printable.width()) / 2 * 20, (paper.height() - printable.height()) / 2 * 20);
}

// The logical size of a picture, whatever its device pixel ratio.
QSizeF logicalSize(const QPaintDevice& device) {
    return QSizeF(device.width(), device.height()) / device.devicePixelRatioF();
}

// An element that fails is noted and the rest are still drawn. takeLabel() must have filled values
// first; like the elements, they are indexed from 1.
void drawLabelElements(DrawingSurface& surface, BarcodeComponent& barcode, const LabelDocument& document,
                       const ElementPlacement& placement, const QVector<ElementValues>& values, qint64 record,
                       DrawingFailures& failures) {
    for (int i = 1; i <= document.elements.count(); ++i) {
        const LabelElement& e = document.elements[i];
        if (auto complaint = drawElement(surface, barcode, e, placement, values[i])) {
            failures.append(elementFailure(e, i, *complaint, record, values[i]));
        }
    }
}

// A label that is never seen still moves its values and its record on.
void skipLabel(const LabelDocument& document, PageLoop& loop) {
    // The same two calls for each element as in takeLabel(), in the same order, but the values are
    // dropped and no complaint is looked for.
    for (int i = 1; i <= document.elements.count(); ++i) {
        loop.valuesFor(i);
        loop.afterElement(i);
    }
}

}  // namespace

QString elementNotDrawnText(const LanguageTable& table, int element, const DrawProblem& why) {
    return table.message(msg::elementNotDrawn, {QString::number(element), drawProblemText(table, why)});
}

QString DrawingFailure::message(const LanguageTable& table) const {
    switch (kind) {
        case Kind::Element:
            // Tested before the code and the picture, since elementFailure() leaves the code empty
            // for a value that could not be written. With record 0 none of the three special
            // wordings applies, and the element's number is given instead.
            if (record > 0 && problem.kind == DrawProblem::Kind::Value) {
                return table.message(msg::valueNotWritten,
                                     {QLocale().toString(record), fieldRefusalText(table, problem.value)});
            }
            if (record > 0 && !code.isEmpty()) {
                return table.message(msg::barcodeNotDrawable,
                                     {QLocale().toString(record), quotedValue(code), drawProblemText(table, problem)});
            }
            if (record > 0 && !picture.isEmpty()) {
                return table.message(msg::pictureNotReadable, {QLocale().toString(record), quotedValue(picture)});
            }
            return elementNotDrawnText(table, element, problem);
        case Kind::OutOfMemory:
            return table.message(msg::memoryFull);
        case Kind::LabelLeftOut:
            return table.message(msg::labelLeftOut, {QLocale().toString(record)});
        case Kind::TapeTooLong:
            return tapeTooLongText(table, record, lengthMm);
        case Kind::BookUnavailable:
            break;
    }
    return table.message(msg::bookCannotBeOpenedFullStop);
}

int pictureSide(double pixels, int most) {
    // The negated test also catches NaN, for which every comparison is false. The limit is applied
    // before rounding, so a huge size never reaches qRound(), whose int could not hold it: with
    // most at 800, 0.4 gives 1, 412.6 gives 413 and 1e12 gives 800.
    if (!(pixels >= 1)) return 1;
    return pixels < most ? qRound(pixels) : most;
}

QSizeF runCanvasSize(const LabelDocument& document, const PrintJob& job) {
    // Width and height fall back separately: a job that gives only one of them takes the other
    // from the label.
    return QSizeF(job.canvasWidth > 0 ? job.canvasWidth : document.referenceWidth,
                  job.canvasHeight > 0 ? job.canvasHeight : document.referenceHeight);
}

QRectF firstLabelOnCanvas(const LabelDocument& document, const PrintJob& job) {
    const QSizeF sheet = sheetSize(document.header, document.format, PageSizeRule::Sheet);
    // The scale comes from the width and serves both directions. A canvas of 12000 units for a 240
    // mm sheet makes 50 units per millimetre, so a label 100 mm wide spans 5000. A sheet without
    // width gives scale 0 and a label without size instead of a division by zero.
    const double unitsPerMm = sheet.width() > 0 ? runCanvasSize(document, job).width() / sheet.width() : 0;
    const double strip = isContinuousForm(document.header) ? tractorStrip(document.header) : 0;
    return QRectF(job.originX + strip * unitsPerMm, job.originY, document.format.labelWidth * unitsPerMm,
                  document.format.labelHeight * unitsPerMm);
}

PageTarget PageTarget::preview(double twipsPerMm) {
    PageTarget target;
    target.kind = Kind::Preview;
    target.twipsPerMm = twipsPerMm;
    return target;
}

// The printable corner is worked out from the device's layout at this moment, so a target made
// before a change of paper or margins does not follow it.
PageTarget PageTarget::printer(const QPagedPaintDevice& device, const PrintOffsets& offsets) {
    PageTarget target;
    target.kind = Kind::Printer;
    target.twipsPerMm = kTwipsPerMm;
    target.offsets = offsets;
    target.printableCorner = printableCornerOf(device);
    return target;
}

// The document and the composition are kept by reference and records as a plain pointer, so they
// must outlive the renderer, while the job is copied. Counters use the built-in form until
// setCounterOfEnd() replaces it.
PageRenderer::PageRenderer(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                           RunRecords* records)
    : document_(document),
      job_(job),
      composition_(composition),
      records_(records),
      counterOfEnd_(QString::fromUtf8(msg::counterOfEnd.builtIn)) {}

// Only a printer target uses slotCorner. A preview label is drawn into a picture of its own, so
// its slot plays no part in the mapping.
ElementPlacement PageRenderer::placementFor(const PageTarget& target, QPointF slotCorner) const {
    const LabelHeader& header = document_.header;
    const SheetFormat& f = document_.format;
    const QSizeF canvas = runCanvasSize(document_, job_);
    const bool continuous = isContinuousForm(header);
    if (target.kind == PageTarget::Kind::Preview) {
        // The label picture maps canvas units at the picture's scale, from the label's own corner.
        const double canvasPerMm = canvas.width() / sheetSize(header, f, PageSizeRule::Sheet).width();
        // The second argument is twips per canvas unit. With 50 units and 25 twips to the
        // millimetre it is 0.5: 200 units and 100 twips are both 4 mm.
        ElementPlacement placement =
            ElementPlacement::preview(canvasPerMm, target.twipsPerMm / canvasPerMm, f, tractorStrip(header));
        // Both limits are in canvas units. Elements are placed on the canvas's first label, so its
        // right edge serves the labels of every slot.
        placement.labelRight = firstLabelOnCanvas(document_, job_).right();
        placement.keepOff = kShrinkMarginMm * canvasPerMm;
        return placement;
    }
    // Elements are scaled from the canvas the designer drew them on. On continuous
    // forms that canvas held both margins and both tractor strips while the printed
    // page does not, so the scale comes from the canvas's sheet and the strip is
    // taken off element positions: every element prints at real size in its slot.
    const QSizeF k = paperScale(header, f, canvas);
    // The strip's millimetres times canvas units per millimetre: 12 mm at 50 units gives 600.
    // Being part of the origin is what takes it off each element's position.
    const double strip =
        continuous ? tractorStrip(header) * canvas.width() / sheetSize(header, f, PageSizeRule::Sheet).width() : 0;
    const QPointF origin(job_.originX + strip, job_.originY);
    ElementPlacement placement = ElementPlacement::printer(k.width(), k.height(), origin, slotCorner);
    placement.labelRight = firstLabelOnCanvas(document_, job_).right();
    placement.keepOff = kShrinkMarginMm * canvas.width() / sheetSize(header, f, PageSizeRule::Sheet).width();
    return placement;
}

void PageRenderer::drawTractorHoles(QPainter& painter, const PageTarget& target) const {
    const QPaintDevice& device = *painter.device();
    const QSizeF sheet = sheetSize(document_.header, document_.format, PageSizeRule::Sheet);
    const TractorHoles holes = tractorHoles(sheet.width(), TractorHoleRule::Page);
    // Millimetres become twips and then pixels: 4 mm at 30 twips per millimetre and 15 twips per
    // pixel is 8 pixels. The horizontal pixel size serves both directions, so a hole has equal
    // sides in pixels.
    const double diameter = holes.diameter * target.twipsPerMm / twipsPerPixelX(device);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // One row of holes is drawn even when the sheet's height gives a row count of zero.
    for (int n = 0; n < qMax(holes.rowCount(sheet.height()), 1); ++n) {
        for (double x : {holes.leftX, holes.rightX}) {
            const QPointF at = twipsToPixels(QPointF(x, holes.top(n)) * target.twipsPerMm, device);
            painter.drawEllipse(QRectF(at, QSizeF(diameter, diameter)));
        }
    }
}

// Reads the values of the whole label before any of it is drawn, so that it can be left out as a
// whole. Whatever the answer, the loop has then moved past this label's elements, so a caller must
// not run skipLabel() for it as well.
bool PageRenderer::takeLabel(PageLoop& loop, qint64 page, QVector<ElementValues>& values, DrawingFailures& failures) {
    const int count = document_.elements.count();
    // One place more than there are elements, so that index i means the same element here and in
    // the document.
    values.resize(count + 1);
    for (int i = 1; i <= count; ++i) {
        values[i] = loop.valuesFor(i);
        values[i].counterOfEnd = counterOfEnd_;
        loop.afterElement(i);
    }
    const qint64 record = loop.record();
    // No page that long is sent to a printer, with or without its elements.
    if (tape_ && tape_->tooLong(page)) {
        DrawingFailure tooLong{DrawingFailure::Kind::TapeTooLong, {}, 0, record};
        tooLong.lengthMm = tape_->lengthOf(page);
        failures.append(tooLong);
        failures.append({DrawingFailure::Kind::LabelLeftOut, {}, 0, record});
        return false;
    }
    // Nothing is checked ahead under this rule: drawLabelElements() reports the elements that fail
    // while it draws, and a check here would report them twice.
    if (incomplete_ == IncompleteLabels::PrintedWithout) return true;
    // failures may already hold entries from earlier labels of the page, so only its growth tells
    // about this one. The check runs through all elements instead of stopping at the first
    // complaint, so that each one is reported.
    const qsizetype before = failures.size();
    for (int i = 1; i <= count; ++i) {
        const LabelElement& e = document_.elements[i];
        if (auto complaint = printingComplaint(barcode_, e, values[i])) {
            failures.append(elementFailure(e, i, *complaint, record, values[i]));
        }
    }
    if (failures.size() == before) return true;
    failures.append({DrawingFailure::Kind::LabelLeftOut, {}, 0, record});
    return false;
}

// Builds the page from the bottom up: tractor holes, then each label copied from its own picture,
// then the mark for the band the printer cannot reach, which must come last to lie over the
// labels.
void PageRenderer::drawPreviewPage(QPainter& painter, const PageTarget& target, qint64 page, const Progress& progress,
                                   DrawingFailures& failures) {
    const SheetFormat& f = document_.format;
    if (isContinuousForm(document_.header)) drawTractorHoles(painter, target);

    const QPaintDevice& device = *painter.device();
    const QSizeF pagePixels = logicalSize(device);
    const QSizeF labelMm = target.labelMm.value_or(QSizeF(f.labelWidth, f.labelHeight));
    // No label shows more than the page, so a larger label picture is cut to the page's size.
    const QSize labelPixels(
        pictureSide(labelMm.width() * target.twipsPerMm / twipsPerPixelX(device), qCeil(pagePixels.width())),
        pictureSide(labelMm.height() * target.twipsPerMm / twipsPerPixelY(device), qCeil(pagePixels.height())));
    const double pixelRatio = device.devicePixelRatioF();
    // One placement serves the whole page, since each label starts at the corner of its own
    // picture; the slot only decides where that picture is put.
    const ElementPlacement labelPicturePlacement = placementFor(target, QPointF());

    // The address of connectionFailed_ lets a failure last from page to page, while the callback
    // adds to this page's failures.
    PageLoop loop(composition_, document_, page, records_, &connectionFailed_,
                  [&failures] { failures.append({DrawingFailure::Kind::BookUnavailable}); });
    LabelSlot slot;
    QVector<ElementValues> values;
    while (loop.nextSlot(slot)) {
        const QRectF slotMm = labelSlot(document_.header, f, slot.row, slot.column, SlotFrame::Sheet, target.offsets);
        const QPointF at = twipsToPixels(slotMm.topLeft() * target.twipsPerMm - target.printableCorner, device);
        // A slot can lie wholly off the page, for instance through the target's offsets. Such a
        // label costs no picture, reports no complaint and gives no progress call.
        if (!QRectF(at, QSizeF(labelPixels)).intersects(QRectF(QPointF(), pagePixels))) {
            skipLabel(document_, loop);
            continue;
        }
        if (takeLabel(loop, page, values, failures)) {
            // The buffer is counted in device pixels, while painting goes on in logical ones: 300
            // by 200 at a ratio of 2 needs 600 by 400.
            QImage label(labelPixels * pixelRatio, QImage::Format_RGB32);
            if (label.isNull()) {
                // Every later label would fail the same way.
                failures.append({DrawingFailure::Kind::OutOfMemory});
                return;
            }
            label.setDevicePixelRatio(pixelRatio);
            // An inch is 0.0254 metres, so 96 dots per inch are 3779.5 per metre, rounded to 3780.
            // With the page's density, twips convert to pixels in the picture as they do on the
            // page.
            label.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
            label.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
            QPainter labelPainter(&label);
            DrawingSurface surface(labelPainter, DrawingSurface::Kind::Picture);
            // A new QImage has undefined pixels, so the background comes before the elements. Its
            // size is turned back from the rounded pixels, not taken from the label's millimetres,
            // so that it matches the picture to the edge.
            drawLabelBackground(surface,
                                QRectF(QPointF(), QSizeF(pixelsToTwipsX(labelPixels.width(), label),
                                                         pixelsToTwipsY(labelPixels.height(), label))),
                                document_.labelBackColor, ElementPlacement::Target::Preview);
            drawLabelElements(surface, barcode_, document_, labelPicturePlacement, values, loop.record(), failures);
            labelPainter.end();
            painter.drawImage(at, label);
        }
        if (progress) progress(slot.drawn, composition_.labelsOnPage(page));
    }
    const PrintableArea band =
        isTape(document_.header, f) ? target.unprintable.acrossTape(isTurned(document_.header)) : target.unprintable;
    if (band.isEmpty()) return;
    // The page's millimetres are worked back from its pixels: 800 pixels of 15 twips at 50 twips
    // per millimetre are 240 mm. The band is thus measured on the page as shown.
    const QSizeF pageMm(pixelsToTwipsX(pagePixels.width(), device) / target.twipsPerMm,
                        pixelsToTwipsY(pagePixels.height(), device) / target.twipsPerMm);
    const QRectF printableMm = band.printableRect(pageMm);
    const auto pixels = [&](QPointF mm) { return twipsToPixels(mm * target.twipsPerMm, device); };
    markUnprintableBand(painter, QRectF(QPointF(), pagePixels),
                        QRectF(pixels(printableMm.topLeft()), pixels(printableMm.bottomRight())));
}

DrawingFailures PageRenderer::drawPage(QPainter& painter, const PageTarget& target, qint64 page,
                                       const Progress& progress) {
    DrawingFailures failures;
    if (target.kind == PageTarget::Kind::Preview) {
        drawPreviewPage(painter, target, page, progress, failures);
        return failures;
    }
    // A printer page whose target is already known takes the same path as one started late: the
    // start function merely hands the target over, and started is not passed on.
    bool started = false;
    return printPage(
        painter, [&target] { return std::optional<PageTarget>(target); }, page, started, progress);
}

DrawingFailures PageRenderer::printPage(QPainter& painter, const PageStart& start, qint64 page, bool& started,
                                        const Progress& progress) {
    DrawingFailures failures;
    const SheetFormat& f = document_.format;
    started = false;
    std::optional<PageTarget> target;
    std::optional<DrawingSurface> paper;
    PageLoop loop(composition_, document_, page, records_, &connectionFailed_, [&failures] {
        failures.append({DrawingFailure::Kind::BookUnavailable});
    });
    LabelSlot slot;
    QVector<ElementValues> values;
    while (loop.nextSlot(slot)) {
        if (takeLabel(loop, page, values, failures)) {
            // The first label to be drawn starts the page, and later ones reuse its target. When
            // start() gives none, the failures so far are returned and started stays false.
            if (!target) {
                target = start();
                if (!target) return failures;
                started = true;
                // The surface is made only now, because the painter may not be active before
                // start() has begun it on a device.
                paper.emplace(painter, DrawingSurface::Kind::Printer);
                if (target->dotsPerInch) paper->setPrinterDots(*target->dotsPerInch);
            }
            const QRectF slotMm =
                labelSlot(document_.header, f, slot.row, slot.column, SlotFrame::Paper, target->offsets);
            // Painting starts at the printable corner, so that corner is taken off. At 50 twips
            // per millimetre, a slot 10 mm in with a corner of 240 twips starts at 500 - 240 =
            // 260.
            const QPointF corner = slotMm.topLeft() * target->twipsPerMm - target->printableCorner;
            const QSizeF labelMm = target->labelMm.value_or(QSizeF(f.labelWidth, f.labelHeight));
            drawLabelBackground(*paper, QRectF(corner, labelMm * target->twipsPerMm), document_.labelBackColor,
                                ElementPlacement::Target::Printer);
            // Unlike in the preview, the placement is made anew for each label, because all labels
            // of the page share one surface.
            drawLabelElements(*paper, barcode_, document_, placementFor(*target, corner), values, loop.record(),
                              failures);
        }
        // Called for a label that was left out as well.
        if (progress) progress(slot.drawn, composition_.labelsOnPage(page));
    }
    return failures;
}

}  // namespace vorendo
