#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>

#include <functional>

#include "a4_run.h"
#include "canvas/arrange.h"
#include "canvas/canvas_layout.h"
#include "canvas/canvas_page.h"
#include "canvas/designer_commands.h"
#include "canvas/document_history.h"
#include "canvas/insertion.h"
#include "canvas/measure_cache.h"
#include "canvas/picture_element.h"
#include "document/label_file.h"
#include "document/units.h"
#include "label_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

// A window whose usable width (less the vertical bar and the 1200-twip border) is 12000 twips.
WindowMetrics window12000(double height = 40000) {
    WindowMetrics m;
    m.window = QSizeF(13455, height);
    m.toolBarHeight = 600;
    m.statusBarHeight = 300;
    m.horizontalBarHeight = 255;
    m.verticalBarWidth = 255;
    return m;
}

LabelDocument landscapeSheet() {
    LabelDocument d;
    d.header.pageWidth = 297;
    d.header.pageHeight = 210;
    d.format = SheetFormatBuilder(100, 50).grid(4, 2).margins(10, 5).shape(QStringLiteral("0"));
    return d;
}

// One label of width × height mm, margin from the page's top-left corner.
LabelDocument oneLabel(QSizeF page, float width, float height, float margin) {
    LabelDocument d;
    d.header.pageWidth = static_cast<float>(page.width());
    d.header.pageHeight = static_cast<float>(page.height());
    d.format = SheetFormatBuilder(width, height).grid(1, 1).margins(margin, margin).shape(QStringLiteral("0"));
    return d;
}

// Draws the canvas into a picture at 15 twips per pixel.
QImage canvasPicture(const LabelDocument& document, const CanvasLayout& layout, bool grid = false) {
    QImage picture(qRound(layout.picture.width() / 15), qRound(layout.picture.height() / 15), QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    BarcodeComponent barcode;
    drawCanvasPage(painter, document, layout, CanvasExtras{grid, {}, {}}, barcode);
    return picture;
}

QColor at(const QImage& picture, double xTwips, double yTwips) {
    return picture.pixelColor(qRound(xTwips / 15), qRound(yTwips / 15));
}

}  // namespace

TEST(CanvasLayout, FitsTheSheetAndTellsThePrintJob) {
    struct Case {
        const char* name;
        LabelDocument document;
        WindowMetrics window;
        double zoom;
        double scale;
        QSizeF picture;
    };
    LabelDocument continuous;
    continuous.header.continuousForm = -1;
    continuous.format = SheetFormatBuilder(80, 36).grid(8, 2).margins(5, 2).gaps(3, 1);
    const Case cases[] = {
        {"A4 at zoom 1.4", a4Sheet3x8(), window12000(), 1.4, 12000.0 / 210, {16800, 23760}},
        {"A4 at zoom 1", a4Sheet3x8(), window12000(), 1.0, 12000.0 / 210, {12000, 297 * 12000.0 / 210}},
        // Usable height 9000 - 600 - 300 - 255 - 1200 = 6645 twips for 210 mm.
        {"landscape by its height", landscapeSheet(), window12000(9000), 1.0, 6645.0 / 210, {297 * 6645.0 / 210, 6645}},
        // 5 + 80 + 3 + 80 + 5 + 2 × 8 = 189 mm across.
        {"continuous form", continuous, window12000(), 1.0, 12000.0 / 189, {12000, (4 + 8 * 36 + 7) * 12000.0 / 189}},
        // A die-cut roll's label, 29 × 90 mm on a page of its size: whole, by its height.
        {"one label on its page", oneLabel({29, 90}, 29, 90, 0), window12000(9000), 1.0, 6645.0 / 90,
         {29 * 6645.0 / 90, 6645}},
        // By its side this landscape page would overflow the window's width.
        {"one label with its margins", oneLabel({65, 32}, 62, 29, 1.5), window12000(9000), 1.0, 12000.0 / 65,
         {12000, 32 * 12000.0 / 65}},
        // One label with room around it on an A4 sheet keeps the sheet's fit.
        {"one label on a sheet", oneLabel({210, 297}, 200, 287, 2), window12000(9000), 1.0, 12000.0 / 210,
         {12000, 297 * 12000.0 / 210}},
    };
    for (const Case& c : cases) {
        const CanvasLayout layout = canvasLayout(c.window, c.document, c.zoom);
        EXPECT_NEAR(layout.scale.unitsPerMm, c.scale, 1e-9) << c.name;
        EXPECT_NEAR(layout.picture.width(), c.picture.width(), 1e-6) << c.name;
        EXPECT_NEAR(layout.picture.height(), c.picture.height(), 1e-6) << c.name;
        PrintJob job;
        setCanvasFields(job, c.document, layout);
        EXPECT_NEAR(job.originX, c.document.format.leftMargin * c.scale, 1e-3) << c.name;
        EXPECT_NEAR(job.canvasWidth, c.picture.width() / c.zoom, 1e-2) << c.name;
        EXPECT_NEAR(job.canvasHeight, c.picture.height() / c.zoom, 1e-2) << c.name;
    }
    const CanvasLayout centred = canvasLayout(window12000(9000), landscapeSheet(), 0.6);
    EXPECT_NEAR(centred.picture.center().x(), 13455 / 2.0, 1e-6);
}

