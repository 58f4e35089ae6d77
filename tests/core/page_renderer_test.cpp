#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "a4_run.h"
#include "document/label_file.h"
#include "document/units.h"
#include "label_fixture.h"
#include "printing/page_renderer.h"
#include "printing/sheet_geometry.h"
#include "stored_fields.h"
#include "tape_fixture.h"

using namespace vorendo;

namespace {

constexpr double kCanvas = kRealSizeCanvasUnitsPerMm;

// An A4 sheet of 3 × 8 labels at real size: a text never measured (rotation 0,
// no extent), a counter and a barcode whose text EAN-13 cannot encode.
LabelDocument sheetWithFailingBarcode() {
    LabelDocument d = a4Sheet3x8();
    LabelElement text = textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le"));
    text.setTurn(0);
    stored(text).extentWidth = stored(text).extentHeight = 0;
    d.appendElement(text);
    LabelElement counter = textElement(QStringLiteral("CNT"), QStringLiteral("#123#"));
    counter.setStartValue(QStringLiteral("1"));
    counter.setEndValue(QStringLiteral("100"));
    counter.setStep(1);
    d.appendElement(counter);
    d.appendElement(barcodeElement(BarcodeSymbology::Ean13, QStringLiteral("not digits"),
                                   QRectF(5 * kCanvas, 20 * kCanvas, 30 * kCanvas, 10 * kCanvas)));
    return d;
}

PrintJob firstSlotJob(const LabelDocument& document, qint16 labels) {
    PrintJob job = jobFrom(document);
    job.printCount = labels;
    job.countIsLabels = -1;
    return job;
}

}  // namespace

// The preview and paper draw the same run; neither writes into the document,
// and every failure comes back to the caller instead of being shown. A label
// whose barcode cannot be drawn is left out whole, or printed without it when asked.
TEST(PageRenderer, DrawsPreviewAndPaperWithoutChangingTheDocument) {
    for (const IncompleteLabels rule : {IncompleteLabels::LeftOut, IncompleteLabels::PrintedWithout}) {
        SCOPED_TRACE(rule == IncompleteLabels::LeftOut ? "left out" : "printed without");
        LabelDocument document = sheetWithFailingBarcode();
        LabelDocument untouched = document;
        const QByteArray before = labelFileBytes(untouched);
        const PrintJob job = firstSlotJob(document, 5);
        const PageComposition composition = PageComposition::compose(document, job, nullptr, [] {});
        PageRenderer renderer(document, job, composition, nullptr);
        renderer.setIncompleteLabels(rule);

        QImage picture(800, 1131, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter onPicture(&picture);
        const DrawingFailures shown = renderer.drawPage(onPicture, PageTarget::preview(800 * 15.0 / 210), 1);
        onPicture.end();

        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF());
        QPainter onPaper(&pdf);
        qint64 lastProgress = 0;
        const DrawingFailures printed =
            renderer.drawPage(onPaper, PageTarget::printer(pdf, {}), 1, [&](qint64 drawn, qint64 onPage) {
                EXPECT_EQ(onPage, 5);
                lastProgress = drawn;
            });
        onPaper.end();

        EXPECT_EQ(lastProgress, 5);
        const bool leftOut = rule == IncompleteLabels::LeftOut;
        for (const DrawingFailures& failures : {shown, printed}) {
            // The barcode of each label, and each label left out after it.
            ASSERT_EQ(failures.size(), leftOut ? 10 : 5);
            for (qsizetype i = 0; i < failures.size(); ++i) {
                const DrawingFailure& failure = failures[i];
                if (leftOut && i % 2 == 1) {
                    EXPECT_EQ(failure.kind, DrawingFailure::Kind::LabelLeftOut);
                    continue;
                }
                EXPECT_EQ(failure.kind, DrawingFailure::Kind::Element);
                EXPECT_EQ(failure.element, 3);
                EXPECT_TRUE(failure.message(LanguageTable()).startsWith(QStringLiteral("Elemento 3 non disegnato: ")))
                    << failure.message(LanguageTable()).toStdString();
            }
        }
        EXPECT_EQ(labelFileBytes(document), before);
        // Printed without its barcode, the text went into the first three slots of the first row only.
        const double pixelsPerMm = 800.0 / 210;
        const auto inkIn = [&](const QRectF& mm) {
            for (int y = qRound(mm.top() * pixelsPerMm); y < qRound(mm.bottom() * pixelsPerMm); ++y) {
                for (int x = qRound(mm.left() * pixelsPerMm); x < qRound(mm.right() * pixelsPerMm); ++x) {
                    if (qGray(picture.pixel(x, y)) < 128) return true;
                }
            }
            return false;
        };
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(inkIn(labelSlot(document.header, document.format, 0, column)), !leftOut) << column;
        }
        EXPECT_FALSE(inkIn(labelSlot(document.header, document.format, 2, 0)));
    }
}

