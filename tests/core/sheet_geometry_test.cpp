/*
 * Checks the layout of a label sheet in millimetres (sheet size, label slots, label shapes and
 * tractor holes), then the preview that scales the same layout into a box. Most cases start from
 * one format, two columns by eight rows, taken as a continuous form or as a single sheet. A
 * continuous form has an 8 mm strip on each side, which counts on the sheet and in the preview but
 * not on paper.
 */
#include <gtest/gtest.h>

#include "printing/sheet_geometry.h"
#include "printing/sheet_preview.h"
#include "sheet_library_fixture.h"

using namespace vorendo;

namespace {

// The page size is left unset, so the size of a continuous sheet has to come from its format.
LabelHeader continuousHeader() {
    LabelHeader header;
    header.continuousForm = -1;
    return header;
}

// Two columns of 80 mm, gap 3, left margin 5: 189 mm with both strips.
SheetFormat twoAcross() {
    // Columns step by 80 + 3 = 83 mm and rows by 36 + 2.1 = 38.1 mm; the tests below build on
    // these two steps.
    return SheetFormatBuilder(80, 36).grid(8, 2).margins(5, 1.05f).gaps(3, 2.1f);
}

}  // namespace

TEST(SheetGeometry, SheetSizeByRule) {
    LabelHeader a4;
    a4.pageWidth = 210;
    a4.pageHeight = 297;
    LabelHeader letter;
    letter.pageWidth = 215.9f;
    letter.pageHeight = 279.4f;
    const LabelHeader empty;
    struct Case {
        const char* name;
        LabelHeader header;
        SheetFormat format;
        PageSizeRule rule;
        QSizeF size;
    };
    // The Sheet rule counts both margins and both strips: 16 + 10 + 163 = 189 mm wide and 304.8 mm
    // high. The Printing rule counts the left and top margins once and no strips, giving 168 by
    // 303.75 mm. A header without a page size, or a continuous form without labels, falls back to
    // 210 by 297.
    const Case cases[] = {
        {"A4", a4, twoAcross(), PageSizeRule::Sheet, {210, 297}},
        {"Letter, printing", letter, twoAcross(), PageSizeRule::Printing, {215.9f, 279.4f}},
        {"no page size", empty, twoAcross(), PageSizeRule::Printing, {210, 297}},
        {"continuous, sheet", continuousHeader(), twoAcross(), PageSizeRule::Sheet, {189, 2 * 1.05 + 8 * 36 + 7 * 2.1}},
        {"continuous, printing",
         continuousHeader(),
         twoAcross(),
         PageSizeRule::Printing,
         {5 + 163, 1.05 + 8 * 36 + 7 * 2.1}},
        {"continuous without labels", continuousHeader(), blankSheetFormat(), PageSizeRule::Sheet, {210, 297}},
    };
    for (const Case& c : cases) {
        const QSizeF size = sheetSize(c.header, c.format, c.rule);
        EXPECT_NEAR(size.width(), c.size.width(), 1e-4) << c.name;
        EXPECT_NEAR(size.height(), c.size.height(), 1e-4) << c.name;
    }
}

TEST(SheetGeometry, SlotsCountTheStripAndWholeRowsAndColumns) {
    const QRectF first = labelSlot(continuousHeader(), twoAcross(), 0, 0);
    // 8 mm of strip plus the 5 mm margin; the same slot without a continuous form starts at 5, as
    // checked below.
    EXPECT_DOUBLE_EQ(first.left(), 13);
    EXPECT_NEAR(first.top(), 1.05, 1e-6);
    const QRectF second = labelSlot(continuousHeader(), twoAcross(), 1, 1);
    EXPECT_DOUBLE_EQ(second.left(), 13 + 83);
    EXPECT_NEAR(second.top(), 1.05 + 38.1, 1e-5);
    EXPECT_DOUBLE_EQ(labelSlot(LabelHeader{}, twoAcross(), 0, 0).left(), 5);

    SheetFormat format = twoAcross();
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. Truncating would give 3 columns,
    // and rounding halves up would give 3 rows.
    format.rows = 2.5f;
    format.columns = 3.5f;
    EXPECT_EQ(wholeRows(format), 2);
    EXPECT_EQ(wholeColumns(format), 4);
    // A damaged format cannot lay out endless slots.
    format.rows = 1e9f;
    // Converting a float beyond the range of int is undefined in C++, so the limit has to apply
    // before the conversion.
    format.columns = std::numeric_limits<float>::infinity();
    EXPECT_EQ(wholeRows(format), kMostSlotsAcross);
    EXPECT_EQ(wholeColumns(format), kMostSlotsAcross);
}