TEST(CanvasLayout, ScrollBarsReachTheFirstLabelAndTheWholeSheet) {
    // At zoom 1.8 the A4 picture overflows the window both ways, though its first label (70 × 37 mm) fits.
    const CanvasLayout a4 = canvasLayout(window12000(30000), a4Sheet3x8(), 1.8);
    EXPECT_NEAR(a4.labelRightExtent, std::nearbyint(70 * 12000.0 / 210 * 1.8), 0.5);
    EXPECT_TRUE(a4.horizontalBar);
    EXPECT_TRUE(a4.verticalBar);
    LabelDocument tall = a4Sheet3x8();
    tall.format.labelHeight = 290;
    EXPECT_TRUE(canvasLayout(window12000(30000), tall, 1.8).verticalBar);
    // At zoom 0.6 in a short window the sheet's lower part is below it: the bar reaches the sheet's bottom.
    const WindowMetrics shortWindow = window12000(9000);
    const CanvasLayout small = canvasLayout(shortWindow, a4Sheet3x8(), 0.6);
    EXPECT_FALSE(small.horizontalBar);
    ASSERT_TRUE(small.verticalBar);
    const double visible = 9000 - (600 + 300 + 255);
    EXPECT_NEAR(small.scrollReach.height(), small.picture.bottom() + 2 * kPictureShiftTwips - visible, 1e-6);
    // A window the whole sheet fits in has no bars.
    const CanvasLayout whole = canvasLayout(window12000(30000), a4Sheet3x8(), 0.6);
    EXPECT_FALSE(whole.horizontalBar || whole.verticalBar);
}

TEST(CanvasPage, GridOutlineAndLabelColour) {
    LabelDocument document = landscapeSheet();
    document.labelBackColor = 0x00FFFF;  // yellow
    const CanvasLayout layout = canvasLayout(window12000(9000), document, 1.0);
    const QImage gridded = canvasPicture(document, layout, true);
    const QImage plain = canvasPicture(document, layout, false);
    // Grid lines every 200 twips outside the label; the label's fill covers them.
    EXPECT_EQ(at(gridded, 6000, 4000 + 7), QColor(224, 224, 224));
    EXPECT_EQ(at(plain, 6000, 4000 + 7), QColor(Qt::white));
    const double k = layout.scale.unitsPerMm;
    EXPECT_EQ(at(gridded, 50 * k, 25 * k), QColor(255, 255, 0));
    EXPECT_EQ(at(plain, 50 * k, 25 * k), QColor(255, 255, 0));
    // Only the first label is outlined.
    EXPECT_EQ(at(plain, 150 * k, 25 * k), QColor(Qt::white));
    // The page border.
    EXPECT_EQ(plain.pixelColor(0, 100), QColor(Qt::black));
}

