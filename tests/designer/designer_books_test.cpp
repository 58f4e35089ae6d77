// A label's address book in the designer: binding it, its status, its captions, its records on the canvas.
#include <QStatusBar>
#include <QtTest>

#include "books/book_summary.h"
#include "designer_fixture.h"
#include "flag_picture.h"
#include "language_dialog.h"
#include "rendering/element_renderer.h"
#include "stored_fields.h"

using namespace vorendo;

// Drives a whole designer window through its address book commands and compares what the user
// would see with what the label stores. Each slot builds its own Designer fixture and new or
// opened label, puts books in that fixture's database directory, and binds one through the chooser
// or by a direct history edit. Dialogs are answered by handlers registered before the command that
// opens them, because the trigger returns only after the dialog has closed. The checks then read
// the document, the undo history, the status bar labels and the drawn canvas, which must agree
// after edits and after undo.
class TestDesignerBooks : public QObject {
    Q_OBJECT

private slots:
    // "Database" binds the chosen book to the label as one step: the book's field and filter
    // commands follow it, also through undo.
    void bindingABookIsOneStep() {
        Designer d;
        d.newLabel();
        // The file operations of the book library return something that tests true on failure, so
        // success is asserted with a negation here and in the later tests. The template is then
        // copied under the name Clienti.mdb, which is the book the chooser is expected to bind
        // without a list row being picked.
        QVERIFY(!createBookTemplate(d.directory.database() + QStringLiteral("/rubrica.xdb")));
        QVERIFY(QFile::copy(d.directory.database() + QStringLiteral("/rubrica.xdb"),
                            d.directory.database() + QStringLiteral("/Clienti.mdb")));
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        QCOMPARE(d.window->document().bookLink.bookName, QStringLiteral("Clienti.mdb"));
        QVERIFY(d.item("Menu_Inserisci_Rubrica")->isEnabled());
        QVERIFY(d.button("Filtro")->isEnabled());
        QVERIFY(d.window->history().isModified());

        // A cancelled filter dialog changes nothing. The book is empty: nothing is
        // selected, so the dialog refuses, and is cancelled.
        QString refused;
        // The reader for the message box is set before OK is clicked, since the refusal appears
        // during that click. The dialog stays open after a refusal, so it has to be rejected by
        // hand or the trigger below would not return.
        whenModal<FilterDialog>([&refused](FilterDialog* dialog) {
            control<QComboBox>(dialog, "cmbOrdinamento", 1)->setCurrentText(QStringLiteral("Campo02"));
            readMessage(refused);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
            dialog->reject();
        });
        d.button("Filtro")->trigger();
        QCOMPARE(refused, QStringLiteral("Errore! Nessun record selezionato."));
        // A failing QCOMPARE returns from this lambda only: the failure is recorded, but the test
        // goes on to its next line. The document flag, the tool button, the menu item and the
        // status message are compared together because all four must change with each switch of
        // the filter.
        const auto filterShown = [&d](bool on, const char* said) {
            QCOMPARE(isSet(d.window->document().bookLink.filterActive), on);
            QCOMPARE(d.button("Filtro")->isChecked(), on);
            QCOMPARE(d.item("Menu_Database_Filtro")->isChecked(), on);
            QCOMPARE(d.window->statusBar()->currentMessage(), QString::fromUtf8(said));
        };
        filterShown(false, "");
        // Campo02 was chosen in the dialog before the refusal, so an empty first sort key shows
        // that the choice stayed in the dialog.
        QVERIFY(d.window->document().orders[0].fieldName.isEmpty());
        // An edit that was made and then taken back would leave something to redo, so this also
        // rules out a change hidden by an undo.
        QVERIFY(!d.window->history().canRedo());

        // Confirmed, it switches the filter on; the command again switches it off;
        // a step each, and the status bar says which.
        {
            // The block ends this connection's lifetime before the filter dialog opens the same
            // book. One record is enough for the dialog's selection to be non-empty, so OK is
            // accepted this time.
            BookConnection connection;
            QVERIFY(connection.open(d.directory.database() + QStringLiteral("/Clienti.mdb")));
            QVERIFY(!connection.execute(sql::insertRecord({QStringLiteral("Rossi")})));
        }
        whenModal<FilterDialog>([](FilterDialog* dialog) {
            QTest::mouseClick(control<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
        });
        d.button("Filtro")->trigger();
        filterShown(true, "Filtro attivato");
        QVERIFY(!d.window->document().bookLink.selectionSql.trimmed().isEmpty());
        // No handler is registered before this trigger: switching the filter off is expected to
        // happen without a dialog.
        d.item("Menu_Database_Filtro")->trigger();
        filterShown(false, "Filtro disattivato");

        // The three steps are the binding, the filter switched on and the filter switched off. Had
        // the cancelled dialog added a step, three undos would stop short of the binding and the
        // book name would still be set.
        for (int step = 0; step < 3; ++step) QVERIFY(d.window->run(Command::Undo));
        QVERIFY(d.window->document().bookLink.bookName.isEmpty());
        QVERIFY(!d.item("Menu_Inserisci_Rubrica")->isEnabled());
        QVERIFY(!d.button("Filtro")->isEnabled());
    }

    // The status bar names the bound book, its filter and how many records the
    // selection holds of the book's, grouped by the locale, through undo too.
    void theBoundBookIsInTheStatusBar() {
        Designer d;
        d.newLabel();
        auto* status = d.window->findChild<QLabel*>(QStringLiteral("lblRubrica"));
        QVERIFY(status->text().isEmpty());
        const QString book = d.directory.database() + QStringLiteral("/Clienti.mdb");
        QVERIFY(!createBookTemplate(book));
        {
            BookConnection connection;
            QVERIFY(connection.open(book));
            BookAppender appender(connection);
            // Records 0 to 499 get "A" and 500 to 1499 get "B", so a filter on "A" selects 500 of
            // 1500 and the two numbers in the status bar can be told apart.
            for (int i = 0; i < 1500; ++i) appender.append({i < 500 ? QStringLiteral("A") : QStringLiteral("B")});
            appender.finish();
        }
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        // The expected counts are formatted with the default locale, so the comparison holds
        // whether 1500 is written as 1,500 or 1.500 on the machine running the test.
        const QLocale locale;
        const QString dash = QStringLiteral(" \u2014 ");
        QCOMPARE(status->text(),
                 QStringLiteral("Clienti.mdb") + dash + QStringLiteral("Filtro spento") + dash +
                     QStringLiteral("%1 di %2 record").arg(locale.toString(1500), locale.toString(1500)));
        // The filter is set by a history edit instead of the dialog, so the label in the status
        // bar has to follow the document's change itself and not the command that usually makes
        // it.
        d.window->history().edit(QStringLiteral("Filtro"), [](LabelDocument& document) {
            document.bookLink.filterActive = storedFlag(true);
            document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo01 = 'A'");
        });
        QCOMPARE(status->text(),
                 QStringLiteral("Clienti.mdb") + dash + QStringLiteral("Filtro attivo") + dash +
                     QStringLiteral("%1 di %2 record").arg(locale.toString(500), locale.toString(1500)));
        // The first undo takes back the filter and leaves the book bound; the second takes back
        // the binding, and the status label goes empty with it.
        QVERIFY(d.window->run(Command::Undo));
        QVERIFY(status->text().contains(QStringLiteral("Filtro spento")));
        QVERIFY(d.window->run(Command::Undo));
        QVERIFY(status->text().isEmpty());
    }

    // With captions in the bound book the field chooser offers "Città — Ancona" and the
    // canvas names the field so, while the label stores the column's name and the
    // extents it always had.
    void fieldsGoByTheBooksCaptions() {
        Designer d;
        d.newLabel();
        const QString book = d.book({{"Rossi", "Ancona"}});
        BookConnection connection;
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        QStringList offered;
        // The dialog is read and then confirmed with row 1, Campo02, so the label gains a field
        // for that column. Campo03 has no value in the book's only record and is therefore offered
        // by its bare name.
        confirmDialog<TextDialog>([&offered](TextDialog* dialog) {
            auto* field = control<QComboBox>(dialog, "cmbCampo");
            for (int i = 0; i < 3; ++i) offered << field->itemText(i);
            field->setCurrentIndex(1);
        });
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("Campo01 \u2014 Rossi"), QStringLiteral("Campo02 \u2014 Ancona"),
                                       QStringLiteral("Campo03")}));
        // Saved while the book has no captions, this file is the baseline for the byte comparison
        // at the end of the test.
        const QString plain = d.directory.label() + QStringLiteral("/plain.lbl");
        QVERIFY(d.window->saveLabel(plain));
        // A new label already holds one element at index 0, so the inserted field is elements[1].
        QCOMPARE(d.window->drawnDocument().elements[1].text(), QStringLiteral("Campo02"));

        QVERIFY(connection.open(book));
        ColumnCaptions captions;
        // Captions are indexed from zero, so index 1 is the caption of Campo02.
        captions[1] = QStringLiteral("Città");
        QVERIFY(!writeColumnCaptions(connection, captions));
        connection.close();
        // The captions are read again when the book is bound again.
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        offered.clear();
        // This dialog is only read and then rejected. Confirming it would insert a second field,
        // and the label could no longer match the file saved before.
        whenModal<TextDialog>([&offered](TextDialog* dialog) {
            offered << control<QComboBox>(dialog, "cmbCampo")->itemText(1);
            dialog->reject();
        });
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(offered, QStringList{QStringLiteral("Città \u2014 Ancona")});
        const LabelElement& drawn = d.window->drawnDocument().elements[1];
        QCOMPARE(drawn.text(), QStringLiteral("Città"));
        // The drawn copy is measured for "Città" while the shown document keeps the extent stored
        // for "Campo02". Equal widths would mean that the caption's measure had leaked into the
        // label, or that the drawing had not been measured again.
        QVERIFY(stored(drawn).extentWidth != stored(d.window->shownDocument().elements[1]).extentWidth);
        // The canvas names a field by the column a run prints it from, its stored name.
        d.window->history().edit(QStringLiteral("Campo"), [](LabelDocument& document) {
            // The copy spells the column in lower case, and the canvas must still draw it as
            // "Città": the column name is matched without regard to case.
            LabelElement other = document.elements[1];
            other.setText(QStringLiteral("campo02"));
            stored(other).mode = 0;
            document.appendElement(other);
        });
        QCOMPARE(d.window->drawnDocument().elements[2].text(), QStringLiteral("Città"));
        // The copied element has to go before saving, otherwise the second file would hold one
        // element more than the baseline.
        QVERIFY(d.window->run(Command::Undo));
        const QString captioned = d.directory.label() + QStringLiteral("/captioned.lbl");
        QVERIFY(d.window->saveLabel(captioned));
        QFile before(plain);
        QFile after(captioned);
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        // The two files being equal byte for byte proves that neither the caption nor its width
        // reaches the saved label.
        QCOMPARE(after.readAll(), before.readAll());
    }

    // A barcode inserted from a column is sized for the longest code among the first
    // records of the label's selection: a code its filter leaves out, or one past those
    // first records, does not widen it.
    void aBarcodeFromAColumnIsSizedForTheSelectionsCodes() {
        Designer d;
        d.newLabel();
        // The codes are 6, 20 and 27 characters long. The 20-character one is the longest that
        // should count, since the 27-character one is marked "n" and the filter set below keeps
        // only "y".
        QList<std::pair<const char*, const char*>> records{
            {"JD0002", "y"}, {"JD014600006281234567", "y"}, {"JD0146000062812345678901234", "n"}};
        // These fillers push the 31-character code out of reach. With the "n" record filtered out
        // it stands at position kSizedRecords + 3 of the selection, past the first kSizedRecords
        // that are measured, although it passes the filter.
        for (int i = 0; i < kSizedRecords; ++i) records.append(std::pair("JD0003", "y"));
        records.append(std::pair("JD01460000628123456789012345678", "y"));
        d.book(records);
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        // The filter must be in force before the barcode dialog opens, because the code's size is
        // worked out from the label's selection and not from the whole book.
        d.window->history().edit(QStringLiteral("Filtro"), [](LabelDocument& document) {
            document.bookLink.filterActive = storedFlag(true);
            document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo02 = 'y'");
        });
        confirmDialog<BarcodeDialog>([](BarcodeDialog* dialog) {
            control<QComboBox>(dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
            QTest::mouseClick(control<QRadioButton>(dialog, "optCodiceColonna"), Qt::LeftButton);
            auto* column = control<QComboBox>(dialog, "cboCodiceColonna");
            column->setCurrentIndex(0);
            // Setting the index from code does not emit activated, which Qt reserves for a choice
            // by the user, so the signal is sent by hand to make the dialog react as it would to a
            // click.
            emit column->activated(0);
        });
        d.button("Barcode")->trigger();
        const LabelElement& inserted = d.window->document().elements[1];
        QCOMPARE(inserted.codeColumn(), std::optional(QStringLiteral("Campo01")));
        // The expected width is that of the 20-character code. A wider element would mean that the
        // 27-character code had passed the filter or the 31-character one had been read; a
        // narrower one, that only the short codes had been measured.
        QCOMPARE(inserted.width(), float(*barcodeLength(inserted, QStringLiteral("JD014600006281234567"))));
    }

    // A picture's menu offers the bound book's columns: the one chosen names each
    // label's picture file, which the canvas shows with the records; a step to undo.
    void aPictureTakesItsFileFromAColumn() {
        Designer d;
        d.newLabel();
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The record holds only the bare file name, so the picture is saved in the same directory
        // as the book, where the canvas has to find it.
        QVERIFY(red.save(d.directory.database() + QStringLiteral("/rosso.png")));
        d.book({{"Rossi", "rosso.png"}});
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        // The embedded picture is green and the file named by the record is red, so the colour at
        // the element's centre tells which of the two is drawn.
        d.window->history().edit(QStringLiteral("picture"), [](LabelDocument& document) {
            LabelElement picture = imageElement(solidPicture(10, 10, Qt::green));
            picture.setLeft(600);
            picture.setTop(600);
            picture.setWidth(900);
            picture.setHeight(900);
            document.appendElement(picture);
        });
        QWidget* picture = pagePicture(*d.window);
        QTest::mouseClick(picture, Qt::RightButton, {}, centreOf(*d.window, 1));
        auto* source = d.window->findChild<QMenu*>(QStringLiteral("Menu_ImmagineDaColonna"));
        QVERIFY(source->menuAction()->isVisible());
        QStringList offered;
        for (QAction* action : source->actions()) offered << action->text();
        // The entry for the embedded picture comes before the columns, so column n stands at index
        // n: actions()[2] below is Campo02, the column that holds the file name.
        QCOMPARE(offered.mid(0, 3), (QStringList{"Immagine &incorporata", "Campo01", "Campo02"}));
        QVERIFY(source->actions()[0]->isChecked());
        source->actions()[2]->trigger();
        d.window->findChild<QMenu*>(QStringLiteral("Menu_PopUp"))->hide();
        QCOMPARE(d.window->document().elements[1].codeColumn(), QStringLiteral("Campo02"));

        // grab() returns an image in device pixels while centreOf gives a widget position, so the
        // point is scaled. At a ratio of 2 the point (100, 80) is read at (200, 160).
        const auto shownColour = [&] {
            return picture->grab().toImage().pixelColor(centreOf(*d.window, 1) * picture->devicePixelRatioF());
        };
        // Choosing the column alone leaves the embedded picture on the canvas; the record's file
        // replaces it only while records are shown.
        QCOMPARE(shownColour(), QColor(Qt::green));
        d.button("MostraRecord")->trigger();
        QCOMPARE(shownColour(), QColor(Qt::red));
        d.button("MostraRecord")->trigger();
        // Records were switched on and off since the column was chosen, yet a single undo takes
        // the column back: showing records is not a step in the label's history.
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().elements[1].codeColumn(), std::nullopt);
    }

    // "Show records" shows the shipped sample's labels as the run prints them, one at a
    // time, named in the tool bar and the status bar; the label keeps its stored texts,
    // the choice is remembered, and without a book there is nothing to show.
    void theCanvasShowsTheRunsRecords() {
        Designer d;
        for (const char* file : {"/LABEL/Esempio.lbl", "/DATABASE/Esempio.mdb"}) {
            QVERIFY(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR) + QLatin1String(file),
                                d.directory.path() + QLatin1String(file)));
        }
        QVERIFY(d.window->openLabel(d.directory.label() + QStringLiteral("/Esempio.lbl")));
        // Taken before any record is shown, these bytes are later compared with a save made while
        // records are on the canvas.
        const QByteArray storedBytes = d.savedBytes("stored.lbl");
        BookConnection book;
        QVERIFY(book.open(d.directory.database() + QStringLiteral("/Esempio.mdb"), BookAccess::ReadOnly));
        QueryResult expected;
        // The label's own selection is run directly on the book, which gives the expected records
        // and their order without going through the canvas code under test.
        QVERIFY(!book.query(d.window->document().bookLink.selectionSql.trimmed(), expected));
        book.close();
        // Builds the text the status bar should show for a row. The values come from result
        // columns 0, 2 and 1, in that order, joined by a comma and a space.
        const auto recordOf = [&expected](int row) {
            const QVector<QVariant>& r = expected.rows[row];
            return r[0].toString() + QStringLiteral(", ") + r[2].toString() + QStringLiteral(", ") + r[1].toString();
        };
        const QString count = QLocale().toString(expected.rowCount());
        auto* status = d.window->findChild<QLabel*>(QStringLiteral("lblRecord"));
        auto* number = d.window->findChild<QLabel*>(QStringLiteral("lblNumeroRecord"));
        QVERIFY(status->text().isEmpty());
        QVERIFY(d.item("Menu_Visualizza_Record")->isEnabled());
        QVERIFY(!d.item("Menu_Visualizza_RecordSuccessivo")->isEnabled());
        // This width belongs to the placeholder text. It must change when a record's value is
        // drawn and come back exactly once the book is unbound.
        const float placeholderWidth = stored(d.window->drawnDocument().elements[2]).extentWidth;

        d.button("MostraRecord")->trigger();
        QVERIFY(d.button("MostraRecord")->isChecked());
        QCOMPARE(number->text(), QStringLiteral("Record 1 di ") + count);
        QCOMPARE(status->text(), QStringLiteral("Record 1 di ") + count + QStringLiteral(" \u2014 ") + recordOf(0));
        // The boxes follow the values shown: the name is measured, not "Campo01".
        QVERIFY(stored(d.window->drawnDocument().elements[2]).extentWidth != placeholderWidth);
        QVERIFY(!d.item("Menu_Visualizza_PrimoRecord")->isEnabled());
        // Moving is tested through the shortcuts as well as the menu: Ctrl+PageDown goes to the
        // next record and, further down, Ctrl+Home to the first.
        QTest::keyClick(d.window.get(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(status->text(), QStringLiteral("Record 2 di ") + count + QStringLiteral(" \u2014 ") + recordOf(1));
        QVERIFY(d.item("Menu_Visualizza_PrimoRecord")->isEnabled());
        d.item("Menu_Visualizza_UltimoRecord")->trigger();
        QCOMPARE(number->text(), QStringLiteral("Record %1 di %2").arg(count, count));
        QVERIFY(!d.item("Menu_Visualizza_RecordSuccessivo")->isEnabled());
        // An edit keeps the label shown; nothing of the record goes into the label.
        d.window->history().edit(QStringLiteral("Sposta"), [](LabelDocument& document) {
            document.elements[3].setLeft(document.elements[3].left() + 100);
        });
        QCOMPARE(number->text(), QStringLiteral("Record %1 di %2").arg(count, count));
        // The move is undone so that the label matches its first save. The records are still shown
        // during the second save, so any value written into the label would make the bytes differ.
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.savedBytes("shown.lbl"), storedBytes);
        QTest::keyClick(d.window.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(number->text(), QStringLiteral("Record 1 di ") + count);

        // Remembered: the next designer starts with records shown.
        MainWindow next(d.directory, d.language);
        QVERIFY(next.openLabel(d.directory.label() + QStringLiteral("/Esempio.lbl")));
        QVERIFY(
            next.findChild<QLabel*>(QStringLiteral("lblRecord"))->text().startsWith(QStringLiteral("Record 1 di ")));

        // Without a book the command rests and the canvas shows the stored texts.
        d.window->history().edit(QStringLiteral("Rubrica"),
                                 [](LabelDocument& document) { document.bookLink.bookName.clear(); });
        // Unbinding also unchecks the command, and the drawn field returns to its placeholder
        // width, so no value from the last record stays on the canvas.
        QVERIFY(!d.item("Menu_Visualizza_Record")->isEnabled());
        QVERIFY(!d.button("MostraRecord")->isChecked());
        QVERIFY(status->text().isEmpty());
        QCOMPARE(stored(d.window->drawnDocument().elements[2]).extentWidth, placeholderWidth);
    }

    // The bound book is corrected while the canvas shows its records: the record editor
    // edits, adds and deletes records without a "database is locked", and the canvas and
    // the status bar follow what it did, fields and texts that name columns alike.
    void theBoundBookIsCorrectedWhileItsRecordsAreShown() {
        Designer d;
        d.newLabel();
        d.book({{"Rossi", "Ancona"}});
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        d.window->history().edit(QStringLiteral("Campo"), [](LabelDocument& document) {
            LabelElement field(ElementKind::BookField);
            field.setText(QStringLiteral("Campo01"));
            field.setFontName(QStringLiteral("Arial"));
            field.setFontSize(10);
            field.setLeft(800);
            field.setTop(800);
            document.appendElement(field);
            // A text naming a column shows its record's value too.
            LabelElement text = field;
            text.setKind(ElementKind::Text);
            text.setText(QStringLiteral("Spett.le ${campo02}"));
            text.setTop(1200);
            document.appendElement(text);
        });
        // The command is a toggle and its state is remembered between designers, so it is
        // triggered only when off; an unconditional trigger could switch the records off.
        if (!d.button("MostraRecord")->isChecked()) d.button("MostraRecord")->trigger();
        auto* record = d.window->findChild<QLabel*>(QStringLiteral("lblRecord"));
        auto* book = d.window->findChild<QLabel*>(QStringLiteral("lblRubrica"));
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 1 \u2014 Rossi, Spett.le Ancona"));

        // Questions are answered yes; anything else said is a fault.
        QString said;
        // A box with a Yes button is a question and gets its yes. Any other box, such as an error
        // about a locked database, is added to said and accepted, so that the test runs on and
        // fails at the comparison below instead of waiting in the box.
        const auto answers = everyModal<QMessageBox>([&said](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            said += box->text();
            box->accept();
        });
        // One edit in the record editor: the button starts a change or a new record, the first
        // field is filled, and OK stores it. The other fields are left alone, which is why the
        // first record still has Ancona in its second column.
        const auto enter = [](RecordEditor* editor, const char* button, const char* value) {
            QTest::mouseClick(control<QPushButton>(editor, button), Qt::LeftButton);
            control<QLineEdit>(editor, "txtField", 1)->setText(QString::fromLatin1(value));
            QTest::mouseClick(control<QPushButton>(editor, "cmdOk"), Qt::LeftButton);
        };
        // The editor's handler is registered inside the chooser's, before the click on cmdConferma
        // that opens the editor on top of it.
        whenModal<BookChooser>([&enter](BookChooser* chooser) {
            whenModal<RecordEditor>([&enter](RecordEditor* editor) {
                // Rossi becomes Bianchi, then Verdi and Neri are added. The delete falls on the
                // record just added, Neri, so Bianchi and Verdi remain.
                enter(editor, "cmdModifica", "Bianchi");
                enter(editor, "cmdNuovo", "Verdi");
                enter(editor, "cmdNuovo", "Neri");
                QTest::mouseClick(control<QPushButton>(editor, "cmdElimina"), Qt::LeftButton);
                QTest::mouseClick(control<QPushButton>(editor, "cmdEsci"), Qt::LeftButton);
            });
            QTest::mouseClick(control<QPushButton>(chooser, "cmdConferma"), Qt::LeftButton);
            // The chooser is left without selecting a book, so the canvas and status bar must
            // follow the editor's changes with no new binding to refresh them.
            chooser->reject();
        });
        d.button("Database")->trigger();
        QCOMPARE(said, QString());
        BookConnection connection;
        QVERIFY(connection.open(d.directory.database() + QStringLiteral("/Clienti.mdb")));
        QueryResult names;
        // Ordering by ID returns the records as they were added, so the edited one comes first and
        // the surviving new one second.
        QVERIFY(!connection.query(QStringLiteral("SELECT Campo01 FROM rubrica ORDER BY ID"), names));
        QCOMPARE(names.rowCount(), 2);
        QCOMPARE(names.rows[0][0].toString(), QStringLiteral("Bianchi"));
        QCOMPARE(names.rows[1][0].toString(), QStringLiteral("Verdi"));
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 2 \u2014 Bianchi, Spett.le Ancona"));
        QVERIFY(book->text().endsWith(QStringLiteral("2 di 2 record")));
    }

    // The records shown are those of the run in the program's language: another language
    // may order them otherwise, and the canvas shows its label again.
    void theShownRecordFollowsTheLanguagesOrder() {
        const QLocale before;
        // The default locale is shared by the whole process. The guard restores it even when a
        // failed check returns early, so the later tests do not run in Spanish.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Designer d;
        QVERIFY(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE/LNG_IT.Lng"),
                            d.directory.language() + QStringLiteral("/LNG_IT.Lng")));
        // The language directory and settings file point into the fixture, so the dialog reads the
        // language file copied above and its choice is saved there.
        d.language.languageDirectory = d.directory.language();
        d.language.settingsFile = d.directory.settingsFile();
        d.newLabel();
        d.book({{"Nube", ""}, {"Ñandú", ""}});
        // The book and its selection are set directly, without the chooser. The selection only
        // sorts by Campo01, so the record shown first depends on nothing but the language's
        // ordering.
        d.window->history().edit(QStringLiteral("Rubrica"), [](LabelDocument& document) {
            document.bookLink.bookName = QStringLiteral("Clienti.mdb");
            document.bookLink.filterActive = -1;
            document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica ORDER BY Campo01");
            LabelElement field(ElementKind::BookField);
            field.setText(QStringLiteral("Campo01"));
            field.setFontName(QStringLiteral("Arial"));
            field.setFontSize(10);
            document.appendElement(field);
        });
        if (!d.button("MostraRecord")->isChecked()) d.button("MostraRecord")->trigger();
        auto* record = d.window->findChild<QLabel*>(QStringLiteral("lblRecord"));
        // Spanish has its letter ñ after n.
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 2 \u2014 Nube"));
        whenModal<LanguageDialog>([](LanguageDialog* dialog) {
            QTest::mouseClick(control<FlagPicture>(dialog, QStringLiteral("imgL"), 1), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        QVERIFY(d.window->run(Command::Language));
        // The position stays at 1 while the record there changes. Outside Spanish, ñ sorts as an n
        // with a mark, so the second letters decide and "Ñandú" comes before "Nube".
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 2 \u2014 \u00D1and\u00FA"));
    }

    // Binding another book moves the filter rows and sort keys to its columns of the same
    // captions, one step; those it has no column for are left out, and a message names them.
    void anotherBookTakesTheFilterByTheColumnsNames() {
        Designer d;
        d.newLabel();
        // Creates a book in the fixture's directory and gives captions to some of its columns.
        // Columns are passed as numbered in their names, from 1, and lowered by one for the index:
        // {4, "CAP"} sets captions[3], the caption of Campo04.
        const auto makeBook = [&d](const char* name, std::initializer_list<std::pair<int, const char*>> named) {
            const QString path = d.directory.database() + u'/' + QLatin1String(name);
            QVERIFY(!createBookTemplate(path));
            BookConnection connection;
            QVERIFY(connection.open(path));
            ColumnCaptions captions;
            for (const auto& [column, caption] : named) captions[column - 1] = QString::fromUtf8(caption);
            QVERIFY(!writeColumnCaptions(connection, captions));
        };
        // Contatti and Nuova share all three captions at different columns: Città is Campo05 in
        // one and Campo02 in the other, CAP is Campo04 and Campo07. Altra shares only Città, as
        // Campo03, so CAP and Nome have nowhere to go there.
        makeBook("Contatti.mdb", {{1, "Nome"}, {4, "CAP"}, {5, "Città"}});
        makeBook("Nuova.mdb", {{1, "Nome"}, {2, "Città"}, {7, "CAP"}});
        makeBook("Altra.mdb", {{1, "Ragione sociale"}, {3, "Città"}});
        d.window->history().edit(QStringLiteral("Filtro"), [](LabelDocument& document) {
            document.bookLink.bookName = QStringLiteral("Contatti.mdb");
            // A filter row stands at its column's number less one, so Campo04 is row 3. In the
            // selections expected below, the value 2 gives an IN condition and the value 1 a range
            // from the first value to the second.
            document.filters[3] = {QStringLiteral("Campo04"), 2, QStringLiteral("60121"), {}};
            document.filters[4] = {QStringLiteral("Campo05"), 1, QStringLiteral("A"), QStringLiteral("M")};
            document.orders[0].fieldName = QStringLiteral("Campo05");
            document.orders[1].fieldName = QStringLiteral("Campo01");
            // The selection is generated from the rows and sort keys just set, so the label starts
            // with its SQL and its filter in agreement.
            document.bookLink.selectionSql = sql::selection(document.filters, document.orders);
            document.bookLink.filterActive = storedFlag(true);
        });
        // The list shows the books without their .mdb extension, so "Nuova" is searched for and
        // "Nuova.mdb" is what ends up bound.
        const auto choose = [&d](const char* book) {
            whenModal<BookChooser>([book](BookChooser* chooser) {
                auto* list = control<QListWidget>(chooser, "lstRubriche");
                list->setCurrentItem(list->findItems(QLatin1String(book), Qt::MatchExactly).value(0));
                QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
            });
            d.button("Database")->trigger();
        };
        QStringList said;
        const auto messages = everyModal<QMessageBox>([&said](QMessageBox* box) {
            said << box->text();
            box->accept();
        });

        choose("Nuova");
        // orders is read again after Altra has been bound, so this relies on document() returning
        // the live document and not a copy.
        const auto& filters = d.window->document().filters;
        const auto& orders = d.window->document().orders;
        QCOMPARE(d.window->document().bookLink.bookName, QStringLiteral("Nuova.mdb"));
        // The old rows must be switched off as well as the new ones filled: Città moves from row 4
        // to row 1 and CAP from row 3 to row 6. A row left on would still filter by what Campo04
        // or Campo05 holds in the new book.
        QVERIFY(filters[3].enabled == 0 && filters[4].enabled == 0);
        QCOMPARE(filters[1].fieldName, QStringLiteral("Campo02"));
        QCOMPARE(filters[1].toValue, QStringLiteral("M"));
        QCOMPARE(filters[6].fieldName, QStringLiteral("Campo07"));
        QCOMPARE(filters[6].kind(), FilterKind::OneOf);
        // The sort keys are renamed in place and keep their rank: Città first, now Campo02, and
        // Nome second, which is Campo01 in both books.
        QCOMPARE(orders[0].fieldName, QStringLiteral("Campo02"));
        QCOMPARE(orders[1].fieldName, QStringLiteral("Campo01"));
        QCOMPARE(d.window->document().bookLink.selectionSql,
                 QStringLiteral("SELECT * FROM rubrica WHERE Campo02 >= 'A' AND Campo02 <= 'M'AND Campo07 IN "
                                "('60121') ORDER BY Campo02, Campo01"));
        QVERIFY(isSet(d.window->document().bookLink.filterActive));
        // Each caption in use was found in Nuova, so no message may appear. The empty list also
        // makes the next comparison count only what binding Altra says.
        QVERIFY(said.isEmpty());

        choose("Altra");
        // CAP was used by a filter row and Nome by a sort key; one message names both. Città is
        // found as Campo03 and is not mentioned.
        QCOMPARE(said, QStringList{QStringLiteral("Il filtro e l'ordinamento non usano più \u201cCAP\u201d, "
                                                  "\u201cNome\u201d: la rubrica Altra.mdb non ha colonne con "
                                                  "questi nomi.")});
        QCOMPARE(d.window->document().bookLink.selectionSql,
                 QStringLiteral("SELECT * FROM rubrica WHERE Campo03 >= 'A' AND Campo03 <= 'M' ORDER BY Campo03"));
        QVERIFY(orders[1].fieldName.isEmpty());

        // A step each: undone, the label selects from Nuova as it did.
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().bookLink.bookName, QStringLiteral("Nuova.mdb"));
        // Undo brings back the CAP row that Altra had no column for, so the binding and the
        // dropped filter belong to the same step.
        QCOMPARE(d.window->document().filters[6].fromValue, QStringLiteral("60121"));
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().bookLink.bookName, QStringLiteral("Contatti.mdb"));
        QCOMPARE(d.window->document().filters[4].fieldName, QStringLiteral("Campo05"));
    }
};

// Supplies main with the Qt application these widgets need and runs the private slots as tests.
// The .moc include below it is required because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestDesignerBooks)
#include "designer_books_test.moc"
