/*
 * Finds how long a label on tape has to be: the furthest end of its elements plus a margin, never
 * below the shortest length. The direction along the tape is across for a turned label and down
 * for a standing one. TapeLengths replays the page loop for a page, measures the elements with the
 * values they take there, and derives page and label sizes from that length. It refers to the
 * document and the composition without copying them, so both must outlive it.
 */
#include "printing/tape.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "printing/sheet_geometry.h"
#include "printing/turned_label.h"
#include "rendering/element_box.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

double leadingMargin(const LabelDocument& document) {
    return isTurned(document.header) ? document.format.leftMargin : document.format.topMargin;
}

// A label that prints nothing: from the leading edge to the margin after it.
double emptyLength(const LabelDocument& document) {
    // With a margin of 3 this asks for 6 mm, which tapeLength raises to the shortest tape.
    return tapeLength(document.header, document.format, leadingMargin(document));
}

}  // namespace

bool isTape(const LabelHeader& header, const SheetFormat& format) {
    return !isContinuousForm(header) && wholeRows(format) == 1 && wholeColumns(format) == 1 &&
           format.labelsPerSheet == 0;
}

double tapeLength(const LabelHeader& header, const SheetFormat& format, double furthestMm) {
    const double margin = isTurned(header) ? format.leftMargin : format.topMargin;
    return std::max(kShortestTapeMm, furthestMm + margin);
}

double tapeLengthOnCanvas(const LabelDocument& document, double unitsPerMm) {
    const bool lying = isTurned(document.header);
    double furthest = 0;
    for (const LabelElement& e : document.elements) {
        if (e.isDeleted()) continue;
        const QRectF box = elementBox(e);
        const double end = (lying ? box.right() : box.bottom()) / unitsPerMm;
        // A box that is not finite, as from a scale of zero, is passed over instead of spoiling
        // the maximum. Canvas positions count from the page's edge, so no margin is added before
        // the element.
        if (std::isfinite(end)) furthest = std::max(furthest, end);
    }
    return tapeLength(document.header, document.format, furthest);
}

double tapeLength(const LabelDocument& document, LabelExtent& extent, const QVector<ElementValues>& values) {
    const bool lying = isTurned(document.header);
    const double margin = leadingMargin(document);
    if (extent.unitsPerMm() <= 0) return kShortestTapeMm;
    // From the leading edge: printing puts the first label's corner at the margin.
    double furthest = margin;
    // Values are indexed as the elements are, from 1, so entry 0 goes unused; elements beyond the
    // end of a shorter list are not measured.
    for (int i = 1; i <= document.elements.count() && i < values.size(); ++i) {
        if (document.elements[i].isDeleted()) continue;
        if (const std::optional<QRectF> box = extent.elementBox(i, values[i])) {
            // Canvas units from the page's corner: the first label's corner is the margin.
            const QRectF onCanvas = box->translated(-extent.label().topLeft());
            // With a margin of 3 and 4 units per millimetre, an element ending 200 units into the
            // label ends at 3 + 50 = 53 mm, and the page becomes 56 mm.
            const double end = margin + (lying ? onCanvas.right() : onCanvas.bottom()) / extent.unitsPerMm();
            if (std::isfinite(end)) furthest = std::max(furthest, end);
        }
    }
    return tapeLength(document.header, document.format, furthest);
}

QString tapeTooLongText(const LanguageTable& table, qint64 record, double lengthMm) {
    const QLocale locale;
    return table.message(msg::tapeTooLong, {locale.toString(record), locale.toString(lengthMm / 1000, 'f', 2)});
}

void fixTapeLength(LabelHeader& header, SheetFormat& format, double lengthMm) {
    const bool lying = isTurned(header);
    const double margin = lying ? format.leftMargin : format.topMargin;
    // With margins of 3, a request for 5 mm gives a page of 7 and a label of 1; one for 100 gives
    // a label of 94.
    const double length = std::clamp(lengthMm, 2 * margin + 1, kLongestFormatMm);
    float& page = lying ? header.pageWidth : header.pageHeight;
    float& label = lying ? format.labelWidth : format.labelHeight;
    page = static_cast<float>(length);
    label = static_cast<float>(length - 2 * margin);
    // isTape wants 0 here, so from now on the label no longer counts as tape.
    format.labelsPerSheet = 1;
}

TapeLengths::TapeLengths(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                         RunRecords* records, QString counterOfEnd)
    : document_(document),
      job_(job),
      composition_(composition),
      records_(records),
      counterOfEnd_(std::move(counterOfEnd)) {}

void TapeLengths::setCounterOfEnd(const QString& form) {
    counterOfEnd_ = form;
    // The counter's text can change the length, so the stored one is dropped. Page 0 stands for no
    // page measured; pages asked for must be other than 0.
    measuredPage_ = 0;
}

// The stored length stays valid, because pageSize and labelSize add the feed after measuring.
void TapeLengths::setFeed(double leadingMm, double trailingMm) {
    leadingFeed_ = leadingMm;
    trailingFeed_ = trailingMm;
}

double TapeLengths::lengthOf(qint64 page) {
    if (page == measuredPage_) return measuredLength_;
    measuredPage_ = page;
    measuredLength_ = measure(page);
    return measuredLength_;
}

double TapeLengths::measure(qint64 page) {
    LabelExtent extent(document_, job_);
    QVector<ElementValues> values(document_.elements.count() + 1);
    PageLoop loop(composition_, document_, page, records_, &connectionFailed_, [] {});
    LabelSlot slot;
    // A page without a label to print still gets a length, that of an empty label. Only the first
    // slot is taken, as a tape page holds one label.
    if (!loop.nextSlot(slot)) return emptyLength(document_);
    for (int i = 1; i <= document_.elements.count(); ++i) {
        values[i] = loop.valuesFor(i);
        values[i].counterOfEnd = counterOfEnd_;
        loop.afterElement(i);
    }
    return tapeLength(document_, extent, values);
}

double TapeLengths::printedLength(qint64 page) {
    // tooLong measures through lengthOf, so the second call finds the length stored.
    return tooLong(page) ? emptyLength(document_) : lengthOf(page);
}

QSizeF TapeLengths::pageSize(qint64 page) {
    const double length = printedLength(page) + leadingFeed_ + trailingFeed_;
    const LabelHeader& h = document_.header;
    return isTurned(h) ? QSizeF(length, h.pageHeight) : QSizeF(h.pageWidth, length);
}

QSizeF TapeLengths::labelSize(qint64 page) {
    const SheetFormat& f = document_.format;
    const bool lying = isTurned(document_.header);
    // To the page's end: a text drawn a little wider than measured is not cut at the trailing margin.
    const double label = printedLength(page) + trailingFeed_ - (lying ? f.leftMargin : f.topMargin);
    return lying ? QSizeF(label, f.labelHeight) : QSizeF(f.labelWidth, label);
}

QSizeF TapeLengths::printedPageSize(qint64 page) {
    const QSizeF size = pageSize(page);
    return isTurned(document_.header) ? size.transposed() : size;
}

}  // namespace vorendo