TEST(CanvasPage, ElementsShowTheirStoredTextsAndNeverCoverACdHole) {
    LabelDocument document = a4Sheet3x8();
    document.format = SheetFormatBuilder(120, 120).grid(2, 1).margins(45, 20).shape(QStringLiteral("3"));
    const CanvasLayout layout = canvasLayout(window12000(), document, 1.0);
    const double k = layout.scale.unitsPerMm;
    // A black picture over the whole label.
    LabelElement picture = imageElement(solidPicture(8, 8, Qt::black));
    picture.setLeft(static_cast<float>(45 * k));
    picture.setTop(static_cast<float>(20 * k));
    picture.setWidth(static_cast<float>(120 * k));
    picture.setHeight(static_cast<float>(120 * k));
    document.appendElement(picture);
    const QImage drawn = canvasPicture(document, layout);
    EXPECT_EQ(at(drawn, 105 * k, 80 * k), QColor(Qt::white));  // the hole's centre
    EXPECT_EQ(at(drawn, 105 * k, 40 * k), QColor(Qt::black));  // the label around it

    // A counter shows "#123#", whatever its values.
    LabelDocument counters = a4Sheet3x8();
    LabelElement counter = textElement(QStringLiteral("CNT"), QStringLiteral("#123#"));
    counter.setTurn(0);
    counter.setStartValue(QStringLiteral("1"));
    counters.appendElement(counter);
    LabelDocument texts = counters;
    texts.elements[1].setKind(ElementKind::Text);
    QImage probe(1, 1, QImage::Format_RGB32);
    measureCanvasElements(counters, probe, 1.0);
    measureCanvasElements(texts, probe, 1.0);
    EXPECT_EQ(stored(counters.elements[1]).rotation, 3600);
    EXPECT_GT(stored(counters.elements[1]).extentWidth, 0);
    EXPECT_EQ(stored(counters.elements[1]).extentWidth, stored(texts.elements[1]).extentWidth);
    const CanvasLayout a4 = canvasLayout(window12000(), counters, 1.0);
    EXPECT_EQ(canvasPicture(counters, a4), canvasPicture(texts, a4));
}

// The measures kept between redraws are the measures a redraw makes: after
// no change, an edited text, a deleted element, another zoom and another edge.
TEST(MeasureCache, GivesWhatMeasuringGives) {
    struct Case {
        const char* name;
        std::function<void(LabelDocument&)> change;
        double zoom;
        double edge;
    };
    const Case cases[] = {
        {"unchanged", [](LabelDocument&) {}, 1.0, 5000},
        {"a text edited", [](LabelDocument& d) { d.elements[1].setText(QStringLiteral("Prezzo € 50,00")); }, 1.0, 5000},
        {"a font made larger", [](LabelDocument& d) { d.elements[1].setFontSize(d.elements[1].fontSize() * 2); }, 1.0, 5000},
        {"an element deleted",
         [](LabelDocument& d) {
             d.elements[1].setDeleted(true);
             d.compactDeletedElements();
         },
         1.0, 5000},
        {"another zoom", [](LabelDocument&) {}, 1.8, 5000},
        {"a narrower edge", [](LabelDocument&) {}, 1.0, 400},
    };
    QImage probe(1, 1, QImage::Format_RGB32);
    for (const Case& c : cases) {
        MeasureCache cache;
        LabelDocument document = sampleDocument();
        LabelDocument first = document;
        cache.measure(first, probe, 1.0, {5000, 30});
        c.change(document);
        LabelDocument cached = document;
        cache.measure(cached, probe, c.zoom, {c.edge, 30});
        LabelDocument fresh = document;
        measureCanvasElements(fresh, probe, c.zoom, {}, {c.edge, 30});
        EXPECT_EQ(cached.elements, fresh.elements) << c.name;
    }
}

