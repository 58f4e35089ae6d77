/*
 * Drives the address book dialogs as a person would: the tests make real book files in a temporary
 * folder, work the widgets found by their object names, and read the files back through a separate
 * connection to see what was stored. A modal dialog holds the call that opened it until it closes,
 * so the answer is set up first (readMessage, chooseFile, whenModal) and the click comes after.
 * Imports go on in the event loop once the click has returned, and importInto waits for them. Two
 * tests change the default locale, which the whole process shares, and put it back at their end.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

#include "book_chooser.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/column_captions.h"
#include "column_captions_dialog.h"
#include "controls.h"
#include "filter_dialog.h"
#include "import_preview_dialog.h"
#include "modal_dialog.h"
#include "record_editor.h"
#include "settings/language_table.h"

using namespace vorendo;

namespace {

// No language is ever loaded into this table, so the windows show their built-in Italian texts,
// which the tests compare word for word.
const LanguageTable noTexts;

// A program directory whose DATABASE holds the book template.
struct Books {
    // Declared before directory, whose initialiser reads its path: members are built in the order
    // they are declared. The folder and the books in it are removed when the struct goes.
    QTemporaryDir root;
    ProgramDirectory directory{root.path()};

    // The folder has to exist before the template can be written into it. The template is what
    // book() copies.
    Books() {
        QDir().mkpath(directory.database());
        createBookTemplate(directory.database() + QStringLiteral("/rubrica.xdb"));
    }

    QString path(const QString& file) const { return directory.database() + u'/' + file; }

    // A book holding the records, each given by its first fields.
    void book(const QString& file, const QList<QStringList>& records) const {
        // QFile::copy does not overwrite, so a file name already present would keep its old
        // content and get the new records added to it. Use a name once for each Books.
        QFile::copy(path(QStringLiteral("rubrica.xdb")), path(file));
        BookConnection connection;
        connection.open(path(file));
        BookAppender appender(connection);
        for (const QStringList& record : records) {
            QVector<QVariant> values;
            // A record may give fewer than ten fields; just those given are handed to the
            // appender.
            for (const QString& field : record) values << field;
            appender.append(values);
        }
        appender.finish();
    }

    // Every record's ten fields, in identity order.
    QList<QStringList> records(const QString& file) const {
        // A connection of its own reads what is in the file, not what a window happens to show.
        // Text comes back raw, as the stored apostrophe in editingRecords shows.
        BookConnection connection;
        connection.open(path(file));
        QueryResult result;
        connection.query(QStringLiteral("SELECT * FROM rubrica ORDER BY ID"), result);
        QList<QStringList> rows;
        for (const QVector<QVariant>& row : result.rows) {
            QStringList fields;
            // value(i) gives an empty variant past the end of a row, and a null field becomes an
            // empty string, so the result has ten strings whatever the row holds.
            for (int i = 0; i < 10; ++i) fields << row.value(i).toString();
            rows << fields;
        }
        return rows;
    }
};

// If the click opens a modal dialog, this call does not return until that dialog is closed.
// Whatever answers it has to be set up beforehand, or the test hangs here.
void click(QWidget* window, const char* button) {
    QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// "Importa" clicked; true once the import has ended, its rows going in between the window's events.
bool importInto(RecordEditor& editor) {
    // The file choice and the preview take place inside the click; the rows go in afterwards,
    // while qWaitFor runs the event loop for at most a minute. An import that was refused or
    // cancelled is over as well and also gives true, so callers must look at the book or the
    // message to learn how it went.
    click(&editor, "cmdImporta");
    return QTest::qWaitFor([&editor] { return !editor.importing(); }, 60000);
}

QString selectedField(RecordEditor& editor, int column = 0) {
    auto* list = control<QTableView>(&editor, "lstRubrica");
    const QModelIndexList rows = list->selectionModel()->selectedRows(column);
    return rows.size() == 1 ? rows.first().data().toString() : QStringLiteral("<none>");
}

}  // namespace

// QTest runs the private slots one after the other. Each makes its own Books, so no test sees the
// files of another.
class TestAddressBookWindows : public QObject {
    Q_OBJECT

private slots:
    // No books: "Nuova" mode without delete; Clienti Milano becomes Clienti_Milano.mdb from the
    // template, opened in the editor and then listed selected; a blank or a taken name is refused.
    void creatingBooks() {
        Books books;
        // The chooser writes the chosen book's file name back into this variable, which is how the
        // test learns what was created. The callback given to it is called where the editor would
        // open, so the counter tells how often that happened.
        QString bookFile;
        int edited = 0;
        BookChooser chooser(books.directory, bookFile, QString(), noTexts, [&edited] { ++edited; });
        chooser.show();
        QVERIFY(control<QRadioButton>(&chooser, "optNuovo")->isChecked());
        QVERIFY(!control<QPushButton>(&chooser, "cmdElimina")->isEnabled());
        QCOMPARE(control<QPushButton>(&chooser, "cmdConferma")->text(), QStringLiteral("&Crea nuova"));

        QString refused;
        // Set up before the click, because the message is modal; its text is in refused once the
        // click returns.
        readMessage(refused);
        click(&chooser, "cmdConferma");
        QCOMPARE(refused, QStringLiteral("Immettere il nome della nuova rubrica"));

        // The blanks at both ends are dropped and the one inside becomes an underscore: " Clienti
        // Milano " gives Clienti_Milano.mdb, listed without its extension.
        control<QLineEdit>(&chooser, "txtNuovo")->setText(QStringLiteral(" Clienti Milano "));
        click(&chooser, "cmdConferma");
        // One opening, for the book just made; the refusal before it opened nothing.
        QCOMPARE(edited, 1);
        QCOMPARE(bookFile, QStringLiteral("Clienti_Milano.mdb"));
        QVERIFY(QFile::exists(books.path(bookFile)));
        auto* list = control<QListWidget>(&chooser, "lstRubriche");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Clienti_Milano"));
        QVERIFY(control<QRadioButton>(&chooser, "optApri")->isChecked());
        QCOMPARE(control<QPushButton>(&chooser, "cmdConferma")->text(), QStringLiteral("&Modifica"));

        // Made on disk while the chooser is open. Its one record shows further down that the
        // refused name did not put an empty template over the book.
        books.book(QStringLiteral("Altra.mdb"), {{QStringLiteral("x")}});
        control<QRadioButton>(&chooser, "optNuovo")->click();
        control<QLineEdit>(&chooser, "txtNuovo")->setText(QStringLiteral("Altra"));
        readMessage(refused);
        // The message for a taken name is the same as for a blank one, so the text left from the
        // first refusal would let the comparison pass without a new message.
        refused.clear();
        click(&chooser, "cmdConferma");
        QCOMPARE(refused, QStringLiteral("Immettere il nome della nuova rubrica"));
        QCOMPARE(books.records(QStringLiteral("Altra.mdb")).size(), 1);
        QCOMPARE(edited, 1);

        // A name that would reach another folder makes no book anywhere.
        for (const char* name : {"../../escaped", "sub/book", "a\\b"}) {
            // A path upwards, a path into a subfolder, and a backslash, which is an ordinary
            // character in a Linux file name but is refused here all the same.
            control<QLineEdit>(&chooser, "txtNuovo")->setText(QString::fromLatin1(name));
            readMessage(refused);
            click(&chooser, "cmdConferma");
            QCOMPARE(refused,
                     QStringLiteral("Il nome della rubrica deve essere un semplice nome di file nella cartella "
                                    "DATABASE: ") +
                         QString::fromLatin1(name));
        }
        // The two steps up in "../../escaped" could end in the program directory or in the folder
        // above it, so both are searched for a stray book.
        QVERIFY(!QFile::exists(books.root.filePath(QStringLiteral("escaped.mdb"))));
        QVERIFY(!QFileInfo::exists(books.directory.path() + QStringLiteral("/../escaped.mdb")));
        QCOMPARE(edited, 1);
    }

    // Delete asks, then the book's file goes; Seleziona ends the dialog with the chosen book.
    void deletingAndChoosingBooks() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {});
        books.book(QStringLiteral("Fornitori.mdb"), {});
        QString bookFile = QStringLiteral("Fornitori.mdb");
        // The label's book is given with blanks after its name, as a padded field holds it, and
        // must still be recognised as Clienti. The selection comes from bookFile instead, so the
        // bold entry and the selected one differ.
        BookChooser chooser(books.directory, bookFile, QStringLiteral("Clienti.mdb   "), noTexts, [] {});
        chooser.show();
        auto* list = control<QListWidget>(&chooser, "lstRubriche");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fornitori"));
        // The label's book stands out; the one last chosen is selected.
        QVERIFY(list->findItems(QStringLiteral("Clienti"), Qt::MatchExactly).first()->font().bold());
        QVERIFY(!list->currentItem()->font().bold());
        QString asked;
        readMessage(asked);
        // The key press goes to the list, so the list gets the focus first.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(asked, QStringLiteral("Confermi la cancellazione della rubrica [Fornitori] ?"));
        QVERIFY(!QFile::exists(books.path(QStringLiteral("Fornitori.mdb"))));
        QCOMPARE(list->count(), 1);
        // With Fornitori gone, the variable must not go on naming a deleted file: it moves to the
        // book that is left.
        QCOMPARE(bookFile, QStringLiteral("Clienti.mdb"));
        click(&chooser, "cmdSeleziona");
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
    }

    // The first opening selects the last record; a record of Campo05 alone is stored trimmed
    // with nine empty fields and selected; an apostrophe comes back; 100 characters at most;
    // a record of blanks is refused; deleting selects the first record.
    void editingRecords() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {{QStringLiteral("Rossi")}, {QStringLiteral("Verdi")}});
        // Carries the selected record from one opening to the next. Nought means nothing has been
        // selected yet, and the editor then goes to the last record.
        qint64 current = 0;
        {
            // This editor lives in a block of its own, so it is gone before the file is read back
            // and before a second editor opens the same book.
            RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
            QVERIFY(editor.load());
            editor.show();
            QCOMPARE(editor.windowTitle(), QStringLiteral("Rubrica - [Clienti.mdb]"));
            QCOMPARE(selectedField(editor), QStringLiteral("Verdi"));
            QVERIFY(control<QPushButton>(&editor, "cmdModifica")->isEnabled());

            click(&editor, "cmdNuovo");
            // The boxes are numbered from one and the list's columns from nought, so box 5 and
            // column 4 are both Campo05.
            auto* fifth = control<QLineEdit>(&editor, "txtField", 5);
            QCOMPARE(control<QLineEdit>(&editor, "txtField", 1)->maxLength(), 100);
            QString refused;
            readMessage(refused);
            // Three blanks count as no data: the confirmation is refused and the form stays open
            // for the next entry.
            fifth->setText(QStringLiteral("   "));
            click(&editor, "cmdOk");
            QCOMPARE(refused, QStringLiteral("Inserire dati almeno in un campo"));
            // Enter in the form confirms it.
            fifth->setText(QStringLiteral("  l'Aquila  "));
            QTest::keyClick(fifth, Qt::Key_Return);
            // The record is selected right after it is stored, and its text has lost the blanks
            // around it but kept its apostrophe.
            QCOMPARE(selectedField(editor, 4), QStringLiteral("l'Aquila"));

            click(&editor, "cmdModifica");
            QCOMPARE(fifth->text(), QStringLiteral("l'Aquila"));
            control<QLineEdit>(&editor, "txtField", 1)->setText(QStringLiteral("Bianchi"));
            click(&editor, "cmdOk");
            QCOMPARE(selectedField(editor), QStringLiteral("Bianchi"));
        }
        const QList<QStringList> stored = books.records(QStringLiteral("Clienti.mdb"));
        // Two records from the start and the one added; changing its first field has not made a
        // fourth.
        QCOMPARE(stored.size(), 3);
        // The apostrophe is stored as § and turned back when the editor shows it, so a raw read of
        // the file finds "l§Aquila". Code that reads these fields without the editor has to expect
        // that sign.
        QCOMPARE(stored[2], (QStringList{"Bianchi", "", "", "", QStringLiteral("l§Aquila"), "", "", "", "", ""}));

        // The selection is kept for the next opening; a delete selects the first record.
        RecordEditor again(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(again.load());
        again.show();
        QCOMPARE(selectedField(again), QStringLiteral("Bianchi"));
        QString asked;
        // The question needs a Yes for the delete to go on.
        readMessage(asked, QMessageBox::Yes);
        click(&again, "cmdElimina");
        QCOMPARE(asked, QStringLiteral("Sei sicuro di voler eliminare il dato?"));
        QCOMPARE(selectedField(again), QStringLiteral("Rossi"));
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).size(), 2);
    }

    // A 2,500-line text through the window: every line a record, the bar at its end; a file
    // of another kind, an Access file without an address book's table and one wider than the
    // book are refused, and write nothing.
    void importingThroughTheEditor() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {});
        const QString text = books.root.filePath(QStringLiteral("clienti.csv"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Rossi;Mario;Via Roma 1\n");
        for (int i = 2; i <= 2500; ++i) file.write("R" + QByteArray::number(i) + "\n");
        file.close();
        // The same bytes as the text, under another extension: what is accepted as .csv is refused
        // as .xls.
        const QString other = books.root.filePath(QStringLiteral("list.xls"));
        QVERIFY(QFile::copy(text, other));
        const QString access = books.root.filePath(QStringLiteral("nwind.mdb"));
        // The fixtures are copied next to the text, so the source files stay untouched and the
        // files chosen below share one folder.
        QVERIFY(QFile::copy(QStringLiteral(VORENDO_FIXTURES "/access/nwind.mdb"), access));
        const QString wide = books.root.filePath(QStringLiteral("rubrica-wide.mdb"));
        QVERIFY(QFile::copy(QStringLiteral(VORENDO_FIXTURES "/access/rubrica-wide.mdb"), wide));

        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        QString offered;
        // QVERIFY returns from the function it stands in, here the lambda: a failure is recorded,
        // but the test itself goes on. offered receives the path the file dialog started with.
        const auto importFile = [&editor, &offered](const QString& path) {
            chooseFile(path, &offered);
            QVERIFY(importInto(editor));
        };
        // Confirms the preview of the text. The loop further down sets up no such answer, as its
        // files are refused with a message and show no preview.
        whenModal<ImportPreviewDialog>([](ImportPreviewDialog* check) { click(check, "cmdConferma"); });
        importFile(text);
        // The first import starts at home, the next ones where the last came from.
        QCOMPARE(QFileInfo(offered).absolutePath(), QDir::homePath());
        auto* progress = editor.findChild<QProgressBar*>(QStringLiteral("pbImporta"));
        // The bar's maximum is the number of lines in the file, and its value must have reached
        // it.
        QCOMPARE(progress->maximum(), 2500);
        QCOMPARE(progress->value(), 2500);
        QCOMPARE(control<QTableView>(&editor, "lstRubrica")->model()->rowCount(), 2500);
        // The last record imported ends up selected.
        QCOMPARE(selectedField(editor), QStringLiteral("R2500"));
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).first().mid(0, 4),
                 (QStringList{"Rossi", "Mario", "Via Roma 1", ""}));

        // A refusal leaves the starting folder where the last import came from.
        for (const auto& [path, message] :
             {std::pair{other, "Tipo file non valido"}, std::pair{access, "La struttura del database non è corretta"},
              std::pair{wide, "La struttura del database non è corretta"}}) {
            QString refused;
            readMessage(refused);
            importFile(path);
            QCOMPARE(refused, QString::fromUtf8(message));
            QCOMPARE(QFileInfo(offered).absolutePath(), QFileInfo(text).absolutePath());
        }
        // The count of the first import: the three refused files have added nothing.
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).size(), 2500);
    }

    // Texts as spreadsheets and editors write them: the window names the encoding and
    // shows the lines as they will be stored before anything is written; a header line
    // can be left out; a cancel writes nothing.
    void textsInEveryEncodingThroughTheEditor() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {});
        struct Case {
            const char* name;
            QByteArray bytes;
            const char* encoding;
            bool header;
            QList<QStringList> stored;
        };
        // C3 A0 is "à" in UTF-8. In the second file the byte E0 is followed by a blank, which no
        // UTF-8 sequence allows, so the text is taken as Windows-1252, where E0 alone is "à".
        const Case cases[] = {
            {"utf8.csv", "Societ\xC3\xA0 Niccol\xC3\xB2;Ancona\n", "UTF-8", false, {{"Società Niccolò", "Ancona"}}},
            {"ansi.csv", "Societ\xE0 Niccol\xF2;Forl\xEC\n", "Windows-1252", false, {{"Società Niccolò", "Forlì"}}},
            {"header.csv",
             "Ragione sociale;Citt\xC3\xA0\nRossi;Ancona\nBianchi;Roma\n",
             "UTF-8",
             true,
             {{"Rossi", "Ancona"}, {"Bianchi", "Roma"}}},
        };
        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        // Grows with each case, because the three files go into one book and an import adds to
        // what is there.
        QList<QStringList> expected;
        for (const Case& c : cases) {
            const QString path = books.root.filePath(QString::fromLatin1(c.name));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
            file.close();
            QString encoding;
            QString firstShown;
            // Runs while importInto is still inside its click, so the variables it fills are alive
            // and can be compared once the import is over.
            whenModal<ImportPreviewDialog>([&, header = c.header](ImportPreviewDialog* check) {
                encoding = control<QLabel>(check, "lblNomeCodifica")->text();
                // Without the tick the heading line would go in as a record.
                if (header) control<QCheckBox>(check, "chkIntestazione")->setChecked(true);
                // The heading is shown among the lines, above the first record.
                firstShown = control<QTableWidget>(check, "grdAnteprima")->item(header ? 1 : 0, 0)->text();
                click(check, "cmdConferma");
            });
            chooseFile(path);
            QVERIFY(importInto(editor));
            QCOMPARE(encoding, QString::fromLatin1(c.encoding));
            QCOMPARE(firstShown, c.stored.first().first());
            expected << c.stored;
        }
        QList<QStringList> stored;
        for (const QStringList& record : books.records(QStringLiteral("Clienti.mdb"))) stored << record.mid(0, 2);
        QCOMPARE(stored, expected);

        // A cancelled import counts as ended, so importInto still gives true; the number of
        // records, four from the cases above, is what shows that nothing was written.
        whenModal<ImportPreviewDialog>([](ImportPreviewDialog* check) { click(check, "cmdAnnulla"); });
        chooseFile(books.root.filePath(QStringLiteral("utf8.csv")));
        QVERIFY(importInto(editor));
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).size(), expected.size());

        // Fields the book has no column for are said first; a value no run could print refuses the text.
        const QString wide = books.root.filePath(QStringLiteral("wide.csv"));
        QFile wideFile(wide);
        QVERIFY(wideFile.open(QIODevice::WriteOnly));
        // Twelve fields on the first line are two more than the book has columns, on one row. The
        // third line has 70,000 characters, above the 65,536 of 64 KB.
        wideFile.write("1;2;3;4;5;6;7;8;9;10;11;12\nx\n" + QByteArray(70000, 'x') + "\n");
        wideFile.close();
        QString leftOut;
        // The note on left-out fields is read in the preview. The value that is too long is
        // reported after the confirmation, which is why a message is awaited as well.
        whenModal<ImportPreviewDialog>([&leftOut](ImportPreviewDialog* check) {
            leftOut = control<QLabel>(check, "lblCampiEsclusi")->text();
            click(check, "cmdConferma");
        });
        QString refused;
        readMessage(refused);
        chooseFile(wide);
        QVERIFY(importInto(editor));
        QCOMPARE(leftOut, QStringLiteral("2 campi oltre il decimo, su 1 righe, non saranno importati"));
        QCOMPARE(refused, wide + QStringLiteral(", riga 3: un valore più lungo di 64 KB, che nessuna stampa potrebbe "
                                                "leggere. Nulla è stato importato."));
        // Lines one and two were good, yet they are not in the book either: the refusal applies to
        // the whole file.
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).size(), expected.size());

        // A spreadsheet's comma text: the separator recognised and shown; another one
        // chosen splits the preview again; the one confirmed is the one imported.
        const QString commas = books.root.filePath(QStringLiteral("fogli.csv"));
        QFile commaFile(commas);
        QVERIFY(commaFile.open(QIODevice::WriteOnly));
        // The first comma is inside quotes and belongs to the name, so the line has two fields and
        // not three.
        commaFile.write("\"Rossi, Mario & C.\",Osimo\n");
        commaFile.close();
        QString recognised;
        QString asSemicolons;
        // With ";" chosen the line has no separator left: the quotes are taken off and the rest
        // stays one field, "Rossi, Mario & C.,Osimo". The comma is put back before confirming,
        // since the separator shown at that moment is the one the import uses.
        whenModal<ImportPreviewDialog>([&](ImportPreviewDialog* check) {
            auto* separator = control<QComboBox>(check, "cmbSeparatore");
            recognised =
                separator->currentText() + u'|' + control<QTableWidget>(check, "grdAnteprima")->item(0, 0)->text();
            separator->setCurrentText(QStringLiteral(";"));
            asSemicolons = control<QTableWidget>(check, "grdAnteprima")->item(0, 0)->text();
            separator->setCurrentText(QStringLiteral(","));
            click(check, "cmdConferma");
        });
        chooseFile(commas);
        QVERIFY(importInto(editor));
        QCOMPARE(recognised, QStringLiteral(",|Rossi, Mario & C."));
        QCOMPARE(asSemicolons, QStringLiteral("Rossi, Mario & C.,Osimo"));
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).last().mid(0, 2),
                 (QStringList{QStringLiteral("Rossi, Mario & C."), QStringLiteral("Osimo")}));
    }

    // A workbook: its sheets to choose from, the first rows as they will be stored, ten of
    // a wider sheet's columns chosen, and the book's records replaced when asked; contacts.
    void spreadsheetsThroughTheEditor() {
        Books books;
        // Two old records that must be gone after the first import, which asks for a replacement.
        books.book(QStringLiteral("Clienti.mdb"), {{"Vecchio"}, {"Vecchissimo"}});
        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        const QString workbook = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti.xlsx");

        QStringList sheets;
        QString firstShown;
        whenModal<ImportPreviewDialog>([&](ImportPreviewDialog* check) {
            auto* choice = control<QComboBox>(check, "cmbFoglio");
            for (int i = 0; i < choice->count(); ++i) sheets << choice->itemText(i);
            // With the heading ticked, row 0 of the preview holds the names and the first record
            // is in row 1.
            control<QCheckBox>(check, "chkIntestazione")->setChecked(true);
            control<QCheckBox>(check, "chkSostituisci")->setChecked(true);
            firstShown = control<QTableWidget>(check, "grdAnteprima")->item(1, 0)->text();
            click(check, "cmdConferma");
        });
        chooseFile(workbook);
        QVERIFY(importInto(editor));
        QCOMPARE(sheets, (QStringList{"Clienti", "Magazzino", "Listino"}));
        QCOMPARE(firstShown, QStringLiteral("Caffè Né Più Né Meno"));
        QList<QStringList> stored;
        for (const QStringList& record : books.records(QStringLiteral("Clienti.mdb"))) stored << record.mid(0, 4);
        // Just the sheet's three records: the old two were replaced. The postcodes come back as
        // plain text, and an empty cell as an empty string.
        QCOMPARE(stored, (QList<QStringList>{{"Caffè Né Più Né Meno", "Via Università 3", "40126", "Bologna"},
                                             {"Rossi, Bianchi & C.", "Piazza Garibaldi 1", "20121", "Milano"},
                                             {"Emporio \"Il Faro\"", "", "", "Genova"}}));
        // The heading of the sheet has become the book's captions; index 3 is the fourth column.
        QCOMPARE(readColumnCaptions(books.path(QStringLiteral("Clienti.mdb")))[3], QStringLiteral("Città"));

        // Twelve columns: the first ten are chosen, an eleventh is not taken until one is let go.
        QString leftOut;
        bool listShown = false;
        int stillChosen = 0;
        whenModal<ImportPreviewDialog>([&](ImportPreviewDialog* check) {
            control<QComboBox>(check, "cmbFoglio")->setCurrentText(QStringLiteral("Listino"));
            auto* columns = control<QListWidget>(check, "lstColonne");
            listShown = columns->isVisible();
            // Ten columns are already chosen, so this tick does not hold.
            columns->item(11)->setCheckState(Qt::Checked);
            // Tells whether the twelfth column kept its tick: 11 if it did, 10 if not. It is not a
            // count of the ticked columns.
            stillChosen = columns->item(11)->checkState() == Qt::Checked ? 11 : 10;
            // Letting the first column go makes room, and the same tick is now accepted. Columns
            // one and eleven stay out, which are the two the note speaks of.
            columns->item(0)->setCheckState(Qt::Unchecked);
            columns->item(11)->setCheckState(Qt::Checked);
            leftOut = control<QLabel>(check, "lblCampiEsclusi")->text();
            click(check, "cmdConferma");
        });
        chooseFile(workbook);
        QVERIFY(importInto(editor));
        QVERIFY(listShown);
        QCOMPARE(stillChosen, 10);
        QCOMPARE(leftOut, QStringLiteral("2 colonne con valori non saranno importate"));
        const QList<QStringList> records = books.records(QStringLiteral("Clienti.mdb"));
        // The replacement was not ticked this time, so the three records stay and the sheet adds
        // its two.
        QCOMPARE(records.size(), 5);
        // v1 and v11 are missing, and the columns close up: v12 lands in the tenth field.
        QCOMPARE(records.last(), (QStringList{"v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v12"}));

        // A contacts export goes in as it is, a record per contact.
        const QString contacts = books.root.filePath(QStringLiteral("contatti.vcf"));
        QFile vcf(contacts);
        QVERIFY(vcf.open(QIODevice::WriteOnly));
        vcf.write(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Verdi\r\nADR;TYPE=WORK:;;Via Po 2;Torino;TO;10123;Italia\r\n"
            "END:VCARD\r\n");
        vcf.close();
        // No answer for a preview is set up here, as contacts are imported without one.
        chooseFile(contacts);
        QVERIFY(importInto(editor));
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).last().mid(0, 5),
                 (QStringList{"Anna Verdi", "", "Via Po 2", "10123", "Torino"}));
    }

    // A workbook with a title merged above its heading: the window suggests the heading's
    // row, greys the title and shows the heading's names over the columns; a click on
    // another row (or the arrow key) takes that one, and with the box cleared every row is a record.
    void aHeadingBelowATitleThroughTheEditor() {
        const QString workbook = QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti-con-titolo.xlsx");
        // The ways a heading row can be settled in the preview: left as suggested, moved by mouse
        // or by key, or given up.
        enum class Choice { Suggested, ClickedThirdRow, DownKey, NoHeading };
        // caption is the expected name of the first column, empty where there is no heading;
        // stored holds the first field of each expected record, in order.
        struct Case {
            Choice choice;
            QString caption;
            QStringList stored;
        };
        // The rows are title, heading and three records. Taking the third row as heading leaves
        // two records, since what lies above a heading is not imported; without a heading the five
        // rows are five records.
        const Case cases[] = {
            {Choice::Suggested,
             "Ragione sociale",
             {"Caffè Né Più Né Meno", "Rossi, Bianchi & C.", "Emporio \"Il Faro\""}},
            {Choice::ClickedThirdRow, "Caffè Né Più Né Meno", {"Rossi, Bianchi & C.", "Emporio \"Il Faro\""}},
            {Choice::DownKey, "Caffè Né Più Né Meno", {"Rossi, Bianchi & C.", "Emporio \"Il Faro\""}},
            {Choice::NoHeading,
             "",
             {"Clienti attivi al 15 dicembre 2026", "Ragione sociale", "Caffè Né Più Né Meno", "Rossi, Bianchi & C.",
              "Emporio \"Il Faro\""}},
        };
        for (const Case& c : cases) {
            // A new book for each case, so that neither captions nor records of the case before
            // can be mistaken for its own.
            Books books;
            books.book(QStringLiteral("Clienti.mdb"), {});
            qint64 current = 0;
            RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
            QVERIFY(editor.load());
            editor.show();
            int suggested = -1;
            bool titleGreyed = false;
            QString said;
            QString header;
            whenModal<ImportPreviewDialog>([&](ImportPreviewDialog* check) {
                auto* lines = control<QTableWidget>(check, "grdAnteprima");
                auto* named = control<QCheckBox>(check, "chkIntestazione");
                const QModelIndexList selected = lines->selectionModel()->selectedRows();
                // Counts as a suggestion if the box is ticked and exactly one row is selected;
                // otherwise -1. This is read before the case makes its own choice.
                suggested = named->isChecked() && selected.size() == 1 ? selected.first().row() : -1;
                // Compared with row 2, an ordinary record, so the test depends on no particular
                // colour.
                titleGreyed = lines->item(0, 0)->foreground().color() != lines->item(2, 0)->foreground().color();
                if (c.choice == Choice::ClickedThirdRow) {
                    // An item view takes its mouse events on the viewport, and visualItemRect
                    // gives the place in the viewport's coordinates. A click on the table widget
                    // itself would not reach the row.
                    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                                      lines->visualItemRect(lines->item(2, 1)).center());
                }
                if (c.choice == Choice::DownKey) QTest::keyClick(lines, Qt::Key_Down);
                if (c.choice == Choice::NoHeading) named->setChecked(false);
                // Read after the choice above, so these are the texts that belong to the row now
                // taken.
                said = control<QLabel>(check, "lblRigaIntestazione")->text();
                header = lines->horizontalHeaderItem(0)->text();
                click(check, "cmdConferma");
            });
            chooseFile(workbook);
            QVERIFY(importInto(editor));
            // Row 1 counted from nought, which the window calls "riga 2".
            QCOMPARE(suggested, 1);
            QVERIFY(titleGreyed);
            if (c.choice == Choice::Suggested) {
                QCOMPARE(said, QStringLiteral("Intestazione alla riga 2: le righe sopra non saranno importate. "
                                              "Fai clic su un'altra riga per prendere quella."));
            }
            QStringList stored;
            for (const QStringList& record : books.records(QStringLiteral("Clienti.mdb"))) stored << record.first();
            QCOMPARE(stored, c.stored);
            QCOMPARE(readColumnCaptions(books.path(QStringLiteral("Clienti.mdb")))[0], c.caption);
            // The header shows the column's own name with the caption on a second line, or the
            // name alone where there is no heading.
            QCOMPARE(header, c.caption.isEmpty() ? QStringLiteral("Campo01") : QStringLiteral("Campo01\n") + c.caption);
        }
    }

    // Stopped midway, the import keeps what it imported and says how much.
    void stoppingAnImport() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {});
        const QString text = books.root.filePath(QStringLiteral("grande.csv"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = "Rossi;Mario;Via Roma 1;20100;Milano;MI;Italia;02 1234567;mario@example.com;nota\n";
        // So many lines that the import is still running when the timer below finds the bar
        // moving.
        for (int i = 0; i < 400000; ++i) file.write(line);
        file.close();

        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        chooseFile(text);
        // Once rows are going in, as a person would; meanwhile the window can be
        // neither closed nor asked for another import.
        QTimer stopper;
        bool heldWhileImporting = false;
        // The timer fires in the event loop that importInto runs while it waits. Nothing happens
        // until the bar has passed nought, so the stop comes after the first rows and not during
        // the preview.
        connect(&stopper, &QTimer::timeout, &editor, [&editor, &stopper, &heldWhileImporting] {
            if (editor.findChild<QProgressBar*>(QStringLiteral("pbImporta"))->value() > 0) {
                // Stopped first, so that this runs once even if a step below goes through the
                // event loop again.
                stopper.stop();
                // Asks the window to close, which it must ignore while it imports; the state is
                // noted before the stop button is clicked, as it holds just until then.
                editor.reject();
                heldWhileImporting = editor.isVisible() && editor.importing() &&
                                     !control<QPushButton>(&editor, "cmdImporta")->isEnabled() &&
                                     !control<QPushButton>(&editor, "cmdEsci")->isEnabled();
                click(&editor, "cmdInterrompi");
            }
        });
        stopper.start(5);
        QString said;
        // Two answers wait at once: this one for the closing message, the next for the preview.
        readMessage(said);
        whenModal<ImportPreviewDialog>([](ImportPreviewDialog* check) { click(check, "cmdConferma"); });
        QVERIFY(importInto(editor));
        const qint64 kept = books.records(QStringLiteral("Clienti.mdb")).size();
        // None would mean the stop came before the first row, and 400,000 that it came too late;
        // both would leave the test without meaning.
        QVERIFY2(kept > 0 && kept < 400000, qPrintable(QString::number(kept)));
        QVERIFY(heldWhileImporting);
        // The message writes the number with the locale's grouping, so the expected text is built
        // the same way.
        QCOMPARE(said, QStringLiteral("Importazione interrotta. Record importati: ") + QLocale().toString(kept));
    }

    // The list and the count follow the rows: all records with no row ticked; a range and a
    // sort key; an apostrophe in a bound; a selection of nothing cannot be confirmed.
    void filteringAndOrdering() {
        Books books;
        QList<QStringList> records;
        for (int i = 0; i < 1234; ++i) {
            // Odd numbers live in l'Aquila and even ones in Milano, 617 of each. The fourth field
            // is 9 minus the last digit of the number, so N0108 has "1".
            records << QStringList{QStringLiteral("N%1").arg(i, 4, 10, QChar(u'0')), i % 2 ? "l'Aquila" : "Milano", "",
                                   QString::number(9 - i % 10)};
        }
        books.book(QStringLiteral("Clienti.mdb"), records);
        // Set before the dialog is made, because the count is written in this locale: 1234 becomes
        // 1.234.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        LabelDocument document;
        FilterDialog dialog(books.path(QStringLiteral("Clienti.mdb")), document, noTexts);
        QVERIFY(dialog.load());
        dialog.show();
        auto* count = control<QLabel>(&dialog, "lblSelezioneRecord");
        QCOMPARE(dialog.statement(), QStringLiteral("SELECT * FROM rubrica "));
        QCOMPARE(count->text(), QStringLiteral("Record selezionati : 1.234 / 1.234"));
        // A column's bounds start at its first and last value; its list is read when opened.
        auto* from = control<QComboBox>(&dialog, "cmbValueDA", 2);
        QCOMPARE(from->currentText(), QStringLiteral("l'Aquila"));
        QCOMPARE(control<QComboBox>(&dialog, "cmbValueA", 2)->currentText(), QStringLiteral("Milano"));
        // Opening the popup is what reads the values. The 1,234 records hold two different ones,
        // the second bound's list is filled along with the first, and the text already shown must
        // not change.
        from->showPopup();
        from->hidePopup();
        QCOMPARE(from->count(), 2);
        QCOMPARE(control<QComboBox>(&dialog, "cmbValueA", 2)->count(), 2);
        QCOMPARE(from->currentText(), QStringLiteral("l'Aquila"));
        QCOMPARE(dialog.statement(), QStringLiteral("SELECT * FROM rubrica "));

        // The second order box sorts by Campo04; its lowest value is "0", from the numbers that
        // end in 9.
        control<QComboBox>(&dialog, "cmbOrdinamento", 2)->setCurrentText(QStringLiteral("Campo04"));
        QVERIFY(dialog.statement().endsWith(QStringLiteral(" ORDER BY Campo04")));
        auto* list = control<QTableView>(&dialog, "lstFiltro");
        QCOMPARE(list->model()->index(0, 3).data().toString(), QStringLiteral("0"));

        // The bounds are set before the row is ticked: up to then they do not restrict the list.
        // From l'Aquila to l'Aquila leaves the 617 odd numbers.
        control<QComboBox>(&dialog, "cmbValueDA", 2)->setEditText(QStringLiteral("l'Aquila"));
        control<QComboBox>(&dialog, "cmbValueA", 2)->setEditText(QStringLiteral("l'Aquila"));
        control<QCheckBox>(&dialog, "chkField", 2)->click();
        QCOMPARE(count->text(), QStringLiteral("Record selezionati : 617 / 1.234"));

        // An upper bound below the lower one selects nothing, and confirming is refused while the
        // dialog stays open.
        control<QComboBox>(&dialog, "cmbValueA", 2)->setEditText(QStringLiteral("a"));
        QCOMPARE(list->model()->rowCount(), 0);
        QString refused;
        readMessage(refused);
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdOk"), Qt::LeftButton);
        QCOMPARE(refused, QStringLiteral("Errore! Nessun record selezionato."));
        QVERIFY(dialog.isVisible());

        // "m" lies after "l'Aquila", so there are records again and the confirmation goes through.
        control<QComboBox>(&dialog, "cmbValueA", 2)->setEditText(QStringLiteral("m"));
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The row numbered 2 in the window is index 1 here.
        QCOMPARE(dialog.filters()[1].enabled, qint16(1));
        QCOMPARE(dialog.filters()[1].toValue, QStringLiteral("m"));
        QCOMPARE(dialog.orders()[1].fieldName, QStringLiteral("Campo04"));
        // The apostrophe is doubled inside the statement's quotes; a single one would end the
        // value early.
        QVERIFY(dialog.statement().contains(QStringLiteral("Campo02 >= 'l''Aquila' AND Campo02 <= 'm'")));
        QLocale::setDefault(QLocale::system());

        // A label's stored bound keeps its blank padding and shows from its start.
        document.filters[0] = {QStringLiteral("Campo01"), 1, QStringLiteral("N0100").leftJustified(100),
                               QStringLiteral("N0199").leftJustified(100)};
        FilterDialog stored(books.path(QStringLiteral("Clienti.mdb")), document, noTexts);
        QVERIFY(stored.load());
        auto* bound = control<QComboBox>(&stored, "cmbValueDA", 1);
        QCOMPARE(bound->currentText(), QStringLiteral("N0100").leftJustified(100));
        // The cursor stands at the start; at the end of 100 characters the box would show blanks.
        QCOMPARE(bound->lineEdit()->cursorPosition(), 0);

        // A row may list values or give a beginning instead of a range; the label keeps the
        // kind and the text, and the next opening shows them again.
        auto* kind = control<QComboBox>(&stored, "cmbTipo", 4);
        QCOMPARE(kind->currentText(), QStringLiteral("da … a"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("uno di")));
        // A list of values needs one box, so the second bound is switched off.
        QVERIFY(!control<QComboBox>(&stored, "cmbValueA", 4)->isEnabled());
        control<QComboBox>(&stored, "cmbValueDA", 4)->setEditText(QStringLiteral("1; 3"));
        control<QCheckBox>(&stored, "chkField", 4)->click();
        auto* storedCount = control<QLabel>(&stored, "lblSelezioneRecord");
        // N0100 to N0199 are 100 records in which each value of Campo04 occurs ten times, so "1"
        // and "3" together give 20.
        QVERIFY2(storedCount->text().startsWith(QStringLiteral("Record selezionati : 20 ")),
                 qPrintable(storedCount->text()));
        QVERIFY(stored.statement().contains(QStringLiteral("AND Campo04 IN ('1', '3')")));
        // Index 2 is the beginning of a value, as the kind checked below confirms. N012 covers
        // N0120 to N0129, and of these just N0126 and N0128 have "3" or "1" in Campo04.
        control<QComboBox>(&stored, "cmbTipo", 1)->setCurrentIndex(2);
        control<QComboBox>(&stored, "cmbValueDA", 1)->setEditText(QStringLiteral("N012"));
        QVERIFY2(storedCount->text().startsWith(QStringLiteral("Record selezionati : 2 ")),
                 qPrintable(storedCount->text()));
        QTest::mouseClick(control<QPushButton>(&stored, "cmdOk"), Qt::LeftButton);
        QCOMPARE(stored.filters()[3].kind(), FilterKind::OneOf);
        QCOMPARE(stored.filters()[0].kind(), FilterKind::BeginsWith);
        // Takes the way through the label: what the dialog gave back is put into the document, and
        // a new dialog must show the same kinds and texts and build the same statement.
        document.filters = stored.filters();
        FilterDialog again(books.path(QStringLiteral("Clienti.mdb")), document, noTexts);
        QVERIFY(again.load());
        QCOMPARE(control<QComboBox>(&again, "cmbTipo", 4)->currentText(), QStringLiteral("uno di"));
        QCOMPARE(control<QComboBox>(&again, "cmbValueDA", 4)->currentText(), QStringLiteral("1; 3"));
        QCOMPARE(again.statement(), stored.statement());
    }

    // The list, the bounds and their lists follow the language's alphabetical order; the
    // label keeps the statement as older programs run it.
    void filteringInTheLanguagesOrder() {
        Books books;
        // By character code the order would be Anna, Bernd, Zoë, Ännchen, Ölaf; German puts Ä with
        // A and Ö with O.
        books.book(QStringLiteral("Kunden.mdb"), {{"Zoë"}, {"Ölaf"}, {"Bernd"}, {"Ännchen"}, {"Anna"}});
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Puts the locale back even if a comparison fails, since QCOMPARE leaves the function at
        // that point.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        LabelDocument document;
        FilterDialog dialog(books.path(QStringLiteral("Kunden.mdb")), document, noTexts);
        QVERIFY(dialog.load());
        control<QComboBox>(&dialog, "cmbOrdinamento", 1)->setCurrentText(QStringLiteral("Campo01"));
        // A plain ORDER BY with no word about the language: the alphabetical order seen in the
        // list is not part of the statement the label keeps.
        QCOMPARE(dialog.statement(), QStringLiteral("SELECT * FROM rubrica  ORDER BY Campo01"));
        const QStringList german{"Anna", "Ännchen", "Bernd", "Ölaf", "Zoë"};
        QStringList listed;
        auto* list = control<QTableView>(&dialog, "lstFiltro");
        for (int row = 0; row < list->model()->rowCount(); ++row)
            listed << list->model()->index(row, 0).data().toString();
        QCOMPARE(listed, german);
        auto* from = control<QComboBox>(&dialog, "cmbValueDA", 1);
        // The last value shows the difference: by character code the upper bound would be Ölaf and
        // not Zoë.
        QCOMPARE(from->currentText(), QStringLiteral("Anna"));
        QCOMPARE(control<QComboBox>(&dialog, "cmbValueA", 1)->currentText(), QStringLiteral("Zoë"));
        from->showPopup();
        from->hidePopup();
        QStringList offered;
        for (int i = 0; i < from->count(); ++i) offered << from->itemText(i);
        QCOMPARE(offered, german);
    }

    // Captions come from imported files: markup in them is shown as written (a picture it
    // names, even a FIFO that would block, is never loaded), and a long one is cut short
    // beside its box, whole in its tool tip.
    void captionsAreShownAsWritten() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {{"<i>Rossi</i>"}});
        // Opening a FIFO for reading waits until someone writes to it, and here nobody does. If a
        // window tried to load the picture, the test would hang instead of passing unnoticed.
        const QString fifo = books.root.filePath(QStringLiteral("fifo"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        ColumnCaptions captions;
        captions[0] = QStringLiteral("<b>Grassetto</b>");
        captions[1] = QStringLiteral("<img src=\"%1\">").arg(fifo);
        // 93 characters in all, too long to be shown in full beside its box.
        captions[2] = QStringLiteral("<b>") + QString(90, u'C');
        {
            // The connection is closed at the end of this block, before the editor opens the book.
            // The write gives back an error or nothing, hence the negation.
            BookConnection book;
            QVERIFY(book.open(books.path(QStringLiteral("Clienti.mdb"))));
            QVERIFY(!writeColumnCaptions(book, captions));
        }
        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        click(&editor, "cmdModifica");
        // The widths compared below are settled once the window has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* bold = control<QLabel>(&editor, "lblLabel", 1);
        QCOMPARE(bold->textFormat(), Qt::PlainText);
        QCOMPARE(bold->text(), captions[0]);
        QVERIFY(control<QLabel>(&editor, "lblLabel", 2)->text().startsWith(QStringLiteral("<img src=")));
        auto* longOne = control<QLabel>(&editor, "lblLabel", 3);
        QVERIFY(longOne->text().size() < 90);
        // The tool tip is rich text. Read back as a document it must give the caption letter for
        // letter, "<b>" included, which holds just when the markup was escaped.
        QTextDocument tip;
        tip.setHtml(longOne->toolTip());
        QCOMPARE(tip.toPlainText(), captions[2]);
        // The long caption must not squeeze the box next to it.
        QVERIFY(control<QLineEdit>(&editor, "txtField", 3)->width() > 100);

        // A message that quotes a typed name shows it as typed.
        QString bookFile;
        BookChooser chooser(books.directory, bookFile, QString(), noTexts, [] {});
        chooser.show();
        control<QRadioButton>(&chooser, "optNuovo")->setChecked(true);
        // The name holds the slashes of a path, so it is refused and the message quotes it.
        control<QLineEdit>(&chooser, "txtNuovo")->setText(captions[1]);
        Qt::TextFormat format = Qt::AutoText;
        QString refused;
        // Answered by hand and not through readMessage, as the text format is wanted too. It
        // starts as AutoText, so PlainText can come from the box alone.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            refused = box->text();
            box->accept();
        });
        click(&chooser, "cmdConferma");
        QCOMPARE(format, Qt::PlainText);
        QVERIFY2(refused.contains(QStringLiteral(": <img src=\"")), qPrintable(refused));
    }

    // A header line names the columns; the editor shows and edits the names, the filter
    // shows them in its rows, list and order boxes while the label keeps the column names.
    void columnsByTheirCaptions() {
        Books books;
        books.book(QStringLiteral("Clienti.mdb"), {{"Verdi", "Jesi", "60035"}});
        const QString text = books.root.filePath(QStringLiteral("export.csv"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Ragione sociale;Citt\xC3\xA0\nRossi;Ancona\n");
        file.close();
        qint64 current = 0;
        RecordEditor editor(books.directory, QStringLiteral("Clienti.mdb"), current, noTexts);
        QVERIFY(editor.load());
        editor.show();
        auto* list = control<QTableView>(&editor, "lstRubrica");
        // Before the import the book has no captions, and the column shows its own name.
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Campo02"));
        whenModal<ImportPreviewDialog>([](ImportPreviewDialog* check) {
            control<QCheckBox>(check, "chkIntestazione")->setChecked(true);
            click(check, "cmdConferma");
        });
        chooseFile(text);
        QVERIFY(importInto(editor));
        // The header changes in the editor that is already open, without loading the book again.
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Città"));
        QCOMPARE(control<QLabel>(&editor, "lblLabel", 1)->text(), QStringLiteral("Ragione sociale"));

        QStringList offered;
        whenModal<ColumnCaptionsDialog>([&offered](ColumnCaptionsDialog* names) {
            // The name boxes are numbered from one. The text had two columns, so the third box is
            // empty and gets " R&D ", which is stored without its blanks.
            for (int i = 1; i <= 3; ++i) offered << control<QLineEdit>(names, "txtNome", i)->text();
            control<QLineEdit>(names, "txtNome", 3)->setText(QStringLiteral(" R&D "));
            click(names, "cmdConferma");
        });
        click(&editor, "cmdColonne");
        QCOMPARE(offered, (QStringList{"Ragione sociale", "Città", ""}));
        QCOMPARE(list->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("R&D"));
        // A caption's "&" is shown, not taken for an access key.
        QCOMPARE(control<QLabel>(&editor, "lblLabel", 3)->text(), QStringLiteral("R&&D"));
        // The record from the start and the one imported: neither the heading line nor the change
        // of names has added any.
        QCOMPARE(books.records(QStringLiteral("Clienti.mdb")).size(), 2);

        LabelDocument document;
        FilterDialog dialog(books.path(QStringLiteral("Clienti.mdb")), document, noTexts);
        QVERIFY(dialog.load());
        QCOMPARE(control<QCheckBox>(&dialog, "chkField", 2)->text(), QStringLiteral("Città"));
        QCOMPARE(control<QCheckBox>(&dialog, "chkField", 4)->text(), QStringLiteral("Campo04"));
        QCOMPARE(control<QTableView>(&dialog, "lstFiltro")->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Città"));
        // Chosen by its caption in the window, but the statement and the stored order must say
        // Campo02, so that a later change of caption does not break the label.
        control<QComboBox>(&dialog, "cmbOrdinamento", 1)->setCurrentText(QStringLiteral("Città"));
        control<QCheckBox>(&dialog, "chkField", 2)->click();
        // The lower bound is the column's first value; of Ancona and Jesi that is Ancona.
        QVERIFY(dialog.statement().contains(QStringLiteral("WHERE Campo02 >= 'Ancona'")));
        QVERIFY(dialog.statement().endsWith(QStringLiteral(" ORDER BY Campo02")));
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdOk"), Qt::LeftButton);
        QCOMPARE(dialog.orders()[0].fieldName, QStringLiteral("Campo02"));
        QCOMPARE(dialog.filters()[1].fieldName, QStringLiteral("Campo02"));
    }

    // An empty book leaves change and delete disabled; a book that cannot be opened is
    // reported by its path and the reason, and the editor does not stay.
    void emptyAndMissingBooks() {
        Books books;
        books.book(QStringLiteral("Vuota.mdb"), {});
        qint64 current = 0;
        RecordEditor empty(books.directory, QStringLiteral("Vuota.mdb"), current, noTexts);
        QVERIFY(empty.load());
        QVERIFY(!control<QPushButton>(&empty, "cmdModifica")->isEnabled());
        QVERIFY(!control<QPushButton>(&empty, "cmdElimina")->isEnabled());

        QString reported;
        readMessage(reported);
        RecordEditor missing(books.directory, QStringLiteral("Nessuna.mdb"), current, noTexts);
        // exec returns by itself once the message is answered; if the editor stayed open, the test
        // would wait here.
        QCOMPARE(missing.exec(), int(QDialog::Rejected));
        QCOMPARE(reported, QStringLiteral("Impossibile aprire la rubrica ") +
                               books.path(QStringLiteral("Nessuna.mdb")) +
                               QStringLiteral(": il file o la cartella non esiste"));

        // A folder where the book should be is said to be one.
        QVERIFY(QDir().mkpath(books.path(QStringLiteral("Cartella.mdb"))));
        readMessage(reported);
        RecordEditor folder(books.directory, QStringLiteral("Cartella.mdb"), current, noTexts);
        QCOMPARE(folder.exec(), int(QDialog::Rejected));
        QVERIFY2(reported.endsWith(QStringLiteral("Cartella.mdb: non è un file, ma una cartella o un dispositivo")),
                 qPrintable(reported));
        readMessage(reported);
        FilterDialog filter(books.path(QStringLiteral("Cartella.mdb")), LabelDocument(), noTexts);
        // The filter reports the same reason during load and gives false, so it never has to be
        // shown.
        QVERIFY(!filter.load());
        QVERIFY2(reported.endsWith(QStringLiteral("Cartella.mdb: non è un file, ma una cartella o un dispositivo")),
                 qPrintable(reported));
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestAddressBookWindows)
#include "address_book_windows_test.moc"
