// Elements on the canvas: inserting, editing, selecting, moving, resizing, arranging, copying and pasting.
#include <QAccessible>
#include <QtTest>

#include "designer_fixture.h"
#include "printing/tape.h"
#include "rendering/element_renderer.h"
#include "stored_fields.h"
#include "tape_fixture.h"

using namespace vorendo;

class TestCanvasEditing : public QObject {
    Q_OBJECT

private slots:
    // Select, move by the mouse, and the move is one step to undo.
    void selectingAndMovingWithTheMouse() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QVERIFY(d.window->run(Command::ZoomIn));
        QWidget* picture = pagePicture(*d.window);
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 1));
        QCOMPARE(d.window->editor().selection().index(), 1);
        QVERIFY(selectionBorder(*d.window)->isVisible());
        const QList<QWidget*> handles = picture->findChildren<QWidget*>(QStringLiteral("picHandle"));
        QCOMPARE(handles.size(), 8);
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QCOMPARE(d.window->editor().selection().index(), 2);
        const QRect border = selectionBorder(*d.window)->geometry();
        QVERIFY(border.contains(centreOf(*d.window, 2)));

        // A click on the selected element, without motion, moves nothing.
        const QByteArray before = d.savedBytes("before.lbl");
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Selected);
        QVERIFY(!d.window->history().canUndo());

        // The box not selected, pressed and dragged in one gesture 20 pixels
        // (300 twips) right at zoom 1.4: 300 / 1.4 canvas units.
        const float left = d.window->document().elements[1].left();
        const QPoint from = centreOf(*d.window, 1);
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Pressed);
        QCOMPARE(d.window->editor().selection().index(), 1);
        QTest::mouseMove(picture, from + QPoint(10, 0));
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Moving);
        QTest::mouseMove(picture, from + QPoint(20, 0));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, from + QPoint(20, 0));
        QVERIFY(qAbs(d.window->document().elements[1].left() - left - 300 / 1.4) < 0.01);
        // It stays selected where it was dropped, for the keys to go on from there.
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Selected);
        QCOMPARE(d.window->editor().selection().index(), 1);
        QVERIFY(selectionBorder(*d.window)->isVisible());
        QVERIFY(selectionBorder(*d.window)->geometry().contains(centreOf(*d.window, 1)));
        QVERIFY(d.window->history().isModified());
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.savedBytes("undone.lbl"), before);

        // Opening a label starts with nothing selected.
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QCOMPARE(d.window->editor().selection().index(), 2);
        d.window->openLabel(d.labelFile("again.lbl"));
        QCOMPARE(d.window->editor().selection().index(), 0);
    }

    // The context menu acts on the element pressed with the right button; the
    // background unmarks the selection, and Delete still deletes it.
    void contextMenuAndDelete() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        QTest::mouseClick(picture, Qt::RightButton, {}, centreOf(*d.window, 1));
        QCOMPARE(d.window->editor().selection().index(), 1);
        QVERIFY(!selectionBorder(*d.window)->isVisible());
        QVERIFY(d.item("Menu_PopUp_PrimoPiano")->isEnabled());
        QVERIFY(!d.item("Menu_PopUp_SecondoPiano")->isEnabled());
        QVERIFY(!d.item("Menu_Ruota")->isEnabled());
        d.item("Menu_PopUp_PrimoPiano")->trigger();
        d.window->findChild<QMenu*>(QStringLiteral("Menu_PopUp"))->hide();
        QCOMPARE(stored(d.window->document().elements[2]).kind, QStringLiteral("FGR"));
        QCOMPARE(d.window->editor().selection().index(), 0);

        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QTest::mouseClick(picture->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Unmarked);
        QVERIFY(!selectionBorder(*d.window)->isVisible());
        answer(QMessageBox::Cancel);
        QTest::keyRelease(d.window.get(), Qt::Key_Delete);
        QCOMPARE(d.window->document().elements.count(), qint16(2));
        answer(QMessageBox::Ok);
        QTest::keyRelease(d.window.get(), Qt::Key_Delete);
        QCOMPARE(d.window->document().elements.count(), qint16(1));
        QCOMPARE(stored(d.window->document().elements[1]).kind, QStringLiteral("TXT"));
        d.button("Annulla")->trigger();
        QCOMPARE(d.window->document().elements.count(), qint16(2));
    }

    // "Testo": a text of blanks is refused and the dialog stays; the text is stored trimmed, in
    // Arial the first time, into the label's corner; a double click on the label puts the next one there.
    void insertingAndEditingTexts() {
        Designer d;
        d.newLabel();
        QString refused;
        QString offeredFont;
        whenModal<TextDialog>([&](TextDialog* dialog) {
            offeredFont = control<QLabel>(dialog, "lblCarattere")->font().family();
            setBox(dialog, "txtTesto", QStringLiteral("   "));
            whenModal<QMessageBox>([&](QMessageBox* box) {
                refused = box->text();
                box->accept();
            });
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            setBox(dialog, "txtTesto", QStringLiteral("  Ciao  "));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        d.button("Testo")->trigger();
        QCOMPARE(refused, QStringLiteral("Immettere un testo"));
        QCOMPARE(offeredFont, QFont(QStringLiteral("Arial")).family());
        QCOMPARE(d.window->document().elements.count(), qint16(1));
        const LabelElement first = d.window->document().elements[1];
        QCOMPARE(first.text(), QStringLiteral("Ciao"));
        QCOMPARE(first.fontName(), QStringLiteral("Arial"));
        QVERIFY(near(QPointF(first.left(), first.top()), labelPlace(*d.window)));
        QVERIFY(stored(first).extentWidth > 0);

        // A double click on the page at P, then the dialog: the text goes to P, turned a quarter.
        whenModal<TextDialog>([](TextDialog* dialog) {
            setBox(dialog, "txtTesto", QStringLiteral("Giù"));
            control<QComboBox>(dialog, "cmbRotazione")->setCurrentIndex(1);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        const double twips = twipsPerPixelX(*pagePicture(*d.window));
        const QPoint p = (labelPlace(*d.window, 4) * d.window->zoomFactor() / twips).toPoint();
        QTest::mouseDClick(pagePicture(*d.window), Qt::LeftButton, {}, p);
        QCOMPARE(d.window->document().elements.count(), qint16(2));
        const LabelElement turned = d.window->document().elements[2];
        QCOMPARE(stored(turned).rotation, 900);
        QVERIFY((QPointF(turned.left(), turned.top()) - QPointF(p) * twips / d.window->zoomFactor()).manhattanLength() <
                1);

        // Editing it without a change keeps its place.
        whenModal<TextDialog>(
            [](TextDialog* dialog) { QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton); });
        emit d.window->editor().editRequested(2);
        const LabelElement edited = d.window->document().elements[2];
        QVERIFY(qAbs(edited.left() - turned.left()) < 0.01);
        QVERIFY(qAbs(edited.top() - turned.top()) < 0.01);
        QCOMPARE(stored(edited).rotation, 900);

        // The next text from the menu goes below the first one in the corner.
        confirmDialog<TextDialog>([](TextDialog* dialog) { setBox(dialog, "txtTesto", QStringLiteral("Tre")); });
        d.item("Menu_Inserisci_Testo")->trigger();
        QVERIFY(near(QPointF(d.window->document().elements[3].left(), d.window->document().elements[3].top()),
                     labelPlace(*d.window, 1)));
        for (int step = 0; step < 3; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().elements.count(), qint16(1));
    }

    // "&Modifica" opens each kind's own dialog; a confirmed change is one step to undo, a
    // cancelled one changes nothing, and without a target it does nothing.
    void editingEveryKind() {
        Designer d;
        LabelDocument document = a4Sheet3x8();
        document.format.formatName = QStringLiteral("A4 3x8");
        document.bookLink.bookName = QStringLiteral("Indirizzi");
        const auto placed = [](LabelElement e, double left, double top) {
            e.setLeft(static_cast<float>(left));
            e.setTop(static_cast<float>(top));
            e.setTurn(0);
            return e;
        };
        document.appendElement(placed(filledBox(), 300, 300));
        document.appendElement(
            barcodeElement(BarcodeSymbology::Code128, QStringLiteral("AB12"), {300, 1200, 1500, 600}));
        LabelElement counter = placed(textElement(QStringLiteral("CNT"), QStringLiteral("#123#")), 300, 2200);
        counter.setStartValue(QStringLiteral("1"));
        counter.setEndValue(QStringLiteral("50"));
        counter.setStep(1);
        document.appendElement(counter);
        document.appendElement(placed(textElement(QStringLiteral("RUB"), QStringLiteral("Campo01")), 2400, 2200));
        LabelElement picture = placed(imageElement(solidPicture(20, 10, Qt::blue)), 2400, 300);
        picture.setWidth(300);
        picture.setHeight(150);
        document.appendElement(picture);
        const QString path = d.directory.label() + QStringLiteral("/every.lbl");
        QVERIFY(!writeLabelFile(document, path));
        QVERIFY(d.window->openLabel(path));
        const LabelDocument& shown = d.window->shownDocument();
        QWidget* page = pagePicture(*d.window);
        const auto modify = [&](int index) {
            QTest::mouseClick(page, Qt::RightButton, {}, centreOf(*d.window, index));
            d.item("Menu_PopUp_Modifica")->trigger();
            d.window->findChild<QMenu*>(QStringLiteral("Menu_PopUp"))->hide();
        };

        confirmDialog<FigureDialog>([](FigureDialog* dialog) { setBox(dialog, "txtBase", QStringLiteral("12.5")); });
        modify(1);
        QCOMPARE(stored(shown.elements[1]).base, float(12.5 * d.window->canvas().scale.unitsPerMm));
        confirmDialog<BarcodeDialog>(
            [](BarcodeDialog* dialog) { setBox(dialog, "txtCodice", QStringLiteral("cd34")); });
        modify(2);
        QCOMPARE(shown.elements[2].text(), QStringLiteral("CD34"));
        QCOMPARE(shown.elements[2].symbology(), BarcodeSymbology::Code128);
        const float counterWidth = stored(shown.elements[3]).extentWidth;
        confirmDialog<CounterDialog>([](CounterDialog* dialog) {
            setBox(dialog, "txtFine", QStringLiteral("500"));
            control<QComboBox>(dialog, "cmbRotazione")->setCurrentIndex(1);
        });
        modify(3);
        QCOMPARE(shown.elements[3].endValue(), QStringLiteral("500"));
        // Turned a quarter, the counter's extent turns with it and it rises from its corner.
        QCOMPARE(stored(shown.elements[3]).rotation, 900);
        QVERIFY(qAbs(stored(shown.elements[3]).extentHeight - counterWidth) < 1);
        confirmDialog<TextDialog>(
            [](TextDialog* dialog) { control<QComboBox>(dialog, "cmbCampo")->setCurrentIndex(4); });
        modify(4);
        QCOMPARE(shown.elements[4].text(), QStringLiteral("Campo05"));
        QCOMPARE(stored(shown.elements[4]).mode, qint16(4));

        const QString bluePath = d.root.filePath(QStringLiteral("red.png"));
        QVERIFY(solidPicture(30, 12, Qt::red).save(bluePath));
        chooseFile(bluePath);
        modify(5);
        QCOMPARE(shown.elements[5].picture().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.elements[5].text(), bluePath);
        QCOMPARE(QSizeF(shown.elements[5].width(), shown.elements[5].height()),
                 QSizeF(30, 12) * twipsPerPixelX(*pagePicture(*d.window)));

        // A file that is no picture is reported and leaves the picture as it was.
        const QString damaged = d.root.filePath(QStringLiteral("damaged.png"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        chooseFile(damaged);
        QString reported;
        readMessage(reported);
        modify(5);
        QCOMPARE(reported, QStringLiteral("Errore caricamento - Immagine non valida"));
        QCOMPARE(shown.elements[5].text(), bluePath);

        const QByteArray edited = d.savedBytes("edited.lbl");
        whenModal<FigureDialog>([](FigureDialog* dialog) {
            setBox(dialog, "txtBase", QStringLiteral("40"));
            dialog->reject();
        });
        modify(1);
        QCOMPARE(d.savedBytes("cancelled.lbl"), edited);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(600, 700));
        QCOMPARE(d.window->editor().selection().index(), 0);
        d.item("Menu_PopUp_Modifica")->trigger();
        QCOMPARE(d.savedBytes("untargeted.lbl"), edited);

        // With a book bound a field can be inserted: the first column, where the last context
        // menu on the label was opened.
        const QPointF pointed =
            QPointF(centreOf(*d.window, 1)) * twipsPerPixelX(*pagePicture(*d.window)) / d.window->zoomFactor();
        QVERIFY(d.item("Menu_Inserisci_Rubrica")->isEnabled());
        confirmDialog<TextDialog>([](TextDialog*) {});
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(shown.elements.count(), qint16(6));
        QCOMPARE(stored(shown.elements[6]).kind, QStringLiteral("RUB"));
        QCOMPARE(shown.elements[6].text(), QStringLiteral("Campo01"));
        QCOMPARE(stored(shown.elements[6]).mode, qint16(0));
        QVERIFY(near(QPointF(shown.elements[6].left(), shown.elements[6].top()), pointed));

        for (int step = 0; step < 6; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(shown.elements[2].text(), QStringLiteral("AB12"));
        QCOMPARE(shown.elements[4].text(), QStringLiteral("Campo01"));
        QVERIFY(!d.window->history().canUndo());
    }

    // A label made through the dialogs, saved, read back by the label tool and printed
    // by the print program, has every element where the canvas shows it.
    void aLabelMadeThroughTheDialogsPrintsWhereTheCanvasShowsIt() {
        Designer d;
        d.newLabel();
        confirmDialog<TextDialog>([](TextDialog* dialog) { setBox(dialog, "txtTesto", QStringLiteral("Prova")); });
        d.button("Testo")->trigger();
        d.insertBarcodeFigureAndCounter();
        QCOMPARE(d.window->document().elements.count(), qint16(4));
        // Apart on the first 70 x 37 mm label, in millimetres.
        const double k = d.window->canvas().scale.unitsPerMm;
        const QPointF places[] = {{5, 5}, {32, 3}, {5, 16}, {5, 28}};
        d.window->history().edit(QStringLiteral("Sposta"), [&](LabelDocument& document) {
            for (int i = 1; i <= 4; ++i) {
                document.elements[i].setLeft(static_cast<float>(places[i - 1].x() * k));
                document.elements[i].setTop(static_cast<float>(places[i - 1].y() * k));
            }
        });
        const QString path = d.directory.label() + QStringLiteral("/dialogs.lbl");
        QVERIFY(d.window->saveLabel(path));

        const ToolRun dump = runTool(QStringLiteral(VORENDO_LBL), {"dump", path});
        QCOMPARE(dump.exitCode, 0);
        const QJsonArray elements = QJsonDocument::fromJson(dump.out).object()[QStringLiteral("elements")].toArray();
        QCOMPARE(elements.size(), 4);
        const char* kinds[] = {"TXT", "BRC", "FGR", "CNT"};
        const char* texts[] = {"Prova", "9638507", "", "#123#"};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject element = elements[i].toObject();
            QCOMPARE(element[QStringLiteral("kind")].toString(), QString::fromLatin1(kinds[i]));
            QCOMPARE(element[QStringLiteral("text")].toString().trimmed(), QString::fromLatin1(texts[i]));
        }

        const QString pdf = d.root.filePath(QStringLiteral("dialogs.pdf"));
        const ToolRun print = runTool(QStringLiteral(VORENDO_PREVIEW),
                                      {"--program-dir", d.directory.path(), "--pdf", pdf, "--label", path});
        QVERIFY2(print.exitCode == 0, print.err.constData());
        const ToolRun raster = runTool(QStringLiteral("pdftoppm"), {"-r", "254", "-gray", "-f", "1", "-l", "1", "-png",
                                                                    pdf, d.root.filePath("page")});
        QCOMPARE(raster.exitCode, 0);
        const QStringList pages = QDir(d.root.path()).entryList({QStringLiteral("page*.png")});
        QCOMPARE(pages.size(), 1);
        const QImage paper(d.root.filePath(pages.first()));

        const QImage& canvas = d.window->pagePicture();
        const double canvasPixelsPerMm =
            k * d.window->zoomFactor() / twipsPerPixelX(*pagePicture(*d.window)) * canvas.devicePixelRatio();
        for (int i = 1; i <= 4; ++i) {
            const LabelElement& e = d.window->document().elements[i];
            const QRectF box = elementBox(e);
            const QRectF region = QRectF(box.topLeft() / k, box.size() / k).adjusted(-1.5, -1.5, 1.5, 1.5);
            const QRectF printed = inkWithin(paper, region, 10);
            const QRectF shown = inkWithin(canvas, region, canvasPixelsPerMm);
            QVERIFY2(!printed.isEmpty() && !shown.isEmpty(), kinds[i - 1]);
            QVERIFY2(qAbs(printed.left() - shown.left()) < 0.6, kinds[i - 1]);
            QVERIFY2(qAbs(printed.top() - shown.top()) < 0.6, kinds[i - 1]);
            // Texts are printed at their point size; figures and barcodes fill their boxes.
            if (e.elementKind() == ElementKind::Figure || e.elementKind() == ElementKind::Barcode) {
                QVERIFY2(qAbs(printed.right() - shown.right()) < 0.6, kinds[i - 1]);
                QVERIFY2(qAbs(printed.bottom() - shown.bottom()) < 0.6, kinds[i - 1]);
            }
        }
        // The figure's millimetres are the paper's.
        const QRectF figure = inkWithin(paper, QRectF(3.5, 14.5, 13, 8), 10);
        QVERIFY(qAbs(figure.width() - 10) < 0.3);
        QVERIFY(qAbs(figure.height() - 5) < 0.3);
    }

    // A copied element goes into another label; three pastes at one menu position stack in
    // table order; "Incolla elemento" puts it into the label's corner whatever the scroll; each is one step.
    void copyingAndPastingElements() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QVERIFY(!d.item("Menu_Modifica_IncollaElemento")->isEnabled());
        const LabelElement copied = d.window->document().elements[2];
        d.menuCommand(centreOf(*d.window, 2), "Menu_PopUp_Copia");
        QVERIFY(d.item("Menu_Modifica_IncollaElemento")->isEnabled());
        QVERIFY(d.button("IncollaSpeciale")->isEnabled());

        d.openWholeSheetLabel();
        const QPoint at(300, 400);
        for (int paste = 0; paste < 3; ++paste) d.menuCommand(at, "Menu_PopUp_Sfondo_Incolla_Elemento");
        const LabelDocument& document = d.window->document();
        QCOMPARE(document.elements.count(), qint16(3));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(stored(document.elements[i]).kind, stored(copied).kind);
            QCOMPARE(document.elements[i].text(), copied.text());
            QCOMPARE(document.elements[i].fontSize(), copied.fontSize());
            QVERIFY((QPointF(document.elements[i].left(), document.elements[i].top()) -
                     QPointF(at) * twipsPerPixelX(*pagePicture(*d.window)) / d.window->zoomFactor())
                        .manhattanLength() < 0.01);
        }
        QVERIFY(d.scrollDown() > 0);
        d.item("Menu_Modifica_IncollaElemento")->trigger();
        QVERIFY(near(QPointF(document.elements[4].left(), document.elements[4].top()), labelPlace(*d.window)));
        for (int step = 0; step < 4; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(document.elements.count(), qint16(0));
    }

    // A picture file held to 6000 units and placed into the label's corner, scrolled or not;
    // the system clipboard's picture below it; text on the clipboard adds nothing and leaves
    // the page menu's item as it was.
    void insertingAndPastingPictures() {
        Designer d;
        d.openWholeSheetLabel();
        const double above = d.scrollDown();
        const QString file = d.root.filePath(QStringLiteral("wide.png"));
        QVERIFY(solidPicture(800, 400, Qt::blue).save(file));
        chooseFile(file);
        d.button("Immagine")->trigger();
        const LabelDocument& document = d.window->document();
        QCOMPARE(document.elements.count(), qint16(1));
        const LabelElement& inserted = document.elements[1];
        QCOMPARE(stored(inserted).kind, QStringLiteral("IMG"));
        QCOMPARE(QSizeF(inserted.width(), inserted.height()), QSizeF(6000, 3000));
        QVERIFY(above > 0);
        QVERIFY(near(QPointF(inserted.left(), inserted.top()), labelPlace(*d.window)));

        // A vector picture under a raster name would draw whatever files it names: refused.
        const QString vector = d.root.filePath(QStringLiteral("vector.png"));
        QFile svg(vector);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" "
            "height=\"8\"><image xlink:href=\"" +
            QFile::encodeName(file) + "\" width=\"8\" height=\"8\"/></svg>");
        svg.close();
        chooseFile(vector);
        QString refused;
        readMessage(refused);
        d.button("Immagine")->trigger();
        QCOMPARE(refused, QStringLiteral("Errore caricamento - Immagine non valida"));
        QCOMPARE(document.elements.count(), qint16(1));

        QApplication::clipboard()->setImage(solidPicture(30, 20, Qt::green));
        QTRY_VERIFY(d.button("Incolla")->isEnabled());
        d.button("Incolla")->trigger();
        QCOMPARE(document.elements.count(), qint16(2));
        QVERIFY(near(QPointF(document.elements[2].left(), document.elements[2].top()), labelPlace(*d.window, 1)));
        QCOMPARE(QSizeF(document.elements[2].width(), document.elements[2].height()), QSizeF(450, 300));
        QCOMPARE(document.elements[2].picture().pixelColor(0, 0), QColor(Qt::green));

        const QPoint empty(600, 300);
        d.menuCommand(empty, "Menu_PopUp_Sfondo_Incolla_Immagine");
        QCOMPARE(document.elements.count(), qint16(3));
        QApplication::clipboard()->setText(QStringLiteral("testo"));
        QTRY_VERIFY(!d.button("Incolla")->isEnabled());
        d.menuCommand(empty, "Menu_PopUp_Sfondo_Incolla_Immagine");
        QVERIFY(d.item("Menu_PopUp_Sfondo_Incolla_Immagine")->isEnabled());
        QCOMPARE(document.elements.count(), qint16(3));
    }

    // Each kind's dialog starts from its own last insertion: after a barcode, whose
    // symbology and options live in the font fields, a counter starts from 1 to 9999 by 1
    // in a plain font, and a shape at 20 × 10 mm.
    void insertionsStartFromTheirOwnKind() {
        Designer d;
        d.newLabel();
        confirmDialog<BarcodeDialog>([](BarcodeDialog* dialog) {
            control<QComboBox>(dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 3 of 9"));
            setBox(dialog, "txtCodice", QStringLiteral("A1"));
        });
        d.button("Barcode")->trigger();
        QCOMPARE(d.window->document().elements.count(), qint16(1));
        QStringList counterBoxes;
        QFont counterFont;
        whenModal<CounterDialog>([&](CounterDialog* dialog) {
            for (const char* box : {"txtInizio", "txtFine", "txtPasso"})
                counterBoxes << control<QLineEdit>(dialog, box)->text();
            counterFont = control<QLabel>(dialog, "lblCarattere")->font();
            dialog->reject();
        });
        d.button("Contatore")->trigger();
        QCOMPARE(counterBoxes, (QStringList{"1", "9999", "1"}));
        QVERIFY(!counterFont.strikeOut() && !counterFont.underline() && !counterFont.italic() && !counterFont.bold());
        QStringList shapeBoxes;
        whenModal<FigureDialog>([&](FigureDialog* dialog) {
            for (const char* box : {"txtBase", "txtAltezza"}) shapeBoxes << control<QLineEdit>(dialog, box)->text();
            dialog->reject();
        });
        d.button("Figura")->trigger();
        QCOMPARE(shapeBoxes, (QStringList{"20", "10"}));
    }

    // A barcode, a figure and a counter, each into the label's corner below the one before
    // and one step to undo; on a scrolled page the same.
    void insertingBarcodesFiguresAndCounters() {
        Designer d;
        d.newLabel();
        QVERIFY(!d.item("Menu_Inserisci_Rubrica")->isEnabled());
        QCOMPARE(d.insertBarcodeFigureAndCounter(), QStringLiteral("Ean 8"));

        const LabelDocument& document = d.window->document();
        QCOMPARE(document.elements.count(), qint16(3));
        const LabelElement& barcode = document.elements[1];
        QCOMPARE(stored(barcode).kind, QStringLiteral("BRC"));
        QVERIFY(near(QPointF(barcode.left(), barcode.top()), labelPlace(*d.window)));
        QCOMPARE(barcode.symbology(), BarcodeSymbology::Ean8);
        // As long as its code at an EAN's usual 0.33 mm bars, as high as a new barcode is.
        QVERIFY(barcode.moduleWidth() > 0);
        QCOMPARE(barcode.width(), static_cast<float>(fittedBarcodeLength(barcode).value_or(0)));
        QCOMPARE(barcode.height(), 2000.f);
        const LabelElement& figure = document.elements[2];
        QCOMPARE(stored(figure).kind, QStringLiteral("FGR"));
        QVERIFY(near(QPointF(figure.left(), figure.top()), labelPlace(*d.window, 1)));
        QCOMPARE(figure.figureKind(), FigureKind::FilledRectangle);
        QCOMPARE(stored(figure).base, float(10 * d.window->canvas().scale.unitsPerMm));
        QCOMPARE(figure.startValue(), QStringLiteral("0"));
        const LabelElement& counter = document.elements[3];
        QCOMPARE(stored(counter).kind, QStringLiteral("CNT"));
        QCOMPARE(counter.text(), QStringLiteral("#123#"));
        QVERIFY(near(QPointF(counter.left(), counter.top()), labelPlace(*d.window, 2)));
        QVERIFY(stored(counter).extentWidth > stored(counter).extentHeight);

        for (int step = 0; step < 3; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(document.elements.count(), qint16(0));

        // On a label as large as the sheet, scrolled down.
        d.openWholeSheetLabel();
        const double above = d.scrollDown();
        QVERIFY(above > 0);
        confirmDialog<BarcodeDialog>(
            [](BarcodeDialog* dialog) { setBox(dialog, "txtCodice", QStringLiteral("1234567")); });
        d.button("Barcode")->trigger();
        QVERIFY(near(QPointF(document.elements[1].left(), document.elements[1].top()), labelPlace(*d.window)));
    }

    // A double click on an element asks for its editor, one on the page for a text there.
    void doubleClicks() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        QSignalSpy edits(&d.window->editor(), &CanvasEditor::editRequested);
        QSignalSpy texts(&d.window->editor(), &CanvasEditor::textRequested);
        // Both open the text dialog here; it is cancelled.
        const auto cancel = everyModal<TextDialog>([](TextDialog* dialog) { dialog->reject(); });
        QTest::mouseDClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toInt(), 2);
        QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(300, 500));
        QCOMPARE(texts.size(), 1);
        QVERIFY(
            (texts.first().first().toPointF() - QPointF(300, 500) * twipsPerPixelX(*picture) / d.window->zoomFactor())
                .manhattanLength() < 1);
    }

    // Each arrange command is one step: undo gives the saved bytes back, redo the changed ones.
    void arrangeCommandsUndoAndRedo() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        d.window->history().edit(QStringLiteral("picture"), [](LabelDocument& document) {
            LabelElement picture = imageElement(solidPicture(10, 4, Qt::red));
            picture.setLeft(3000);
            picture.setTop(3000);
            picture.setWidth(900);
            picture.setHeight(600);
            document.appendElement(picture);
        });
        QWidget* picture = pagePicture(*d.window);
        for (const char* command : {"Menu_AllineaDestra", "Menu_CentraVerticale", "Menu_CentraNelCD", "Menu_Ruota",
                                    "Menu_PopUp_SecondoPiano"}) {
            const QByteArray before = d.savedBytes("before.lbl");
            QTest::mouseClick(picture, Qt::RightButton, {}, centreOf(*d.window, 3));
            d.item(command)->trigger();
            d.window->findChild<QMenu*>(QStringLiteral("Menu_PopUp"))->hide();
            const QByteArray after = d.savedBytes("after.lbl");
            QVERIFY2(after != before, command);
            QVERIFY(d.window->run(Command::Undo));
            QVERIFY2(d.savedBytes("undone.lbl") == before, command);
            QVERIFY(d.window->run(Command::Redo));
            QVERIFY2(d.savedBytes("redone.lbl") == after, command);
            QVERIFY(d.window->run(Command::Undo));
        }
    }

    // The box's bottom-right handle dragged: its corner goes where the pointer is let go, one step to undo.
    void resizingByAHandle() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        const QByteArray before = d.savedBytes("before.lbl");
        const LabelElement box = d.window->document().elements[1];
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 1));
        QWidget* handle = nullptr;
        for (QWidget* h : picture->findChildren<QWidget*>(QStringLiteral("picHandle"))) {
            if (h->property("index").toInt() == 4) handle = h;
        }
        QVERIFY(handle && handle->isVisible());
        // The handles are drawn over the page picture, which takes the press and keeps the pointer.
        QVERIFY(handle->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QPoint grip = handle->geometry().topLeft() + QPoint(2, 2);
        QTest::mousePress(picture, Qt::LeftButton, {}, grip);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Resizing);
        QTest::mouseMove(picture, grip + QPoint(20, 10));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, grip + QPoint(20, 10));
        const QPointF corner = QPointF(grip + QPoint(20, 10)) * twipsPerPixelX(*picture);  // twips at zoom 1
        const LabelElement resized = d.window->document().elements[1];
        QVERIFY(qAbs(resized.left() + stored(resized).base - corner.x()) < 0.01);
        QVERIFY(qAbs(resized.top() + stored(resized).extentHeight - corner.y()) < 0.01);
        QVERIFY(qAbs(resized.left() - box.left()) < 0.01);
        QVERIFY(stored(resized).base > stored(box).base + 250);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Selected);
        QCOMPARE(d.window->editor().selection().index(), 1);
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.savedBytes("undone.lbl"), before);

        // A text follows its text: a press where its handle is does not resize it.
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QTest::mousePress(picture, Qt::LeftButton, {}, handle->geometry().center());
        QVERIFY(d.window->editor().selection().state() != CanvasSelection::State::Resizing);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, handle->geometry().center());
    }

    // Ctrl + Right three times moves the selected box 90 canvas units at zoom 1,
    // one step to undo for the three, and the box stays selected.
    void keysMoveTheSelectedElement() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        const float left = d.window->document().elements[1].left();
        QTest::keyClick(d.window.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(d.window->document().elements[1].left(), left);  // nothing marked yet
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 1));
        for (int i = 0; i < 3; ++i) QTest::keyClick(d.window.get(), Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(qAbs(d.window->document().elements[1].left() - left - 90) < 0.01);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Selected);
        QVERIFY(selectionBorder(*d.window)->isVisible());
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().elements[1].left(), left);
        QVERIFY(!d.window->history().canUndo());
        // An arrow alone moves it a millimetre.
        QTest::keyClick(d.window.get(), Qt::Key_Right);
        const double unitsPerMm = d.window->canvas().scale.unitsPerMm;
        QVERIFY(qAbs(d.window->document().elements[1].left() - left - unitsPerMm) < 0.01);
    }

    // With the page focused the keys choose and act on elements: Tab and
    // Shift+Tab in the table's order, round; Enter opens the dialog; Esc ends
    // the selection and Tab starts again from the first.
    void keysChooseTheElement() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        picture->setFocus();
        const int count = d.window->document().elements.count();
        QVERIFY(count >= 2);
        const auto selected = [&] { return d.window->editor().selection().index(); };
        QTest::keyClick(picture, Qt::Key_Tab);
        QCOMPARE(selected(), 1);
        QVERIFY(selectionBorder(*d.window)->isVisible());
        QTest::keyClick(picture, Qt::Key_Tab);
        QCOMPARE(selected(), 2);
        QTest::keyClick(picture, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(picture, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(selected(), count);
        QVERIFY(picture->hasFocus());
        auto* focusFrame = d.window->findChild<QFrame*>(QStringLiteral("focusFrame"));
        QVERIFY(focusFrame->isVisible());
        QVERIFY(focusFrame->geometry().contains(picture->geometry()));
        bool opened = false;
        whenModal<QDialog>([&](QDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        QTest::keyClick(picture, Qt::Key_Return);
        QVERIFY(opened);
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier)}) {
            QTest::keyClick(picture, key, modifiers);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            menu->close();
        }
        QTest::keyClick(picture, Qt::Key_Escape);
        QCOMPARE(selected(), 0);
        QVERIFY(!selectionBorder(*d.window)->isVisible());
        // Without a selection the keys open the page's menu, not the window's.
        QTest::keyClick(picture, Qt::Key_Menu);
        QWidget* pageMenu = QApplication::activePopupWidget();
        QVERIFY(pageMenu);
        QCOMPARE(pageMenu->objectName(), QStringLiteral("Menu_PopUp_Sfondo"));
        pageMenu->close();
        QTest::keyClick(picture, Qt::Key_Tab);
        QCOMPARE(selected(), 1);
    }

    // A screen reader meets the label's elements as the canvas's children, by
    // kind, content and place on the page, the selected one focused; a deleted
    // element leaves.
    void screenReadersMeetTheElements() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        QWidget* picture = pagePicture(*d.window);
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(canvas->role(), QAccessible::Canvas);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Etichetta"));
        QCOMPARE(canvas->childCount(), 2);
        QAccessibleInterface* box = canvas->child(0);
        QAccessibleInterface* text = canvas->child(1);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Figura geometrica: Rettangolo pieno 30 × 15 mm"));
        QCOMPARE(box->text(QAccessible::Description), QStringLiteral("10 mm da sinistra, 10 mm dall'alto, 30 × 15 mm"));
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Testo: Spett.le"));
        QCOMPARE(canvas->indexOfChild(text), 1);
        QCOMPARE(canvas->childAt(text->rect().center().x(), text->rect().center().y()), text);
        QVERIFY(!canvas->focusChild());

        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_Tab);
        QCOMPARE(canvas->focusChild(), box);
        QVERIFY(box->state().focused && box->state().selected);
        QVERIFY(!text->state().selected);
        QCOMPARE(box->rect(),
                 QRect(picture->mapToGlobal(selectionBorder(*d.window)->pos()), selectionBorder(*d.window)->size()));

        answer(QMessageBox::Ok);
        QTest::keyRelease(d.window.get(), Qt::Key_Delete);
        QCOMPARE(canvas->childCount(), 1);
        QCOMPARE(canvas->child(0)->text(QAccessible::Name), QStringLiteral("Testo: Spett.le"));
    }

    // A tape label in a window narrow enough that its page fits by width: its
    // cut line dragged shorter makes the page fit by height, at more canvas
    // units to the millimetre, and the box keeps its millimetres.
    void aTapesCutLineDraggedKeepsTheElementsMillimetres() {
        Designer d;
        d.window->resize(560, 768);
        LabelDocument tape = tape62Lying();
        tape.appendElement(filledBox());  // 10 mm in, 30 x 15 mm: the cut is at 42 mm
        const QString path = d.directory.label() + QStringLiteral("/tape.lbl");
        QVERIFY(!writeLabelFile(tape, path));
        QVERIFY(d.window->openLabel(path));
        QWidget* picture = pagePicture(*d.window);
        const auto pixelOf = [&](double mm) {
            return qRound(mm * d.window->canvas().scale.twipsPerMm() / twipsPerPixelX(*picture));
        };
        const double before = d.window->canvas().scale.unitsPerMm;
        const double boxLeftMm = d.window->document().elements[1].left() / before;
        const QPoint cut(pixelOf(42), pixelOf(30));
        const QPoint drop(pixelOf(50), pixelOf(30));
        QTest::mousePress(picture, Qt::LeftButton, {}, cut);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::MovingTapeEnd);
        QTest::mouseMove(picture, drop);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, drop);
        const LabelDocument& fixed = d.window->document();
        QVERIFY(qAbs(fixed.header.pageWidth - 50) < 0.5);
        QCOMPARE(fixed.format.labelsPerSheet, 1.0f);
        const double after = d.window->canvas().scale.unitsPerMm;
        QVERIFY(after > before * 1.2);
        QVERIFY(qAbs(fixed.elements[1].left() / after - boxLeftMm) < 0.01);
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().format.labelsPerSheet, 0.0f);
    }

    // A tape label shows the record shown at that record's length: the page
    // goes on past the page designed and the view moves so that the cut line
    // stays in sight; a short record is cut at its own length again.
    void aTapeLabelGrowsWithTheRecordShownAndKeepsItsCutInView() {
        Designer d;
        const std::string longName(60, 'W');
        d.book({{"Li", "a"}, {longName.c_str(), "b"}});
        LabelDocument tape = tape62Lying();
        const QString path = d.directory.label() + QStringLiteral("/tape.lbl");
        QVERIFY(!writeLabelFile(tape, path));
        QVERIFY(d.window->openLabel(path));
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        const double unitsPerMm = d.window->canvas().scale.unitsPerMm;
        d.window->history().edit(QStringLiteral("Campo"), [unitsPerMm](LabelDocument& document) {
            LabelElement field(ElementKind::BookField);
            field.setText(QStringLiteral("Campo01"));
            field.setFontName(QStringLiteral("Arial"));
            field.setFontSize(14);
            field.setLeft(static_cast<float>(5 * unitsPerMm));
            field.setTop(static_cast<float>(10 * unitsPerMm));
            document.appendElement(field);
        });
        if (!d.button("MostraRecord")->isChecked()) d.button("MostraRecord")->trigger();
        QWidget* picture = pagePicture(*d.window);
        auto* area = qobject_cast<PageArea*>(picture->parentWidget());
        QVERIFY(area);
        const double pixelsPerMm = d.window->canvas().scale.twipsPerMm() / twipsPerPixelX(*picture);
        const int designedWidth = picture->width();
        const auto cutMm = [&d] {
            return tapeLengthOnCanvas(d.window->drawnDocument(), d.window->canvas().scale.unitsPerMm);
        };
        QCOMPARE(cutMm(), kShortestTapeMm);

        d.item("Menu_Visualizza_RecordSuccessivo")->trigger();
        QVERIFY2(cutMm() > tape.header.pageWidth + 10, qPrintable(QString::number(cutMm())));
        const double cutPixels = cutMm() * pixelsPerMm;
        QVERIFY(picture->width() > cutPixels);
        const int seen = area->width() - area->verticalBar()->width();
        QVERIFY(area->horizontalBar()->isVisible());
        const double inWindow = picture->x() + cutPixels;
        QVERIFY2(inWindow > 0 && inWindow < seen, qPrintable(QStringLiteral("%1 of %2").arg(inWindow).arg(seen)));

        d.item("Menu_Visualizza_PrimoRecord")->trigger();
        QCOMPARE(cutMm(), kShortestTapeMm);
        QCOMPARE(picture->width(), designedWidth);
    }

    void cuttingDoesNothing() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        const QByteArray before = d.savedBytes("before.lbl");
        d.button("Taglia")->trigger();
        // A key no command has is refused, not taken for a command that does nothing.
        QVERIFY(!d.window->command(QStringLiteral("Tagliaa")));
        QVERIFY(!d.window->history().isModified());
        QCOMPARE(d.savedBytes("after.lbl"), before);
    }
};

QTEST_MAIN(TestCanvasEditing)
#include "canvas_editing_test.moc"