// A text that shrinks to fit ends, at every zoom, as on paper: within the label,
// half a millimetre clear of its right edge, measured in the face the screen draws.
TEST(CanvasPage, AShrunkTextEndsClearOfTheLabelsEdge) {
    LabelDocument document = a4Sheet3x8();
    for (const double zoom : {0.6, 1.0, 1.4}) {
        const CanvasLayout layout = canvasLayout(window12000(), document, zoom);
        const double k = layout.scale.unitsPerMm;
        LabelDocument shown = document;
        LabelElement text = textElement(
            QStringLiteral("TXT"), QStringLiteral("Confezione da 12 vasetti di marmellata di albicocche biologiche"));
        text.setFontSize(static_cast<float>(8 * kTwipsPerMm / k));
        text.setLeft(static_cast<float>(3 * k));
        text.setTop(static_cast<float>(10 * k));
        text.setTurn(0);
        text.setShrinksToFit(true);
        shown.appendElement(text);
        const QImage drawn = canvasPicture(shown, layout);
        const int edge = qRound(70 * k * zoom / 15);
        int inked = 0;
        for (int y = qRound(10 * k * zoom / 15); y < qRound(16 * k * zoom / 15); ++y) {
            for (int x = 0; x < edge + 20; ++x) {
                // The text's red ink, not the label's outline.
                const QRgb pixel = drawn.pixel(x, y);
                if (qRed(pixel) > 128 && qGreen(pixel) < 128) inked = qMax(inked, x);
            }
        }
        EXPECT_GT(inked, edge / 2) << zoom;
        // A glyph's ink may pass its advance by a pixel.
        EXPECT_LE(inked, edge - qRound(0.5 * k * zoom / 15) + 1) << zoom;
    }
}

TEST(DocumentHistory, UndoAndRedoRestoreTheDocumentAndTheSavedState) {
    LabelDocument document = sampleDocument();
    DocumentHistory history(document);
    const QByteArray loaded = labelFileBytes(document);
    int changes = 0;
    QObject::connect(&history, &DocumentHistory::changed, [&] { ++changes; });
    EXPECT_FALSE(history.isModified());

    history.edit(QStringLiteral("move"), [](LabelDocument& d) { d.elements[1].setLeft(d.elements[1].left() + 150); });
    const QByteArray moved = labelFileBytes(document);
    EXPECT_NE(moved, loaded);
    EXPECT_TRUE(history.isModified());

    history.undo();
    EXPECT_EQ(labelFileBytes(document), loaded);
    EXPECT_FALSE(history.isModified());
    history.redo();
    EXPECT_EQ(labelFileBytes(document), moved);
    EXPECT_EQ(changes, 3);

    history.markSaved();
    EXPECT_FALSE(history.isModified());
    history.undo();
    EXPECT_TRUE(history.isModified());

    history.restart();
    EXPECT_FALSE(history.isModified());
    EXPECT_FALSE(history.canUndo());
}

