/*
 * Drives the print preview as a user would, through toolbar buttons, keys, the wheel and modal
 * dialogs, and checks the pages, zoom, messages and printed output. A test fills a Run with label,
 * job and directory, changes what it needs, then builds a PreviewWindow on it; the pages are
 * composed when the window is first shown, so changes come before that. Modal dialogs block the
 * call that opens them, so their handler is registered before the action that brings them up.
 * Prints go either to a PDF file in the Run's temporary directory or to the CUPS queue PDF, whose
 * new file is found by comparing the output folder with a listing taken before the print.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

#include "a4_run.h"
#include "book_question.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "controls.h"
#include "document/label_file.h"
#include "margins_dialog.h"
#include "modal_dialog.h"
#include "page_area.h"
#include "preview_window.h"
#include "printer_dialog.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/settings.h"
#include "stored_fields.h"
#include "wait_window.h"

using namespace vorendo;

namespace {

// Finds a toolbar action by its "key" property, so the tests don't depend on its caption. Callers
// use the result unchecked: the key must match one on the toolbar exactly.
QAction* button(PreviewWindow& window, const char* key) {
    for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("Toolbar"))->actions()) {
        if (action->property("key").toString() == QLatin1String(key)) return action;
    }
    return nullptr;
}

// Shows the window at the given size; false when it never becomes visible.
bool exposed(PreviewWindow& window, QSize size = QSize(1024, 768)) {
    // Sized before it is shown, so that the first layout and the page drawn with it already have
    // this size.
    window.resize(size);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

constexpr char kNoQueue[] = "no CUPS queue named PDF (scripts/test-printer.sh start, as root, sets it up)";

// Guards the tests that print on the queue; they skip when it is missing, as the printer dialog
// would then have no entry to select.
bool hasPdfQueue() {
    return QPrinterInfo::availablePrinterNames().contains(QStringLiteral("PDF"));
}

// Searches the application's top-level windows, as the tests hold no pointer to the wait window.
// Visibility is checked too, because a hidden one may still exist.
bool waitWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* w) { return qobject_cast<WaitWindow*>(w) && w->isVisible(); });
}

// Acts on every wait window as it is shown, while it lives.
class WaitWindowWatch : public QObject {
public:
    // A filter on the application object sees the events of the widgets in it, so the wait window
    // need not exist yet. QObject's destructor takes the filter out again, which ends the watch
    // with this object's scope.
    explicit WaitWindowWatch(std::function<void(WaitWindow*)> act) : act_(std::move(act)) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Application filters run before the receiver gets its event, so act_ can connect to
            // the window's controls before the window handles its own show.
            if (auto* wait = qobject_cast<WaitWindow*>(watched)) act_(wait);
        }
        // False lets the event go on to its receiver; true would swallow it, and the window would
        // miss its own show event.
        return false;
    }

private:
    std::function<void(WaitWindow*)> act_;
};

// Accepts the printer dialog with the queue PDF chosen. The entry is looked up by its data, not
// its text; findData gives -1 when there is none, so tests check hasPdfQueue first.
void confirmOnPdfQueue(PrinterDialog* dialog) {
    auto* printers = control<QComboBox>(dialog, "cmbStampante");
    printers->setCurrentIndex(printers->findData(QStringLiteral("PDF")));
    QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
}

// The folder cups-pdf writes to, under the home of the user running the tests.
QDir queueDirectory() {
    return QDir(QDir::homePath() + QStringLiteral("/PDF"));
}

// Bare file names, not paths. Taken before a print, the list is what newQueueOutput compares with
// afterwards.
QStringList queueOutput() {
    return queueDirectory().entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The file cups-pdf writes for the next job, once it is complete; empty after 30 s.
QString newQueueOutput(const QStringList& before) {
    // 300 rounds of 100 ms make the 30 seconds. A new file is known by its name alone, so the
    // listing in `before` must be taken before the print starts.
    for (int i = 0; i < 300; ++i) {
        for (const QString& name : queueOutput()) {
            if (before.contains(name)) continue;
            const QString path = queueDirectory().filePath(name);
            QProcess info;
            // The file appears before it is fully written, and pdfinfo fails on it until then: up
            // to 50 tries 200 ms apart, about 10 seconds.
            for (int j = 0; j < 50; ++j) {
                info.start(QStringLiteral("pdfinfo"), {path});
                info.waitForFinished();
                if (info.exitCode() == 0) return path;
                QTest::qWait(200);
            }
            // Still unreadable: the path is returned all the same, so a test that counts its pages
            // fails with -1 instead of reporting that nothing was written.
            return path;
        }
        // qWait keeps the event loop running while it waits, which a plain sleep would not.
        QTest::qWait(100);
    }
    return {};
}

// Reads the number from pdfinfo's "Pages:" line, so "Pages:   5" gives 5. A missing or broken file
// prints no such line and gives -1, which no expected count equals.
int pageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One pixel is 25.4 / 72 = 0.35 mm, fine enough for the 1 mm tolerance of the registration sheet
// test.
constexpr int kRasterDpi = 72;

// The leftmost column of the first page with ink in the middle of the page's height.
int firstInkColumn(const QString& pdf) {
    // The rendered page lives in a directory of its own, deleted when the function returns.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the picture is named after the stem without a page number, and -gray makes
    // it a .pgm, hence the name loaded below.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRasterDpi),
                                                   QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, stem});
    const QImage page(stem + QStringLiteral(".pgm"));
    // Goes column by column from the left, so the first dark pixel found is the leftmost. Only the
    // middle third of the height counts: of 842 rows, 280 to 560, which leaves out marks near the
    // top and bottom.
    for (int x = 0; x < page.width(); ++x) {
        for (int y = page.height() / 3; y < page.height() * 2 / 3; ++y) {
            if (qGray(page.pixel(x, y)) < 128) return x;
        }
    }
    // No ink there, or no picture: one that failed to load has width 0, so the loop never runs.
    return -1;
}

// An A4 3 × 8 label with a framed counter, run over 100 labels: 5 pages.
struct Run {
    // Declared first because directory is built from its path. Members are destroyed in reverse
    // order, so the files are removed only after the others are gone.
    QTemporaryDir root;
    ProgramDirectory directory{root.path()};
    LabelDocument document;
    PrintJob job;
    LanguageTable table;

    // The label is complete before the job is made from it. Tests that need another label or count
    // change the members afterwards, before they build their window.
    Run() : document(a4Sheet3x8()) {
        document.appendElement(filledBox());
        LabelElement counter(ElementKind::Counter);
        counter.setFontName(QStringLiteral("Arial"));
        counter.setFontSize(12);
        // Element positions are in canvas units, so millimetres are multiplied by the scale: 10 mm
        // from the label's left and 28 mm from its top.
        counter.setLeft(10 * kRealSizeCanvasUnitsPerMm);
        counter.setTop(28 * kRealSizeCanvasUnitsPerMm);
        counter.setStartValue(QStringLiteral("1"));
        counter.setEndValue(QStringLiteral("100"));
        counter.setStep(1);
        stored(counter).mode = 1;
        document.appendElement(counter);
        job = jobFrom(document);
        job.setMode(PrintMode::Preview);
        // A sheet holds 3 × 8 = 24 labels: four sheets take 96 of the 100, and the fifth the last
        // 4.
        job.printCount = 5;
    }

    // Clienti.mdb bound to the label, a record for each value of its first column.
    void bindBook(const QStringList& firstColumn) {
        // The database folder may not exist in the fresh temporary directory, and the book is
        // created inside it.
        QDir().mkpath(directory.database());
        const QString book = directory.database() + QStringLiteral("/Clienti.mdb");
        createBookTemplate(book);
        BookConnection connection;
        // A QVERIFY that fails here marks the test failed but returns from this helper only; the
        // calling test goes on.
        QVERIFY(connection.open(book));
        BookAppender appender(connection);
        // append and finish return something that tests true on failure, hence the negation.
        for (const QString& value : firstColumn) QVERIFY(!appender.append({value}));
        QVERIFY(!appender.finish());
        // The link holds the file name alone; the folder it belongs in is the program directory's
        // database folder.
        document.bookLink.bookName = QStringLiteral("Clienti.mdb");
    }
};

}  // namespace

// QTest runs the private slots as tests in the order declared, apart from the one ending in _data,
// which supplies rows to the slot it is named after. They share no members: what they need is
// built in the slot, so a test can run alone.
class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    void firstShowComposesAndDrawsPageOne() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        // The five sheets that Run asks for.
        QCOMPARE(window.pages(), qint64(5));
        QCOMPARE(window.currentPage(), qint64(1));
        const QImage page = window.pagePicture();
        QVERIFY(!page.isNull());
        // The first slot's filled box: 10 mm in, drawn dark.
        const double mm = page.width() / 210.0;
        // `mm` is the pixels in a millimetre, from A4's 210 mm width, so the check holds at any
        // screen density. With a page 840 pixels wide it is 4, and the point 20 mm across and 15
        // mm down is pixel (80, 60).
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);
        // 5 mm in from both edges lies outside the box, so this shows that the page isn't simply
        // dark all over.
        QVERIFY(qGray(page.pixel(qRound(5 * mm), qRound(5 * mm))) > 200);
        // Drawn at the screen's density, shown at its logical size (ctest runs this also at twice the density).
        QCOMPARE(page.devicePixelRatio(), window.devicePixelRatioF());
        // At a ratio of 2, a picture 1680 pixels wide has to be shown in a label 840 wide; sized
        // by its raw pixels, the page would look twice too large.
        QCOMPARE(control<QLabel>(&window, "Pic_Sfondo")->size(), page.deviceIndependentSize().toSize());
    }

    void zoomStepsAndLimits() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        QList<double> factors;
        for (int i = 0; i < 3; ++i) {
            // From 1.0 the steps are 0.4 each: 1.4, then 1.8. The third trigger changes nothing,
            // as 1.8 is the upper limit.
            button(window, "Zoom+")->trigger();
            factors << window.zoomFactor();
        }
        QCOMPARE(factors, (QList<double>{1.4, 1.8, 1.8}));
        QVERIFY(!button(window, "Zoom+")->isEnabled());
        QVERIFY(button(window, "Zoom-")->isEnabled());
        // 1.8 goes to 1.4, 1.0 and 0.6, the lowest step the buttons reach.
        for (int i = 0; i < 3; ++i) button(window, "Zoom-")->trigger();
        // QCOMPARE allows doubles a small rounding difference, so the result of repeated steps
        // need not be exactly 0.6.
        QCOMPARE(window.zoomFactor(), 0.6);
        QVERIFY(!button(window, "Zoom-")->isEnabled());
    }

    void pagingButtonsAndKeys() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        button(window, "Successivo")->trigger();
        QCOMPARE(window.currentPage(), qint64(2));
        button(window, "Ultimo")->trigger();
        QCOMPARE(window.currentPage(), qint64(5));
        // The keys are sent as releases without a press, so paging must hang on the release.
        // Keypad plus pages forward, and on the last page it has to stay at 5 rather than run past
        // it.
        QTest::keyRelease(&window, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(window.currentPage(), qint64(5));
        // Shift+End goes to the last page; already there, it must change nothing.
        QTest::keyRelease(&window, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(window.currentPage(), qint64(5));
        QTest::keyRelease(&window, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(window.currentPage(), qint64(4));
        QTest::keyRelease(&window, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(window.currentPage(), qint64(1));
        // The same limit at the other end: on page 1 the button for the previous page leaves the
        // page as it is.
        button(window, "Precedente")->trigger();
        QCOMPARE(window.currentPage(), qint64(1));
    }

    // Labels per record count in the pages the window offers: 10 records of 5 labels, 3 sheets.
    void labelsPerRecordMakeThePages() {
        Run run;
        QStringList names;
        for (int i = 1; i <= 10; ++i) names << QStringLiteral("R%1").arg(i);
        run.bindBook(names);
        LabelElement field(ElementKind::BookField);
        field.setText(QStringLiteral("Campo01"));
        field.setFontName(QStringLiteral("Arial"));
        field.setFontSize(10);
        run.document.appendElement(field);
        // Replaces Run's fixed 5 sheets, so that the number of pages follows from the records.
        run.job.printCount = 0;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        // Set before the first show, which composes the pages.
        window.setLabelsPerRecord({5, QString()});
        QVERIFY(exposed(window));
        button(window, "Ultimo")->trigger();
        // 50 labels at 24 a sheet: two full sheets and one with 2 labels. Counting one label per
        // record would give a single page.
        QCOMPARE(window.currentPage(), qint64(3));
    }

    // What any document viewer shows and takes: the page and zoom in the
    // status bar, paging buttons only where they page, Ctrl+G, the wheel.
    void viewerConventions() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        auto* page = control<QLabel>(&window, "lblPagina");
        auto* zoom = control<QLabel>(&window, "lblZoom");
        // One digit per paging button in the order first, previous, next, last, with 1 for
        // enabled: "0011" on the first page, where there is nothing to go back to, "1100" on the
        // last.
        const auto enabled = [&window] {
            QString keys;
            for (const char* key : {"Primo", "Precedente", "Successivo", "Ultimo"}) {
                keys += button(window, key)->isEnabled() ? u'1' : u'0';
            }
            return keys;
        };
        QCOMPARE(page->text(), QStringLiteral("Pagina 1 di 5"));
        QCOMPARE(zoom->text(), QStringLiteral("Zoom 100%"));
        QCOMPARE(enabled(), QStringLiteral("0011"));
        button(window, "Successivo")->trigger();
        QCOMPARE(enabled(), QStringLiteral("1111"));
        button(window, "Ultimo")->trigger();
        QCOMPARE(page->text(), QStringLiteral("Pagina 5 di 5"));
        QCOMPARE(enabled(), QStringLiteral("1100"));

        // Registered before the key click, which does not return until the page dialog is closed.
        whenModal<QInputDialog>([](QInputDialog* ask) {
            ask->setIntValue(3);
            ask->accept();
        });
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(window.currentPage(), qint64(3));
        QCOMPARE(page->text(), QStringLiteral("Pagina 3 di 5"));

        // Sends a wheel event to the middle of the page. Qt counts 120 units to a notch; positive
        // turns away from the user, which scrolls up or zooms in.
        const auto wheel = [&window](int notches, Qt::KeyboardModifiers modifiers) {
            QWidget* area = control<QLabel>(&window, "Pic_Sfondo");
            const QPointF at(area->width() / 2.0, area->height() / 2.0);
            QWheelEvent event(at, area->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers at once, so the checks can follow without waiting.
            QApplication::sendEvent(area, &event);
        };
        wheel(1, Qt::ControlModifier);
        QCOMPARE(window.zoomFactor(), 1.4);
        QCOMPARE(zoom->text(), QStringLiteral("Zoom 140%"));
        // The page dialog took the focus; the window gets it back as from a window manager.
        QApplication::setActiveWindow(&window);
        // Plus without Ctrl pages forward on the keypad, so the page is checked along with the
        // zoom: it must still be 3.
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window.zoomFactor(), 1.8);
        QCOMPARE(window.currentPage(), qint64(3));
        auto* vertical = window.findChild<QScrollBar*>(QStringLiteral("VScroll"));
        // Scrolling can be tested only once the enlarged page no longer fits the window.
        QVERIFY(vertical->isVisible());
        QCOMPARE(vertical->value(), 0);
        // Without Ctrl the wheel scrolls one single step per notch: two notches down, then one
        // back up, leave the bar at one step.
        wheel(-2, Qt::NoModifier);
        QCOMPARE(vertical->value(), 2 * vertical->singleStep());
        wheel(1, Qt::NoModifier);
        QCOMPARE(vertical->value(), vertical->singleStep());
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window.zoomFactor(), 1.4);

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void theFilePdfTargetAddsTheExtension() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        // The file name is given without an extension, and the file checked below must have ".pdf"
        // added to it.
        whenModal<PrinterDialog>([](PrinterDialog* dialog) {
            auto* printers = control<QComboBox>(dialog, "cmbStampante");
            printers->setCurrentIndex(printers->findData(PrinterDialog::pdfTarget()));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            chooseFile(QStringLiteral("fromwindow"));
        });
        const QString oldDirectory = QDir::currentPath();
        // A bare file name resolves against the current directory, which is moved to the temporary
        // one for the print and put back, as it is shared by the whole process.
        QDir::setCurrent(run.root.path());
        button(window, "Stampa")->trigger();
        QDir::setCurrent(oldDirectory);
        QCOMPARE(pageCount(run.root.filePath(QStringLiteral("fromwindow.pdf"))), 5);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Scritte 5 pagine in ") + QFileInfo(run.root.filePath("fromwindow.pdf")).filePath());
    }

    // On a screen too small for a page at the lowest zoom, "Whole page" (Ctrl+0)
    // shows all of it; "Page width" fills the width; zooming goes on from either.
    void wholePageAndPageWidth() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window, QSize(1600, 1000)));
        auto* area = window.findChild<PageArea*>();
        auto* picture = control<QLabel>(&window, "Pic_Sfondo");
        // The picture's geometry is in the area's coordinates, so lying inside a rectangle of the
        // area's size at the origin means that no edge is cut.
        const auto fitsWhole = [&] {
            return QRect(QPoint(), area->size()).contains(picture->geometry()) &&
                   !window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible();
        };
        // Down to 0.6, the buttons' lowest step, where the page still doesn't fit: without this
        // the check of Ctrl+0 would prove nothing.
        for (int i = 0; i < 3; ++i) button(window, "Zoom-")->trigger();
        QVERIFY(!fitsWhole());

        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        // Fitting the page may go below the limit that holds for the buttons.
        QVERIFY(window.zoomFactor() < 0.6);
        QVERIFY(fitsWhole());
        // The page is as tall as the area lets it be: a border of a few pixels.
        QVERIFY(area->height() - picture->height() < 40);
        // Already under the lowest step, the page can't be made smaller by the button.
        QVERIFY(!button(window, "Zoom-")->isEnabled());
        // From a fitted zoom the button goes to the next step, 0.6, rather than adding 0.4 to
        // whatever the fit gave.
        button(window, "Zoom+")->trigger();
        QCOMPARE(window.zoomFactor(), 0.6);

        button(window, "LarghezzaPagina")->trigger();
        QVERIFY(window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible());
        // The width left over beside the page and the scroll bar. A negative value would mean that
        // the page runs under the bar; 40 pixels or more, that the width isn't filled.
        const int free =
            area->width() - window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->width() - picture->width();
        QVERIFY2(free >= 0 && free < 40, qPrintable(QString::number(free)));
        const double width = window.zoomFactor();
        button(window, "Zoom+")->trigger();
        // The fitted width need not be a step, so only the direction of the change is checked.
        QVERIFY(window.zoomFactor() > width);
    }

    void aBookThatCannotBeReadAsksWhetherToPrintWithoutIt() {
        for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            QString shown;
            bool stopIsDefault = false;
            whenModal<QMessageBox>([&](QMessageBox* box) {
                shown = box->text() + u'\n' + box->informativeText();
                // No must be the default button, so that a hasty Enter stops the print instead of
                // running it without the book's data.
                stopIsDefault = box->defaultButton() == box->button(QMessageBox::No);
                box->button(answer)->click();
            });
            // Returns once the handler has clicked an answer, so the values it noted are set when
            // they are checked below.
            const bool print = askToPrintWithoutBook(QStringLiteral("Impossibile aprire la rubrica Gone.mdb"),
                                                     QStringLiteral("Esempio"), LanguageTable());
            QCOMPARE(print, answer == QMessageBox::Yes);
            QVERIFY(shown.contains(QStringLiteral("Gone.mdb")));
            QVERIFY(shown.contains(QStringLiteral("senza i dati della rubrica")));
            QVERIFY(stopIsDefault);
        }
    }

    void aFittingPageHidesTheBars() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window, QSize(1600, 1400)));
        // At 0.6 the page fits a window of 1600 × 1400; the three steps up that follow, 1.0, 1.4
        // and 1.8, make it outgrow the window.
        button(window, "Zoom-")->trigger();
        QVERIFY(!window.findChild<QScrollBar*>(QStringLiteral("HScroll"))->isVisible());
        QVERIFY(!window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible());
        // cmdButton comes and goes with the scroll bars, so it is checked in both states.
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("cmdButton"))->isVisible());
        button(window, "Zoom+")->trigger();
        button(window, "Zoom+")->trigger();
        button(window, "Zoom+")->trigger();
        QVERIFY(window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible());
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("cmdButton"))->isVisible());
    }

    void printingFromTheWindowReachesTheCupsQueue() {
        if (!hasPdfQueue()) QSKIP(kNoQueue);
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        const QStringList before = queueOutput();
        whenModal<PrinterDialog>([](PrinterDialog* dialog) {
            // With the preview itself on screen, no wait window stands beside the printer dialog,
            // unlike in a hidden run.
            QVERIFY(!waitWindowShown());
            // The page range counts only with the selection option set; pages 2 to 3, both
            // included, make the 2 pages expected.
            control<QRadioButton>(dialog, "optSelezione")->setChecked(true);
            control<QLineEdit>(dialog, "txtDaPagina")->setText(QStringLiteral("2"));
            control<QLineEdit>(dialog, "txtAPagina")->setText(QStringLiteral("3"));
            confirmOnPdfQueue(dialog);
        });
        button(window, "Stampa")->trigger();
        const QString written = newQueueOutput(before);
        QVERIFY2(!written.isEmpty(), "cups-pdf wrote nothing");
        QCOMPARE(pageCount(written), 2);
    }

    // The printer a label printed on is kept by the label's name, and its next
    // print opens on it; one no longer installed gives way to the system's default.
    void thePrinterDialogOpensOnTheLabelsLastPrinter() {
        if (!hasPdfQueue()) QSKIP(kNoQueue);
        Run run;
        run.job.printCount = 1;
        {
            PreviewWindow window(run.document, run.job, run.directory, run.table);
            // The printer is stored under this name, so it has to be set before the print.
            window.setDocumentName(QStringLiteral("Spedizioni"));
            QVERIFY(exposed(window));
            const QStringList before = queueOutput();
            whenModal<PrinterDialog>([](PrinterDialog* dialog) { confirmOnPdfQueue(dialog); });
            button(window, "Stampa")->trigger();
            // Waiting for the file also keeps a late job from turning up as new output in a later
            // test.
            QVERIFY2(!newQueueOutput(before).isEmpty(), "cups-pdf wrote nothing");
        }
        // Read back from the settings file after the window is gone, so the choice must have been
        // written there.
        QCOMPARE(labelPrinter(QStringLiteral("Spedizioni"), run.directory.settingsFile()), QStringLiteral("PDF"));
        // A printer that isn't installed, for the case below where the dialog has to fall back.
        saveLabelPrinter(QStringLiteral("Resi"), QStringLiteral("Gone"), run.directory.settingsFile());
        // Without a system default the first printer listed is expected.
        const QString fallback = QPrinterInfo::defaultPrinterName().isEmpty()
                                     ? QPrinterInfo::availablePrinterNames().value(0)
                                     : QPrinterInfo::defaultPrinterName();
        const struct {
            const char* label;
            QString opensOn;
        } cases[] = {
            {"Spedizioni", QStringLiteral("PDF")},
            {"Resi", fallback},
        };
        for (const auto& c : cases) {
            PreviewWindow window(run.document, run.job, run.directory, run.table);
            window.setDocumentName(QString::fromLatin1(c.label));
            QVERIFY(exposed(window));
            QString opened;
            whenModal<PrinterDialog>([&opened](PrinterDialog* dialog) {
                opened = control<QComboBox>(dialog, "cmbStampante")->currentData().toString();
                // The choice the dialog opened with is all that's needed; rejecting it ends the
                // command without printing.
                dialog->reject();
            });
            button(window, "Stampa")->trigger();
            QCOMPARE(opened, c.opensOn);
        }
    }

    // Print mode 0: the window stays hidden and the wait window shows until the run ends.
    void hiddenRunShowsTheWaitWindow() {
        if (!hasPdfQueue()) QSKIP(kNoQueue);
        Run run;
        run.job.setMode(PrintMode::Print);
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        const QStringList before = queueOutput();
        bool shownWithDialog = false;
        QList<int> bar;
        whenModal<PrinterDialog>([&](PrinterDialog* dialog) {
            // The wait window must already be up when the printer is asked for, as the preview
            // itself stays hidden.
            shownWithDialog = waitWindowShown();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* wait = qobject_cast<WaitWindow*>(w)) {
                    // The wait window can be reached only now that it exists. Its progress values
                    // are collected from here on, before the first label is drawn.
                    connect(control<QProgressBar>(wait, "ProgressBar", 0), &QProgressBar::valueChanged,
                            [&bar](int value) { bar << value; });
                }
            }
            confirmOnPdfQueue(dialog);
        });
        QVERIFY(window.printWithWaitWindow());
        QVERIFY(shownWithDialog);
        // Filled once per page: 24, 24, 24, 24 and 4 labels.
        QCOMPARE(bar.count(100), 5);
        // The last page has 4 labels, so each fills a quarter of the bar.
        QCOMPARE(bar.mid(bar.size() - 4), (QList<int>{25, 50, 75, 100}));
        QVERIFY(!waitWindowShown());
        QVERIFY(!window.isVisible());
        const QString written = newQueueOutput(before);
        QVERIFY2(!written.isEmpty(), "cups-pdf wrote nothing");
        QCOMPARE(pageCount(written), 5);
    }

    // "Annulla" on the wait window stops the run at the next page; a PDF begun is not kept.
    void theWaitWindowCancelsARun() {
        Run run;
        run.job.setMode(PrintMode::Print);
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        whenModal<PrinterDialog>([](PrinterDialog* dialog) {
            auto* printers = control<QComboBox>(dialog, "cmbStampante");
            // The PDF file target needs no CUPS queue, so this test never skips.
            printers->setCurrentIndex(printers->findData(PrinterDialog::pdfTarget()));
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* wait = qobject_cast<WaitWindow*>(w)) {
                    auto* bar = control<QProgressBar>(wait, "ProgressBar", 0);
                    // A value above 0 means that labels are being drawn, so the cancel falls in
                    // the middle of the run and not before it.
                    connect(bar, &QProgressBar::valueChanged, wait, [wait](int value) {
                        if (value > 0) control<QPushButton>(wait, "cmdAnnulla")->click();
                    });
                }
            }
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            chooseFile(QStringLiteral("cancelled"));
        });
        const QString oldDirectory = QDir::currentPath();
        QDir::setCurrent(run.root.path());
        // False tells the caller that the run did not finish.
        QVERIFY(!window.printWithWaitWindow());
        QDir::setCurrent(oldDirectory);
        QVERIFY(!waitWindowShown());
        QVERIFY(!QFile::exists(run.root.filePath(QStringLiteral("cancelled.pdf"))));
    }

    // A print from the window on screen runs under a modal wait window, the
    // only one taking input meanwhile; its "Annulla" stops the run.
    void aPrintFromTheShownWindowRunsUnderAModalWaitWindow() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        whenModal<PrinterDialog>([](PrinterDialog* dialog) {
            QVERIFY(!waitWindowShown());
            auto* printers = control<QComboBox>(dialog, "cmbStampante");
            printers->setCurrentIndex(printers->findData(PrinterDialog::pdfTarget()));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            chooseFile(QStringLiteral("stopped"));
        });
        bool modalMidRun = false;
        // Here the wait window isn't up yet while the printer dialog is open, so the dialog's
        // handler can't connect to it as in the hidden run; the watch catches it when it is shown.
        WaitWindowWatch watch([&modalMidRun](WaitWindow* wait) {
            connect(control<QProgressBar>(wait, "ProgressBar", 0), &QProgressBar::valueChanged, wait,
                    [wait, &modalMidRun](int value) {
                        // The bar may move again after the click: stopping here keeps the first
                        // answer and avoids a second click.
                        if (value == 0 || wait->cancelled()) return;
                        modalMidRun = QApplication::activeModalWidget() == wait;
                        control<QPushButton>(wait, "cmdAnnulla")->click();
                    });
        });
        const QString oldDirectory = QDir::currentPath();
        QDir::setCurrent(run.root.path());
        button(window, "Stampa")->trigger();
        QDir::setCurrent(oldDirectory);
        QVERIFY(modalMidRun);
        QVERIFY(!waitWindowShown());
        // Cancelling ends the print, not the preview.
        QVERIFY(window.isVisible());
        QVERIFY(!QFile::exists(run.root.filePath(QStringLiteral("stopped.pdf"))));
    }

    // The preview's margins dialog prints the registration sheet with the
    // offsets current in the program: confirmed ones, not ones only typed.
    void registrationSheetFromTheMarginsDialog() {
        if (!hasPdfQueue()) QSKIP(kNoQueue);
        Run run;
        run.document.format.leftMargin = 5;
        run.document.printOffsets.leftOffset = 10;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        // Kept for the comparison at the end: a changed offset moves the print, while the preview
        // must stay the same.
        const QImage shown = window.pagePicture();

        // Types an offset in the margins dialog, prints the sheet from there and cancels the
        // dialog, so the typed value is never confirmed. Returns the file the queue wrote.
        const auto printSheet = [&](const QString& typedLeft) {
            const QStringList before = queueOutput();
            whenModal<MarginsDialog>([typedLeft](MarginsDialog* margins) {
                control<QLineEdit>(margins, "txtMargineLeft")->setText(typedLeft);
                // Registered inside the outer handler, as the printer dialog opens on top of the
                // margins dialog, out of the click on the next line.
                whenModal<PrinterDialog>([](PrinterDialog* dialog) { confirmOnPdfQueue(dialog); });
                QTest::mouseClick(control<QPushButton>(margins, "cmdRegistroFoglio"), Qt::LeftButton);
                QTest::mouseClick(control<QPushButton>(margins, "cmdAnnulla"), Qt::LeftButton);
            });
            button(window, "Margini")->trigger();
            return newQueueOutput(before);
        };
        // The typed value equals the current offset, so this sheet is the reference for the second
        // one.
        const QString atTen = printSheet(QStringLiteral("10"));
        QVERIFY2(!atTen.isEmpty(), "cups-pdf wrote nothing");
        QCOMPARE(pageCount(atTen), 1);

        whenModal<MarginsDialog>([](MarginsDialog* margins) {
            control<QLineEdit>(margins, "txtMargineLeft")->setText(QStringLiteral("30"));
            QTest::mouseClick(control<QPushButton>(margins, "cmdConferma"), Qt::LeftButton);
        });
        button(window, "Margini")->trigger();
        // Confirming changes the Run's own document, which the window works on.
        QCOMPARE(run.document.printOffsets.leftOffset, 30.0);
        // 99 is typed but not confirmed: the sheet must use 30. Had 99 been used, the shift would
        // be 89 mm instead of 20.
        const QString atThirty = printSheet(QStringLiteral("99"));
        QVERIFY2(!atThirty.isEmpty(), "cups-pdf wrote nothing");

        // Only the difference between the two sheets matters, so the outline's own distance from
        // the edge cancels out. 20 mm is 56.7 pixels; measured as 57, that gives 20.1 mm.
        const double shiftMm = (firstInkColumn(atThirty) - firstInkColumn(atTen)) * 25.4 / kRasterDpi;
        QVERIFY2(qAbs(shiftMm - 20) < 1, qPrintable(QStringLiteral("outlines moved %1 mm").arg(shiftMm)));
        QCOMPARE(window.pagePicture(), shown);
    }

    // Each failing drawing step says so and the page goes on; a page picture
    // that cannot be created says the memory is full, once. A damaged label larger
    // than its page is drawn cut to the page.
    void drawingFailuresAreReported_data() {
        // `damage` picks how the test spoils the label; `boxes` holds the message texts expected,
        // in order, and is empty when nothing may be reported.
        QTest::addColumn<int>("damage");
        QTest::addColumn<QStringList>("boxes");
        // One list for the page, without the selection's statement; the labels go with their elements.
        const QString barcodeBox = QStringLiteral(
            "Elementi non stampati: 1\n\nElemento 3 non disegnato: il codice deve avere 8 cifre\n\n"
            "Le etichette con questi elementi non sono stampate.");
        // The digits 800123400068 have the check digit 4. Of the four codes in the column,
        // 8001234000684 is right, 8001234000689 ends in the wrong digit, 800123400068 gets its 4
        // added, and 80012340006 is one digit short. So records 2 and 4 are reported, in one box.
        const QString columnBox = QStringLiteral(
            "Elementi non stampati: 2\n\nRecord 2, codice a barre '8001234000689': la cifra di controllo è 9, dovrebbe "
            "essere 4\nRecord 4, codice a barre '80012340006': il codice deve avere 12 cifre\n\n"
            "Le etichette con questi elementi non sono stampate.");
        QTest::newRow("page 10 x 30000 mm") << 0 << QStringList{QString::fromUtf8(msg::memoryFull.builtIn)};
        QTest::newRow("label 30000 x 300 mm") << 1 << QStringList{};
        QTest::newRow("barcode it cannot encode, once for its 24 labels") << 2 << QStringList{barcodeBox};
        QTest::newRow("EAN-13 read from a column, a whole code among them") << 3 << QStringList{columnBox};
    }

    void drawingFailuresAreReported() {
        QFETCH(int, damage);
        QFETCH(QStringList, boxes);
        Run run;
        if (damage == 0) {
            run.document.header.pageWidth = 10;
            run.document.header.pageHeight = 30000;
        } else if (damage == 1) {
            run.document.format.labelWidth = 30000;
            run.document.format.labelHeight = 300;
        } else {
            // Shared by cases 2 and 3. Case 2 sets no symbology, so the default one applies, and
            // the text is not a code it can encode.
            LabelElement ean(ElementKind::Barcode);
            ean.setText(QStringLiteral("not digits"));
            ean.setWidth(30 * kRealSizeCanvasUnitsPerMm);
            ean.setHeight(10 * kRealSizeCanvasUnitsPerMm);
            if (damage == 3) {
                // Computing the check digit, as the dialog offers first: whole codes are verified.
                run.bindBook({"8001234000684", "8001234000689", "800123400068", "80012340006"});
                ean.setSymbology(BarcodeSymbology::Ean13);
                ean.setComputesCheckDigit(true);
                ean.setCodeColumn(QStringLiteral("Campo01"));
                // The records, not Run's 5 sheets, decide how many labels there are: one for each
                // of the four codes.
                run.job.printCount = 0;
            }
            run.document.appendElement(ean);
        }
        QStringList shown;
        // In place before the window is shown, because the boxes come up while the first page is
        // drawn and would block it. Each text is noted, so a message too many or repeated fails
        // the comparison.
        const auto closer = everyModal<QMessageBox>([&shown](QMessageBox* box) {
            shown << box->text();
            box->accept();
        });
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        QCOMPARE(shown, boxes);
        // No message is not enough for the oversized label: its box must still be drawn at its
        // usual place.
        if (damage == 1) {
            const QImage page = window.pagePicture();
            const double mm = page.width() / 210.0;
            QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);
        }
    }

    // A sheet wider than its page: the labels beyond the edge are not drawn,
    // yet the first label of the second row still shows counter 1001.
    void labelsOffThePageStillMoveTheirValuesOn() {
        Run run;
        // The first row takes the values 1 to 1000, most of them off the page, so the second row
        // starts at 1001.
        run.document.format.columns = 1000;
        run.document.format.rows = 2;
        // The counter would otherwise end at 100, long before the second row.
        run.document.elements[2].setEndValue(QStringLiteral("5000"));
        run.job.printCount = 1;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        QVERIFY(exposed(window));
        const QImage page = window.pagePicture();
        const double mm = page.width() / 210.0;
        bool inked = false;
        // "1001" runs well past where a lone "4" would end, 12.5 mm in.
        for (int x = qRound(15 * mm); x < qRound(19 * mm); ++x) {
            // The counter stands 28 mm down its label and a row is about 37 mm high, which puts
            // the second row's number at about 65 mm. If labels off the page didn't count, the
            // three that fit would leave a 4 there, too narrow to reach these columns.
            for (int y = qRound(65 * mm); y < qRound(71 * mm); ++y) inked = inked || qGray(page.pixel(x, y)) < 128;
        }
        QVERIFY(inked);
    }

    void keptMaximised() {
        Run run;
        PreviewWindow window(run.document, run.job, run.directory, run.table);
        window.showKeptMaximised();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window manager changes the state in its own time, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(window.isMaximized());
        // Asking for the normal size must not last: the window has to return to maximised by
        // itself.
        window.showNormal();
        QTRY_VERIFY(window.isMaximized());
    }
};

// Supplies a main with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPreviewWindow)
#include "preview_window_test.moc"