// A page picture for a high-density screen keeps its logical size and layout
// and draws it with twice the pixels.
TEST(PageRenderer, PicturesForDenseScreensKeepTheirLayout) {
    LabelDocument document = sheetWithFailingBarcode();
    const PrintJob job = firstSlotJob(document, 5);
    const PageComposition composition = PageComposition::compose(document, job, nullptr, [] {});
    int finerThanLogicalPixels = 0;
    const auto inkBox = [&](double ratio) {
        PageRenderer renderer(document, job, composition, nullptr);
        renderer.setIncompleteLabels(IncompleteLabels::PrintedWithout);
        QImage picture(QSize(800, 1131) * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer.drawPage(painter, PageTarget::preview(800 * 15.0 / 210), 1);
        painter.end();
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
            }
        }
        // A picture drawn at the logical size and stretched twice as wide has ink runs of even lengths only.
        for (int y = 0; ratio == 2 && y < picture.height(); ++y) {
            int run = 0;
            for (int x = 0; x <= picture.width(); ++x) {
                if (x < picture.width() && qGray(picture.pixel(x, y)) < 128) {
                    ++run;
                    continue;
                }
                finerThanLogicalPixels += run % 2;
                run = 0;
            }
        }
        return QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio);
    };
    const QRectF single = inkBox(1);
    const QRectF dense = inkBox(2);
    ASSERT_FALSE(single.isEmpty());
    EXPECT_NEAR(dense.left(), single.left(), 1.5);
    EXPECT_NEAR(dense.top(), single.top(), 1.5);
    EXPECT_NEAR(dense.right(), single.right(), 1.5);
    EXPECT_NEAR(dense.bottom(), single.bottom(), 1.5);
    EXPECT_GT(finerThanLogicalPixels, 100);
}

// The preview marks what the label's printer leaves unprinted: the page's band
// on a sheet, only the band across a tape (printing grows its ends by the rest).
TEST(PageRenderer, ThePreviewMarksThePrintersUnprintableBand) {
    const PrintableArea band{5, 2, 5, 2};
    struct Case {
        const char* name;
        LabelDocument document;
        QPointF atMm;
        bool marked;
    };
    const Case cases[] = {
        {"A4 sheet, its left band", a4Sheet3x8(), {2, 100}, true},
        {"A4 sheet, inside", a4Sheet3x8(), {8, 100}, false},
        {"62 mm tape lying, its top band", tape62Lying(), {50, 1}, true},
        {"62 mm tape lying, inside", tape62Lying(), {50, 4}, false},
        {"62 mm tape lying, its leading end", tape62Lying(), {2, 30}, false},
    };
    for (const Case& c : cases) {
        const PrintJob job = jobFrom(c.document);
        const PageComposition composition = PageComposition::compose(c.document, job, nullptr, [] {});
        PageRenderer renderer(c.document, job, composition, nullptr);
        constexpr double kPixelsPerMm = 800 / 210.0;
        const QSizeF pageMm(c.document.header.pageWidth, c.document.header.pageHeight);
        QImage picture((pageMm * kPixelsPerMm).toSize(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PageTarget target = PageTarget::preview(kPixelsPerMm * 20);
        target.unprintable = band;
        renderer.drawPage(painter, target, 1);
        painter.end();
        const QColor pixel = picture.pixelColor((c.atMm * kPixelsPerMm).toPoint());
        EXPECT_EQ(pixel.red() > pixel.green() + 20, c.marked) << c.name;
    }
}
