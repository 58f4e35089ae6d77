#include "printing/tape.h"

#include <algorithm>

#include "printing/label_extent.h"
#include "printing/sheet_geometry.h"
#include "printing/turned_label.h"

namespace vorendo {

bool isTape(const LabelHeader& header, const SheetFormat& format) {
    return !isContinuousForm(header) && wholeRows(format) == 1 && wholeColumns(format) == 1 &&
           format.labelsPerSheet == 0;
}

TapeLengths::TapeLengths(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                         RunRecords* records, QString counterOfEnd)
    : document_(document),
      job_(job),
      composition_(composition),
      records_(records),
      counterOfEnd_(std::move(counterOfEnd)) {}

double TapeLengths::lengthOf(qint64 page) {
    const bool lying = isTurned(document_.header);
    const double margin = lying ? document_.format.leftMargin : document_.format.topMargin;
    LabelExtent extent(document_, job_);
    if (extent.unitsPerMm() <= 0) return kShortestTapeMm;
    PageLoop loop(composition_, document_, page, records_, &connectionFailed_, [] {});
    LabelSlot slot;
    double furthest = 0;
    if (loop.nextSlot(slot)) {
        for (int i = 1; i <= document_.elements.count(); ++i) {
            ElementValues values = loop.valuesFor(i);
            values.counterOfEnd = counterOfEnd_;
            loop.afterElement(i);
            if (document_.elements[i].isDeleted()) continue;
            if (const std::optional<QRectF> box = extent.elementBox(i, values)) {
                // Canvas units from the page's corner: the first label's corner is the margin.
                const QRectF onCanvas = box->translated(-extent.label().topLeft());
                const double end = (lying ? onCanvas.right() : onCanvas.bottom()) / extent.unitsPerMm();
                if (std::isfinite(end)) furthest = std::max(furthest, end);
            }
        }
    }
    return std::max(kShortestTapeMm, margin + furthest + margin);
}

QSizeF TapeLengths::printedPageSize(qint64 page) {
    const double length = lengthOf(page);
    const bool lying = isTurned(document_.header);
    const double width = lying ? document_.header.pageHeight : document_.header.pageWidth;
    return QSizeF(width, length);
}

}  // namespace vorendo
