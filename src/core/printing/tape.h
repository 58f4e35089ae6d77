#pragma once

#include <QSizeF>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"

namespace vorendo {

// Continuous tape, as label printers take it (Brother DK-22205, P-touch TZe):
// a width and no length of its own. A tape format is one label on a page
// (rows and columns 1) that counts no labels per sheet (labelsPerSheet 0,
// which a label's format otherwise only shows); its page and label lengths
// are where the designer starts, and its top margin (its left one, lying) is
// left at both ends. Each label printed is as long as its content on that
// label needs.

inline constexpr double kShortestTapeMm = 25;

bool isTape(const LabelHeader& header, const SheetFormat& format);

// Each label of a run on tape: the length of its page, along the tape.
class TapeLengths {
public:
    TapeLengths(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                RunRecords* records, QString counterOfEnd);

    // The length of the page of that page's label: from the leading edge to
    // the furthest element's far end, plus the margin, at least kShortestTapeMm.
    double lengthOf(qint64 page);
    // The page to print, standing as the printer feeds it.
    QSizeF printedPageSize(qint64 page);

private:
    const LabelDocument& document_;
    PrintJob job_;
    const PageComposition& composition_;
    RunRecords* records_;
    QString counterOfEnd_;
    bool connectionFailed_ = false;
};

}  // namespace vorendo
