#pragma once

#include <QSizeF>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/format_limits.h"
#include "printing/label_extent.h"
#include "printing/page_composition.h"
#include "settings/language_table.h"

namespace vorendo {

// Continuous tape, as label printers take it (Brother DK-22205, P-touch TZe):
// a width and no length of its own. A tape format is one label on a page
// (rows and columns 1) that counts no labels per sheet (labelsPerSheet 0,
// which a label's format otherwise only shows); its page and label lengths
// are where the designer starts, and its top margin (its left one, lying) is
// left at both ends. Each label printed is as long as its content on that
// label needs.

inline constexpr double kShortestTapeMm = 25;
// A label on tape is bounded as a format is: a longer one is not printed.
inline constexpr double kLongestTapeMm = kLongestFormatMm;

bool isTape(const LabelHeader& header, const SheetFormat& format);

// A tape label's length whose furthest element ends that far from the page's
// leading edge: the margin after it, at least kShortestTapeMm.
double tapeLength(const LabelHeader& header, const SheetFormat& format, double furthestMm);

// The length of a tape label whose elements, placed by extent, print with
// these values (by element index).
double tapeLength(const LabelDocument& document, LabelExtent& extent, const QVector<ElementValues>& values);

// "Record 2: on tape the label would be 424.24 m long, beyond 10 m: it is not printed".
QString tapeTooLongText(const LanguageTable& table, qint64 record, double lengthMm);

// The length the designer's canvas shows a tape label at: its elements as the
// canvas measured them (a record's values where it shows one).
double tapeLengthOnCanvas(const LabelDocument& document, double unitsPerMm);

// The label given a fixed length along the tape, no shorter than its two
// margins and a millimetre: from then on one label of that length on its
// page, as a roll's die-cut label.
void fixTapeLength(LabelHeader& header, SheetFormat& format, double lengthMm);

// Each label of a run on tape: the length of its page, along the tape.
class TapeLengths {
public:
    TapeLengths(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                RunRecords* records, QString counterOfEnd);

    // How counters of the "1 of 100" form print, as on paper.
    void setCounterOfEnd(const QString& form);
    // What the printer's driver leaves unprinted at each end of the tape: each
    // page grows by both, its label starting after the leading one, so that
    // what is designed prints whole.
    void setFeed(double leadingMm, double trailingMm);
    double leadingFeed() const { return leadingFeed_; }

    // The length of the page of that page's label, its elements measured with their values.
    double lengthOf(qint64 page);
    // Longer than kLongestTapeMm: the label is left out.
    bool tooLong(qint64 page) { return lengthOf(page) > kLongestTapeMm; }
    // The page and its label as designed (lying when turned), the feed
    // included, the label from the leading margin to the page's end, and the
    // page to print, standing as the printer feeds it. A label too long is
    // left out: its page is an empty label's.
    QSizeF pageSize(qint64 page);
    QSizeF labelSize(qint64 page);
    QSizeF printedPageSize(qint64 page);

private:
    double measure(qint64 page);
    double printedLength(qint64 page);

    const LabelDocument& document_;
    PrintJob job_;
    const PageComposition& composition_;
    RunRecords* records_;
    QString counterOfEnd_;
    bool connectionFailed_ = false;
    double leadingFeed_ = 0;
    double trailingFeed_ = 0;
    // The last page measured: drawing a page asks for its size more than once.
    qint64 measuredPage_ = 0;
    double measuredLength_ = 0;
};

}  // namespace vorendo
