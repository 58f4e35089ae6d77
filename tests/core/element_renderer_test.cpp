/*
 * Draws label elements into small white images and checks the outcome by the dark pixels left, by
 * scanning barcodes or by the size measured for the element. The helpers build an element in
 * canvas units, draw() measures and then paints a copy of it, and the tests look at the image, the
 * measured copy and the complaint handed back. Expected pixels follow from the resolution: at 96
 * DPI and scale 1, 1500 units are 100 pixels. Other tests call single functions directly, such as
 * those for counter texts, backgrounds, placements and the shrink factor, where exact values can
 * be stated.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "label_fixture.h"
#include "rendering/element_box.h"
#include "rendering/element_renderer.h"
#include "rendering/rotated_text.h"
#include "settings/messages.h"
#include "stored_fields.h"
#include "zbar_scan.h"

using namespace vorendo;

namespace {

// A white picture; at 96 DPI a pixel is 15 twips, at 1200 DPI (a printer) 1.2.
QImage page(QSize size, int dpi = 96) {
    QImage image(size, QImage::Format_RGB32);
    // Qt keeps an image's resolution in whole dots per metre, so 96 DPI becomes 3779.5, rounded to
    // 3780. A painter on the image takes its DPI from this, and text sizes depend on it.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage has uninitialised pixels; without the fill, leftovers could count as ink.
    image.fill(Qt::white);
    return image;
}

// Unites a one-pixel rectangle for each dark pixel, so the result stays empty when nothing was
// drawn, which several tests rely on. Faint antialiased edges of gray 160 or lighter are left out,
// one reason why most comparisons allow a pixel or two.
QRect inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Uses the same threshold as inked(). QRect's bottom() and right() are the last row and column
// inside it, hence the <= in both loops; the area must lie within the image.
int inkCount(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 160;
    }
    return count;
}

// Rotation is in tenths of a degree: 900 is a quarter turn. Bold goes straight into the stored
// field, where true is -1 and not 1.
LabelElement text(const char* value, qint32 rotation, bool bold) {
    LabelElement e(ElementKind::Text);
    e.setText(QString::fromLatin1(value));
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(20);
    stored(e).fontBold = bold ? -1 : 0;
    e.setTurn(rotation);
    e.setLeft(1500);  // 100 pixels at 96 DPI
    e.setTop(1500);
    return e;
}

// The mode picks the shape: 0 and 1 are an ellipse, outlined and filled, 2 and 3 a rectangle
// likewise, 4 a line, and 5 draws nothing. The base gives the width, and extentWidth holds the
// pen's thickness, not a size; 0 gives the thinnest line, one pixel on screen.
LabelElement figure(qint16 mode, float base, float height, qint32 rotation) {
    LabelElement e(ElementKind::Figure);
    stored(e).mode = mode;
    stored(e).base = base;
    stored(e).extentHeight = height;
    stored(e).extentWidth = 0;
    e.setTurn(rotation);
    e.setLeft(1500);
    e.setTop(1500);
    return e;
}

struct Drawn {
    QImage image;
    LabelElement element;
    std::optional<DrawProblem> complaint;
};

// Takes the element by value, because measuring writes the extents into it: callers must read
// sizes from the returned copy, as their own element stays unmeasured. The surface counts as a
// printer exactly when the placement is on paper.
Drawn draw(LabelElement element, const ElementPlacement& placement, const ElementValues& values = {},
           QSize size = QSize(600, 600), int dpi = 96) {
    // Declared before the painter, so that the image outlives the painter working on it.
    Drawn drawn{page(size, dpi), element, std::nullopt};
    QPainter painter(&drawn.image);
    DrawingSurface surface(painter,
                           placement.onPaper() ? DrawingSurface::Kind::Printer : DrawingSurface::Kind::Picture);
    BarcodeComponent barcode;
    // Measuring comes first, with the same placement and values as the drawing, so that the
    // extents the tests read belong to the ink they look at.
    measureElement(surface, drawn.element, placement, values);
    drawn.complaint = drawElement(surface, barcode, drawn.element, placement, values);
    return drawn;
}

// Scale 1 with no strip. The tests also count on a default SheetFormat having no margins: an
// element at 1500 then starts at pixel 100.
const ElementPlacement kPreview = ElementPlacement::preview(1, 1, SheetFormat{}, 0);

}  // namespace

TEST(ElementRenderer, QuarterTurnTextFillsItsTurnedBoxFromTheBottomLeftUp) {
    const Drawn flat = draw(text("WMMMMMMMMMMMMMM.", 0, false), kPreview);
    const Drawn turned = draw(text("WMMMMMMMMMMMMMM.", 900, false), kPreview);
    EXPECT_EQ(stored(flat.element).rotation, 3600);  // 0 is written back as 3600
    // A quarter turn swaps the extents. The check that the height is over three times the width
    // makes sure the text is long enough for the swap to show.
    EXPECT_NEAR(stored(turned.element).extentWidth, stored(flat.element).extentHeight, 0.01);
    EXPECT_NEAR(stored(turned.element).extentHeight, stored(flat.element).extentWidth, 0.01);
    EXPECT_GT(stored(turned.element).extentHeight, 3 * stored(turned.element).extentWidth);

    // The box from (x, y) to (x + text height, y + text width), in pixels.
    const QRectF box(100, 100, stored(turned.element).extentWidth / 15, stored(turned.element).extentHeight / 15);
    const QRect ink = inked(turned.image);
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink)))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // Being inside the box is not enough, as a short run of ink would pass too; the ink must also
    // fill most of its height.
    EXPECT_GT(ink.height(), box.height() * 0.8);
    // It starts at the bottom: the wide W sits in the lowest part, the full stop at the top.
    const int quarter = qRound(box.height() / 4);
    // Compares the ink in the bottom and top quarters of the box. Text running downwards would
    // have the W at the top and fail here, though its ink would fit the same box.
    EXPECT_GT(inkCount(turned.image, QRect(100, int(box.bottom()) - quarter, 60, quarter)),
              inkCount(turned.image, QRect(100, 100, 60, quarter)));
}

// Bold must show both in the measured width and in at least a tenth more ink, so that a font
// measured as bold but painted regular is caught.
TEST(ElementRenderer, BoldIsDrawnBoldOnEverySurface) {
    const Drawn regular = draw(text("Etichetta", 0, false), kPreview);
    const Drawn boldPreview = draw(text("Etichetta", 0, true), kPreview);
    const Drawn boldCanvas = draw(text("Etichetta", 0, true), ElementPlacement::canvas(1));
    EXPECT_GT(stored(boldPreview.element).extentWidth, stored(regular.element).extentWidth);
    EXPECT_GT(inkCount(boldPreview.image, boldPreview.image.rect()),
              inkCount(regular.image, regular.image.rect()) * 1.1);
    // The canvas at zoom 1 draws at the same size as the preview at scale 1, so the preview's
    // regular text serves as the measure for both.
    EXPECT_GT(inkCount(boldCanvas.image, boldCanvas.image.rect()), inkCount(regular.image, regular.image.rect()) * 1.1);

    const ElementPlacement paper = ElementPlacement::printer(1, 1, QPointF(0, 0), QPointF(0, 0));
    // Paper gets its own regular drawing to compare with, as it goes through a printer surface.
    const Drawn regularPaper = draw(text("Etichetta", 0, false), paper, {}, QSize(600, 600), 96);
    const Drawn boldPaper = draw(text("Etichetta", 0, true), paper, {}, QSize(600, 600), 96);
    EXPECT_GT(inkCount(boldPaper.image, boldPaper.image.rect()),
              inkCount(regularPaper.image, regularPaper.image.rect()) * 1.1);
}

TEST(ElementRenderer, CounterTexts) {
    const QString italian = QString::fromUtf8(msg::counterOfEnd.builtIn);
    EXPECT_EQ(counterText(CounterStyle::OfEnd, QStringLiteral("3"), QStringLiteral("100"), 0, italian),
              QStringLiteral("3 di 100"));
    EXPECT_EQ(
        counterText(CounterStyle::OfEnd, QStringLiteral("3"), QStringLiteral("100"), 0, QStringLiteral("%1 of %2")),
        QStringLiteral("3 of 100"));
    EXPECT_EQ(counterText(CounterStyle::Plain, QStringLiteral("3"), QStringLiteral("100"), 0, italian),
              QStringLiteral("3"));
    // Value 7 of a run of 250 labels previews as 007 (digits of 250) and prints as 0007 (length of "1000").
    EXPECT_EQ(counterText(CounterStyle::ZeroPadded, QStringLiteral("7"), QStringLiteral("1000"), 3, italian),
              QStringLiteral("007"));
    EXPECT_EQ(counterText(CounterStyle::ZeroPadded, QStringLiteral("7"), QStringLiteral("1000"), 4, italian),
              QStringLiteral("0007"));
    // Padding only adds zeros: a value longer than the width is kept whole, so five digits survive
    // a width of four.
    EXPECT_EQ(counterText(CounterStyle::ZeroPadded, QStringLiteral("12345"), QStringLiteral("1000"), 4, italian),
              QStringLiteral("12345"));

    LabelElement counter = text("#123#", 0, false);
    counter.setKind(ElementKind::Counter);
    stored(counter).mode = 2;
    counter.setEndValue(QStringLiteral("1000"));
    // The second value is the counter's current number and the third the digits to pad to. The two
    // drawings differ in that width alone, so 0007 has to measure wider than 007; this shows that
    // the padding reaches the drawn text.
    const Drawn three = draw(counter, kPreview, {std::nullopt, QStringLiteral("7"), 3, QString(), {}, {}});
    const Drawn four = draw(counter, kPreview, {std::nullopt, QStringLiteral("7"), 4, QString(), {}, {}});
    EXPECT_GT(stored(four.element).extentWidth, stored(three.element).extentWidth);
}

TEST(ElementRenderer, FiguresFollowBaseRotationAndAspect) {
    struct Case {
        const char* name;
        LabelElement element;
        QSize size;  // pixels at zoom 1
    };
    // Sizes are canvas units divided by 15: base 1500 gives 100 pixels and height 600 gives 40.
    // With base 0 the height of 1500 serves for both sides. A line takes its length from the base
    // and ignores the height, and a turn of 900 makes it vertical.
    const Case cases[] = {
        {"rectangle", figure(2, 1500, 600, 0), {100, 40}},
        {"kind 2 turned: both edges from base", figure(2, 1500, 600, 900), {100, 100}},
        {"filled rectangle", figure(3, 1500, 600, 0), {100, 40}},
        {"ellipse", figure(0, 1500, 600, 0), {100, 40}},
        {"base 0: aspect 1", figure(0, 0, 1500, 0), {100, 100}},
        {"horizontal line", figure(4, 1500, 600, 0), {100, 1}},
        {"vertical line", figure(4, 1500, 600, 900), {1, 100}},
    };
    for (const Case& c : cases) {
        const Drawn drawn = draw(c.element, ElementPlacement::canvas(1));
        const QRect ink = inked(drawn.image);
        EXPECT_NEAR(ink.width(), c.size.width(), 2) << c.name;
        EXPECT_NEAR(ink.height(), c.size.height(), 2) << c.name;
    }
    EXPECT_TRUE(inked(draw(figure(5, 1500, 600, 0), ElementPlacement::canvas(1)).image).isEmpty());
    const Drawn filled = draw(figure(3, 1500, 600, 0), ElementPlacement::canvas(1));
    // Pixel (150, 120) is the middle of the 100 by 40 box that starts at (100, 100). The size
    // checks above cannot tell a filled shape from an outline; this point can.
    EXPECT_LT(qGray(filled.image.pixel(150, 120)), 160);
    const Drawn outline = draw(figure(2, 1500, 600, 0), ElementPlacement::canvas(1));
    EXPECT_GT(qGray(outline.image.pixel(150, 120)), 160);
}

TEST(ElementRenderer, PenWidthsOnScreenAndPaper) {
    // Screen: whole(extentWidth ÷ 10 · zoom) + 1 pixels; 45 canvas units at zoom 1 give 5.
    LabelElement line = figure(4, 1500, 600, 0);
    stored(line).extentWidth = 45;
    // 45 / 10 is 4.5, cut to 4, and the added pixel makes 5.
    EXPECT_NEAR(inked(draw(line, ElementPlacement::canvas(1)).image).height(), 5, 1);
    // Paper at 1200 DPI with ky 1: 120 canvas units (thicker than 56.69) print 100 pixels, not one.
    stored(line).extentWidth = 120;
    const ElementPlacement paper = ElementPlacement::printer(1, 1, QPointF(0, 0), QPointF(0, 0));
    // At 1.2 twips to a pixel the line starts at 1250 and would end at 2500, beyond the 1800 pixel
    // page. Only its height is measured, so the cut does not matter.
    const QRect ink = inked(draw(line, paper, {}, QSize(1800, 1800), 1200).image);
    EXPECT_NEAR(ink.height(), 100, 2);
}

TEST(ElementRenderer, ProgressiveCode39CarriesTheCurrentValueAndScans) {
    LabelElement barcode = barcodeElement(BarcodeSymbology::Code39, QStringLiteral("AB"), QRectF(600, 600, 6000, 2250));
    barcode.setStartValue(QStringLiteral("001"));
    barcode.setEndValue(QStringLiteral("100"));
    // The current value is appended to the fixed text while start and end differ. The scan below
    // then shows that the same string is in the bars.
    EXPECT_EQ(barcodeText(barcode, QStringLiteral("005")), QStringLiteral("AB005"));
    const Drawn progressive = draw(barcode, kPreview, {std::nullopt, QStringLiteral("005"), 0, QString(), {}, {}});
    ASSERT_FALSE(progressive.complaint);
    const QList<Scan> found = scan(progressive.image);
    // Stops the test here if nothing was found, since the next line takes the first entry.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].data, QStringLiteral("AB005"));

    // An end equal to the start, spaces aside, means there is no run: the current value 005 is
    // dropped and the fixed text stands alone.
    barcode.setEndValue(QStringLiteral(" 001 "));
    EXPECT_EQ(barcodeText(barcode, QStringLiteral("005")), QStringLiteral("AB"));
    EXPECT_EQ(scan(draw(barcode, kPreview, {std::nullopt, QStringLiteral("005"), 0, QString(), {}, {}}).image)[0].data,
              QStringLiteral("AB"));

    stored(barcode).fontStrikethru = 0;
    barcode.setText(QStringLiteral("12AB"));
    // With fontStrikethru at 0 the text 12AB is refused, and the refusal comes back as a problem
    // for the caller to report.
    const Drawn refused = draw(barcode, kPreview);
    ASSERT_TRUE(refused.complaint.has_value());
    EXPECT_EQ(refused.complaint->kind, DrawProblem::Kind::Barcode);
}

// No value at all stays nullopt, while a null value from the book becomes an empty text;
// BookFieldsAndUnknownKinds shows that nullopt draws nothing. The sign § is turned into an
// apostrophe. Qt treats null and empty strings as equal, so the second check accepts either.
TEST(ElementRenderer, BookFieldTexts) {
    EXPECT_EQ(bookFieldText(std::nullopt), std::nullopt);
    EXPECT_EQ(bookFieldText(QVariant()), QString());
    EXPECT_EQ(bookFieldText(QVariant(QStringLiteral("l§albero"))), QStringLiteral("l'albero"));
    EXPECT_EQ(bookFieldText(QVariant(qint64(42))), QStringLiteral("42"));
}

TEST(ElementRenderer, BookFieldsAndUnknownKinds) {
    LabelElement field = text("Campo01", 0, false);
    field.setKind(ElementKind::BookField);
    // Without a value the field leaves its place blank and does not fall back on its own text,
    // Campo01.
    EXPECT_TRUE(inked(draw(field, kPreview, {std::nullopt, QString(), 0, QString(), {}, {}}).image).isEmpty());
    EXPECT_FALSE(
        inked(draw(field, kPreview, {QStringLiteral("Rossi"), QString(), 0, QString(), {}, {}}).image).isEmpty());
    LabelElement unknown = text("x", 0, false);
    stored(unknown).kind = QStringLiteral("XYZ");
    EXPECT_TRUE(inked(draw(unknown, kPreview).image).isEmpty());
}

TEST(ElementRenderer, PicturesStretchIntoTheirBox) {
    LabelElement picture = imageElement(solidPicture(4, 2, Qt::blue));
    picture.setLeft(1500);
    picture.setTop(750);
    picture.setWidth(3000);
    picture.setHeight(750);
    const Drawn drawn = draw(picture, ElementPlacement::canvas(2));
    const QRect ink = inked(drawn.image);
    // At zoom 2 a pixel is 7.5 units: left 1500 gives 200, top 750 gives 100, and 3000 by 750
    // gives 400 by 100. The source is twice as wide as high and the box four times, so the picture
    // is stretched without keeping its proportions.
    EXPECT_EQ(ink, QRect(200, 100, 400, 100));
}

TEST(ElementRenderer, BlackBackgroundIsPreviewedButNotPrinted) {
    for (auto target : {ElementPlacement::Target::Preview, ElementPlacement::Target::Printer}) {
        QImage image = page(QSize(100, 100));
        QPainter painter(&image);
        // The surface is the same kind for both targets, so the target argument alone decides
        // whether black is painted.
        DrawingSurface surface(painter, DrawingSurface::Kind::Picture);
        drawLabelBackground(surface, QRectF(0, 0, 750, 750), 0, target);
        // Ends the painting before the pixels are read.
        painter.end();
        EXPECT_EQ(image.pixelColor(10, 10),
                  target == ElementPlacement::Target::Preview ? QColor(Qt::black) : QColor(Qt::white));
    }
    QImage yellow = page(QSize(100, 100));
    QPainter painter(&yellow);
    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    // The colour is stored with red in the lowest byte: 0x00FFFF is red 255, green 255, blue 0,
    // which is yellow. Unlike black, it is painted for the printer too.
    drawLabelBackground(surface, QRectF(0, 0, 750, 750), 0x00FFFF, ElementPlacement::Target::Printer);
    painter.end();
    EXPECT_EQ(yellow.pixelColor(10, 10), QColor(255, 255, 0));
}

TEST(ElementRenderer, PlacementsMapCanvasUnits) {
    SheetFormat format;
    format.leftMargin = 10;
    format.topMargin = 5;
    const ElementPlacement preview = ElementPlacement::preview(50, 1.4, format, 8);
    // X loses the strip (8 · 50) and becomes whole, then the margin (10 · 50) goes.
    EXPECT_EQ(preview.map(QPointF(1300.6, 400)), QPointF((901 - 500) * 1.4, (400 - 250) * 1.4));
    // On paper the first point is taken off before scaling and the second added after it: (150 -
    // 100) · 2 + 1000 = 1100 and (60 - 50) · 3 + 2000 = 2030. Sizes are scaled but not shifted.
    const ElementPlacement paper = ElementPlacement::printer(2, 3, QPointF(100, 50), QPointF(1000, 2000));
    EXPECT_EQ(paper.map(QPointF(150, 60)), QPointF(1100, 2030));
    EXPECT_EQ(paper.mapSize(QSizeF(10, 10)), QSizeF(20, 30));
}

// Checks elementBox() against real ink, so a change to how a kind is drawn or measured that moves
// the two apart fails here, with the name of the case.
TEST(ElementBox, HoldsTheInkOfEveryKind) {
    struct Case {
        const char* name;
        LabelElement element;
        ElementValues values;
        bool filled;  // the ink reaches every side of the box
    };
    LabelElement field = text("Campo01", 0, false);
    field.setKind(ElementKind::BookField);
    LabelElement counter = text("#123#", 2700, false);
    counter.setKind(ElementKind::Counter);
    stored(counter).mode = 1;
    // 60 units make a pen of 7 pixels, thick enough to stick out if the box ignored the pen's
    // width.
    LabelElement thick = figure(4, 3000, 0, 0);
    stored(thick).extentWidth = 60;
    const LabelElement barcode =
        barcodeElement(BarcodeSymbology::Code128, QStringLiteral("VOR-2026"), QRectF(1500, 1500, 4500, 1500));
    LabelElement picture = imageElement(solidPicture(4, 2, Qt::blue));
    picture.setLeft(1500);
    picture.setTop(750);
    picture.setWidth(3000);
    picture.setHeight(750);
    const Case cases[] = {
        {"text", text("Etichetta", 0, false), {}, false},
        {"text turned a quarter", text("Etichetta", 900, false), {}, false},
        {"text upside down", text("Etichetta", 1800, true), {}, false},
        {"text turned three quarters", text("Etichetta", 2700, false), {}, false},
        {"text turned 45 degrees", text("Etichetta", 450, false), {}, false},
        {"book field", field, {QStringLiteral("Rossi"), QString(), 0, QString(), {}, {}}, false},
        {"counter", counter, {std::nullopt, QStringLiteral("7"), 0, QString(), {}, {}}, false},
        {"rectangle", figure(2, 1500, 600, 0), {}, true},
        {"filled ellipse", figure(1, 1500, 600, 0), {}, true},
        {"thick horizontal line", thick, {}, false},
        {"vertical line", figure(4, 1500, 0, 900), {}, false},
        {"barcode", barcode, {}, true},
        {"picture", picture, {}, true},
    };
    for (const Case& c : cases) {
        const Drawn drawn = draw(c.element, ElementPlacement::canvas(1), c.values);
        const QRect ink = inked(drawn.image);
        ASSERT_FALSE(ink.isEmpty()) << c.name;
        // Canvas units at zoom 1 are twips: 15 to a pixel here.
        const QRectF box = elementBox(drawn.element);
        const QRectF pixels(box.x() / 15, box.y() / 15, box.width() / 15, box.height() / 15);
        EXPECT_TRUE(pixels.adjusted(-1, -1, 1, 1).contains(QRectF(ink)))
            << c.name << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << ", box "
            << pixels.x() << "," << pixels.y() << " " << pixels.width() << "x" << pixels.height();
        if (c.filled) {
            EXPECT_NEAR(ink.width(), pixels.width(), 2) << c.name;
            EXPECT_NEAR(ink.height(), pixels.height(), 2) << c.name;
        } else {
            // Texts fill their extent along the line they are written on.
            EXPECT_GT(std::max(ink.width(), ink.height()), std::max(pixels.width(), pixels.height()) * 0.6) << c.name;
        }
    }
}

// A text marked to shrink takes the room to the label's right edge, down to half its
// size; unmarked, turned or without a known edge it keeps its size. The mark lives in
// base as -1: clearing it leaves an older file's other value alone.
TEST(ElementRenderer, ShrinkingToFitTheLabel) {
    // Within this test the name hides the helper text().
    LabelElement text(ElementKind::BookField);
    text.setLeft(1000);
    text.setShrinksToFit(true);
    struct Case {
        double width;
        double labelRight;
        double keepOff;
        qint32 rotation;
        double factor;
    };
    // The left edge is at 1000, so the room is labelRight - 1000 - keepOff, and the factor is room
    // / width held between 0.5 and 1. A width of 1600 gives 1000 / 1600 = 0.625; 4000 would give
    // 0.25 and stops at 0.5. A turn of 3600 counts as unturned.
    const Case cases[] = {
        {500, 2000, 0, 0, 1},
        {1000, 2000, 0, 0, 1},
        {2000, 2000, 0, 0, 0.5},
        {1600, 2000, 0, 3600, 0.625},
        // What it keeps free before the edge is room it does not take.
        {1000, 2000, 200, 0, 0.8},
        {800, 2000, 200, 0, 1},
        {4000, 2000, 0, 0, 0.5},
        {2000, 2000, 0, 900, 1},
        {2000, std::numeric_limits<double>::infinity(), 0, 0, 1},
    };
    for (const Case& c : cases) {
        text.setTurn(c.rotation);
        EXPECT_DOUBLE_EQ(shrinkFactor(text, c.width, c.labelRight, c.keepOff), c.factor)
            << c.width << " " << c.rotation;
    }
    text.setShrinksToFit(false);
    EXPECT_EQ(stored(text).base, 0.0f);
    EXPECT_DOUBLE_EQ(shrinkFactor(text, 4000, 2000, 0), 1);
    stored(text).base = 12.5f;
    EXPECT_FALSE(text.shrinksToFit());
    text.setShrinksToFit(false);
    EXPECT_EQ(stored(text).base, 12.5f);
}