// A step keeps only what changed, and gives back exactly the table it changed:
// the same elements with the same identities.
TEST(DocumentHistory, StepsRestoreTheElementTableAndTheLabelsFields) {
    struct Case {
        const char* name;
        std::function<void(LabelDocument&)> change;
    };
    const Case cases[] = {
        {"move one element", [](LabelDocument& d) { d.elements[2].setTop(d.elements[2].top() + 90); }},
        {"append", [](LabelDocument& d) { d.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("n"))); }},
        {"delete and compact",
         [](LabelDocument& d) {
             d.elements[1].setDeleted(true);
             d.compactDeletedElements();
         }},
        {"the label's own fields",
         [](LabelDocument& d) {
             d.labelBackColor = 0x00ff00;
             d.bookLink.bookName = QStringLiteral("Clienti.mdb");
         }},
        {"a longer table", [](LabelDocument& d) { d.elements.resize(d.elements.count() + 3); }},
    };
    // Writing a file fills in some fields of what it writes: a copy is written.
    const auto bytesOf = [](LabelDocument document) { return labelFileBytes(document); };
    for (const Case& c : cases) {
        LabelDocument document = sampleDocument();
        const LabelDocument before = document;
        DocumentHistory history(document);
        history.edit(QString::fromLatin1(c.name), c.change);
        LabelDocument expected = before;
        c.change(expected);
        const LabelDocument after = document;
        EXPECT_EQ(bytesOf(after), bytesOf(expected)) << c.name;
        history.undo();
        EXPECT_EQ(document.elements, before.elements) << c.name;
        EXPECT_EQ(bytesOf(document), bytesOf(before)) << c.name;
        history.redo();
        EXPECT_EQ(document.elements, after.elements) << c.name;
    }
}

// Keyed moves of one element read as one step, but not across a save or onto another element.
TEST(DocumentHistory, KeyedMovesOfOneElementJoinIntoOneStep) {
    LabelDocument document = sampleDocument();
    const QByteArray loaded = labelFileBytes(document);
    DocumentHistory history(document);
    const auto nudge = [&](int element) {
        history.editElement(
            QStringLiteral("key"), element, [](LabelElement& e) { e.setLeft(e.left() + 30); }, DocumentHistory::Joining::KeyedMove);
    };
    for (int i = 0; i < 3; ++i) nudge(1);
    EXPECT_EQ(history.steps(), 1);
    history.markSaved();
    nudge(1);
    nudge(2);
    history.edit(QStringLiteral("plain"), [](LabelDocument& d) { d.elements[2].setLeft(d.elements[2].left() + 30); });
    EXPECT_EQ(history.steps(), 4);
    while (history.canUndo()) history.undo();
    EXPECT_EQ(labelFileBytes(document), loaded);
}

// A step of one element: that element alone changes and comes back; the
// label's fields and the other elements are untouched; no step for an element not there.
TEST(DocumentHistory, AnElementsStepChangesThatElementAlone) {
    struct Case {
        const char* name;
        qsizetype index;
        int steps;
    };
    const Case cases[] = {{"second element", 2, 1}, {"past the table", 99, 0}, {"before the table", -1, 0}};
    for (const Case& c : cases) {
        LabelDocument document = sampleDocument();
        const LabelDocument before = document;
        DocumentHistory history(document);
        history.editElement(QString::fromLatin1(c.name), c.index, [](LabelElement& e) {
            e.setTop(e.top() + 90);
            e.setText(QStringLiteral("changed"));
        });
        EXPECT_EQ(history.steps(), c.steps) << c.name;
        for (int i = 1; i <= document.elements.count(); ++i) {
            EXPECT_EQ(document.elements[i] == before.elements[i], i != c.index) << c.name << " " << i;
        }
        history.undo();
        EXPECT_EQ(document.elements, before.elements) << c.name;
        // Writing a file fills in some fields of what it writes: copies are written.
        const auto bytesOf = [](LabelDocument d) { return labelFileBytes(d); };
        EXPECT_EQ(bytesOf(document), bytesOf(before)) << c.name;
    }
}

