#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QString>

#include "document/symbology_traits.h"
#include "driver_queue.h"
#include "print_run_fixture.h"
#include "rendering/element_renderer.h"
#include "rendering/printed_module.h"
#include "zbar_scan.h"
#include "zpl_graphic.h"
#include "zxing_scan.h"

using namespace vorendo;

namespace {

// The widths of the bars and spaces along a row, from the first ink to the last.
QList<int> runsAlong(const QImage& image, int y) {
    QList<int> runs;
    bool ink = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool inked = qGray(image.pixel(x, y)) < 128;
        if (runs.isEmpty() && !inked) continue;
        if (runs.isEmpty() || inked != ink) runs.append(0);
        ink = inked;
        ++runs.last();
    }
    if (!ink && !runs.isEmpty()) runs.removeLast();
    return runs;
}

}  // namespace

// A 4 × 6 in shipping label through CUPS's ZPL driver at 203 dpi: each
// record's Code 128 tracking code, set at 0.33 mm (2.6 dots), prints with a
// module of 3 whole dots, every bar and space a whole number of modules, its
// quiet zones on the label, and scans with both zxing-cpp and zbar.
TEST_F(PrintRunTest, AShippingLabelsCode128PrintsOnWholeDotsOfAZplPrinter) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    DriverQueue queue(kZebraZpl4x6, QStringLiteral("VorendoZplDots"));
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    constexpr int kLabels = 10;
    QList<QList<QByteArray>> records;
    QStringList codes;
    for (int i = 0; i < kLabels; ++i) {
        codes.append(QStringLiteral("1Z999AA1%1").arg(1012345670 + 37 * i));
        records.append({QStringLiteral("Cliente %1").arg(i + 1).toUtf8(), codes.last().toUtf8()});
    }
    bindBook(records);
    const QSizeF labelMm(101.6, 152.4);
    document.header.pageWidth = static_cast<float>(labelMm.width());
    document.header.pageHeight = static_cast<float>(labelMm.height());
    document.format =
        SheetFormatBuilder(document.header.pageWidth, document.header.pageHeight).grid(1, 1).shape(QStringLiteral("0"));
    document.referenceWidth = qRound(labelMm.width() * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(labelMm.height() * kRealSizeCanvasUnitsPerMm);
    document.elements.clear();
    LabelElement name = valueElement("RUB");
    name.setText(QStringLiteral("Campo01"));
    document.appendElement(name);
    // The box as long as the code needs at the width set, as the barcode
    // dialog fits it: the code's whole dots run past it.
    QRectF codeMm(8, 40, 80, 25);
    ASSERT_DOUBLE_EQ(symbologyTraits(BarcodeSymbology::Code128).nominalModuleMm, 0.33);
    const std::optional<double> needed = fittedBarcodeLength(barcodeAt(BarcodeSymbology::Code128, codes[0], codeMm));
    ASSERT_TRUE(needed.has_value());
    codeMm.setWidth(*needed / kRealSizeCanvasUnitsPerMm);
    document.appendElement(barcodeAt(BarcodeSymbology::Code128, QStringLiteral("${Campo02}"), codeMm));
    job = jobFrom(document);
    writeLabelFile(document, directory.handOffLabel());
    writePrintJob(job, directory.handOffJob());

    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", queue.name});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each label is a graphic stored, then printed: two label formats.
    const QByteArray stream = queue.stream(2 * kLabels);
    const QList<QImage> labels = zplGraphics(stream);
    ASSERT_EQ(labels.size(), kLabels);
    EXPECT_EQ(stream.count("^PW812"), kLabels);

    constexpr int kDpi = 203;
    const int module = printedModule(0.33, kDpi, symbologyTraits(BarcodeSymbology::Code128).minimumModuleMm).dots;
    ASSERT_EQ(module, 3);
    const auto dots = [](double mm) { return qRound(mm * kDpi / 25.4); };
    const int quietZone = 10 * module;
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        const QImage& label = labels[i];
        ASSERT_FALSE(label.isNull());
        // The driver's rows are whole bytes: 812 dots and 4 blank ones.
        EXPECT_EQ(label.size(), QSize(816, 1218));
        const QList<int> runs = runsAlong(label, dots(codeMm.top() + 8));
        ASSERT_GT(runs.size(), 100);
        for (int run : runs) EXPECT_EQ(run % module, 0) << "a run of " << run << " dots";
        int first = 0;
        while (qGray(label.pixel(first, dots(codeMm.top() + 8))) >= 128) ++first;
        int length = 0;
        for (int run : runs) length += run;
        EXPECT_EQ(first, dots(codeMm.left()));
        EXPECT_GT(first + length, dots(codeMm.right()));
        EXPECT_LE(first + length + quietZone, 812) << "the quiet zone after the bars is cut";

        const QList<Reading> read = vorendo::read(label);
        ASSERT_EQ(read.size(), 1) << "zxing-cpp";
        EXPECT_EQ(read[0].format, QStringLiteral("Code128"));
        EXPECT_EQ(read[0].data, codes[i]);
        const QList<Scan> scanned = scan(label);
        ASSERT_EQ(scanned.size(), 1) << "zbar";
        EXPECT_EQ(scanned[0].type, zbar::ZBAR_CODE128);
        EXPECT_EQ(scanned[0].data, codes[i]);
    }
}
