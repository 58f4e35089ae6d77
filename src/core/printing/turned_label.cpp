/*
 * Handles labels that are designed lying and printed standing: it decides whether a label may be
 * turned, turns its format for design, and turns pages back for printing. The mark in
 * header.formatCount is the only record of the turned state. turnForDesign does not look at it, so
 * callers ask canBeTurned first; a second turn would swap the sizes back and leave the mark.
 */
#include "printing/turned_label.h"

#include <utility>

#include "printing/sheet_geometry.h"

namespace vorendo {

bool isTurned(const LabelHeader& header) {
    return header.formatCount == kTurnedMark;
}

bool canBeTurned(const LabelHeader& header, const SheetFormat& format) {
    return !isContinuousForm(header) && !isTurned(header) && format.labelHeight > format.labelWidth;
}

bool turnsByDefault(const LabelHeader& header, const SheetFormat& format) {
    // Label printers take rolls up to about 4 inches, 102 mm, and their backing.
    constexpr double kWidestRollMm = 120;
    return canBeTurned(header, format) && isSingleLabelPage(header, format) && header.pageWidth <= kWidestRollMm;
}

void turnForDesign(LabelHeader& header, SheetFormat& format) {
    // The standing page's right margin becomes the lying page's top margin.
    const double across =
        wholeColumns(format) * double(format.labelWidth) + (wholeColumns(format) - 1) * double(format.horizontalGap);
    // Taken before the swaps, while widths are still the standing ones: a 100 mm page with left
    // margin 4 and two 45 mm columns 3 apart leaves 100 - 4 - 93 = 3.
    const float rightMargin = static_cast<float>(header.pageWidth - format.leftMargin - across);
    std::swap(header.pageWidth, header.pageHeight);
    std::swap(format.labelWidth, format.labelHeight);
    std::swap(format.rows, format.columns);
    std::swap(format.horizontalGap, format.verticalGap);
    format.leftMargin = format.topMargin;
    format.topMargin = rightMargin;
    header.formatCount = kTurnedMark;
}

QSizeF printedPageSize(const LabelHeader& header, const SheetFormat& format) {
    const QSizeF size = sheetSize(header, format, PageSizeRule::Printing);
    return isTurned(header) ? size.transposed() : size;
}

QTransform standingPage(double deviceWidth) {
    QTransform transform;
    // Qt applies the rotation to a point first and the shift second, so lying (x, y) lands at
    // (deviceWidth - y, x).
    transform.translate(deviceWidth, 0);
    transform.rotate(90);
    return transform;
}

QPointF lyingCorner(QPointF standingCorner) {
    return QPointF(standingCorner.y(), standingCorner.x());
}

}  // namespace vorendo
