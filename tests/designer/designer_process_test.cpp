#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "a4_run.h"
#include "document/label_file.h"
#include "screenshot.h"
#include "settings/program_directory.h"
#include "tool_run.h"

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
