// The designer's printing: where the run starts, the hand-off to the print program, the margins, the check.
#include <QtTest>

#include "designer_fixture.h"
#include "printing/tape.h"
#include "tape_fixture.h"

using namespace vorendo;

class TestDesignerPrinting : public QObject {
    Q_OBJECT

private slots:
    // Slot 4 of three columns is column 1, row 2; 2.9 counts 2; abc becomes 0 when left;
    // each opening starts at slot 1; cancelling clears the column and row.
    void choosingWhereThePrintStarts() {
        const LabelDocument document = a4Sheet3x8();
        const LanguageTable table;
        PrintStart start;
        {
            PrintStartDialog dialog(document, start, table);
            dialog.show();
            auto* sheet = dialog.findChild<SheetPreviewView*>(QStringLiteral("pctPage"));
            QCOMPARE(sheet->markedLabel(), 0);
            const QRectF slot = sheet->layout().labels[3].translated(sheet->layout().page.topLeft());
            QTest::mouseClick(sheet, Qt::LeftButton, {}, (slot.center() / twipsPerPixelX(*sheet)).toPoint());
            QCOMPARE(sheet->markedLabel(), 3);
            control<QRadioButton>(&dialog, "optEtichette")->setChecked(true);
            control<QLineEdit>(&dialog, "txtNumToPrint")->setText(QStringLiteral("2.9"));
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        }
        QCOMPARE(start.position, qint16(4));
        QCOMPARE(start.column, qint16(1));
        QCOMPARE(start.row, qint16(2));
        QCOMPARE(start.countIsLabels, qint16(-1));
        QCOMPARE(start.printCount, qint16(2));

        PrintStartDialog again(document, start, table);
        again.show();
        QCOMPARE(start.position, qint16(1));
        QCOMPARE(again.findChild<SheetPreviewView*>(QStringLiteral("pctPage"))->markedLabel(), 0);
        auto* count = control<QLineEdit>(&again, "txtNumToPrint");
        count->setText(QStringLiteral("abc"));
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(count, &leaving);
        QCOMPARE(count->text(), QStringLiteral("0"));
        QTest::mouseClick(control<QPushButton>(&again, "cmdAnnulla"), Qt::LeftButton);
        QCOMPARE(start.column, qint16(0));
        QCOMPARE(start.row, qint16(0));
        QCOMPARE(start.position, qint16(1));

        // Labels per record: a number, or a column of the bound book, kept for the next run.
        const QStringList columns{"Codice", "Descrizione", "Prezzo", "Quantità — 12"};
        const auto choose = [&](const std::function<void(PrintStartDialog&)>& set, const QStringList& offered) {
            PrintStartDialog dialog(document, start, table);
            dialog.offerColumns(offered);
            dialog.show();
            set(dialog);
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        };
        QCOMPARE(start.perRecord, LabelsPerRecord{});
        choose([](PrintStartDialog& dialog) { control<QSpinBox>(&dialog, "spnNumeroPerRecord")->setValue(3); }, {});
        QCOMPARE(start.perRecord, (LabelsPerRecord{3, QString()}));
        choose(
            [](PrintStartDialog& dialog) {
                auto* box = control<QComboBox>(&dialog, "cboColonnaPerRecord");
                QCOMPARE(box->itemText(3), QStringLiteral("Quantità — 12"));
                QCOMPARE(control<QSpinBox>(&dialog, "spnNumeroPerRecord")->value(), 3);
                QTest::mouseClick(control<QRadioButton>(&dialog, "optColonnaPerRecord"), Qt::LeftButton);
                box->setCurrentIndex(3);
            },
            columns);
        QCOMPARE(start.perRecord, (LabelsPerRecord{1, QStringLiteral("Campo04")}));
        choose(
            [](PrintStartDialog& dialog) {
                QVERIFY(control<QRadioButton>(&dialog, "optColonnaPerRecord")->isChecked());
                QCOMPARE(control<QComboBox>(&dialog, "cboColonnaPerRecord")->currentIndex(), 3);
            },
            columns);
        QCOMPARE(start.perRecord.column, QStringLiteral("Campo04"));
        // A label without a book has no columns to take the number from.
        choose(
            [](PrintStartDialog& dialog) {
                QVERIFY(!control<QRadioButton>(&dialog, "optColonnaPerRecord")->isEnabled());
                QVERIFY(control<QRadioButton>(&dialog, "optNumeroPerRecord")->isChecked());
            },
            {});
        QCOMPARE(start.perRecord, (LabelsPerRecord{1, QString()}));
    }

