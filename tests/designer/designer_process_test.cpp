#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "a4_run.h"
#include "document/file_bytes.h"
#include "document/label_file.h"
#include "document/print_job.h"
#include "screenshot.h"
#include "settings/program_directory.h"
#include "tool_run.h"

using namespace vorendo;

// Vorendo started as a person starts it, on a real X server: the label named on
// its command line is on screen, its boxes where the sheet puts the first
// label, and the caption names the file.
TEST(DesignerProcess, ShowsTheCommandLineLabelUnderARealXServer) {
    for (const char* tool : {"xvfb-run", "import", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            GTEST_SKIP() << tool << " is needed (Debian packages xvfb, imagemagick, x11-utils)";
        }
    }
    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    prepareWorkingDirectories(directory);
    LabelDocument document = a4Sheet3x8();
    document.appendElement(filledBox());
    const QString label = directory.label() + QStringLiteral("/Prova.lbl");
    ASSERT_FALSE(writeLabelFile(document, label));
    const QString shot = root.filePath(QStringLiteral("shot.png"));
    const QString windows = root.filePath(QStringLiteral("windows.txt"));
    // The tests run offscreen; the window must go to the X server. After the 2.5 s splash the
    // caption names the label once it is open; the screenshot waits for it, up to 30 s.
    const QString script = QStringLiteral(
        "unset QT_QPA_PLATFORM; \"$0\" --program-dir \"$1\" \"$2\" 2>/dev/null & pid=$!; "
        "for i in $(seq 60); do xwininfo -root -tree | grep -q Prova.lbl && break; sleep 0.5; done; sleep 1; "
        "import -window root \"$3\"; xwininfo -root -tree > \"$4\"; kill $pid");
    runTool(QStringLiteral("xvfb-run"), {"-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script,
                                         QStringLiteral(VORENDO_DESIGNER), directory.path(), label, shot, windows});
    QFile tree(windows);
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tree.readAll().contains("[ " + label.toUtf8() + " ]")) << "no window caption names the label";

    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    // The page: the white run along a line below the first label.
    const int probeY = 400;
    const WhiteRun white = whiteRun(image, probeY);
    int pageLeft = white.left;
    int pageRight = white.right;
    ASSERT_GT(pageRight - pageLeft, 400) << "no page on screen";
    // The page has a double border, a pixel apart: its white starts 2 pixels in.
    pageLeft -= 2;
    pageRight += 2;
    const double pxPerMm = (pageRight - pageLeft + 1) / 210.0;
    // Upwards, right of the first label, to the border.
    int pageTop = probeY;
    while (pageTop > 0 && image.pixelColor(pageRight - 20, pageTop - 1) != QColor(Qt::black)) --pageTop;
    pageTop -= 2;
    // The filled box is 30 × 15 mm, 10 mm into the first label; the second label has none.
    const auto at = [&](double xMm, double yMm) {
        return qGray(image.pixel(pageLeft + qRound(xMm * pxPerMm), pageTop + qRound(yMm * pxPerMm)));
    };
    EXPECT_LT(at(25, 17.5), 80) << "no box in the first label; page at " << pageLeft << "," << pageTop << ", "
                                << pxPerMm << " pixels per mm";
    EXPECT_GT(at(25, 30), 200) << "ink below the box";
    EXPECT_GT(at(95, 17.5), 200) << "a box in the second label";
}

// "Anteprima" and "Stampa" as a person runs them, with the real print program: the
// designer writes the label and the job, hides while the print program runs, and
// comes back; the preview window opens, and "Stampa" prints on the CUPS queue.
TEST(DesignerProcess, HandsOffToThePrintProgramAndComesBack) {
    for (const char* tool : {"xvfb-run", "xdotool", "xwininfo", "import", "pgrep", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            GTEST_SKIP() << tool << " is needed (Debian packages xvfb, xdotool, x11-utils, imagemagick, procps)";
        }
    }
    const ToolRun queue = runTool(QStringLiteral("lpstat"), {"-d"});
    if (!queue.out.contains("PDF"))
        GTEST_SKIP() << "the CUPS queue PDF is not the default (scripts/test-printer.sh start)";

    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    prepareWorkingDirectories(directory);
    LabelDocument document = a4Sheet3x8();
    document.format.formatName = QStringLiteral("A4 3x8");
    document.appendElement(filledBox());
    const QString label = directory.label() + QStringLiteral("/Consegna.lbl");
    ASSERT_FALSE(writeLabelFile(document, label));
    const QString out = root.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QDir printed(QDir::homePath() + QStringLiteral("/PDF"));
    // Jobs are named after their label; other tests print on the queue too.
    const QStringList mine{QStringLiteral("Consegna*.pdf")};
    const QStringList before = printed.entryList(mine, QDir::Files);

    runTool(QStringLiteral("xvfb-run"), {"-a", "-s", "-screen 0 1280x1024x24", "sh", QStringLiteral(HAND_OFF_SESSION),
                                         QStringLiteral(VORENDO_DESIGNER), directory.path(), label, out});
    QFile logFile(out + QStringLiteral("/log"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    EXPECT_FALSE(log.contains(QStringLiteral("timeout"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("designer shown during the preview"))) << log.toStdString();
    for (const char* step : {"preview window up", "designer back after the preview", "printer dialog confirmed",
                             "designer back after printing"}) {
        EXPECT_TRUE(log.contains(QLatin1String(step))) << step << "\n" << log.toStdString();
    }

    QByteArray previewJob;
    ASSERT_FALSE(readFileBytes(out + QStringLiteral("/preview.PRM"), previewJob));
    EXPECT_EQ(previewJob.size(), 72);
    PrintJob job;
    ASSERT_FALSE(readPrintJobBytes(previewJob, job));
    EXPECT_EQ(job.mode(), PrintMode::Preview);
    EXPECT_EQ(job.startPosition, 1);
    EXPECT_GT(job.canvasWidth, 0);
    ASSERT_FALSE(readPrintJob(out + QStringLiteral("/print.PRM"), job));
    EXPECT_EQ(job.mode(), PrintMode::Print);
    LabelDocument handedOff;
    ASSERT_FALSE(readLabelFile(out + QStringLiteral("/preview.LBL"), handedOff, LabelReaderMode::Preview));
    EXPECT_EQ(handedOff.elements.count(), 1);

    // The preview window showed the sheet: the box of the first label is on screen.
    const QImage shot(out + QStringLiteral("/preview.png"));
    ASSERT_FALSE(shot.isNull());
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 60;
    }
    EXPECT_GT(dark, 1000) << "no filled box in the preview";

    QString written;
    for (int i = 0; i < 300 && written.isEmpty(); ++i) {
        const ToolRun pending = runTool(QStringLiteral("lpstat"), {"-o", "PDF"});
        for (const QString& name : printed.entryList(mine, QDir::Files)) {
            if (!before.contains(name) && pending.out.trimmed().isEmpty()) written = printed.filePath(name);
        }
        if (written.isEmpty()) QThread::msleep(100);
    }
    ASSERT_FALSE(written.isEmpty()) << "cups-pdf wrote nothing into " << printed.path().toStdString();
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {written});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]")).match(QString::fromUtf8(info.out)).hasMatch());
}
