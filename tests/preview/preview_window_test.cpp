#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "a4_run.h"
#include "address_book.h"
#include "book_appender.h"
#include "controls.h"
#include "label_file.h"
#include "language_table.h"
#include "preview_window.h"
#include "printer_dialog.h"

namespace {

QAction* button(frmPreview& window, const char* key) {
    for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("Toolbar"))->actions()) {
        if (action->property("key").toString() == QLatin1String(key)) return action;
    }
    return nullptr;
}

// An A4 3 × 8 label with a framed counter, run over 100 labels: 5 pages.
struct Run {
    QTemporaryDir root;
    ProgramDirectory directory{root.path()};
    LabelDocument document;
    PrintJob job;
    LanguageTable table;

    Run() : document(a4Sheet3x8()) {
        document.appendElement(filledBox());
        LabelElement counter;
        counter.kind = QStringLiteral("CNT");
        counter.fontName = QStringLiteral("Arial");
        counter.fontSize = 12;
        counter.left = 10 * kCanvasPerMm;
        counter.top = 28 * kCanvasPerMm;
        counter.startValue = QStringLiteral("1");
        counter.endValue = QStringLiteral("100");
        counter.step = 1;
        counter.mode = 1;
        document.appendElement(counter);
        job = jobFrom(document);
        job.printMode = static_cast<qint16>(PrintMode::Preview);
        job.printCount = 5;
    }
};

}  // namespace

class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    void firstShowComposesAndDrawsPageOne() {
        Run run;
        frmPreview window(run.document, run.job, run.directory, run.table);
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pages(), qint64(5));
        QCOMPARE(window.currentPage(), qint64(1));
        const QImage page = window.pagePicture();
        QVERIFY(!page.isNull());
        // The first slot's filled box: 10 mm in, drawn dark.
        const double mm = page.width() / 210.0;
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);
        QVERIFY(qGray(page.pixel(qRound(5 * mm), qRound(5 * mm))) > 200);
    }

    void zoomStepsAndLimits() {
        Run run;
        frmPreview window(run.document, run.job, run.directory, run.table);
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<double> factors;
        for (int i = 0; i < 3; ++i) {
            button(window, "Zoom+")->trigger();
            factors << window.zoomFactor();
        }
        QCOMPARE(factors, (QList<double>{1.4, 1.8, 1.8}));
        QVERIFY(!button(window, "Zoom+")->isEnabled());
        QVERIFY(button(window, "Zoom-")->isEnabled());
        for (int i = 0; i < 3; ++i) button(window, "Zoom-")->trigger();
        QCOMPARE(window.zoomFactor(), 0.6);
        QVERIFY(!button(window, "Zoom-")->isEnabled());
    }

    void pagingButtonsAndKeys() {
        Run run;
        frmPreview window(run.document, run.job, run.directory, run.table);
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button(window, "Successivo")->trigger();
        QCOMPARE(window.currentPage(), qint64(2));
        button(window, "Ultimo")->trigger();
        QCOMPARE(window.currentPage(), qint64(5));
        QTest::keyRelease(&window, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(window.currentPage(), qint64(5));
        QTest::keyRelease(&window, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(window.currentPage(), qint64(5));
        QTest::keyRelease(&window, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(window.currentPage(), qint64(4));
        QTest::keyRelease(&window, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(window.currentPage(), qint64(1));
        button(window, "Precedente")->trigger();
        QCOMPARE(window.currentPage(), qint64(1));
    }

    void aFittingPageHidesTheBars() {
        Run run;
        frmPreview window(run.document, run.job, run.directory, run.table);
        window.resize(1600, 1400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button(window, "Zoom-")->trigger();
        QVERIFY(!window.findChild<QScrollBar*>(QStringLiteral("HScroll"))->isVisible());
        QVERIFY(!window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible());
        button(window, "Zoom+")->trigger();
        button(window, "Zoom+")->trigger();
        button(window, "Zoom+")->trigger();
        QVERIFY(window.findChild<QScrollBar*>(QStringLiteral("VScroll"))->isVisible());
    }

    void printingFromTheWindowReachesTheCupsQueue() {
        if (!QPrinterInfo::availablePrinterNames().contains(QStringLiteral("PDF"))) {
            QSKIP("no CUPS queue named PDF (scripts/test-printer.sh start, as root, sets it up)");
        }
        Run run;
        frmPreview window(run.document, run.job, run.directory, run.table);
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
        const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmStampante*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* printers = control<QComboBox>(dialog, "cmbStampante");
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF")));
            control<QRadioButton>(dialog, "optSelezione")->setChecked(true);
            control<QLineEdit>(dialog, "txtDaPagina")->setText(QStringLiteral("2"));
            control<QLineEdit>(dialog, "txtAPagina")->setText(QStringLiteral("3"));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        button(window, "Stampa")->trigger();
        QString written;
        for (int i = 0; i < 300 && written.isEmpty(); ++i) {
            QTest::qWait(100);
            for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
                if (!before.contains(name)) written = out.filePath(name);
            }
        }
        QVERIFY2(!written.isEmpty(), "cups-pdf wrote nothing");
        QProcess info;
        for (int i = 0; i < 50; ++i) {
            info.start(QStringLiteral("pdfinfo"), {written});
            info.waitForFinished();
            if (QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))
                    .match(QString::fromUtf8(info.readAllStandardOutput()))
                    .hasMatch()) {
                return;
            }
            QTest::qWait(200);
        }
        QFAIL("the printed PDF does not hold the two pages asked for");
    }
};

QTEST_MAIN(TestPreviewWindow)
#include "preview_window_test.moc"