    // A roll's page is its one label: the window asks only how many labels and
    // how many each record prints, with no sheet to pick a slot on, and counts
    // labels from the first; a sheet still shows its slots.
    void aRollAsksOnlyHowManyLabels() {
        const LanguageTable table;
        LabelDocument dieCut = tape62Lying();
        fixTapeLength(dieCut.header, dieCut.format, 90);
        const struct {
            const char* name;
            LabelDocument document;
            bool roll;
        } cases[] = {{"tape", tape62Lying(), true}, {"die-cut roll", dieCut, true}, {"A4 sheet", a4Sheet3x8(), false}};
        for (const auto& c : cases) {
            PrintStart start;
            PrintStartDialog dialog(c.document, start, table);
            dialog.show();
            const auto shown = [&dialog](const char* name) { return control<QWidget>(&dialog, name)->isVisible(); };
            QVERIFY2(shown("fmeAnteprima") == !c.roll, c.name);
            QVERIFY2(shown("optPagine") == !c.roll && shown("optEtichette") == !c.roll, c.name);
            QVERIFY2(shown("lblNumeroEtichette") == c.roll, c.name);
            QVERIFY2(shown("txtNumToPrint") && shown("fmePerRecord"), c.name);
            QCOMPARE(dialog.windowTitle(),
                     c.roll ? QStringLiteral("Etichette da stampare") : QStringLiteral("Selezione Partenza ..."));
            control<QLineEdit>(&dialog, "txtNumToPrint")->setText(QStringLiteral("5"));
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
            QCOMPARE(start.printCount, qint16(5));
            QCOMPARE(start.countIsLabels, c.roll ? qint16(-1) : qint16(0));
            QCOMPARE(start.position, qint16(1));
        }
    }