TEST(SheetGeometry, ShapeFromItsCodes) {
    struct Case {
        const char* shapeCode;
        const char* roundedCorners;
        LabelShape shape;
        std::optional<double> hole;
    };
    // The shape code decides first: rounded corners count only with code 0, and an ellipse stays
    // an ellipse with either value. A blank reads as 0. Only the two CD shapes have a centre hole,
    // and an unknown code has none.
    const Case cases[] = {
        {"0", "0", LabelShape::Rectangle, std::nullopt},        {" ", " ", LabelShape::Rectangle, std::nullopt},
        {"0", "1", LabelShape::RoundedRectangle, std::nullopt}, {"1", "0", LabelShape::Ellipse, std::nullopt},
        {"1", "1", LabelShape::Ellipse, std::nullopt},          {"2", "0", LabelShape::CdWithLargeHole, 41.0},
        {"3", "0", LabelShape::CdWithSmallHole, 17.0},          {"5", "1", LabelShape::Unknown, std::nullopt},
    };
    for (const Case& c : cases) {
        SheetFormat format;
        format.shapeCode = QString::fromLatin1(c.shapeCode);
        format.roundedCorners = QString::fromLatin1(c.roundedCorners);
        EXPECT_EQ(labelShapeOf(format), c.shape) << c.shapeCode << c.roundedCorners;
        EXPECT_EQ(centreHoleDiameter(labelShapeOf(format)), c.hole) << c.shapeCode;
    }
}

TEST(SheetGeometry, TractorHoles) {
    // The two rules differ only in how far the right column stands from the edge: 5.3 mm for Page,
    // 6.2 mm for Chooser.
    EXPECT_NEAR(tractorHoles(189, TractorHoleRule::Page).rightX, 183.7, 1e-9);
    EXPECT_NEAR(tractorHoles(189, TractorHoleRule::Chooser).rightX, 182.8, 1e-9);
    const TractorHoles holes = tractorHoles(189, TractorHoleRule::Page);
    EXPECT_DOUBLE_EQ(holes.top(2), 16.8);
    EXPECT_DOUBLE_EQ(holes.leftX, 1.0667);
    // Rows are 8 mm apart and the first ends at 5.12 mm. The count is the rows that end on the
    // page plus one clipped row, or 0 when not even the first fits. At 304.8 mm the 38th row ends
    // at 37 * 8 + 5.12 = 301.12, so 38 + 1 = 39.
    const std::pair<double, int> rows[] = {
        {5.0, 0},   // the first row would not end on the page
        {5.12, 2},  // the first ends on the edge, so the next is added and clipped
        {13.11, 2}, {13.13, 3}, {304.8, 39}, {1e30, 10000},  // a damaged sheet size cannot ask for endless holes
    };
    for (const auto& [height, count] : rows) EXPECT_EQ(holes.rowCount(height), count) << height;
}

TEST(SheetPreview, ContinuousFormIsLaidOutWithItsStripsAndHoles) {
    const QSizeF box(4725, 5235);
    const SheetPreviewLayout layout = sheetPreviewLayout(continuousHeader(), twoAcross(), box);
    const QSizeF sheet(189, 2 * 1.05 + 8 * 36 + 7 * 2.1);
    // The box keeps 500 units free in each direction and the tighter one sets the scale: here
    // height, 4735 / 304.8 = 15.53 against 4225 / 189 = 22.35.
    const double k = std::min((box.width() - 500) / sheet.width(), (box.height() - 500) / sheet.height());
    EXPECT_NEAR(layout.scale, k, 1e-3);
    EXPECT_NEAR(layout.page.width(), 189 * k, 1e-3);
    // The page is centred together with its shadow, which reaches 45 units further right.
    EXPECT_NEAR(layout.page.left(), (box.width() - (189 * k + 45)) / 2, 1e-3);
    EXPECT_EQ(layout.shadow.topLeft(), layout.page.topLeft() + QPointF(45, 45));
    EXPECT_EQ(layout.pageColor, QColor(192, 255, 255));
    EXPECT_TRUE(layout.labelsFilled);
    ASSERT_EQ(layout.labels.size(), 16);
    // Labels and holes are measured from the page's corner, not the box's, so the page's left edge
    // does not enter here. Labels run row by row: the second is the next column, the third starts
    // the next row.
    EXPECT_NEAR(layout.labels[0].left(), 13 * k, 1e-3);
    EXPECT_NEAR(layout.labels[1].left(), 96 * k, 1e-3);
    EXPECT_NEAR(layout.labels[2].top(), (1.05 + 38.1) * k, 1e-3);
    ASSERT_EQ(layout.holes.size() % 2, 0);
    EXPECT_GT(layout.holes.size(), 0);
    // Holes come in pairs, left then right, for each row: index 1 is the first right hole and
    // index 2 the left hole of the second row. The preview uses the Chooser distance, 182.8 rather
    // than 183.7.
    EXPECT_NEAR(layout.holes[1].left(), 182.8 * k, 1e-3);
    EXPECT_NEAR(layout.holes[2].top(), 8.8 * k, 1e-3);
}

