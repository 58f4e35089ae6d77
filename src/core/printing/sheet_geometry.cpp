/*
 * Derives sheet sizes, label slots, shapes and tractor holes from a library's header and one of
 * its formats. Counts pass through wholeRows and wholeColumns first, and run turns a count into a
 * length; sheetSize builds on that, and paperScale on sheetSize. Continuous forms have their page
 * computed from the labels, single sheets state theirs. Nothing is stored between calls.
 */
#include "printing/sheet_geometry.h"

#include <algorithm>
#include <cmath>

#include "document/text_routines.h"
#include "document/units.h"

namespace vorendo {

namespace {

constexpr QSizeF kA4(210, 297);
constexpr int kMaximumHoleRows = 10000;

// The labels of one direction: count × size plus the gaps between them.
double run(int count, double size, double gap) {
    // Three labels of 50 with gaps of 2 make 3 × 50 + 2 × 2 = 154. The count becomes a double
    // before one is taken off, so no count overflows.
    return count * size + (double(count) - 1) * gap;
}

}  // namespace

bool isContinuousForm(const LabelHeader& header) {
    return header.continuousForm != 0;
}

// The page may be smaller than label and margins but hardly larger: a 62 mm label with 3 mm
// margins takes pages up to 68.5 mm wide.
bool isSingleLabelPage(const LabelHeader& header, const SheetFormat& format) {
    // Rounding in the libraries' millimetres.
    constexpr double kTolerance = 0.5;
    return !isContinuousForm(header) && wholeRows(format) == 1 && wholeColumns(format) == 1 &&
           header.pageWidth <= format.labelWidth + 2.0 * format.leftMargin + kTolerance &&
           header.pageHeight <= format.labelHeight + 2.0 * format.topMargin + kTolerance;
}

// Counts of zero or below pass as well, unlike in isSingleLabelPage, which wants exactly one.
bool holdsOneLabel(const SheetFormat& format) {
    return wholeRows(format) <= 1 && wholeColumns(format) <= 1;
}

LabelHeader pageOfFormat(const LabelHeader& libraryHeader, const SheetFormat& f) {
    LabelHeader header = libraryHeader;
    // Both sides must be zero. A page with one zero side stays as it is, and sheetSize then
    // answers A4 for it.
    if (!isContinuousForm(header) && header.pageWidth == 0 && header.pageHeight == 0) {
        header.pageWidth = static_cast<float>(2.0 * f.leftMargin + run(wholeColumns(f), f.labelWidth, f.horizontalGap));
        header.pageHeight = static_cast<float>(2.0 * f.topMargin + run(wholeRows(f), f.labelHeight, f.verticalGap));
    }
    return header;
}

double tractorStrip(const LabelHeader& header) {
    return isContinuousForm(header) ? kTractorStripMm : 0.0;
}

int wholeRows(const SheetFormat& format) {
    // Held at the upper end only: a zero or negative count comes through, so a caller that divides
    // by it or loops over it must allow for that.
    return std::min(roundToInt32(format.rows), kMostSlotsAcross);
}

int wholeColumns(const SheetFormat& format) {
    return std::min(roundToInt32(format.columns), kMostSlotsAcross);
}

std::optional<double> gapAcross(const SheetFormat& format) {
    // No value means no neighbour, 0 means labels that touch. A negative gap is told as 0 here,
    // while labelSlot goes on using the stored one.
    if (wholeColumns(format) < 2) return std::nullopt;
    return std::max(0.0, double(format.horizontalGap));
}

std::optional<double> gapDown(const SheetFormat& format) {
    if (wholeRows(format) < 2) return std::nullopt;
    return std::max(0.0, double(format.verticalGap));
}

QSizeF sheetSize(const LabelHeader& header, const SheetFormat& f, PageSizeRule rule) {
    QSizeF size(header.pageWidth, header.pageHeight);
    if (isContinuousForm(header)) {
        const double across = run(wholeColumns(f), f.labelWidth, f.horizontalGap);
        const double down = run(wholeRows(f), f.labelHeight, f.verticalGap);
        // Two columns of 100 mm without a gap and a left margin of 5 are 10 + 200 + 16 = 226 mm
        // wide as a sheet and 205 mm in printing.
        size = rule == PageSizeRule::Sheet
                   ? QSizeF(2.0 * f.leftMargin + across + 2 * kTractorStripMm, 2.0 * f.topMargin + down)
                   : QSizeF(f.leftMargin + across, f.topMargin + down);
    }
    // One zero side is enough to replace both, also where a continuous form's computed size comes
    // to zero.
    if (size.width() == 0 || size.height() == 0) return kA4;
    return size;
}

QSizeF paperScale(const LabelHeader& header, const SheetFormat& format, QSizeF canvas) {
    // On continuous forms the canvas held both margins and both tractor strips, so its sheet gives the scale.
    const QSizeF drawn =
        sheetSize(header, format, isContinuousForm(header) ? PageSizeRule::Sheet : PageSizeRule::Printing);
    // The canvas must have a width and a height other than zero, as both are divided by. At 4
    // canvas units per millimetre the result is a quarter of kTwipsPerMm.
    return QSizeF(drawn.width() * kTwipsPerMm / canvas.width(), drawn.height() * kTwipsPerMm / canvas.height());
}

QRectF labelSlot(const LabelHeader& header, const SheetFormat& f, int row, int column, SlotFrame frame,
                 const PrintOffsets& offsets) {
    const double strip = frame == SlotFrame::Sheet ? tractorStrip(header) : 0.0;
    // With a left margin of 5, labels of 50, gaps of 2 and a horizontal offset of 0.5, column 2
    // starts at 5 + 2 × 52.5 = 110. The frame decides about the strip alone; offsets count in
    // either frame.
    return QRectF(double(f.leftMargin) + offsets.leftOffset +
                      column * (double(f.labelWidth) + f.horizontalGap + offsets.horizontalOffset) + strip,
                  double(f.topMargin) + offsets.topOffset +
                      row * (double(f.labelHeight) + f.verticalGap + offsets.verticalOffset),
                  f.labelWidth, f.labelHeight);
}

LabelShape labelShapeOf(const SheetFormat& format) {
    // The corners are looked at for code 0 only, so a round or CD label ignores them.
    switch (roundToInt32(leadingDecimalNumber(format.shapeCode.trimmed()))) {
        case 0:
            return roundToInt32(leadingDecimalNumber(format.roundedCorners.trimmed())) == 1
                       ? LabelShape::RoundedRectangle
                       : LabelShape::Rectangle;
        case 1:
            return LabelShape::Ellipse;
        case 2:
            return LabelShape::CdWithLargeHole;
        case 3:
            return LabelShape::CdWithSmallHole;
        default:
            return LabelShape::Unknown;
    }
}

std::optional<double> centreHoleDiameter(LabelShape shape) {
    if (shape == LabelShape::CdWithLargeHole) return 41.0;
    if (shape == LabelShape::CdWithSmallHole) return 17.0;
    return std::nullopt;
}

int TractorHoles::rowCount(double pageHeight) const {
    // Row 0 is drawn when it ends on the page, row n when row n - 1 does.
    const double firstEnd = top(0) + diameter;
    // Written as a negation so that a page height that is not a number gives no holes either.
    if (!(firstEnd <= pageHeight)) return 0;
    // On a 20 mm page the first hole ends at 5.12, and (20 - 5.12) / 8 = 1.86 gives two rows that
    // end on the page. With the clipped one there are three, the last from 16.8 to 21.12.
    const double rowsEndingOnPage = std::floor((pageHeight - firstEnd) / pitch) + 1;
    // Held to 80 m of paper, so that a damaged sheet size cannot ask for endless holes.
    return static_cast<int>(std::min(rowsEndingOnPage + 1, double(kMaximumHoleRows)));
}

TractorHoles tractorHoles(double sheetWidth, TractorHoleRule rule) {
    TractorHoles holes;
    holes.rightX = sheetWidth - (rule == TractorHoleRule::Chooser ? 6.2 : 5.3);
    return holes;
}

}  // namespace vorendo
