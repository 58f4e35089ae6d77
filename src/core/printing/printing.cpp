/*
 * Carries out a print run: it turns a request into pages on a PageSink and tells how the run
 * ended. print() checks the size of the run before it opens the output, then leaves the pages to
 * printPages or printRegistrationSheet, and finishes the sink only when nothing stopped the run.
 * For a page of labels the renderer calls back to start it, and pageTarget then fits the painter
 * to that page. tape_ is empty unless labels print on tape, and is tested before each use.
 */
#include "printing/printing.h"

#include "printing/sheet_geometry.h"
#include "printing/turned_label.h"
#include "rendering/drawing_surface.h"
#include "settings/messages.h"

namespace vorendo {

// Zeros are filled in before the order is tested. With 1 to 10 allowed, 4 and 0 give 4 to 10, 7
// and 3 give 1 to 10, and 4 and 25 give 4 to 10.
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

// Members are initialised in the order the class declares them, and this constructor relies on it:
// report_ must hold its function before compose may call it, and composition_ must exist before
// renderer_ is given it. The document is held by reference and the records by pointer, so both
// must outlive the run.
PrintRun::PrintRun(const LabelDocument& document, const PrintJob& job, RunRecords* records, Report report)
    : document_(document),
      job_(job),
      records_(records),
      report_(std::move(report)),
      composition_(PageComposition::compose(document, job, records,
                                            [this] { report_({DrawingFailure::Kind::BookUnavailable}); })),
      renderer_(document_, job_, composition_, records) {
    measureTape();
}

// Copies the composition it is given instead of composing, so page numbers mean here what they
// meant to the caller.
PrintRun::PrintRun(const LabelDocument& document, const PrintJob& job, RunRecords* records,
                   const PageComposition& composition, Report report)
    : document_(document),
      job_(job),
      records_(records),
      report_(std::move(report)),
      composition_(composition),
      renderer_(document_, job_, composition_, records) {
    measureTape();
}

void PrintRun::measureTape() {
    if (isTape(document_.header, document_.format) && !printsRegistrationSheet()) {
        // The renderer is given the address of the value inside tape_, so that value must stay in
        // place for as long as the renderer may use it.
        tape_.emplace(document_, job_, composition_, records_, QString::fromUtf8(msg::counterOfEnd.builtIn));
        renderer_.setTape(&*tape_);
    }
}

// The tape gets the same words as the renderer, so that a label is measured with the text it is
// drawn with.
void PrintRun::setCounterOfEnd(const QString& form) {
    renderer_.setCounterOfEnd(form);
    if (tape_) tape_->setCounterOfEnd(form);
}

// Belongs before pageSize() and print(), because the feed changes how long a tape label's page is.
// Without a tape it does nothing.
void PrintRun::setPrintableArea(const PrintableArea& area) {
    const bool lying = isTurned(document_.header);
    if (tape_) tape_->setFeed(area.leadingFeed(lying), area.trailingFeed(lying));
}

void PrintRun::report(const DrawingFailures& failures) {
    for (const DrawingFailure& failure : failures) {
        // Counted before repeats are dropped: ten labels left out with the same message count as
        // ten but are reported once. reported_ is not cleared between calls of print(), so a
        // message is not repeated by a later one either.
        if (failure.kind == DrawingFailure::Kind::LabelLeftOut) ++labelsLeftOut_;
        if (failure.kind == DrawingFailure::Kind::Element || failure.kind == DrawingFailure::Kind::LabelLeftOut) {
            // Told apart by their built-in words: the reporter words them in its own language.
            static const LanguageTable builtIn;
            const QString message = failure.message(builtIn);
            if (!reported_.contains(message)) {
                reported_.insert(message);
                report_(failure);
            }
            continue;
        }
        report_(failure);
    }
}

// The painter must already be on its page. Page 0, the default, stands for the registration sheet
// and takes no tape length.
PageTarget PrintRun::pageTarget(QPainter& painter, const QPagedPaintDevice& device, qint64 page) {
    PageTarget target = PageTarget::printer(device, document_.printOffsets);
    if (tape_ && page > 0) target.labelMm = tape_->labelSize(page);
    const bool lying = isTurned(document_.header);
    if (lying) {
        // Replaces the painter's transform instead of adding to it, so doing this on each page
        // does not turn the label twice.
        painter.setTransform(standingPage(device.width()));
        target.printableCorner = lyingCorner(target.printableCorner);
    }
    if (tape_) {
        // Positions are taken relative to the printable corner, as drawRegistrationSheet does, so
        // moving the corner back by the leading feed moves the content forward by it.
        const double lead = tape_->leadingFeed() * target.twipsPerMm;
        target.printableCorner -= lying ? QPointF(lead, 0) : QPointF(0, lead);
    }
    return target;
}

void PrintRun::drawRegistrationSheet(QPainter& painter, const QPagedPaintDevice& device) {
    const SheetFormat& f = document_.format;
    const PageTarget target = pageTarget(painter, device);
    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    const LabelShape shape = labelShapeOf(f);
    for (int r = 0; r < wholeRows(f); ++r) {
        for (int c = 0; c < wholeColumns(f); ++c) {
            const QRectF slot = labelSlot(document_.header, f, r, c, SlotFrame::Paper, target.offsets);
            const QRectF box(slot.topLeft() * target.twipsPerMm - target.printableCorner,
                             slot.size() * target.twipsPerMm);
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
                    // A label 60 wide and 40 high gets a radius of half of 60 and an aspect of
                    // 0.67; a width of zero counts as a circle instead of dividing by it. CDs get
                    // their outer edge without the hole.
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

qint64 PrintRun::labelsFor(const RunRequest& request) const {
    if (printsRegistrationSheet()) return 1;
    // Copies below 1 count as 1, as in the printing loops. Two pages of 24 labels with 2 copies
    // make 96.
    return composition_.labelsOnPages(request.range.first, request.range.last) * qMax(request.copies, 1);
}

RunOutcome PrintRun::print(const RunRequest& request, const SinkOpener& open, const RunControl& control) {
    using Status = RunOutcome::Status;
    RunOutcome outcome;
    outcome.labels = labelsFor(request);
    if (outcome.labels > kMostLabels) {
        outcome.status = Status::TooLarge;
        return outcome;
    }
    const std::unique_ptr<PageSink> sink = open();
    if (!sink) {
        outcome.status = Status::NoOutput;
        return outcome;
    }
    if (!sink->isOpen()) {
        outcome.status = Status::OutputFailed;
        outcome.error = sink->errorString();
        return outcome;
    }
    if (control.started) control.started();
    const bool printed = printsRegistrationSheet() ? printRegistrationSheet(*sink, request.copies)
                                                   : printPages(*sink, request.range, request.copies, control);
    // The page loops count into members, so a run that stopped halfway still tells how many pages
    // it drew.
    outcome.pages = pagesDrawn_;
    outcome.labelsLeftOut = labelsLeftOut_;
    // Each of these drops a PDF begun: the file keeps what it held.
    if (control.cancel && control.cancel->cancelled()) {
        outcome.status = Status::Cancelled;
    } else if (!printsRegistrationSheet() && records_ && records_->failed()) {
        // A cancel or failed records outrank what the page loop returned, since pages may well
        // have been drawn before either. finish() is reached only when none of the earlier cases
        // holds.
        outcome.status = Status::BookFailed;
    } else if (!printed) {
        outcome.status = Status::NothingPrinted;
    } else if (!sink->finish()) {
        outcome.status = Status::OutputFailed;
        outcome.error = sink->errorString();
    } else {
        outcome.status = Status::Printed;
    }
    return outcome;
}

QSizeF PrintRun::pageSize(qint64 page) {
    return tape_ ? tape_->printedPageSize(page) : printedPageSize(document_.header, document_.format);
}

bool PrintRun::printPages(PageSink& sink, PageRange range, int copies, const RunControl& control) {
    pagesDrawn_ = 0;
    labelsLeftOut_ = 0;
    QPainter painter;
    // Stays true until the sink has taken a page. At the end it tells a run that began no page
    // from one whose painter is to be ended.
    bool first = true;
    for (qint64 page = range.first; page <= range.last; ++page) {
        const QSizeF size = pageSize(page);
        for (int copy = 0; copy < qMax(copies, 1); ++copy) {
            if (control.cancel && control.cancel->cancelled()) {
                painter.end();
                return false;
            }
            // Tells a sink that refused the page, which ends the run, from a page the renderer
            // never asked to start, which is passed over without being counted.
            bool failedToStart = false;
            const auto start = [&]() -> std::optional<PageTarget> {
                if (!sink.startPage(painter, size, first)) {
                    failedToStart = true;
                    return std::nullopt;
                }
                first = false;
                PageTarget target = pageTarget(painter, sink.device(), page);
                target.dotsPerInch = sink.dotsPerInch();
                return target;
            };
            bool started = false;
            const DrawingFailures failures = renderer_.printPage(painter, start, page, started, control.progress);
            if (failedToStart) return false;
            report(failures);
            if (started) ++pagesDrawn_;
        }
    }
    return !first && painter.end();
}

bool PrintRun::printRegistrationSheet(PageSink& sink, int copies) {
    pagesDrawn_ = 0;
    QPainter painter;
    for (int copy = 0; copy < qMax(copies, 1); ++copy) {
        if (!sink.startPage(painter, printedPageSize(document_.header, document_.format), copy == 0)) return false;
        drawRegistrationSheet(painter, sink.device());
        ++pagesDrawn_;
    }
    return painter.end();
}

}  // namespace vorendo