TEST(SheetPreview, SingleSheetAndSheetsWithoutAScale) {
    LabelHeader a4;
    a4.pageWidth = 210;
    a4.pageHeight = 297;
    const SheetPreviewLayout layout =
        sheetPreviewLayout(a4, sheetFormat(QStringLiteral("3x8"), 70, 37, 8, 3), QSizeF(4725, 5235));
    EXPECT_EQ(layout.pageColor, QColor(Qt::white));
    EXPECT_FALSE(layout.labelsFilled);
    EXPECT_EQ(layout.labels.size(), 24);
    EXPECT_TRUE(layout.holes.isEmpty());
    // Height decides again: 4735 / 297 is 15.94, while the width would allow 4225 / 210 = 20.12.
    EXPECT_DOUBLE_EQ(layout.scale, (5235.0 - 500) / 297);

    // A box smaller than the 500 units kept free would give a negative scale; the layout reports 0
    // instead.
    EXPECT_EQ(sheetPreviewLayout(a4, sheetFormat(QStringLiteral("x"), 70, 37, 8, 3), QSizeF(300, 300)).scale, 0);
}

TEST(SheetGeometry, SlotsOnTheSheetAndOnPaperWithOffsets) {
    LabelHeader continuous;
    continuous.continuousForm = -1;
    // Whole millimetres are exact in a float, so the corners can be compared to 1e-9; a margin of
    // 1.05f would already be off by about 5e-8.
    const SheetFormat format = SheetFormatBuilder(80, 36).grid(8, 2).margins(5, 2).gaps(3, 1);
    PrintOffsets offsets;
    offsets.leftOffset = 1.5;
    offsets.topOffset = -0.5;
    offsets.horizontalOffset = 0.25;
    offsets.verticalOffset = 2;
    struct Case {
        const char* name;
        LabelHeader header;
        SlotFrame frame;
        PrintOffsets offsets;
        int row, column;
        QPointF corner;  // mm
    };
    // Left and top offsets move the whole grid, while horizontal and vertical ones are added to
    // each step. Row 3, column 1 lies at 6.5 + 83.25 = 89.75 mm across and 1.5 + 3 * (37 + 2) =
    // 118.5 mm down.
    const Case cases[] = {
        {"sheet, first slot", {}, SlotFrame::Sheet, {}, 0, 0, {5, 2}},
        {"sheet, continuous: the strip is on the sheet", continuous, SlotFrame::Sheet, {}, 1, 1, {8 + 5 + 83, 2 + 37}},
        {"paper, continuous: no strip", continuous, SlotFrame::Paper, {}, 1, 1, {5 + 83, 2 + 37}},
        {"paper with offsets, first slot", {}, SlotFrame::Paper, offsets, 0, 0, {6.5, 1.5}},
        {"paper with offsets, steps widen", {}, SlotFrame::Paper, offsets, 3, 1, {6.5 + 83.25, 1.5 + 3 * 39}},
    };
    for (const Case& c : cases) {
        const QRectF slot = labelSlot(c.header, format, c.row, c.column, c.frame, c.offsets);
        EXPECT_NEAR(slot.left(), c.corner.x(), 1e-9) << c.name;
        EXPECT_NEAR(slot.top(), c.corner.y(), 1e-9) << c.name;
        // Offsets move a slot but leave its size alone, so the label's own 80 by 36 must come back
        // in each case.
        EXPECT_EQ(slot.size(), QSizeF(80, 36)) << c.name;
    }
}
