/*
 * Drives the print dialog through its own widgets: a test builds a dialog for a printer, page
 * range and label size, sets controls found by object name, clicks the confirm button and reads
 * back the result, range, copies and printer. Driver margins, the placement of the wait window and
 * its refusal to close are checked directly, without a dialog. Tests that need real drivers create
 * CUPS queues for their own duration and skip themselves when that is impossible. The tests share
 * no state, so they can run singly or in any order.
 */
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <unistd.h>

#include "controls.h"
#include "modal_dialog.h"
#include "printer_dialog.h"
#include "printer_page.h"
#include "settings/language_table.h"
#include "wait_window.h"
#include "window_placement.h"

using namespace vorendo;

namespace {

// Millimetres, width first and standing, as are the other label sizes here unless a case is meant
// to lie.
constexpr QSizeF kA4(210, 297);

// Model names in the form the driver programs understand; they are handed to the program's "cat"
// command, which writes the matching PPD to standard output.
constexpr const char* kQl570 = "ptouch:0/ppd/ptouch-driver/Brother-QL-570-ptouch-ql.ppd";
constexpr const char* kLabelWriter450 = "dymo:0/cups/model/lw450.ppd";
// An office printer that names its papers (EnvDL among them) and takes no size of its own.
constexpr const char* kLaserJet = "drv:///sample.drv/laserjet.ppd";

// A CUPS queue of that name on a label printer's driver, printing nowhere, for
// as long as it lives; error says why there is none (it needs root and the driver).
struct LabelPrinterQueue {
    // Leaves error empty only when lpadmin accepted the queue. An empty driver picks CUPS's own
    // driver program, and empty options add no -o argument. The steps depend on each other: the
    // PPD has to be on disk before lpadmin is told its path.
    LabelPrinterQueue(const QString& queueName, const char* driver, const char* model, const char* options)
        : name(queueName) {
        // No driver: CUPS's own sample drivers.
        const QString program = *driver ? QStringLiteral("/usr/lib/cups/driver/") + QLatin1String(driver)
                                        : QStringLiteral("/usr/lib/cups/daemon/cups-driverd");
        // Checked first so that an ordinary user's run ends in a skipped test and not in a failed
        // lpadmin call.
        if (geteuid() != 0 || !QFileInfo::exists(program)) {
            error = QStringLiteral("needs root and the driver ") + program;
            return;
        }
        QProcess cat;
        cat.start(program, {"cat", QLatin1String(model)});
        // Blocks until the program ends, so that its whole output can be read below.
        cat.waitForFinished();
        const QString ppd = dir.filePath(QStringLiteral("printer.ppd"));
        QFile file(ppd);
        // A program that failed to start or does not know the model gives no output; write then
        // returns 0, and this is reported as a missing PPD.
        if (!file.open(QIODevice::WriteOnly) || file.write(cat.readAllStandardOutput()) <= 0) {
            error = QStringLiteral("no PPD from ") + program;
            return;
        }
        // Flushes the buffered PPD to disk; lpadmin is another process and would otherwise read an
        // empty or cut file.
        file.close();
        // The place of -E matters to lpadmin: after -p it enables the queue and lets it accept
        // jobs, before it would ask for encryption.
        QStringList add{"-p", name, "-E", "-v", "file:///dev/null", "-P", ppd};
        if (*options) add << "-o" << QLatin1String(options);
        if (QProcess::execute(QStringLiteral("lpadmin"), add) != 0) error = QStringLiteral("lpadmin refused ") + name;
    }
    // Runs lpadmin -x also when the constructor returned early, so a queue name must belong to the
    // test alone.
    ~LabelPrinterQueue() { QProcess::execute(QStringLiteral("lpadmin"), {"-x", name}); }

    // Holds the PPD and is deleted with the struct. It also makes the struct impossible to copy,
    // so a queue is removed once.
    QTemporaryDir dir;
    QString name;
    // Empty means the queue was added; otherwise it is the text a test skips with.
    QString error;
};

}  // namespace

