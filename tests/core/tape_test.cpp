#include <gtest/gtest.h>

#include "printing/tape.h"
#include "tape_fixture.h"

using namespace vorendo;

// A length set along the tape makes the label one of that length, lying or
// standing, no shorter than its margins and a millimetre.
TEST(Tape, AFixedLengthMakesALabelOfThatLength) {
    struct Case {
        const char* name;
        bool lying;
        double asked;
        QSizeF page;
        QSizeF label;
    };
    const Case cases[] = {
        {"lying", true, 70, {70, 62}, {66, 59}},
        {"standing", false, 70, {62, 70}, {59, 66}},
        {"shorter than its margins", true, 3, {5, 62}, {1, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelDocument t = c.lying ? tape62Lying() : tape62Standing();
        ASSERT_TRUE(isTape(t.header, t.format));
        fixTapeLength(t.header, t.format, c.asked);
        EXPECT_FALSE(isTape(t.header, t.format));
        EXPECT_EQ(QSizeF(t.header.pageWidth, t.header.pageHeight), c.page);
        EXPECT_EQ(QSizeF(t.format.labelWidth, t.format.labelHeight), c.label);
    }
}

// On the canvas a tape is cut its margin after the furthest element, at 25 mm at the least.
TEST(Tape, TheCanvasCutsTheTapeAfterItsContent) {
    constexpr double kUnitsPerMm = 10;
    LabelDocument document = tape62Lying();
    EXPECT_EQ(tapeLengthOnCanvas(document, kUnitsPerMm), kShortestTapeMm);
    LabelElement box(ElementKind::Figure);
    box.setLeft(5 * kUnitsPerMm);
    box.setTop(5 * kUnitsPerMm);
    box.setFigureKind(FigureKind::Rectangle);
    box.setFigureSize(QSizeF(40, 10) * kUnitsPerMm);
    document.appendElement(box);
    EXPECT_DOUBLE_EQ(tapeLengthOnCanvas(document, kUnitsPerMm), 5 + 40 + 2);
}