TEST(Arrange, AlignsAgainstTheFirstLabel) {
    LabelDocument document = a4Sheet3x8();
    document.format = SheetFormatBuilder(80, 40).grid(6, 2).margins(5, 10);
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
    const double k = 12000.0 / 210;
    const QSizeF frame(1000, 300);
    struct Case {
        Alignment alignment;
        double left;
        double top;
    };
    const LabelElement start = document.elements[1];
    const Case cases[] = {
        {Alignment::Left, 5 * k, start.top()},
        {Alignment::Top, start.left(), 10 * k},
        // 85 · k − 1000: about 3857.1.
        {Alignment::Right, 85 * k - 1000, start.top()},
        {Alignment::Bottom, start.left(), 50 * k - 300},
        {Alignment::CentreHorizontally, 45 * k - 500, start.top()},
        {Alignment::CentreVertically, start.left(), 30 * k - 150},
    };
    for (const Case& c : cases) {
        LabelDocument aligned = document;
        alignElement(aligned, 1, c.alignment, k, frame);
        EXPECT_NEAR(aligned.elements[1].left(), c.left, 0.01) << int(c.alignment);
        EXPECT_NEAR(aligned.elements[1].top(), c.top, 0.01) << int(c.alignment);
    }
    LabelDocument right = document;
    alignElement(right, 1, Alignment::Right, k, frame);
    EXPECT_NEAR(right.elements[1].left(), 3857.14, 0.01);

    LabelDocument fitted = document;
    fitToLabel(fitted, 1, k);
    EXPECT_NEAR(fitted.elements[1].left(), 5 * k, 0.01);
    EXPECT_NEAR(fitted.elements[1].top(), 10 * k, 0.01);
    EXPECT_NEAR(fitted.elements[1].width(), 80 * k, 0.01);
    EXPECT_NEAR(fitted.elements[1].height(), 40 * k, 0.01);
    // No element selected: nothing moves.
    LabelDocument none = document;
    alignElement(none, 0, Alignment::Left, k, frame);
    fitToLabel(none, 2, k);
    EXPECT_EQ(labelFileBytes(none), labelFileBytes(document));
}

TEST(Arrange, DrawingOrderMovesPicturesWithTheirElements) {
    const auto fourPictures = [] {
        LabelDocument document;
        for (int i = 1; i <= 4; ++i) {
            LabelElement e = imageElement(solidPicture(i, i, Qt::red));
            e.setText(QString::number(i));
            document.appendElement(e);
        }
        return document;
    };
    const auto order = [](const LabelDocument& document) {
        QString texts;
        for (int i = 1; i <= document.elements.count(); ++i) {
            texts += document.elements[i].text();
            EXPECT_EQ(document.elements[i].picture().width(), document.elements[i].text().toInt());
        }
        return texts;
    };
    LabelDocument front = fourPictures();
    bringToFront(front, 2);
    EXPECT_EQ(order(front), QStringLiteral("1342"));
    LabelDocument back = fourPictures();
    sendToBack(back, 3);
    EXPECT_EQ(order(back), QStringLiteral("3124"));
    LabelDocument last = fourPictures();
    bringToFront(last, 4);
    sendToBack(last, 1);
    EXPECT_EQ(order(last), QStringLiteral("1234"));
}

TEST(Arrange, FourQuarterTurnsGiveThePictureBack) {
    QImage picture(100, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, Qt::red);  // top-left goes to top-right
    LabelElement e = imageElement(picture);
    e.setWidth(3000);  // stretched on the label
    e.setHeight(3000);
    rotatePictureClockwise(e, 15);
    EXPECT_EQ(e.picture().size(), QSize(40, 100));
    EXPECT_EQ(e.picture().pixelColor(39, 0), QColor(Qt::red));
    EXPECT_EQ(QSizeF(e.width(), e.height()), QSizeF(600, 1500));
    for (int turn = 0; turn < 3; ++turn) rotatePictureClockwise(e, 15);
    EXPECT_EQ(e.picture(), picture);
}