    // "Anteprima" writes the label and the job, reports a print program that cannot be
    // started, and the designer stays with its unsaved label still modified.
    void handingOffWithoutThePrintProgram() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        const QString reported = handOffReport(d, "Anteprima");
        QVERIFY2(reported.startsWith(QStringLiteral("Impossibile avviare il programma di stampa")),
                 qPrintable(reported));
        QVERIFY(d.window->isVisible());
        QVERIFY(d.window->history().isModified());
        QByteArray job;
        QVERIFY(!readFileBytes(d.directory.handOffJob(), job));
        QCOMPARE(job.size(), 72);
        PrintJob read;
        QVERIFY(!readPrintJobBytes(job, read));
        QCOMPARE(read.mode(), PrintMode::Preview);
        QCOMPARE(read.startPosition, qint16(1));
        LabelDocument handedOff;
        QVERIFY(!readLabelFile(d.directory.handOffLabel(), handedOff, LabelReaderMode::Designer));
        QCOMPARE(handedOff.elements.count(), qint16(1));
    }

    // The labels per record chosen for a run are the label's: saved with it, offered
    // again, and a step that undoes.
    void labelsPerRecordAreKeptInTheLabel() {
        Designer d;
        d.newLabel();
        QVERIFY(!d.window->history().canUndo());
        whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
            control<QSpinBox>(dialog, "spnNumeroPerRecord")->setValue(3);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        QString reported;
        readMessage(reported);
        d.button("Anteprima")->trigger();
        QVERIFY(QTest::qWaitFor([&d] { return !d.window->handingOff(); }, 10000));
        QCOMPARE(storedLabelsPerRecord(d.window->shownDocument().header), (LabelsPerRecord{3, QString()}));
        QVERIFY(d.window->history().isModified());
        LabelDocument handedOff;
        QVERIFY(!readLabelFile(d.directory.handOffLabel(), handedOff, LabelReaderMode::Designer));
        QCOMPARE(storedLabelsPerRecord(handedOff.header), (LabelsPerRecord{3, QString()}));

        int offered = 0;
        whenModal<PrintStartDialog>([&offered](PrintStartDialog* dialog) {
            offered = control<QSpinBox>(dialog, "spnNumeroPerRecord")->value();
            QTest::mouseClick(control<QPushButton>(dialog, "cmdAnnulla"), Qt::LeftButton);
        });
        d.button("Anteprima")->trigger();
        QCOMPARE(offered, 3);

        d.window->history().undo();
        QCOMPARE(storedLabelsPerRecord(d.window->shownDocument().header), LabelsPerRecord{});
    }

    // Asked for 40 labels, a counter that ends at 30 prints 30: the person is told how many
    // and why before anything is handed off, and may go back or go on.
    void aShortRunIsToldBeforeTheHandOff() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("counter"), [](LabelDocument& document) {
            LabelElement counter = textElement(QStringLiteral("CNT"), QStringLiteral("#123#"));
            counter.setStartValue(QStringLiteral("1"));
            counter.setEndValue(QStringLiteral("30"));
            counter.setStep(1);
            document.appendElement(counter);
        });
        const auto askForForty = [&](QMessageBox::StandardButton answerGiven) {
            whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
                control<QRadioButton>(dialog, "optEtichette")->setChecked(true);
                control<QLineEdit>(dialog, "txtNumToPrint")->setText(QStringLiteral("40"));
                QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            });
            QString told;
            readMessage(told, answerGiven);
            QString reported;
            if (answerGiven == QMessageBox::Ok) {
                // The print program is not beside the test: the hand-off is reported after the answer.
                whenModal<QMessageBox>([&](QMessageBox* box) {
                    if (box->text() == told) return;
                    reported = box->text();
                    box->accept();
                });
            }
            d.button("Stampa")->trigger();
            return std::pair{told, reported};
        };
        const auto [told, none] = askForForty(QMessageBox::Cancel);
        QCOMPARE(told, QStringLiteral("Saranno stampate 30 etichette delle 40 richieste: i valori da 1 finiscono a 30 "
                                      "(valore finale 30)\nStampare comunque?"));
        QVERIFY(!QFile::exists(d.directory.handOffJob()));
        const auto [again, reported] = askForForty(QMessageBox::Ok);
        QCOMPARE(again, told);
        QVERIFY(QFile::exists(d.directory.handOffJob()));
    }

    // The designer's margins: the registration sheet takes the typed offsets and hands off a
    // label without elements in mode 2; the confirmed offsets are one step to undo.
    void marginsAndTheRegistrationSheet() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        whenModal<MarginsDialog>([](MarginsDialog* dialog) {
            control<QLineEdit>(dialog, "txtMargineTop")->setText(QStringLiteral("1.5"));
            answer(QMessageBox::Ok);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdRegistroFoglio"), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            control<QLineEdit>(dialog, "txtMargineLeft")->setText(QStringLiteral("-2"));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        d.button("Margini")->trigger();
        PrintJob job;
        QVERIFY(!readPrintJob(d.directory.handOffJob(), job));
        QCOMPARE(job.mode(), PrintMode::RegistrationSheet);
        QCOMPARE(job.offsets.topOffset, 1.5);
        QCOMPARE(job.offsets.leftOffset, 0.0);
        LabelDocument sheet;
        QVERIFY(!readLabelFile(d.directory.handOffLabel(), sheet, LabelReaderMode::Designer));
        QCOMPARE(sheet.elements.count(), qint16(0));
        QCOMPARE(d.window->document().elements.count(), qint16(2));
        QCOMPARE(d.window->document().printOffsets.leftOffset, -2.0);
        // The label keeps its offsets: a change is a step like any other.
        QVERIFY(d.window->history().isModified());
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().printOffsets.leftOffset, 0.0);
        QVERIFY(!d.window->history().isModified());
    }

    // A print program that stops unexpectedly is reported and the designer comes back.
    void aCrashingPrintProgramIsReported() {
        const QString program = fakePrintProgram("kill -SEGV $$");
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        const QString reported = handOffReport(d, "Stampa");
        QFile::remove(program);
        QCOMPARE(reported, QStringLiteral("Il programma di stampa si è interrotto"));
        QVERIFY(d.window->isVisible());
    }

    // While the print program runs the designer is hidden and waits in its own
    // event loop: a command that reaches it meanwhile is refused, not run
    // inside the wait; once the program ends the window is back and takes commands.
    void aCommandWhileThePrintProgramRunsIsRefused() {
        const QString program = fakePrintProgram("sleep 1");
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        d.window->show();
        whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        d.button("Stampa")->trigger();
        QVERIFY(d.window->handingOff());
        QVERIFY(!d.window->isVisible());
        const double zoom = d.window->zoomFactor();
        QVERIFY(!d.window->run(Command::ZoomIn));
        QCOMPARE(d.window->zoomFactor(), zoom);
        QTRY_VERIFY_WITH_TIMEOUT(!d.window->handingOff(), 10000);
        QFile::remove(program);
        QVERIFY(d.window->isVisible());
        QVERIFY(d.window->run(Command::ZoomIn));
        QVERIFY(d.window->zoomFactor() > zoom);
    }

    // A street field near the label's right edge: "Check labels" lists the records whose
    // street does not fit and a line chosen shows its label; before a print the same list
    // asks, and going back hands nothing off.
    void theCheckListsWhatDoesNotFitAndShowsIt() {
        Designer d;
        d.newLabel();
        d.book({{"Rossi", "Via Po 3"},
                {"Rossi", "Corso Vittorio Emanuele 5"},
                {"Rossi", "Via Roma 1"},
                {"Rossi", "Piazza della Repubblica 12"}});
        const double mm = d.window->canvas().scale.unitsPerMm;
        d.window->history().edit(QStringLiteral("Rubrica"), [mm](LabelDocument& document) {
            document.bookLink.bookName = QStringLiteral("Clienti.mdb");
            LabelElement street = textElement(QStringLiteral("RUB"), QStringLiteral("Campo02"));
            street.setTurn(0);
            street.setFontSize(10);
            street.setLeft(static_cast<float>(45 * mm));
            street.setTop(static_cast<float>(10 * mm));
            document.appendElement(street);
        });
        d.item("Menu_Visualizza_Controlla")->trigger();
        auto* review = d.window->findChild<RunCheckDialog*>();
        QVERIFY(review && review->isVisible());
        auto* lines = control<QListWidget>(review, "lstProblemi");
        QCOMPARE(lines->count(), 2);
        QVERIFY(lines->item(0)->text().startsWith(QStringLiteral("Record 2, Campo02 'Corso Vittorio Emanuele 5': ")));
        QVERIFY(lines->item(1)->text().startsWith(QStringLiteral("Record 4, Campo02 'Piazza della Repubblica 12': ")));
        QCOMPARE(control<QLabel>(review, "lblEsito")->text(), QStringLiteral("Etichette controllate: 4. Problemi: 2"));
        lines->setCurrentRow(1);
        auto* status = d.window->findChild<QLabel*>(QStringLiteral("lblRecord"));
        QCOMPARE(status->text(), QStringLiteral("Record 4 di 4 \u2014 Piazza della Repubblica 12"));
        QVERIFY(d.button("MostraRecord")->isChecked());
        review->close();

        whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        int listed = 0;
        whenModal<RunCheckDialog>([&listed](RunCheckDialog* dialog) {
            listed = control<QListWidget>(dialog, "lstProblemi")->count();
            QVERIFY(control<QPushButton>(dialog, "cmdProsegui")->isVisible());
            QTest::mouseClick(control<QPushButton>(dialog, "cmdAnnulla"), Qt::LeftButton);
        });
        d.button("Anteprima")->trigger();
        QCOMPARE(listed, 2);
        QVERIFY(!QFile::exists(d.directory.handOffJob()));
    }

    // Before a print the check says how many labels will not print, those with a code that cannot be
    // drawn; with no whole label it offers nothing to print, and a selection of no records says so.
    void beforePrintingTheCheckSaysWhatWillNotPrint() {
        struct Case {
            const char* name;
            const char* selection;  // empty: every record
            const char* code;       // empty: the column's
            QString said;
            bool printsAnyway;
        };
        const Case cases[] = {
            {"one bad code of four", "", "", QStringLiteral("1 etichette su 4 non saranno stampate"), true},
            {"a fixed code that cannot be drawn: a sheet", "", "not digits",
             QStringLiteral("24 etichette su 24 non saranno"), false},
            {"no record selected", "SELECT * FROM rubrica WHERE Campo01 = 'nessuno'", "",
             QStringLiteral("Niente da stampare"), false},
        };
        for (const Case& c : cases) {
            Designer d;
            d.newLabel();
            d.book({{"8001234000684", ""}, {"8001234000689", ""}, {"8001234000691", ""}, {"8001234000707", ""}});
            const double mm = d.window->canvas().scale.unitsPerMm;
            d.window->history().edit(QStringLiteral("Rubrica"), [&c, mm](LabelDocument& document) {
                document.bookLink.bookName = QStringLiteral("Clienti.mdb");
                if (*c.selection) {
                    document.bookLink.filterActive = -1;
                    document.bookLink.selectionSql = QString::fromLatin1(c.selection);
                }
                LabelElement ean(ElementKind::Barcode);
                ean.setSymbology(BarcodeSymbology::Ean13);
                ean.setText(QString::fromLatin1(c.code));
                if (!*c.code) ean.setCodeColumn(QStringLiteral("Campo01"));
                ean.setLeft(static_cast<float>(5 * mm));
                ean.setTop(static_cast<float>(5 * mm));
                ean.setWidth(static_cast<float>(40 * mm));
                ean.setHeight(static_cast<float>(20 * mm));
                document.appendElement(ean);
            });
            whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
                QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            });
            QString said;
            bool offered = false;
            if (*c.selection) {
                readMessage(said);
            } else {
                whenModal<RunCheckDialog>([&](RunCheckDialog* dialog) {
                    said = control<QLabel>(dialog, "lblEsito")->text();
                    offered = control<QPushButton>(dialog, "cmdProsegui")->isVisible();
                    QTest::mouseClick(control<QPushButton>(dialog, "cmdAnnulla"), Qt::LeftButton);
                });
            }
            d.button("Stampa")->trigger();
            QVERIFY2(said.contains(c.said), qPrintable(QLatin1String(c.name) + u' ' + said));
            QCOMPARE(offered, c.printsAnyway);
            QVERIFY(!QFile::exists(d.directory.handOffJob()));
        }
    }
};

QTEST_MAIN(TestDesignerPrinting)
#include "designer_printing_test.moc"