// Qt Test calls each private slot as a test, except the one ending in _data, which supplies rows
// to its namesake. Object names such as cmbStampante are part of what is tested: renaming a widget
// in the dialog means changing it here too.
class TestPrinterDialog : public QObject {
    Q_OBJECT

    static QLineEdit* box(QWidget* dialog, const char* name) {
        return control<QLineEdit>(dialog, QString::fromLatin1(name));
    }

private slots:
    void printersInSystemOrderThenThePdfTarget() {
        PrinterDialog dialog(PrinterDialog::pdfTarget(), 1, 5, kA4, false, LanguageTable());
        auto* printers = control<QComboBox>(&dialog, "cmbStampante");
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        // One entry more than the installed printers: the PDF target, which comes last.
        QCOMPARE(printers->count(), installed.size() + 1);
        for (int i = 0; i < installed.size(); ++i) {
            QCOMPARE(printers->itemData(i).toString(), installed[i]);
            // Only the start is compared, because the paper may follow the name, as in "PDF (A4)";
            // the bare name is kept in the item data.
            QVERIFY(printers->itemText(i).startsWith(installed[i]));
        }
        QCOMPARE(printers->currentData().toString(), PrinterDialog::pdfTarget());
        QVERIFY(control<QRadioButton>(&dialog, "optTutte")->isChecked());
        // The page boxes open only once a selection is asked for; at first all pages are chosen.
        QVERIFY(!box(&dialog, "txtDaPagina")->isEnabled());
        control<QRadioButton>(&dialog, "optSelezione")->setChecked(true);
        QVERIFY(box(&dialog, "txtAPagina")->isEnabled());

        // An unknown printer falls back to the first entry, which is the PDF target on a system
        // with no printers.
        PrinterDialog unknown(QStringLiteral("No such printer"), 1, 5, kA4, false, LanguageTable());
        QCOMPARE(control<QComboBox>(&unknown, "cmbStampante")->currentIndex(), 0);
    }

