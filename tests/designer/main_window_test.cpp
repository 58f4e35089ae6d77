// The designer's window: its commands, label files, zoom, undo, closing and help.
#include <QtTest>

#include "designer_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

// QtTest runs every private slot on its own, and a slot whose name ends in _data supplies the rows
// for its namesake. Most slots build a fresh Designer, so labels, folders and settings do not
// carry over from one to the next. A dialog started by a command holds up that command until it is
// closed, so the helpers that answer, read or fill a dialog have to be called before the action
// that opens it.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // At start no label is open, so the commands that act on one must be off. The loop passes each
    // key to QVERIFY2, so a failure names the button concerned.
    void startsWithOnlyNewOpenAndLanguage() {
        Designer d;
        QVERIFY(d.button("Nuovo")->isEnabled());
        QVERIFY(d.button("Apri")->isEnabled());
        QVERIFY(d.button("Lingua")->isEnabled());
        for (const char* key : {"Salva", "Testo", "Zoom+", "Griglia", "Rubrica", "Filtro", "Annulla", "Ripeti"}) {
            QVERIFY2(!d.button(key)->isEnabled(), key);
        }
        // A menu's place in the menu bar is an action of its own, and its enabled state is read
        // there, not from the entries inside the menu.
        QVERIFY(!d.window->findChild<QMenu*>(QStringLiteral("Menu_Inserisci"))->menuAction()->isEnabled());
    }

    // The number goes up with each new label although Label1 was never saved. The file name has no
    // folder yet: a bare "Label1.lbl" marks a label that has not been written.
    void newLabelsAreNumberedAndFitTheWindow() {
        Designer d;
        d.newLabel();
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));
        QVERIFY(d.window->windowTitle().contains(QStringLiteral("[ Label1.lbl ] - [ A4 3x8 ]")));
        d.newLabel();
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label2.lbl"));
        // QCOMPARE needs both sides to have the same type, and the element count is a qint16,
        // hence the cast here and in the other slots.
        QCOMPARE(d.window->document().elements.count(), qint16(0));
        QVERIFY(!d.window->history().isModified());

        // Portrait A4 fills the page area's width less its bar and 1200 twips.
        auto* area = d.window->findChild<QScrollBar*>(QStringLiteral("VScroll"))->parentWidget();
        // Twips per pixel depend on the screen's density: 15 at 96 dpi. Everything below is
        // computed from this value, so the expected sizes hold on other screens too.
        const double twips = twipsPerPixelX(*area);
        // The bar's width is taken from its size hint and is deducted whether or not the bar is
        // showing. With 15 twips to the pixel, an area 880 pixels wider than the bar gives 880 *
        // 15 - 1200 = 12000 usable twips.
        const double usable =
            (area->width() - area->findChild<QScrollBar*>(QStringLiteral("VScroll"))->sizeHint().width()) * twips -
            1200;
        // 210 is the width of portrait A4 in mm, so the scale is the usable width spread over the
        // sheet.
        QCOMPARE(d.window->canvas().scale.unitsPerMm, usable / 210);
        // The picture has a whole number of pixels while the usable width need not come out whole,
        // so one pixel of difference is allowed.
        QVERIFY(qAbs(d.window->pagePicture().deviceIndependentSize().width() - usable / twips) <= 1);
        // Commands that need a book stay off without one; "Salva con nome" needs an element.
        QVERIFY(!d.button("Rubrica")->isEnabled());
        QVERIFY(!d.item("Menu_Database_Filtro")->isEnabled());
        QVERIFY(!d.item("Menu_File_SalvaConNome")->isEnabled());
        QVERIFY(d.button("Testo")->isEnabled());
    }

    // A4 in a usable width of 12000 twips: 57.14 canvas units per mm, 16800 × 23760 twips at zoom 1.4.
    void a4InTwelveThousandTwips() {
        Designer d;
        d.newLabel();
        auto* bar = d.window->findChild<QScrollBar*>(QStringLiteral("VScroll"));
        // The area's pixels at this screen's density: 12000 twips are 800 pixels at 96 dpi.
        const int areaWidth = qRound((12000 + 1200) / twipsPerPixelX(*bar)) + bar->sizeHint().width();
        // The inverse of the fit: 12000 usable twips plus the 1200 left free are 880 pixels at 96
        // dpi, and the bar's width comes on top.
        d.window->resize(areaWidth, 768);
        // The new width reaches the page area through the layout, which may need the event loop,
        // so the comparison is retried until it holds. Zooming earlier could use the old width.
        QTRY_COMPARE(bar->parentWidget()->width(), areaWidth);
        d.button("Zoom+")->trigger();
        // 12000 / 210 is 57.142…, so a hundredfold it rounds to 5714. The value is read after
        // zooming in and is still the one for zoom 1: the factor is not part of unitsPerMm.
        QCOMPARE(qRound(d.window->canvas().scale.unitsPerMm * 100), 5714);
        // The zoom shows in the picture's size instead: 210 mm * 57.142… * 1.4 = 16800 and 297 mm
        // * 57.142… * 1.4 = 23760.
        QCOMPARE(d.window->canvas().picture.size(), QSizeF(16800, 23760));
        const double twips = twipsPerPixelX(*bar);
        // The same size in whole pixels, each side rounded separately: 1120 by 1584 at 15 twips to
        // the pixel.
        QCOMPARE(d.window->pagePicture().deviceIndependentSize(), QSizeF(qRound(16800 / twips), qRound(23760 / twips)));
    }

    // The factor moves in steps of 0.4 between 0.6 and 1.8, and the button for a direction goes
    // off when its limit is reached.
    void zoomLimitsAndTheGrid() {
        Designer d;
        d.newLabel();
        // Width at zoom 1, kept as the base for the comparison at 1.8 further down.
        const double atOne = d.window->pagePicture().deviceIndependentSize().width();
        QList<double> factors;
        // Three steps are asked for although two reach the limit: 1 becomes 1.4, then 1.8, and the
        // third must leave it at 1.8.
        for (int i = 0; i < 3; ++i) {
            d.button("Zoom+")->trigger();
            factors << d.window->zoomFactor();
        }
        QCOMPARE(factors, (QList<double>{1.4, 1.8, 1.8}));
        QVERIFY(!d.button("Zoom+")->isEnabled());
        // Within a device pixel: a screen of 1.25 pixels to the point rounds its pixels, not the picture's.
        QVERIFY(qAbs(d.window->pagePicture().deviceIndependentSize().width() - atOne * 1.8) <= 1);
        // From 1.8 three steps lead to 1.4, 1 and 0.6; the fourth checks that the lower limit
        // holds. The menu entry is used here where the button was used above, so both ways in are
        // covered.
        for (int i = 0; i < 4; ++i) d.item("Menu_Visualizza_ZoomM")->trigger();
        QCOMPARE(d.window->zoomFactor(), 0.6);
        QVERIFY(!d.button("Zoom-")->isEnabled());

        // Every zoom reaches the whole sheet: in a short window the wheel scrolls down to its bottom.
        d.window->resize(1000, 420);
        // The resize has to be worked through before the bars are looked at; until then their
        // visibility and range can still be those of the taller window.
        QApplication::processEvents();
        auto* area = d.window->findChild<PageArea*>();
        QScrollBar* down = nullptr;
        // The page area may hold bars in both directions, so the vertical one is picked by its
        // orientation.
        for (QScrollBar* bar : area->findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Vertical) down = bar;
        }
        QVERIFY(down && down->isVisible());
        const QPoint inside = area->rect().center();
        // An angle delta of -120 is one notch of an ordinary wheel, turned to scroll down. The
        // pixel delta is left null, as a plain mouse reports none.
        QWheelEvent notch(inside, area->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Twenty notches are meant to be more than the sheet needs. A scroll bar stops at its
        // maximum, so surplus notches do no harm and the exact step per notch does not matter.
        for (int i = 0; i < 20; ++i) QApplication::sendEvent(area, &notch);
        QCOMPARE(down->value(), down->maximum());

        // The grid has one state behind two controls. It is switched on by the button and off by
        // the menu, and each time the other control must follow.
        d.button("Griglia")->trigger();
        QVERIFY(d.window->gridVisible());
        QVERIFY(d.item("Menu_Opzioni_Griglia")->isChecked());
        QVERIFY(d.button("Griglia")->isChecked());
        d.item("Menu_Opzioni_Griglia")->trigger();
        QVERIFY(!d.window->gridVisible());
        QVERIFY(!d.button("Griglia")->isChecked());
    }

    // The typed name's extension is replaced by .lbl, or added if there is none. A name that
    // already ends in .lbl in any case keeps its own spelling.
    void saveAsNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("prova.txt") << "prova.txt"
                                   << "prova.lbl";
        QTest::newRow("prova") << "prova"
                               << "prova.lbl";
        QTest::newRow("PROVA.LBL") << "PROVA.LBL"
                                   << "PROVA.LBL";
    }

    void saveAsNames() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        Designer d;
        d.newLabel();
        // One element is added first, so that there is something to save and the label counts as
        // modified. The check after saving that it no longer is modified would otherwise prove
        // nothing.
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        QString offered;
        chooseFile(typed, &offered);
        // Save on a label that never had a file asks for a name, as "Salva con nome" would, so the
        // file dialog's answer is set up just before.
        QVERIFY(d.window->run(Command::Save));
        // The dialog offers the label's provisional name inside the LABEL folder. Once saved, the
        // current file is a full path and no longer the bare name.
        QCOMPARE(offered, QDir(d.directory.label()).absolutePath() + QStringLiteral("/Label1.lbl"));
        QCOMPARE(d.window->currentLabelFile(), d.directory.label() + u'/' + saved);
        QVERIFY(QFile::exists(d.window->currentLabelFile()));
        QVERIFY(!d.window->history().isModified());
        QVERIFY(d.window->windowTitle().contains(saved));
    }

    // A new label is offered the folder the last one was saved into, and the label chooser
    // lists that folder's labels after those of LABEL, each saying where it is.
    void labelsGoWhereTheLastOneWent() {
        Designer d;
        d.labelFile("A.lbl");
        d.newLabel();
        const QString documents = QDir(d.root.filePath(QStringLiteral("Documenti"))).absolutePath();
        QVERIFY(QDir().mkpath(documents));
        // Saving straight to a path, with no dialog involved, is enough to make that folder the
        // one offered next.
        QVERIFY(d.window->saveLabel(documents + QStringLiteral("/Clienti.lbl")));
        d.newLabel();
        QString offered;
        // The dialog's answer also receives what was offered before anything was typed; only the
        // folder of that offer is compared below.
        chooseFile(documents + QStringLiteral("/Scaffali.lbl"), &offered);
        QVERIFY(d.window->run(Command::Save));
        QCOMPARE(QFileInfo(offered).absolutePath(), documents);
        LabelChooser chooser(d.directory, d.language.table);
        auto* list = control<QListWidget>(&chooser, "lstEtichette");
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        const QString where = QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(documents);
        // "A" comes from LABEL and stands first without a place; the two saved elsewhere follow in
        // alphabetical order, each with its folder after a dash.
        QCOMPARE(shown, (QStringList{"A", QStringLiteral("Clienti") + where, QStringLiteral("Scaffali") + where}));
        list->setCurrentRow(1);
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        // The row's text carries the folder as decoration, yet the chosen path must be the plain
        // file path.
        QCOMPARE(chooser.chosenPath(), documents + QStringLiteral("/Clienti.lbl"));
    }

    // A failed save must leave everything as it was: the label is still modified, so closing will
    // still ask, and it keeps its old name instead of taking that of a file that was never
    // written.
    void aFailedSaveIsReportedAndTheLabelStaysModified() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        QString reported;
        readMessage(reported);
        QVERIFY(!d.window->saveLabel(d.root.filePath(QStringLiteral("missing/folder/x.lbl"))));
        QVERIFY2(reported.endsWith(QStringLiteral(": il file o la cartella non esiste")), qPrintable(reported));
        QVERIFY(d.window->history().isModified());
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));
    }

    void openingShowsTheLabelAndADamagedOneKeepsIt() {
        Designer d;
        QVERIFY(d.window->openLabel(d.labelFile("A4.lbl")));
        // The two elements are numbered from 1, so the last one is elements[2], as used below.
        QCOMPARE(d.window->document().elements.count(), qint16(2));
        QVERIFY(!d.window->history().isModified());
        // The filled box, 10 mm into the first label, is drawn dark, at the screen's
        // density (ctest runs this also at twice the density).
        const QImage page = d.window->pagePicture();
        QCOMPARE(page.devicePixelRatio(), d.window->devicePixelRatioF());
        // QImage's width counts device pixels, so this is device pixels per mm across the 210 mm
        // sheet, the unit that pixel() expects at any density.
        const double mm = page.width() / 210.0;
        // The point 20 mm across and 15 mm down lies inside the filled box. A grey value under 100
        // is asked for, not an exact colour, so that shading in the drawing does not matter.
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);
        QVERIFY(stored(d.window->document().elements[2]).extentWidth > 0);

        QFile damaged(d.directory.label() + QStringLiteral("/damaged.lbl"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(300, 'x'));
        damaged.close();
        // Refused in words a person can act on, not by an error number.
        QString reported;
        readMessage(reported);
        // A failed opening must not touch what is open: the two elements and the file name of
        // A4.lbl are checked again after the message.
        QVERIFY(!d.window->openLabel(damaged.fileName()));
        QCOMPARE(reported, QStringLiteral("Impossibile leggere ") + damaged.fileName() +
                               QStringLiteral(": non è un file di etichetta, o è danneggiato"));
        QCOMPARE(d.window->document().elements.count(), qint16(2));
        QVERIFY(d.window->currentLabelFile().endsWith(QStringLiteral("A4.lbl")));
    }

    // Stored values no drawing can take (NaN, infinities, lengths beyond any page, in
    // elements and in the sheet) open without a crash; the elements stay off the canvas,
    // said once, and the rest is drawn.
    void openingALabelOfValuesNoDrawingTakes() {
        Designer d;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Elements 1 to 3 each carry one bad value of a different kind: the top of a picture, the
        // font size of a text, the base of a box. The fourth is an ordinary box and must still
        // appear. The numbers in the message are the order in which they were added.
        LabelDocument odd = a4Sheet3x8();
        LabelElement picture = imageElement(solidPicture(4, 4, Qt::red));
        picture.setTop(nan);
        odd.appendElement(picture);
        LabelElement text = textElement(QStringLiteral("TXT"), QStringLiteral("Testo"));
        text.setFontSize(nan);
        odd.appendElement(text);
        LabelElement box = filledBox();
        stored(box).base = std::numeric_limits<float>::infinity();
        odd.appendElement(box);
        odd.appendElement(filledBox());
        const QString path = d.directory.label() + QStringLiteral("/odd.lbl");
        // The write functions return an error that counts as true when something went wrong, so
        // the negation means success.
        QVERIFY(!writeLabelFile(odd, path));
        QString told;
        readMessage(told);
        QVERIFY(d.window->openLabel(path));
        QCOMPARE(told,
                 QStringLiteral("Elementi non disegnati, con una posizione o una dimensione non valida: 1, 2, 3"));
        const QImage page = d.window->pagePicture();
        const double mm = page.width() / 210.0;
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);

        // Now the sheet itself gets the bad values, on top of the elements from before. The
        // message about the elements comes again, so it has to be read again.
        odd.format.labelWidth = nan;
        odd.format.leftMargin = std::numeric_limits<float>::infinity();
        odd.header.pageWidth = nan;
        QVERIFY(!writeLabelFile(odd, path));
        readMessage(told);
        QVERIFY(d.window->openLabel(path));
        // Zooming works out the picture anew from the same sheet measures, so these values must
        // survive that as well as the opening.
        QVERIFY(d.window->run(Command::ZoomIn));
    }

    // A label file that names a book outside DATABASE: the filter opens nothing and says why.
    void aBookNameThatLeavesTheDatabaseFolderIsRefused() {
        Designer d;
        QVERIFY(QDir().mkpath(d.root.filePath(QStringLiteral("victim"))));
        const QString secret = d.root.filePath(QStringLiteral("victim/secret.mdb"));
        // The book really exists at the place the name leads to. The refusal therefore comes from
        // the form of the name and not from a file that cannot be found.
        QVERIFY(!createBookTemplate(secret));
        LabelDocument document = a4Sheet3x8();
        document.bookLink.bookName = QStringLiteral("../victim/secret.mdb");
        const QString path = d.directory.label() + QStringLiteral("/escape.lbl");
        QVERIFY(!writeLabelFile(document, path));
        QVERIFY(d.window->openLabel(path));
        bool filterOpened = false;
        // Should the filter open after all, it is closed at once, so the slot fails on the flag
        // instead of waiting on a dialog nobody answers.
        const auto filter = everyModal<FilterDialog>([&filterOpened](FilterDialog* dialog) {
            filterOpened = true;
            dialog->reject();
        });
        QString refused;
        readMessage(refused);
        d.button("Filtro")->trigger();
        QVERIFY(!filterOpened);
        QCOMPARE(refused, QStringLiteral("Il nome della rubrica deve essere un semplice nome di file nella cartella "
                                         "DATABASE: ../victim/secret.mdb"));
    }

    // A gLabels label opens converted, and what it could not hold is said in the program's language.
    void aConvertedGlabelsLabelIsReportedInTheProgramsLanguage() {
        Designer d;
        const QString path = d.root.filePath(QStringLiteral("Magazzino.glabels"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A small sheet of 148 by 210 mm with one label and one line. The line runs 10 mm across
        // and 5 mm down, so it is neither horizontal nor vertical and is left out in the
        // conversion.
        file.write(
            "<?xml version=\"1.0\"?><Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">"
            "<Template brand=\"Test\" part=\"T\" size=\"Other\" width=\"148mm\" height=\"210mm\">"
            "<Label-rectangle id=\"0\" width=\"100mm\" height=\"60mm\" round=\"0\">"
            "<Layout nx=\"1\" ny=\"1\" x0=\"10mm\" y0=\"10mm\" dx=\"100mm\" dy=\"60mm\"/>"
            "</Label-rectangle></Template><Objects id=\"0\" rotate=\"False\">"
            "<Object-line x=\"1mm\" y=\"1mm\" dx=\"10mm\" dy=\"5mm\" line_color=\"0x000000ff\"/>"
            "</Objects></Glabels-document>");
        // Closing writes out what the file object still buffers; the window then reads the
        // complete file by its path.
        file.close();
        QString reported;
        readMessage(reported);
        // Leaving an object out is not a failure: the label opens and the message only tells what
        // was lost.
        QVERIFY(d.window->openLabel(path));
        QCOMPARE(reported, QStringLiteral("Etichetta convertita da gLabels. Non è stato possibile mantenere:\n"
                                          "Oggetto 1 (line): una linea obliqua, che un'etichetta non può contenere: "
                                          "tralasciata"));
    }

    // A label that cannot be written or read is reported by its path and the reason.
    void filesThatFailAreNamedWithTheReason() {
        Designer d;
        QVERIFY(d.window->openLabel(d.labelFile("A4.lbl")));
        const QString nowhere = d.root.filePath(QStringLiteral("no/such/folder/A4.lbl"));
        QString reported;
        readMessage(reported);
        QVERIFY(!d.window->saveLabel(nowhere));
        QCOMPARE(reported, QStringLiteral("Impossibile scrivere ") + nowhere +
                               QStringLiteral(": il file o la cartella non esiste"));
        readMessage(reported);
        // A folder is passed where a file is expected. It exists, so the reason has to differ from
        // the one given for the missing path above.
        QVERIFY(!d.window->openLabel(d.root.path()));
        QCOMPARE(reported, QStringLiteral("Impossibile leggere ") + d.root.path() +
                               QStringLiteral(": non è un file, ma una cartella o un dispositivo"));
    }

    // "Apri" and a file dropped onto the window both ask about the unsaved label first.
    void openingByTheDialogAndByDropping() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        const QString path = d.labelFile("A4.lbl");
        answer(QMessageBox::Cancel);
        // The command counts as run even though the question was cancelled; that nothing was
        // opened shows only in the unchanged file name.
        QVERIFY(d.window->run(Command::Open));
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));

        // Two dialogs follow each other from one trigger: first the question, answered No to
        // discard the text, then the chooser. Both answers must be in place before it.
        answer(QMessageBox::No);
        whenModal<LabelChooser>([](LabelChooser* chooser) {
            control<QListWidget>(chooser, "lstEtichette")->setCurrentRow(0);
            QTest::mouseClick(control<QPushButton>(chooser, "cmdConferma"), Qt::LeftButton);
        });
        d.button("Apri")->trigger();
        QCOMPARE(d.window->currentLabelFile(), path);
        QCOMPARE(d.window->document().elements.count(), qint16(2));

        // The copy ends in .LBL in capitals, so the drop is also checked for not minding the case
        // of the extension.
        const QString copy = d.directory.label() + QStringLiteral("/Copia.LBL");
        QVERIFY(QFile::copy(path, copy));
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(copy)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        // No answer is set up for this drop: the label open by now is the unmodified A4.lbl, so
        // there is nothing to ask about.
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.window.get(), &drop);
        QCOMPARE(d.window->currentLabelFile(), copy);

        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(d.root.filePath(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // The event is marked as ignored beforehand, so that it can end up accepted only if the
        // window accepts it.
        refused.ignore();
        QApplication::sendEvent(d.window.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // Undo and redo are judged by the bytes a save writes, not by single fields, so any difference
    // that reaches the file is noticed.
    void undoAndRedoRestoreTheSavedBytes() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        const QByteArray before = d.savedBytes("before.lbl");
        QVERIFY(!d.window->history().isModified());
        d.window->history().edit(QStringLiteral("move"), [](LabelDocument& document) {
            document.elements[1].setLeft(document.elements[1].left() + 300);
        });
        QVERIFY(d.button("Annulla")->isEnabled());
        // This save moves the unmodified state to the label after the move. Undoing it then counts
        // as a modification, although the bytes are those of the file first opened.
        const QByteArray after = d.savedBytes("after.lbl");
        QVERIFY(after != before);

        d.item("Menu_Modifica_Annulla")->trigger();
        QVERIFY(d.window->history().isModified());  // saved last as "after"
        QCOMPARE(d.savedBytes("undone.lbl"), before);
        d.button("Ripeti")->trigger();
        QCOMPARE(d.savedBytes("redone.lbl"), after);
        QVERIFY(d.window->run(Command::Undo));
        // Saving in the undone state moves the unmodified mark back here. One step forward and one
        // back must land on it again, so the mark belongs to a place in the history and is not
        // merely cleared by a save.
        d.window->saveLabel(d.root.filePath(QStringLiteral("before.lbl")));
        QVERIFY(d.window->run(Command::Redo));
        QVERIFY(d.window->run(Command::Undo));
        QVERIFY(!d.window->history().isModified());
    }

    // Elements a file keeps as deleted are gone from the label as it opens;
    // pictures stay with their elements, and the label is not modified.
    void deletedElementsAreDroppedWithTheirPictures() {
        Designer d;
        LabelDocument saved = a4Sheet3x8();
        saved.appendElement(filledBox());
        saved.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le")));
        // The two pictures differ in size, 2 by 2 and 3 by 3, so it can be told which one an
        // element ends up with.
        saved.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
        saved.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
        saved.elements[1].setDeleted(true);
        saved.elements[3].setDeleted(true);
        const QString path = d.directory.label() + QStringLiteral("/Cancellati.lbl");
        QVERIFY(!writeLabelFile(saved, path));
        QVERIFY(d.window->openLabel(path));
        const LabelDocument& kept = d.window->document();
        // Of four elements the first and third are deleted. The rest close up: the text moves from
        // 2 to 1, and the last picture from 4 to 2, still with its 3 by 3 image.
        QCOMPARE(kept.elements.count(), qint16(2));
        QCOMPARE(stored(kept.elements[1]).kind, QStringLiteral("TXT"));
        QCOMPARE(kept.elements[2].picture().size(), QSize(3, 3));
        QVERIFY(!d.window->history().isModified());
    }

    // The chooser lists A, b, c without regard to case; confirming needs a choice; browsing
    // lists another directory, where the Delete key deletes; an empty list cannot be confirmed;
    // a gLabels label browsed to is chosen.
    void choosingALabelFile() {
        Designer d;
        for (const char* name : {"b.lbl", "A.lbl", "c.LBL"}) d.labelFile(name);
        // A file of another kind in the same folder, which must not show up in the list.
        QFile(d.directory.label() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
        LabelChooser chooser(d.directory, d.language.table);
        chooser.show();
        auto* list = control<QListWidget>(&chooser, "lstEtichette");
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        QCOMPARE(shown, (QStringList{"A", "b", "c"}));
        // Nothing is selected yet, so confirming has to leave the chooser open.
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        QVERIFY(chooser.isVisible());
        list->setCurrentRow(2);
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        // The list shows names without their extension, while the path keeps it as it is on disk,
        // here in capitals.
        QCOMPARE(chooser.chosenPath(), d.directory.label() + QStringLiteral("/c.LBL"));

        const QString other = d.root.filePath(QStringLiteral("Etichette"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::copy(d.directory.label() + QStringLiteral("/A.lbl"), other + QStringLiteral("/Clienti.lbl")));
        LabelChooser browsing(d.directory, d.language.table);
        browsing.show();
        chooseFile(other + QStringLiteral("/Clienti.lbl"));
        // Browsing to a .lbl file does not choose it: the list changes to that file's folder and
        // nothing is selected, so a row must still be picked.
        QTest::mouseClick(control<QPushButton>(&browsing, "cmdSfoglia"), Qt::LeftButton);
        QCOMPARE(browsing.listedDirectory(), other);
        list = control<QListWidget>(&browsing, "lstEtichette");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Clienti"));
        QVERIFY(list->selectedItems().isEmpty());
        QString asked;
        // The text is copied out before the click, because the box closes with it and the question
        // is compared only afterwards.
        whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        list->setCurrentRow(0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(asked, QStringLiteral("Confermi la cancellazione dell'etichetta [Clienti] ?"));
        QVERIFY(!QFile::exists(other + QStringLiteral("/Clienti.lbl")));
        // The deleted file was a copy of this one. Its survival shows that the deletion stayed
        // within the listed folder.
        QVERIFY(QFile::exists(d.directory.label() + QStringLiteral("/A.lbl")));
        QCOMPARE(list->count(), 0);
        QVERIFY(!control<QPushButton>(&browsing, "cmdConferma")->isEnabled());
        QVERIFY(!control<QPushButton>(&browsing, "cmdElimina")->isEnabled());

        // Another program's label, which the list never holds, is chosen as browsed.
        const QString glabels = other + QStringLiteral("/Magazzino.glabels");
        // An empty file will do, as the chooser only hands back the path and does not convert the
        // label.
        QFile(glabels).open(QIODevice::WriteOnly);
        LabelChooser converting(d.directory, d.language.table);
        converting.show();
        chooseFile(glabels);
        QTest::mouseClick(control<QPushButton>(&converting, "cmdSfoglia"), Qt::LeftButton);
        // Unlike a .lbl file, this one ends the dialog straight from browsing, without the confirm
        // button.
        QCOMPARE(converting.result(), int(QDialog::Accepted));
        QCOMPARE(converting.chosenPath(), glabels);
    }

    void closingAsksAboutAnUnsavedLabel() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        answer(QMessageBox::Cancel);
        // close() returns false when the window refuses to close, which is what Cancel must bring
        // about, with the element still there.
        QVERIFY(!d.window->close());
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.window->document().elements.count(), qint16(1));

        // No closes without saving; the question appears again because the cancelled attempt left
        // the label modified.
        answer(QMessageBox::No);
        QVERIFY(d.window->close());
        // Closing writes the font table.
        QVERIFY(QFile::exists(d.directory.settingsFile()));
    }

    // "Close label" leaves the designer as at start; the program stays. The
    // question names the program in its title and asks in its text.
    void closingTheLabelKeepsTheProgram() {
        Designer d;
        QCOMPARE(d.window->windowTitle(), QStringLiteral("Vorendo"));
        d.newLabel();
        QVERIFY(d.window->windowTitle().contains(QStringLiteral("Label1.lbl")));
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        auto* closeLabel = d.window->findChild<QAction*>(QStringLiteral("Menu_File_ChiudiEtichetta"));
        QVERIFY(closeLabel && closeLabel->isEnabled());
        QCOMPARE(closeLabel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QString title;
        QString question;
        // Title and text are kept for the checks after the trigger; Cancel must leave the element
        // in place, so the same label can be closed a second time below.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            question = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        closeLabel->trigger();
        QCOMPARE(title, QStringLiteral("Vorendo"));
        QVERIFY(question.endsWith(u'?'));
        QCOMPARE(d.window->document().elements.count(), qint16(1));

        answer(QMessageBox::No);
        // With No the label is discarded together with its undo steps, so nothing of it can be
        // brought back into the empty designer.
        closeLabel->trigger();
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.window->windowTitle(), QStringLiteral("Vorendo"));
        QCOMPARE(d.window->document().elements.count(), qint16(0));
        QVERIFY(!d.window->history().canUndo());
        QVERIFY(!closeLabel->isEnabled());
        QVERIFY(!d.button("Salva")->isEnabled());
        QVERIFY(!d.window->findChild<QLabel*>(QStringLiteral("Pic_Sfondo"))->isVisible());
        // A new label is made as at start.
        d.newLabel();
        QVERIFY(d.button("Salva")->isEnabled());
    }

    // Drawing measures the texts for the view only: redrawing, zooming and
    // resizing leave the label's bytes and its steps as they were, and a save
    // still writes the texts as the canvas measured them.
    void redrawingNeverChangesTheLabel() {
        Designer d;
        LabelDocument label = a4Sheet3x8();
        LabelElement word = textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le"));
        word.setTurn(0);
        // Sizes of 1 are plainly wrong for this word. If drawing wrote its measurements back into
        // the label, the bytes compared below would differ.
        stored(word).extentWidth = stored(word).extentHeight = 1;
        label.appendElement(word);
        const QString path = d.directory.label() + QStringLiteral("/Misure.lbl");
        QVERIFY(!writeLabelFile(label, path));
        QVERIFY(d.window->openLabel(path));
        // The label is taken by value, so producing the bytes works on a copy and cannot itself
        // change the window's document.
        const auto bytesOf = [](LabelDocument document) { return labelFileBytes(document); };
        const QByteArray opened = bytesOf(d.window->document());
        d.window->redraw();
        QVERIFY(d.window->run(Command::ZoomIn));
        d.window->resize(d.window->size() + QSize(120, 80));
        QVERIFY(d.window->run(Command::ZoomOut));
        QCOMPARE(bytesOf(d.window->document()), opened);
        // Besides the bytes, the history must be empty: a redraw that recorded a step would give
        // the user something to undo that they never did.
        QCOMPARE(d.window->history().steps(), 0);
        QVERIFY(!d.window->history().isModified());

        // Saving is the point where the measured sizes go into the file, which is read back here
        // to look at the stored fields.
        d.savedBytes("measured.lbl");
        LabelDocument saved;
        QVERIFY(!readLabelFile(d.root.filePath(QStringLiteral("measured.lbl")), saved, LabelReaderMode::Designer));
        // The turn was set to 0 and comes back from the file as 3600.
        QCOMPARE(stored(saved.elements[1]).rotation, 3600);
        // shownDocument() carries the sizes as measured for the view, and the saved file must
        // agree with it. The next line rules out that both simply kept the 1 they started with.
        QCOMPARE(stored(saved.elements[1]).extentWidth, stored(d.window->shownDocument().elements[1]).extentWidth);
        QVERIFY(stored(saved.elements[1]).extentWidth > 1);
    }

    // Each shipped guide opens in the help window with every picture it shows;
    // a language without a guide of its own gets the English one.
    void theUserGuideShipsWithItsPictures_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "EN"
                                 << "Vorendo user guide";
        QTest::newRow("Italian") << "IT"
                                 << "Guida di Vorendo";
        // The German row expects the English title, which is how the fallback is recognised.
        QTest::newRow("German, in English") << "DE"
                                            << "Vorendo user guide";
    }

    void theUserGuideShipsWithItsPictures() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // The directory is a string compiled in through VORENDO_PROGRAM_DIR, so the guides are
        // read from there and not from a temporary folder.
        const ProgramDirectory program(QStringLiteral(VORENDO_PROGRAM_DIR));
        HelpWindow help(program.userGuide(language));
        QCOMPARE(help.browser()->documentTitle(), title);
        QFile guide(program.userGuide(language));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(guide.readAll());
        // Only images whose src comes first in the tag are matched, and the name is captured up to
        // the closing quote.
        QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        // The loop header counts the pictures, while the call to next() in the body moves the
        // search on; without it the loop would not end.
        for (auto match = picture.globalMatch(html); match.hasNext(); ++pictures) {
            const QString name = match.next().captured(1);
            QVERIFY2(QFile::exists(QFileInfo(program.userGuide(language)).dir().filePath(name)), qPrintable(name));
        }
        // Without this a guide with no matching image would pass, since the loop would have
        // checked nothing.
        QVERIFY(pictures > 0);
    }

    void aCommandLineLabelOpensOnceTheWindowIsUp() {
        // The window is built by hand here, because the label has to be handed over before the
        // window is first shown.
        QTemporaryDir root;
        ProgramDirectory directory(root.path());
        prepareWorkingDirectories(directory);
        LabelDocument document = a4Sheet3x8();
        document.appendElement(filledBox());
        const QString path = directory.label() + QStringLiteral("/Prova.lbl");
        writeLabelFile(document, path);
        // Declared before the window, so it is destroyed after it and stays valid for as long as
        // the window may use it.
        LanguageSession language;
        MainWindow window(directory, language);
        window.openOnFirstActivation(path);
        window.resize(1024, 768);
        window.show();
        // The label opens only once the event loop has run after show(), so the name is polled and
        // not compared at once.
        QTRY_COMPARE(window.currentLabelFile(), path);
        QCOMPARE(window.document().elements.count(), qint16(1));
        QVERIFY(window.windowTitle().contains(QStringLiteral("Prova.lbl")));
    }
};

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "main_window_test.moc"
