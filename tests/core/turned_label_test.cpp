/*
 * Checks turning a tall label so that it is designed lying and printed standing. Turning changes
 * the header and the format together, and the header alone then tells that it was done. The first
 * test maps the slots of the turned sheet back to the standing page and expects them where they
 * were. The second settles which labels can be turned, which are turned without asking and which
 * must count as standing.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "printing/sheet_geometry.h"
#include "printing/turned_label.h"
#include "sheet_format_builder.h"

using namespace vorendo;

namespace {

LabelHeader page(float width, float height) {
    LabelHeader header;
    header.pageWidth = width;
    header.pageHeight = height;
    header.formatCount = 12;
    return header;
}

QList<QRectF> slotsOf(const LabelHeader& header, const SheetFormat& format) {
    QList<QRectF> rects;
    for (int r = 0; r < wholeRows(format); ++r) {
        for (int c = 0; c < wholeColumns(format); ++c) rects << labelSlot(header, format, r, c, SlotFrame::Paper);
    }
    return rects;
}

// The order of the slots is left out of account, because turning changes the row and column under
// which a slot is found.
bool sameSlots(QList<QRectF> a, QList<QRectF> b) {
    // Whole hundredths keep tiny differences in the left edge from deciding the order of slots
    // that share a column.
    auto order = [](const QRectF& x, const QRectF& y) {
        return std::pair(qRound(x.left() * 100), qRound(x.top() * 100)) <
               std::pair(qRound(y.left() * 100), qRound(y.top() * 100));
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        // Comparing two opposite corners covers both place and size, to within a thousandth.
        if (QLineF(a[i].topLeft(), b[i].topLeft()).length() > 1e-3 ||
            QLineF(a[i].bottomRight(), b[i].bottomRight()).length() > 1e-3)
            return false;
    }
    return true;
}

}  // namespace

// Turned for design and turned back by printing, every slot lands where the
// standing format has it: the lying page's point (x, y) prints at (W - y, x).
TEST(TurnedLabel, LiesForDesignAndStandsAgainOnPaper) {
    struct Case {
        const char* name;
        LabelHeader header;
        SheetFormat format;
        QSizeF lyingLabel;
    };
    const Case cases[] = {
        {"29 x 90 die-cut label", page(29, 90), SheetFormatBuilder(29, 90).grid(1, 1), {90, 29}},
        {"A4 of tall labels, margins on one side",
         page(210, 297),
         SheetFormatBuilder(60, 100).grid(2, 2).margins(10, 20).gaps(5, 4),
         {100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(canBeTurned(c.header, c.format));
        // Turning works in place, so copies are turned and the case keeps the standing values to
        // compare with.
        LabelHeader header = c.header;
        SheetFormat format = c.format;
        turnForDesign(header, format);
        EXPECT_TRUE(isTurned(header));
        // A label already lying must not be turned a second time.
        EXPECT_FALSE(canBeTurned(header, format));
        EXPECT_EQ(QSizeF(format.labelWidth, format.labelHeight), c.lyingLabel);
        // The design sheet has its sides exchanged, while the page sent to print keeps the
        // standing size.
        EXPECT_EQ(sheetSize(header, format, PageSizeRule::Printing),
                  sheetSize(c.header, c.format, PageSizeRule::Printing).transposed());
        EXPECT_EQ(printedPageSize(header, format), sheetSize(c.header, c.format, PageSizeRule::Printing));

        // The mapping needs W, the width of the standing page, which is the height of the lying
        // one. In the A4 case the first standing slot runs from 10 to 70 across and from 20 to 120
        // down. Lying, it has x from 20 to 120 and y from 140 to 200, and 210 - 200 = 10 brings
        // its left edge back. Unequal margins make a turn to the wrong side show.
        const QTransform standing = standingPage(c.header.pageWidth);
        QList<QRectF> printed;
        for (const QRectF& slot : slotsOf(header, format)) printed << standing.mapRect(slot);
        EXPECT_TRUE(sameSlots(printed, slotsOf(c.header, c.format)));
    }
}

TEST(TurnedLabel, OnlyTallLabelsOnSingleSheetsTurnAndOlderLabelsStand) {
    // Lying by default: a roll's label, not a sheet's, not a whole A4 page.
    EXPECT_TRUE(turnsByDefault(page(29, 90), SheetFormatBuilder(29, 90).grid(1, 1)));
    // Being tall is not enough for the default: the test above turns labels of this same size on
    // A4 when told to.
    EXPECT_FALSE(turnsByDefault(page(210, 297), SheetFormatBuilder(60, 100).grid(2, 3)));
    EXPECT_FALSE(turnsByDefault(page(210, 297), SheetFormatBuilder(210, 297).grid(1, 1)));
    LabelHeader continuous = page(0, 0);
    continuous.continuousForm = -1;
    // The label is tall, 30 × 90, so it is the continuous form that rules the turn out.
    EXPECT_FALSE(canBeTurned(continuous, SheetFormatBuilder(30, 90).grid(1, 1)));
    // These two are wider than tall and lie already.
    EXPECT_FALSE(canBeTurned(page(62, 29), SheetFormatBuilder(62, 29).grid(1, 1)));
    EXPECT_FALSE(canBeTurned(page(210, 297), SheetFormatBuilder(70, 37).grid(8, 3)));
    // A label from a library of that many formats, as every older label is.
    for (qint16 count : {0, 1, 90, 32767}) {
        LabelHeader older = page(29, 90);
        older.formatCount = count;
        // Up to 32767, the largest qint16, none of these counts may make a label look turned, or
        // its page would be printed with the sides exchanged.
        EXPECT_FALSE(isTurned(older));
        EXPECT_EQ(printedPageSize(older, SheetFormatBuilder(29, 90).grid(1, 1)), QSizeF(29, 90));
    }
}
