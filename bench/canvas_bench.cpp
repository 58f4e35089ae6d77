// The designer's canvas: the redraw of a label of 500 mixed elements at zoom
// 1.0 and 1.8 (measuring and drawing, as every change does), and with a
// record shown, beside the
// preview's drawing of a page with the same label; dragging an element of that
// label (a pointer move to the repainted overlay, and the drop); and the designer's start,
// without its 2.5-second splash, from an empty program directory with 1,700
// sheet formats to the first painted canvas of a label.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include "canvas/canvas_page.h"
#include "document/label_file.h"
#include "document/units.h"
#include "main_window.h"
#include "mixed_label.h"
#include "printing/page_composition.h"
#include "printing/page_renderer.h"
#include "printing/sheet_library.h"
#include "settings/settings.h"

using namespace vorendo;

namespace {

// The count is odd, so the sorted times have one middle value: index 31 / 2 = 15, with fifteen
// times on either side.
constexpr int kRuns = 31;

// 25 copies of the 20-element label over an A4 sheet of 3 × 8.
LabelDocument fiveHundredElements() {
    LabelDocument document = a4SheetOfMixedLabels();
    for (int copy = 0; copy < 25; ++copy) {
        // The label is built anew for each copy and e is a value, so the shifts do not add up from
        // copy to copy. Copy 7, for example, is column 7 % 5 = 2 and row 7 / 5 = 1, and so moves
        // by 4400 and 3000 twips. The columns are closer together than a copy is wide, so
        // neighbouring copies overlap.
        for (LabelElement e : mixedLabel()) {
            e.setLeft(e.left() + static_cast<float>((copy % 5) * 2200));
            e.setTop(e.top() + static_cast<float>((copy / 5) * 3000));
            document.appendElement(e);
        }
    }
    return document;
}

// Calls draw kRuns times in a row and gives the middle time, so a slow first run or a single
// interruption does not shift the result as it would an average. Whatever draw creates and
// destroys within the call is part of the time.
template <typename Draw>
double medianMilliseconds(Draw draw) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        draw();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A picture of the screen's density, as the canvas and the preview draw into.
QImage picture(QSizeF twips) {
    // Fifteen twips make one pixel at 96 dpi (1440 / 96). At least one pixel is kept each way,
    // because an image of zero width or height is null and cannot be painted on.
    QImage image(qMax(1, qRound(twips.width() / 15)), qMax(1, qRound(twips.height() / 15)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    return image;
}

void redraws(QTextStream& out) {
    LabelDocument document = fiveHundredElements();
    // A maximised window on a 1920 × 1080 screen, in twips.
    WindowMetrics window;
    window.window = QSizeF(1900 * 15, 960 * 15);
    window.horizontalBarHeight = window.verticalBarWidth = 16 * 15;
    BarcodeComponent barcode;
    for (double zoom : {1.0, 1.8}) {
        const CanvasLayout layout = canvasLayout(window, document, zoom);
        // The image is made outside the timed lambda, so its allocation does not count.
        QImage page = picture(layout.picture.size());
        const double ms = medianMilliseconds([&] {
            // Measuring comes before a painter is opened on the same image. The painter ends with
            // the lambda, so its closing is timed too.
            measureCanvasElements(document, page, zoom);
            QPainter painter(&page);
            drawCanvasPage(painter, document, layout, CanvasExtras{}, barcode);
        });
        out << "  canvas redraw, 500 elements, zoom " << zoom << ": " << ms << " ms (median of " << kRuns
            << "; target 16 ms)" << Qt::endl;
    }
    // With a record shown the window measures twice, the stored texts that saves keep and the values it
    // draws, then draws the values.
    QVector<ElementValues> values(document.elements.count() + 1);
    // The values are indexed by element number, which counts from 1. The vector is therefore one
    // longer than the element count, 501 entries for 500 elements, and entry 0 stays at its
    // defaults.
    for (int i = 1; i <= document.elements.count(); ++i) {
        values[i].fieldText = QStringLiteral("Via della Repubblica Italiana %1").arg(i);
        values[i].currentValue = QString::number(1000 + i);
    }
    const CanvasLayout shownLayout = canvasLayout(window, document, 1.0);
    QImage shownPage = picture(shownLayout.picture.size());
    const double shownMs = medianMilliseconds([&] {
        // Each run measures copies, so it starts from the same document and leaves the original as
        // it was for the preview below. The copying counts in the time.
        LabelDocument stored = document;
        measureCanvasElements(stored, shownPage, 1.0);
        LabelDocument drawn = stored;
        measureCanvasElements(drawn, shownPage, 1.0, values);
        QPainter painter(&shownPage);
        drawCanvasPage(painter, drawn, shownLayout, CanvasExtras{false, values}, barcode);
    });
    out << "  canvas redraw with a record shown, 500 elements, zoom 1: " << shownMs << " ms (median of " << kRuns
        << "; target 16 ms)" << Qt::endl;
    PrintJob job;
    job.startPosition = job.startRow = job.startColumn = 1;
    job.printCount = 1;
    job.countIsLabels = -1;
    // Composed once before the timing, so the median covers only the renderer's construction and
    // the drawing.
    const PageComposition composition = PageComposition::compose(document, job, nullptr, [] {});
    // The image size and the drawing scale must both come from this one fit, or the page would not
    // match the picture it is drawn into.
    const FittedPage fitted = fitPage(window, QSizeF(210, 297), 1.0);
    QImage page = picture(fitted.picture.size());
    const double ms = medianMilliseconds([&] {
        PageRenderer renderer(document, job, composition, nullptr);
        QPainter painter(&page);
        renderer.drawPage(painter, PageTarget::preview(fitted.scale), 1);
    });
    out << "  preview page drawing of the same label, zoom 1: " << ms << " ms (median of " << kRuns << ")" << Qt::endl;
}

// Delivers a left-button mouse event straight to the widget and returns once it is handled, so the
// event can live on the stack. Qt expects a move to carry no button of its own and to give the
// held ones in buttons; a release names the left button but passes none as held.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void dragging(QTextStream& out) {
    // Declared first so that it is destroyed last, after the window that works in this directory.
    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    prepareWorkingDirectories(directory);
    LabelDocument label = fiveHundredElements();
    const QString path = directory.label() + QStringLiteral("/Bench.lbl");
    writeLabelFile(label, path);
    LanguageSession language;
    MainWindow window(directory, language);
    window.resize(1920, 1080);
    window.show();
    // Lets the window handle its pending show and resize events before the label is opened. The
    // second call does the same for what the opening posts, before any position is read.
    QApplication::processEvents();
    window.openLabel(path);
    QApplication::processEvents();
    QWidget* picture = window.findChild<QWidget*>(QStringLiteral("Pic_Sfondo"));
    std::vector<double> steps;
    std::vector<double> drops;
    // Even cycles move the pointer right and odd ones left, so the element does not wander across
    // the page. Eleven cycles of ten moves give 110 step times and eleven drop times.
    for (int cycle = 0; cycle < 11; ++cycle) {
        // The picture of the first copy, well inside the page.
        const LabelElement& e = window.document().elements[20];
        // Turns the element's centre from twips into widget pixels: 3000 × 1500 twips at zoom 1 is
        // pixel 200, 100. It is worked out again in each cycle because the drop before may have
        // moved the element.
        const QPoint centre =
            (QPointF(e.left() + e.width() / 2, e.top() + e.height() / 2) * window.zoomFactor() / 15).toPoint();
        // One whole click goes first; the second press is the one held through the moves. None of
        // the three is timed.
        send(picture, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        send(picture, QEvent::MouseButtonRelease, centre, Qt::NoButton);
        send(picture, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        QPoint at = centre;
        for (int step = 0; step < 10; ++step) {
            at += QPoint(cycle % 2 ? -1 : 1, 0);
            QElapsedTimer timer;
            timer.start();
            send(picture, QEvent::MouseMove, at, Qt::LeftButton);
            // A repaint asked for with update() waits in the event queue, so without this call the
            // step's time would leave out the painting.
            QApplication::processEvents();
            steps.push_back(timer.nsecsElapsed() / 1e6);
        }
        QElapsedTimer timer;
        timer.start();
        send(picture, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QApplication::processEvents();
        drops.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    std::sort(drops.begin(), drops.end());
    // With an even number of steps this is the upper of the two middle values, index 55 of 110.
    out << "  drag step with 500 elements (pointer move to repainted overlay): " << steps[steps.size() / 2]
        << " ms (median of " << steps.size() << "; target 4 ms)" << Qt::endl;
    out << "  drop with 500 elements (the move as one step, redrawn): " << drops[drops.size() / 2] << " ms (median of "
        << drops.size() << "; target 16 ms)" << Qt::endl;
}

void start(QTextStream& out) {
    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    prepareWorkingDirectories(directory);
    // Seventeen libraries of 100 formats make the 1,700. Each starts from a cleared library, so no
    // formats carry over from the one before.
    for (int library = 0; library < 17; ++library) {
        SheetLibrary sheets = clearedSheetLibrary();
        sheets.header.description = QStringLiteral("Library %1").arg(library);
        sheets.header.pageWidth = 210;
        sheets.header.pageHeight = 297;
        for (int f = 0; f < 100; ++f) {
            SheetFormat format = blankSheetFormat();
            format.formatName = QStringLiteral("Format %1").arg(f);
            format.labelWidth = 70;
            format.labelHeight = 37;
            format.rows = 8;
            format.columns = 3;
            sheets.formats.append(format);
        }
        // The header carries its own count beside the list, so it is set from the list's size just
        // before saving.
        sheets.header.formatCount = static_cast<qint16>(sheets.formats.size());
        saveSheetLibrary(sheets, directory.library() + QStringLiteral("/L%1.lib").arg(library));
    }
    LabelDocument label = fiveHundredElements();
    const QString path = directory.label() + QStringLiteral("/Bench.lbl");
    writeLabelFile(label, path);

    // The clock starts only now, so writing the libraries and the label does not count.
    QElapsedTimer timer;
    timer.start();
    // Repeated as part of the timed start. The call above already made the folders that the
    // libraries and the label were written into.
    prepareWorkingDirectories(directory);
    LanguageSession language = startDesignerLanguage(directory);
    MainWindow window(directory, language);
    window.resize(1920, 1080);
    // The path has to be handed over before show(), since the window opens it on its first
    // activation.
    window.openOnFirstActivation(path);
    window.show();
    while (window.currentLabelFile() != path) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The loop above ends when the label is the current file, which does not yet mean it is
    // painted; this handles the paint events still waiting.
    QApplication::processEvents();
    // The label opens 100 ms after the window shows, as it is designed to.
    out << "  designer start to the first painted canvas (1,700 formats in LIBRARY, a label of 500 elements, "
           "without the splash): "
        << timer.elapsed() << " ms (target 1000 ms)" << Qt::endl;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The application object must exist before any font is measured or any widget is made, and all
    // three parts share it. Each result line ends in Qt::endl, which flushes, so it appears before
    // the next part begins.
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "The designer's canvas:" << Qt::endl;
    redraws(out);
    dragging(out);
    start(out);
    return 0;
}