    // A printer that offers the label's page is named with it; one that does
    // not is questioned on confirming, and printing goes on only when asked.
    void aPrinterWithoutTheLabelsPaperIsSaidBeforePrinting() {
        if (!QPrinterInfo::availablePrinterNames().contains(QStringLiteral("PDF"))) {
            QSKIP("no CUPS queue named PDF (scripts/test-printer.sh start, as root, sets it up)");
        }
        PrinterDialog sheet(QStringLiteral("PDF"), 1, 5, kA4, false, LanguageTable());
        QCOMPARE(control<QComboBox>(&sheet, "cmbStampante")->currentText(), QStringLiteral("PDF (A4)"));
        QStringList shown;
        for (const QLabel* label : sheet.findChildren<QLabel*>()) shown << label->text();
        // With an empty language table the dialog shows its built-in Italian texts.
        QVERIFY(shown.contains(QStringLiteral("Pagina dell'etichetta: A4")));
        QTest::mouseClick(control<QPushButton>(&sheet, "cmdConferma"), Qt::LeftButton);
        QCOMPARE(sheet.result(), int(QDialog::Accepted));

        // The queue takes sizes of its own up to 100,000 points a side: a die-cut label, not a 40-metre one.
        PrinterDialog dieCut(QStringLiteral("PDF"), 1, 5, QSizeF(29, 90), false, LanguageTable());
        QCOMPARE(control<QComboBox>(&dieCut, "cmbStampante")->currentText(), QStringLiteral("PDF (29 \u00d7 90 mm)"));
        LanguageTable english;
        english.loadFromBytes("MSG088=The printer %1 has no %2 paper.\nMSG089=Print &anyway\n");
        // Both answers to the question are tried, each on a fresh dialog.
        for (const bool anyway : {false, true}) {
            // 40000 mm is 40000 × 72 / 25.4, about 113,386 points, so it is beyond the queue's
            // limit and the entry stays without a paper.
            PrinterDialog roll(QStringLiteral("PDF"), 1, 5, QSizeF(29, 40000), false, english);
            QCOMPARE(control<QComboBox>(&roll, "cmbStampante")->currentText(), QStringLiteral("PDF"));
            QString question;
            // Set up before the click, because the click does not return until the question has
            // been answered. Inside, box is the message box and hides the helper of that name.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                for (QAbstractButton* button : box->buttons()) {
                    // With anyway true this clicks the button with that text; with false, a button
                    // with any other text.
                    if ((button->text() == QStringLiteral("Print &anyway")) == anyway) button->click();
                }
            });
            // Shown so that the visibility check below means something.
            roll.show();
            QTest::mouseClick(control<QPushButton>(&roll, "cmdConferma"), Qt::LeftButton);
            QCOMPARE(question, QStringLiteral("The printer PDF has no 29 \u00d7 40000 mm paper."));
            QCOMPARE(roll.result(), anyway ? int(QDialog::Accepted) : int(QDialog::Rejected));
            // Rejected is also the result of a dialog nobody has closed, so visibility tells the
            // two apart: declining leaves the dialog open for another choice.
            QCOMPARE(roll.isVisible(), !anyway);
        }
    }

    // A paper the driver names turned (a LaserJet's EnvDL, 110 × 220, on a
    // driver without sizes of its own) takes the label lying; a tape queue
    // takes any length within its custom sizes: neither is questioned, a paper
    // the LaserJet has in neither way is. Sizes read as people write them.
    void aTurnedPaperAndATapeQueueTakeTheLabel() {
        const LabelPrinterQueue tapeQueue(QStringLiteral("VorendoDialogTape"), "ptouch", kQl570, "MediaType=Tape");
        const LabelPrinterQueue office(QStringLiteral("VorendoDialogLaserJet"), "", kLaserJet, "");
        if (!tapeQueue.error.isEmpty() || !office.error.isEmpty()) QSKIP(qPrintable(tapeQueue.error + office.error));
        const QString tape = tapeQueue.name;
        const QString laserJet = office.name;
        // Polls for a while, since a new queue may not be listed at once.
        QTRY_VERIFY(QPrinterInfo::availablePrinterNames().contains(tape));
        QTRY_VERIFY(QPrinterInfo::availablePrinterNames().contains(laserJet));
        // The 100 × 100 case relies on this: with custom sizes the driver would take that page and
        // no question would come.
        QVERIFY(!QPrinterInfo::printerInfo(laserJet).supportsCustomPageSizes());

        // One label on one printer: shown is the expected text of the printer entry, asked whether
        // confirming brings up the question.
        struct Case {
            QString printer;
            QSizeF page;
            bool anyLength;
            QString shown;
            bool asked;
        };
        // Sizes are rounded to a tenth and lose a trailing zero: 74.2385 reads 74.2, 82 points are
        // 28.93 mm and read 28.9, 255 points are 89.96 mm and read 90. The tape takes 62 × 74.2385
        // with anyLength on or off.
        const Case cases[] = {
            {laserJet, QSizeF(220, 110), false, laserJet + QStringLiteral(" (220 \u00d7 110 mm)"), false},
            {laserJet, QSizeF(100, 100), false, laserJet, true},
            {tape, QSizeF(62, 74.2385), true, tape + QStringLiteral(" (62 \u00d7 74.2 mm)"), false},
            {tape, QSizeF(62, 74.2385), false, tape + QStringLiteral(" (62 \u00d7 74.2 mm)"), false},
            {tape, QSizeF(82 * 25.4 / 72, 255 * 25.4 / 72), false, tape + QStringLiteral(" (28.9 \u00d7 90 mm)"),
             false},
        };
        LanguageTable english;
        english.loadFromBytes("MSG088=The printer %1 has no %2 paper.\nMSG089=Print &anyway\n");
        for (const Case& c : cases) {
            PrinterDialog dialog(c.printer, 1, 1, c.page, c.anyLength, english);
            QCOMPARE(control<QComboBox>(&dialog, "cmbStampante")->currentText(), c.shown);
            QString question;
            whenModal<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                // Dismisses the question without printing, so the dialog is not accepted and the
                // checks after the loop's continue do not apply.
                box->reject();
            });
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
            // The text stays empty when no message box appeared.
            QCOMPARE(!question.isEmpty(), c.asked);
            if (c.asked) {
                // The size is written out for the single row that asks; another such row needs its
                // own text here.
                QCOMPARE(question, QStringLiteral("The printer %1 has no 100 \u00d7 100 mm paper.").arg(laserJet));
                continue;
            }
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.chosenPrinter(), c.printer);
        }
    }

    // The margins the drivers keep, read for the page the printer is sent and
    // turned with the label: the QL-570's tape for a size of its own (1.52 mm
    // across, 2.96 mm at each end), the DYMO 99012's named size, whose paper is
    // 101.28 × 251.04 points, printable from 4.32 to 98.40 across and 4.32 to 234.96 along.
    void theDriversPrintableAreaAsTheLabelIsDesigned() {
        const LabelPrinterQueue tape(QStringLiteral("VorendoAreaTape"), "ptouch", kQl570, "MediaType=Tape");
        const LabelPrinterQueue dymo(QStringLiteral("VorendoAreaDymo"), "dymo", kLabelWriter450, "");
        if (!tape.error.isEmpty() || !dymo.error.isEmpty()) QSKIP(qPrintable(tape.error + dymo.error));
        // Millimetres in one point; 4.32 points come to 1.52 mm and 8.4 to 2.96 mm.
        constexpr double mm = 25.4 / 72;
        struct Case {
            const char* name;
            QString printer;
            QSizeF printedPage;
            bool turned;
            PrintableArea designed;
        };
        // Turning moves the standing page's top margin to the left, right to top, bottom to right
        // and left to bottom. For the 99012 the standing top is 251.04 − 234.96 = 16.08 points, so
        // the lying label has 5.67 mm at its left; the standing right, 2.88 points, becomes 1.02
        // mm at the top. A printer that does not exist gives a default area.
        const Case cases[] = {
            {"tape, a size of its own, standing",
             tape.name,
             {62, 74.2385},
             false,
             {4.32 * mm, 8.4 * mm, 4.32 * mm, 8.4 * mm}},
            {"tape, lying", tape.name, {62, 74.2385}, true, {8.4 * mm, 4.32 * mm, 8.4 * mm, 4.32 * mm}},
            {"DYMO 99012, lying",
             dymo.name,
             {36, 89},
             true,
             {(251.04 - 234.96) * mm, (101.28 - 98.4) * mm, 4.32 * mm, 4.32 * mm}},
            {"no such printer", QStringLiteral("VorendoNoSuchQueue"), {36, 89}, true, {}},
        };
        for (const Case& c : cases) {
            const PrintableArea area = printableArea(QPrinterInfo::printerInfo(c.printer), c.printedPage, c.turned);
            // A hundredth of a millimetre absorbs rounding between points and millimetres; the
            // case name tells which row failed.
            QVERIFY2(std::abs(area.left - c.designed.left) < 0.01, c.name);
            QVERIFY2(std::abs(area.top - c.designed.top) < 0.01, c.name);
            QVERIFY2(std::abs(area.right - c.designed.right) < 0.01, c.name);
            QVERIFY2(std::abs(area.bottom - c.designed.bottom) < 0.01, c.name);
        }
    }

    // Rows for a document of pages 1 to 5. A 0 stands for the end on its own side, so "0" to "3"
    // prints 1 to 3, while a reversed or outside range such as 4 to 2 or 7 to 9 prints all five.
    // Copies are held between 1 and 999.
    void pageRangeAndCopies_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("copiesPrinted");
        QTest::newRow("all pages") << "1"
                                   << "5" << 1 << qint64(1) << qint64(5) << 1;
        QTest::newRow("a selection") << "2"
                                     << "4" << 3 << qint64(2) << qint64(4) << 3;
        QTest::newRow("0 means the ends") << "0"
                                          << "3" << 2 << qint64(1) << qint64(3) << 2;
        QTest::newRow("reversed: all") << "4"
                                       << "2" << 1 << qint64(1) << qint64(5) << 1;
        QTest::newRow("outside: back to the ends") << "7"
                                                   << "9" << 1 << qint64(1) << qint64(5) << 1;
        QTest::newRow("no copies: one") << "1"
                                        << "5" << 0 << qint64(1) << qint64(5) << 1;
        QTest::newRow("too many: the most") << "1"
                                            << "5" << 5000 << qint64(1) << qint64(5) << 999;
    }
    void pageRangeAndCopies() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, copies);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, copiesPrinted);
        PrinterDialog dialog(PrinterDialog::pdfTarget(), 1, 5, kA4, false, LanguageTable());
        // Also set for the "all pages" row, which therefore checks a selection of 1 to 5 and not
        // the other radio button.
        control<QRadioButton>(&dialog, "optSelezione")->setChecked(true);
        box(&dialog, "txtDaPagina")->setText(from);
        box(&dialog, "txtAPagina")->setText(to);
        control<QSpinBox>(&dialog, "txtCopie")->setValue(copies);
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        // A bad range or count does not stop the dialog: it is accepted with corrected values.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.range().first, first);
        QCOMPARE(dialog.range().last, last);
        QCOMPARE(dialog.copies(), copiesPrinted);
        QCOMPARE(dialog.chosenPrinter(), PrinterDialog::pdfTarget());
    }

    // The PDF entry reads in the program's language and is still the PDF target when chosen.
    void thePdfEntryInTheProgramsLanguage() {
        LanguageTable english;
        english.loadFromBytes("MSG065=PDF file\n");
        PrinterDialog dialog(PrinterDialog::pdfTarget(), 1, 5, kA4, false, english);
        QCOMPARE(control<QComboBox>(&dialog, "cmbStampante")->currentText(), QStringLiteral("PDF file"));
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        // The choice is carried by the item data and not by the translated text.
        QCOMPARE(dialog.chosenPrinter(), PrinterDialog::pdfTarget());
    }

    void leavingBoxesAndTheCopiesArrows() {
        PrinterDialog dialog(PrinterDialog::pdfTarget(), 1, 5, kA4, false, LanguageTable());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Focus events reach only an active window, and the check below depends on one.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        control<QRadioButton>(&dialog, "optSelezione")->setChecked(true);
        QLineEdit* from = box(&dialog, "txtDaPagina");
        auto* copies = control<QSpinBox>(&dialog, "txtCopie");
        from->setFocus();
        from->setText(QStringLiteral("abc"));
        // Taking the focus away is what makes the page box tidy its text: "abc" is no number and
        // becomes 0.
        copies->setFocus();
        QCOMPARE(from->text(), QStringLiteral("0"));
        // The up arrow raises the count, the down arrow lowers it, never below one.
        QTest::keyClick(copies, Qt::Key_Up);
        QTest::keyClick(copies, Qt::Key_Up);
        // Starts at one copy, so two presses give 3; the five presses down that follow would pass
        // 1 if nothing stopped them.
        QCOMPARE(copies->value(), 3);
        for (int i = 0; i < 5; ++i) QTest::keyClick(copies, Qt::Key_Down);
        QCOMPARE(copies->value(), 1);
    }

    // Both cases leave a gap of 12. Below the first dialog: 300 + 300 + 12 = 612, and 612 + 60
    // still fits in 900. Below the second the window would end at 500 + 380 + 12 + 60 = 952, so it
    // goes above, at 500 − 12 − 60 = 428. The x of 489 is the dialog's centre, 639 in QRect's
    // whole numbers, less half of 300.
    void waitWindowStaysClearOfTheDialogItPrintsFrom() {
        const QRect screen(0, 0, 1280, 900);
        const QRect wait(0, 0, 300, 60);
        // Below the dialog when it fits, else above; centred on it either way.
        QCOMPARE(placeClearOf(wait, QRect(440, 300, 400, 300), screen), QPoint(489, 612));
        QCOMPARE(placeClearOf(wait, QRect(440, 500, 400, 380), screen), QPoint(489, 428));
    }

    void waitWindowClosesOnlyWhenAllowed() {
        WaitWindow wait;
        wait.show();
        // Refused: the window ignores a close request until allowClose has been called.
        wait.close();
        QVERIFY(wait.isVisible());
        wait.allowClose();
        wait.close();
        QVERIFY(!wait.isVisible());
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestPrinterDialog)
#include "printer_dialog_test.moc"