TEST(TextFit, AnEditedTextStartsWhereItsRotationsPutIt) {
    LabelElement text = textElement(QStringLiteral("TXT"), QStringLiteral("a"));
    text.setLeft(1000);
    text.setTop(2000);
    text.setWidth(300);   // W
    text.setHeight(100);  // H
    struct Case {
        qint32 was;
        qint32 now;
        QPointF start;
    };
    const Case cases[] = {
        {0, 3600, {1000, 2000}},   {900, 0, {1000, 2000}},    {900, 900, {1000, 1900}},
        {2700, 900, {1000, 1900}}, {1800, 900, {1000, 1700}}, {3600, 1800, {700, 1900}},
        {900, 1800, {900, 1700}},  {2700, 2700, {700, 2000}}, {0, 2700, {900, 2000}},
    };
    for (const Case& c : cases) {
        text.setTurn(c.was);
        EXPECT_EQ(editedTextStart(text, c.now), c.start) << c.was << " to " << c.now;
    }
    // Fields and counters start by the new rotation only.
    LabelElement field = text;
    field.setKind(ElementKind::BookField);
    field.setTurn(0);
    EXPECT_EQ(editedTextStart(field, 1800), QPointF(700, 1900));

    // The fit moves the start as drawing moves a turned text: a quarter turn by the turned height.
    text.setTurn(900);
    fitText(text, QPointF(1000, 1900), QSizeF(100, 300));
    EXPECT_EQ(QPointF(text.left(), text.top()), QPointF(1000, 2200));
    EXPECT_EQ(QSizeF(stored(text).extentWidth, stored(text).extentHeight), QSizeF(100, 300));
}

TEST(PictureElement, TakesItsPicturesSizeAndAFileIsHeldTo6000) {
    const LabelElement picture = pictureElement(solidPicture(40, 20, Qt::red), QPointF(330, 1660), QSizeF(15, 15));
    EXPECT_EQ(picture.elementKind(), ElementKind::Image);
    EXPECT_EQ(QRectF(picture.left(), picture.top(), picture.width(), picture.height()), QRectF(330, 1660, 600, 300));
    EXPECT_TRUE(picture.text().isEmpty() && picture.fontName().isEmpty());
    EXPECT_EQ(picture.color(), 0);

    const std::pair<QSizeF, QSizeF> limits[] = {
        {{8000, 4000}, {6000, 3000}},  {{3000, 9000}, {2000, 6000}}, {{6000, 6000}, {6000, 6000}},
        {{12000, 9000}, {6000, 4500}}, {{100, 50}, {100, 50}},
    };
    for (const auto& [size, limited] : limits) EXPECT_EQ(limitedPictureSize(size), limited) << size.width();
}

// A 4 × 10 sheet whose first label starts 8 mm from the left and 21.5 mm from the top.
TEST(Insertion, NewElementsLandInsideTheFirstLabel) {
    LabelDocument d;
    d.header.pageWidth = 210;
    d.header.pageHeight = 297;
    d.format = SheetFormatBuilder(48.5, 25.4).grid(10, 4).margins(8, 21.5);
    const double k = 50;  // canvas units per millimetre
    const QRectF label(8 * k, 21.5 * k, 48.5 * k, 25.4 * k);
    const QPointF first = label.topLeft() + QPointF(2, 2) * k;

    EXPECT_EQ(insertionPlace(d, k, std::nullopt), first);
    // A place inside the label is taken as pointed; one outside it is not.
    EXPECT_EQ(insertionPlace(d, k, QPointF(1000, 1500)), QPointF(1000, 1500));
    EXPECT_EQ(insertionPlace(d, k, QPointF(100, 100)), first);

    // Each insertion at the corner steps down 3 mm past the ones before, and stays in the label.
    QPointF place;
    for (int n = 0; n < 12; ++n) {
        place = insertionPlace(d, k, std::nullopt);
        EXPECT_TRUE(label.contains(place)) << n;
        if (n < 3) {
            EXPECT_EQ(place, first + QPointF(0, 3 * k * n)) << n;
        }
        LabelElement e(ElementKind::Text);
        e.setLeft(static_cast<float>(place.x()));
        e.setTop(static_cast<float>(place.y()));
        d.appendElement(e);
    }
    EXPECT_LT(place.y(), label.bottom() - 3 * k);
}

TEST(Insertion, EachKindStartsFromItsOwnLastInsertion) {
    InsertionRecords records;
    LabelElement& barcode = records.of(ElementKind::Barcode, 50);
    stored(barcode).fontStrikethru = 2;  // a barcode keeps its symbology there
    stored(barcode).fontItalic = -1;
    barcode.setStartValue(QStringLiteral("0"));
    barcode.setEndValue(QStringLiteral("0"));
    barcode.setStep(0);

    const LabelElement& counter = records.of(ElementKind::Counter, 50);
    EXPECT_EQ(counter.startValue(), QStringLiteral("1"));
    EXPECT_EQ(counter.endValue(), QStringLiteral("9999"));
    EXPECT_EQ(counter.step(), 1);
    EXPECT_FALSE(isSet(stored(counter).fontStrikethru) || isSet(stored(counter).fontItalic) || isSet(stored(counter).fontUnderline) ||
                 isSet(stored(counter).fontBold));
    const LabelElement& figure = records.of(ElementKind::Figure, 50);
    EXPECT_EQ(stored(figure).base, 20 * 50);
    EXPECT_EQ(stored(figure).extentHeight, 10 * 50);

    records.of(ElementKind::Text, 50).setFontSize(14);
    EXPECT_EQ(records.of(ElementKind::Text, 50).fontSize(), 14);
    EXPECT_EQ(records.of(ElementKind::BookField, 50).fontSize(), 0);
    EXPECT_EQ(stored(records.of(ElementKind::Barcode, 50)).fontStrikethru, 2);
    records.clear();
    EXPECT_EQ(stored(records.of(ElementKind::Barcode, 50)).fontStrikethru, 0);
    // The first barcode draws an EAN-8's usual 0.33 mm bars, as choosing it in the dialog gives.
    EXPECT_FLOAT_EQ(records.of(ElementKind::Barcode, 50).moduleWidth(), 0.33f * 50);
}

TEST(DesignerCommands, EnablingRules) {
    CommandState none;
    CommandState loaded;
    loaded.labelLoaded = true;
    CommandState everything = loaded;
    everything.hasElements = everything.bookBound = everything.canUndo = everything.canRedo = true;
    everything.elementCopied = everything.pictureCopied = everything.canZoomIn = everything.canZoomOut = true;
    everything.earlierRecord = everything.laterRecord = true;
    // Without a label only the commands that make or open one, and the language and help, run.
    CommandState copiedWithoutLabel = everything;
    copiedWithoutLabel.labelLoaded = false;
    for (int c = 0; c <= static_cast<int>(kLastCommand); ++c) {
        const auto command = static_cast<Command>(c);
        const bool always = enablingOf(command) == Enabling::Always;
        EXPECT_EQ(commandEnabled(command, copiedWithoutLabel), always) << c;
        EXPECT_TRUE(commandEnabled(command, everything)) << c;
        EXPECT_EQ(commandEnabled(command, none), always) << c;
    }
    EXPECT_TRUE(isEnabled(Enabling::LabelLoaded, loaded));
    EXPECT_FALSE(isEnabled(Enabling::BookBound, loaded));
    EXPECT_FALSE(isEnabled(Enabling::HasElements, loaded));
    EXPECT_FALSE(isEnabled(Enabling::CanUndo, loaded));
    // The record navigator moves only with a book, and only where there is a record to go to.
    CommandState firstOfMany = loaded;
    firstOfMany.laterRecord = true;
    EXPECT_FALSE(isEnabled(Enabling::LaterRecord, firstOfMany));
    firstOfMany.bookBound = true;
    EXPECT_TRUE(isEnabled(Enabling::LaterRecord, firstOfMany));
    EXPECT_FALSE(isEnabled(Enabling::EarlierRecord, firstOfMany));
}
