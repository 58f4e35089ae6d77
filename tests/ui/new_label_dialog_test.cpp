/*
 * Drives the dialog that picks a sheet format for a new label and checks what it lists, draws and
 * writes into the document. Helpers build small library files in a temporary program directory,
 * and each test opens the dialog on such a directory, either directly as an object or through the
 * blocking choose(). For choose() a poll from whenModal has to be armed first, because it does the
 * clicking while the call waits. Lists load after a delay, so tests wait for an expected row count
 * before they touch a row. The last test skips the dialog and samples pixels of the sheet drawing.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "controls.h"
#include "document/binary_writer.h"
#include "document/label_records.h"
#include "format_dialog.h"
#include "modal_dialog.h"
#include "new_label_dialog.h"
#include "printing/turned_label.h"
#include "settings/language_table.h"
#include "sheet_format_builder.h"
#include "sheet_library_fixture.h"
#include "sheet_preview_view.h"

using namespace vorendo;

namespace {

// Takes rows before columns, the reverse of how the names read: "b 3x8" is format("b 3x8", 70, 37,
// 8, 3), 8 rows of 3 columns. The name is read as Latin-1.
SheetFormat format(const char* name, float width, float height, int rows, int columns) {
    return sheetFormat(QString::fromLatin1(name), width, height, rows, columns);
}

// Gives the signature and both reserved fields contents of their own, one of them with a character
// outside ASCII, so a header comparison works on filled fields instead of blank ones.
SheetLibrary library(const char* description, QVector<SheetFormat> formats) {
    SheetLibrary l = sheetLibrary(QString::fromLatin1(description), std::move(formats));
    l.header.signature = QString(QChar(26)) + u'L';
    l.header.reserved1 = QStringLiteral("r1\x81");
    l.header.reserved2 = QStringLiteral("r2");
    return l;
}

// Writes the header out as a file would hold it, so that two headers can be compared by their
// bytes in one QCOMPARE instead of field by field.
QByteArray headerBytes(const LabelHeader& header) {
    BinaryWriter writer;
    writeLabelHeader(writer, header);
    return writer.bytes();
}

// A program directory with libraries named b, A and a; "a" holds no format.
struct Fixture {
    // Must stay declared before directory: members are initialised in order of declaration, and
    // directory takes its path from root. The folder and the libraries in it go when the fixture
    // does.
    QTemporaryDir root;
    ProgramDirectory directory{root.path()};
    // Left empty, so dialogs given this table show their built-in Italian captions, such as
    // "Dimensioni" and "Numero".
    LanguageTable table;

    // Saves the libraries in the order b, A, a, which is not the order the dialog is expected to
    // list. "A.lib" and "a.lib" differ only in case, so the fixture needs a file system that tells
    // them apart.
    Fixture() {
        QDir().mkpath(directory.library());
        saveSheetLibrary(library("Libreria b", {format("b 3x8", 70, 37, 8, 3), format("b 2x7", 99.1f, 38.1f, 7, 2)}),
                         directory.library() + QStringLiteral("/b.lib"));
        saveSheetLibrary(library("Libreria A", {format("A 3x8", 70, 37, 8, 3)}),
                         directory.library() + QStringLiteral("/A.lib"));
        saveSheetLibrary(library("Libreria a", {}), directory.library() + QStringLiteral("/a.lib"));
    }
};

// An entry without text is kept as an empty string, as between "b" and the gLabels library in the
// search test, so positions in the result match the box's indexes.
QStringList itemsOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Waits for the deferred load of the library just selected.
void waitForFormats(NewLabelDialog& dialog, int expected) {
    // Passes as soon as the count fits, so expected must differ from the count shown before the
    // selection; otherwise the old list satisfies it at once. On a timeout the macro returns from
    // this helper only, and the caller goes on with the test marked as failed.
    QTRY_COMPARE(control<QListWidget>(&dialog, "lstEtichette")->count(), expected);
}

// Draws at 15 layout units to the pixel. A layout meant for this image is therefore computed for
// 315 * 15 by 349 * 15 units, and its coordinates are divided by 15 to find a pixel.
QImage rendered(const SheetPreviewLayout& layout) {
    QImage image(315, 349, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    drawSheetPreview(painter, layout, 15, Qt::gray);
    return image;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase. Each test
// builds its own program directory; what they share is dataDirectories_, so a test that installs
// templates there has to take them away again, or later tests would find more libraries than their
// fixture holds.
class TestNewLabelDialog : public QObject {
    Q_OBJECT

    // The system data directories the dialog looks for gLabels' templates in.
    QTemporaryDir dataDirectories_;

    // Writes one paper size and two products that refer to it by the id "A4", and returns the
    // folder so the caller can remove it. Both products have 3 x 7 labels of the same size and
    // differ only in part number, so a search by number has to tell them apart. The files are
    // flushed and closed when the QFile objects go out of scope, before the caller opens a dialog.
    QString installTemplates() const {
        const QString templates = dataDirectories_.filePath(QStringLiteral("libglabels-3.0/templates"));
        QDir().mkpath(templates);
        QFile paper(templates + QStringLiteral("/paper-sizes.xml"));
        paper.open(QIODevice::WriteOnly);
        paper.write(
            "<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" height=\"297mm\"/>"
            "</Glabels-paper-sizes>");
        QFile avery(templates + QStringLiteral("/avery-iso-templates.xml"));
        avery.open(QIODevice::WriteOnly);
        avery.write("<Glabels-templates>");
        for (const char* part : {"L7160", "L7163"}) {
            avery.write(QByteArray("<Template brand=\"Avery\" part=\"") + part +
                        "\" size=\"A4\"><Label-rectangle id=\"0\" width=\"63.5mm\" height=\"38.1mm\">"
                        "<Layout nx=\"3\" ny=\"7\" x0=\"7.2mm\" y0=\"15.1mm\" dx=\"66mm\" dy=\"38.1mm\"/>"
                        "</Label-rectangle></Template>\n");
        }
        avery.write("</Glabels-templates>");
        return templates;
    }

private slots:
    // Points both data locations into the temporary directory before any dialog is made, so
    // templates installed on the machine running the tests cannot add libraries to the lists. The
    // "home" folder is only named here, not created.
    void initTestCase() {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirectories_.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataDirectories_.filePath(QStringLiteral("home"))));
    }

    // With gLabels' templates installed their products follow the shipped libraries;
    // a search finds them by product code, size or library, grouped under the library,
    // and one chosen stores as a shipped format does.
    void formatsAreSearchedAcrossLibrariesWithGlabelsProducts() {
        const QString templates = installTemplates();
        Fixture fixture;
        LabelDocument document;
        QStringList libraries;
        QStringList found;
        QStringList both;
        // Armed before choose(), which does not return until the dialog closes. One row in the
        // list is the sign that the first library, "A" with its single format, has loaded.
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
            [&](NewLabelDialog* dialog) {
                // Results go into variables outside the lambda and are compared once choose() has
                // returned. A QCOMPARE in here returns from the lambda alone, not from the test.
                auto* box = control<QComboBox>(dialog, "cmbLibreria");
                libraries = itemsOf(box);
                auto* list = control<QListWidget>(dialog, "lstEtichette");
                // Trimming drops the padding behind the size, while the padding between name and
                // size stays and is part of the comparison.
                const auto entries = [list] {
                    QStringList shown;
                    for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text().trimmed();
                    return shown;
                };
                // Finds one format in each of two libraries, which makes four rows: heading "A",
                // its format, heading "b", its format. Row 0 is a heading, so the selection has to
                // land on row 1. "b 2x7" must not appear.
                QTest::keyClicks(control<QLineEdit>(dialog, "txtCerca"), QStringLiteral("3x8"));
                both = entries();
                QCOMPARE(list->currentRow(), 1);
                control<QLineEdit>(dialog, "txtCerca")->clear();
                // Typed in lower case although the part number is written with a capital L, so the
                // match has to ignore case.
                QTest::keyClicks(control<QLineEdit>(dialog, "txtCerca"), QStringLiteral("l7160"));
                found = entries();
                QCOMPARE(list->currentRow(), 1);
                // Library headings share the list with the formats but must not be selectable,
                // since a heading is nothing that could be confirmed.
                QVERIFY(!(list->item(0)->flags() & Qt::ItemIsSelectable));
                // The library box follows the search: it was on "A" and now names the library of
                // the format that was found.
                QCOMPARE(box->currentText(), QStringLiteral("Avery A4"));
                // A search that finds nothing shows no format and confirms none.
                QTest::keyClicks(control<QLineEdit>(dialog, "txtCerca"), QStringLiteral(" nessuno"));
                QCOMPARE(list->count(), 0);
                QVERIFY(!control<QPushButton>(dialog, "cmdConferma")->isEnabled());
                QVERIFY(control<QLabel>(dialog, "lblDimensioni")->text().endsWith(QStringLiteral(": ")));
                QTest::keyClick(control<QLineEdit>(dialog, "txtCerca"), Qt::Key_End);
                // " nessuno" is eight characters with its leading space, so eight backspaces from
                // the end leave "l7160" again and its product must be selected once more.
                for (int i = 0; i < 8; ++i) {
                    QTest::keyClick(control<QLineEdit>(dialog, "txtCerca"), Qt::Key_Backspace);
                }
                QCOMPARE(list->currentRow(), 1);
                QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            });
        QVERIFY(NewLabelDialog::choose(document, fixture.directory, LanguageTable()));
        // The fixture's libraries come first, then an entry without text, then the library made
        // from the templates, named after brand and paper size.
        QCOMPARE(libraries, (QStringList{"A", "a", "b", "", "Avery A4"}));
        QCOMPARE(both, (QStringList{"A", QStringLiteral("A 3x8").leftJustified(30) + QStringLiteral("70 x 37 mm"), "b",
                                    QStringLiteral("b 3x8").leftJustified(30) + QStringLiteral("70 x 37 mm")}));
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0], QStringLiteral("Avery A4"));
        QVERIFY(found[1].startsWith(QStringLiteral("Avery L7160")));
        // A chosen gLabels product is backed by a library file in the "gLabels" subfolder, and the
        // document's header must equal the one read back from that file.
        const SheetLibrary avery =
            loadSheetLibrary(fixture.directory.library() + QStringLiteral("/gLabels/Avery A4.lib"));
        QCOMPARE(headerBytes(document.header), headerBytes(avery.header));
        QCOMPARE(document.format.formatName.trimmed(), QStringLiteral("Avery L7160"));
        QCOMPARE(document.format.columns, 3.0f);
        // Later tests expect exactly the fixture's libraries, so the templates must be gone before
        // they run.
        QVERIFY(QDir(templates).removeRecursively());
    }

    // Ordinal order goes by character code: "A" is 65, "a" 97 and "b" 98. The number shown is 8
    // rows times 3 columns, 24, and the drawing must hold as many labels.
    void librariesAreListedInOrdinalOrderAndTheFirstIsShown() {
        Fixture fixture;
        NewLabelDialog dialog(fixture.directory, fixture.table);
        QCOMPARE(itemsOf(control<QComboBox>(&dialog, "cmbLibreria")), (QStringList{"A", "a", "b"}));
        waitForFormats(dialog, 1);
        auto* list = control<QListWidget>(&dialog, "lstEtichette");
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("A 3x8").leftJustified(30) + QStringLiteral("70 x 37 mm").leftJustified(30));
        // The size column is in view whole.
        dialog.show();
        // Checked after show(), because the list gets its final width only when the dialog is laid
        // out.
        QVERIFY(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(list->item(0)->text().trimmed()));
        QCOMPARE(control<QLabel>(&dialog, "lblDimensioni")->text(), QStringLiteral("Dimensioni : 70 x 37 mm"));
        QCOMPARE(control<QLabel>(&dialog, "lblNumero")->text(), QStringLiteral("Numero : 24"));
        QCOMPARE(control<SheetPreviewView>(&dialog, "pctPage")->layout().labels.size(), 24);
        QVERIFY(QDir(fixture.directory.label()).exists());
    }

    void aLibraryWithoutFormatsEmptiesTheListAndTheDrawingButKeepsTheCaptions() {
        Fixture fixture;
        NewLabelDialog dialog(fixture.directory, fixture.table);
        waitForFormats(dialog, 1);
        // Index 1 is "a", the library without formats.
        control<QComboBox>(&dialog, "cmbLibreria")->setCurrentIndex(1);
        // The list may already be empty before the deferred load has run, and a wait for 0 rows
        // would then pass too early. Letting events run for 50 ms gives the load time to happen.
        QTest::qWait(50);
        waitForFormats(dialog, 0);
        // The size is still that of "A 3x8", shown before the switch; only the list and the
        // drawing are emptied.
        QCOMPARE(control<QLabel>(&dialog, "lblDimensioni")->text(), QStringLiteral("Dimensioni : 70 x 37 mm"));
        QVERIFY(control<SheetPreviewView>(&dialog, "pctPage")->layout().labels.isEmpty());
        // With no format in the list the click must leave the dialog unconfirmed.
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        QVERIFY(!dialog.confirmed());
    }

    void captionsComeFromTheLanguageTable() {
        Fixture fixture;
        LanguageTable english;
        // The window title is found under the bare window name, the button under window and
        // control name. MSG027 and MSG028 hold only the word; the dialog adds " : " and the value.
        english.loadFromBytes(
            "frmLabelNuovo=Choose the label format\nfrmLabelNuovo.cmdConferma=&Confirm\n"
            "MSG027=Size\nMSG028=Labels per sheet\n");
        NewLabelDialog dialog(fixture.directory, english);
        waitForFormats(dialog, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose the label format"));
        QCOMPARE(control<QPushButton>(&dialog, "cmdConferma")->text(), QStringLiteral("&Confirm"));
        QCOMPARE(control<QLabel>(&dialog, "lblDimensioni")->text(), QStringLiteral("Size : 70 x 37 mm"));
        QCOMPARE(control<QLabel>(&dialog, "lblNumero")->text(), QStringLiteral("Labels per sheet : 24"));
    }

    void confirmingCopiesTheHeaderByteForByteAndTheChosenFormat() {
        Fixture fixture;
        LabelDocument document;
        // The document starts with one element, so the check at the end can tell whether choosing
        // a format touched the elements.
        document.appendElement(LabelElement{});
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
            [](NewLabelDialog* dialog) {
                // Index 2 is "b". Its two formats differ in number from the one row of "A", so the
                // wait really sees the new list, and row 1 is "b 2x7" with 7 rows.
                control<QComboBox>(dialog, "cmbLibreria")->setCurrentIndex(2);
                waitForFormats(*dialog, 2);
                control<QListWidget>(dialog, "lstEtichette")->setCurrentRow(1);
                QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            });
        QVERIFY(NewLabelDialog::choose(document, fixture.directory, LanguageTable()));
        const SheetLibrary b = loadSheetLibrary(fixture.directory.library() + QStringLiteral("/b.lib"));
        QCOMPARE(headerBytes(document.header), headerBytes(b.header));
        QCOMPARE(document.format.formatName.trimmed(), QStringLiteral("b 2x7"));
        QCOMPARE(document.format.rows, 7.0f);
        // Emptying the element table is the caller's part.
        QCOMPARE(document.elements.count(), qint16(1));
    }

    // A roll's label taller than wide is offered lying, and so chosen by
    // default; a sheet's tall labels and a whole A4 page stand unless turned; wide labels cannot
    // turn. The choice is remembered for the format. In a library without a
    // page each format's page is its labels with their margins.
    void tallLabelsMayBeDesignedTurnedAndTheChoiceIsRemembered() {
        Fixture fixture;
        // The tape's page is the label plus a margin on both sides: 59 + 2 * 1.5 = 62 wide and 96
        // + 2 * 2 = 100 long, which turned gives the 100 x 62 expected further down. Zero labels
        // per sheet is what marks it as tape.
        SheetFormat tape = SheetFormatBuilder(59, 96, format("DK-22205", 59, 96, 1, 1)).margins(1.5f, 2);
        tape.labelsPerSheet = 0;
        SheetLibrary rolls = library("Rotoli", {format("DK-11201", 29, 90, 1, 1), format("A4 alte", 60, 100, 2, 3),
                                                tape, format("A4 intero", 210, 297, 1, 1)});
        rolls.header.pageWidth = 0;
        rolls.header.pageHeight = 0;
        saveSheetLibrary(rolls, fixture.directory.library() + QStringLiteral("/Rotoli.lib"));
        // Opens a new dialog with a new document for each call, so a remembered choice has to come
        // from outside both. offered receives the box's state before turn is applied, or nothing
        // when the box is disabled; without a value for turn the dialog's own proposal is
        // confirmed.
        const auto chooseRow = [&](int row, std::optional<bool> turn, std::optional<bool>& offered) {
            LabelDocument document;
            whenModal<NewLabelDialog>(
                [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
                [&](NewLabelDialog* dialog) {
                    // "Rotoli" sorts between "A" and "a", since capitals come before small
                    // letters, so it is at index 1.
                    control<QComboBox>(dialog, "cmbLibreria")->setCurrentIndex(1);
                    waitForFormats(*dialog, 4);
                    control<QListWidget>(dialog, "lstEtichette")->setCurrentRow(row);
                    auto* box = control<QCheckBox>(dialog, "chkRuotata");
                    offered = box->isEnabled() ? std::optional(box->isChecked()) : std::nullopt;
                    if (turn) box->setChecked(*turn);
                    QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
                });
            NewLabelDialog::choose(document, fixture.directory, LanguageTable());
            return document;
        };
        std::optional<bool> offered;
        // 29 x 90 is taller than wide, so the roll is proposed turned, and page and label both
        // come out as 90 x 29.
        LabelDocument roll = chooseRow(0, std::nullopt, offered);
        QCOMPARE(offered, std::optional(true));
        QVERIFY(isTurned(roll.header));
        QCOMPARE(QSizeF(roll.header.pageWidth, roll.header.pageHeight), QSizeF(90, 29));
        QCOMPARE(QSizeF(roll.format.labelWidth, roll.format.labelHeight), QSizeF(90, 29));

        // Declining the turn once must change the proposal: the next call for the same row finds
        // the box enabled but not ticked.
        roll = chooseRow(0, false, offered);
        QVERIFY(!isTurned(roll.header));
        chooseRow(0, std::nullopt, offered);
        QCOMPARE(offered, std::optional(false));

        // The same kind of tall label, 60 x 100, but six to a sheet in 2 rows of 3: turning is
        // possible, yet not proposed.
        const LabelDocument sheet = chooseRow(1, std::nullopt, offered);
        QCOMPARE(offered, std::optional(false));
        QVERIFY(!isTurned(sheet.header));

        chooseRow(3, std::nullopt, offered);
        QCOMPARE(offered, std::optional(false));

        // Tape is no sheet: no labels per sheet are shown for it; a die-cut roll has one.
        NewLabelDialog shown(fixture.directory, fixture.table);
        waitForFormats(shown, 1);
        control<QComboBox>(&shown, "cmbLibreria")->setCurrentIndex(1);
        waitForFormats(shown, 4);
        // isVisible() is false for a child of a window that is not shown, so the rows below can
        // only be told apart with the dialog on screen.
        shown.show();
        auto* count = control<QLabel>(&shown, "lblNumero");
        // The tape comes between two formats that do show the number, so the label has to be
        // hidden and also to come back.
        for (const auto& [row, visible] : {std::pair{0, true}, {2, false}, {1, true}}) {
            control<QListWidget>(&shown, "lstEtichette")->setCurrentRow(row);
            QCOMPARE(count->isVisible(), visible);
        }
        control<QListWidget>(&shown, "lstEtichette")->setCurrentRow(0);
        QCOMPARE(count->text(), QStringLiteral("Numero : 1"));
        shown.close();

        const LabelDocument onTape = chooseRow(2, std::nullopt, offered);
        QCOMPARE(offered, std::optional(true));
        QCOMPARE(QSizeF(onTape.header.pageWidth, onTape.header.pageHeight), QSizeF(100, 62));

        // The dialog opens on "A 3x8", 70 x 37 and so wider than tall, for which the box must be
        // disabled.
        NewLabelDialog wide(fixture.directory, fixture.table);
        waitForFormats(wide, 1);
        QVERIFY(!control<QCheckBox>(&wide, "chkRuotata")->isEnabled());
    }

    // "New format…" describes a tape, which is saved into the person's own
    // library and chosen at once, lying; an impossible one cannot be
    // confirmed, and why is said in the program's language.
    void aFormatOfOnesOwnIsSavedAndChosen() {
        Fixture fixture;
        LabelDocument document;
        bool refused = false;
        QStringList said;
        // This poll opens the format dialog and the next one fills it in. Both are armed before
        // choose(); the second finds no FormatDialog until the button is clicked, and keeps
        // polling while the first dialog waits behind.
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
            [](NewLabelDialog* dialog) { control<QPushButton>(dialog, "cmdNuovoFormato")->click(); });
        whenModal<FormatDialog>([&](FormatDialog* dialog) {
            auto* confirm = control<QPushButton>(dialog, "cmdConferma");
            // Read before anything is entered, when the name is still missing. The label texts are
            // collected at the same moment, to find the reason given for refusing.
            refused = !confirm->isEnabled();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) said << label->text();
            QTest::keyClicks(control<QLineEdit>(dialog, "txtNome"), QStringLiteral("Nastro 62"));
            control<QRadioButton>(dialog, "optRotolo")->setChecked(true);
            control<QDoubleSpinBox>(dialog, "txtEtichettaL")->setValue(59);
            control<QDoubleSpinBox>(dialog, "txtMargineS")->setValue(1.5);
            control<QDoubleSpinBox>(dialog, "txtMargineA")->setValue(2);
            control<QCheckBox>(dialog, "chkContinuo")->setChecked(true);
            QVERIFY(confirm->isEnabled());
            QTest::mouseClick(confirm, Qt::LeftButton);
        });
        // Nobody presses confirm in the first dialog, so true here means that saving the new
        // format also chose it.
        QVERIFY(NewLabelDialog::choose(document, fixture.directory, LanguageTable()));
        QVERIFY(refused);
        QVERIFY2(said.contains(QStringLiteral("Dai un nome al formato.")), qPrintable(said.join(u'|')));
        QCOMPARE(document.format.formatName.trimmed(), QStringLiteral("Nastro 62"));
        QVERIFY(isTurned(document.header));
        // 62 is the width of 59 with a margin of 1.5 on both sides. No length was entered, and the
        // tape comes out 100 long.
        QCOMPARE(QSizeF(document.header.pageWidth, document.header.pageHeight), QSizeF(100, 62));
        const SheetLibrary mine = loadSheetLibrary(fixture.directory.library() + QStringLiteral("/My formats.lib"));
        QCOMPARE(mine.formats.size(), 1);
        QCOMPARE(mine.formats.first().labelsPerSheet, 0.0f);
    }

    // A roll taller than wide, saved while a search shows another library's
    // second format: ticking "Turned" for it redraws the new format, not a
    // format of the list that the dialog no longer holds.
    void aNewRollWhileSearchingIsChosenTurned() {
        Fixture fixture;
        QVector<SheetFormat> many;
        // The pointer from qPrintable lasts until the end of the statement, which is enough
        // because format() makes a QString of it.
        for (int i = 1; i <= 200; ++i) many.append(format(qPrintable(QStringLiteral("m%1 2x7").arg(i)), 99, 38, 7, 2));
        saveSheetLibrary(library("Molti", many), fixture.directory.library() + QStringLiteral("/Molti.lib"));
        LabelDocument document;
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() > 0; },
            [](NewLabelDialog* dialog) {
                QTest::keyClicks(control<QLineEdit>(dialog, "txtCerca"), QStringLiteral("m200"));
                // "m200" fits just the last of the 200 formats. The first 8 characters of the row
                // are compared because the size follows the name.
                QTRY_COMPARE(control<QListWidget>(dialog, "lstEtichette")->currentItem()->text().left(8),
                             QStringLiteral("m200 2x7"));
                control<QPushButton>(dialog, "cmdNuovoFormato")->click();
            });
        whenModal<FormatDialog>([](FormatDialog* dialog) {
            QTest::keyClicks(control<QLineEdit>(dialog, "txtNome"), QStringLiteral("Spedizione 4x6"));
            control<QRadioButton>(dialog, "optRotolo")->setChecked(true);
            // 4 by 6 inches at 25.4 mm each. The height exceeds the width, so this roll is one
            // that can be turned.
            control<QDoubleSpinBox>(dialog, "txtEtichettaL")->setValue(101.6);
            control<QDoubleSpinBox>(dialog, "txtEtichettaA")->setValue(152.4);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        QVERIFY(NewLabelDialog::choose(document, fixture.directory, LanguageTable()));
        QCOMPARE(document.format.formatName.trimmed(), QStringLiteral("Spedizione 4x6"));
        // The test never ticks the box itself, so the new roll must have been proposed turned.
        QVERIFY(isTurned(document.header));
    }

    void cancellingLeavesTheDocumentAndReopeningPreselectsTheFirst() {
        Fixture fixture;
        LabelDocument document;
        // A marker that no library contains, so any write to the format by the cancelled dialog
        // would show.
        document.format.formatName = QStringLiteral("before");
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
            [](NewLabelDialog* dialog) {
                control<QComboBox>(dialog, "cmbLibreria")->setCurrentIndex(2);
                waitForFormats(*dialog, 2);
                QTest::mouseClick(control<QPushButton>(dialog, "cmdAnnulla"), Qt::LeftButton);
            });
        QVERIFY(!NewLabelDialog::choose(document, fixture.directory, LanguageTable()));
        QCOMPARE(document.format.formatName, QStringLiteral("before"));

        // Library "b" was selected when the dialog was cancelled, and a new dialog must start at
        // index 0 all the same.
        NewLabelDialog reopened(fixture.directory, fixture.table);
        QCOMPARE(control<QComboBox>(&reopened, "cmbLibreria")->currentIndex(), 0);
        waitForFormats(reopened, 1);
        QCOMPARE(control<QListWidget>(&reopened, "lstEtichette")->currentRow(), 0);
    }

    void withoutLibrariesOnlyCancellingCloses() {
        // Nothing is created under this root, so there is no library to list and no format that
        // could be confirmed.
        QTemporaryDir root;
        const LanguageTable table;
        NewLabelDialog dialog(ProgramDirectory(root.path()), table);
        QCOMPARE(control<QComboBox>(&dialog, "cmbLibreria")->count(), 0);
        QVERIFY(!control<QPushButton>(&dialog, "cmdConferma")->isEnabled());
    }

    // cornerInked tells whether the outline passes through the corner of the label's bounding box,
    // edgeInked whether it touches the middle of the top edge. A rounded rectangle and an ellipse
    // miss the corner but touch the edge. An unknown code is drawn as a plain rectangle, even with
    // rounded corners set to "1".
    void shapesAreDrawnByTheirCodes_data() {
        QTest::addColumn<QString>("shapeCode");
        QTest::addColumn<QString>("roundedCorners");
        QTest::addColumn<bool>("cornerInked");
        QTest::addColumn<bool>("edgeInked");
        QTest::newRow("rectangle") << "0"
                                   << "0" << true << true;
        QTest::newRow("rounded") << "0"
                                 << "1" << false << true;
        QTest::newRow("ellipse") << "2"
                                 << "0" << false << true;
        QTest::newRow("unknown code") << "5"
                                      << "1" << true << true;
    }
    void shapesAreDrawnByTheirCodes() {
        QFETCH(QString, shapeCode);
        QFETCH(QString, roundedCorners);
        QFETCH(bool, cornerInked);
        QFETCH(bool, edgeInked);
        LabelHeader a4;
        a4.pageWidth = 210;
        a4.pageHeight = 297;
        // A single label of 150 x 150 with margins of 30 lies well inside the 210 x 297 page, so
        // both sampled points have page around them and not the grey ground.
        SheetFormat one = format("one", 150, 150, 1, 1);
        one.leftMargin = 30;
        one.topMargin = 30;
        one.shapeCode = shapeCode;
        one.roundedCorners = roundedCorners;
        const SheetPreviewLayout layout = sheetPreviewLayout(a4, one, QSizeF(315 * 15, 349 * 15));
        const QImage image = rendered(layout);
        // Label rectangles are relative to the page, so the page's own corner is added before the
        // result is used as pixels.
        const QRectF slot(layout.page.topLeft() / 15 + layout.labels[0].topLeft() / 15, layout.labels[0].size() / 15);
        // Anything darker than 230 counts as ink. The grey ground, at about 160, would count too,
        // so this works only for points on the page.
        const auto inked = [&](QPointF p) { return qGray(image.pixel(p.toPoint())) < 230; };
        QCOMPARE(inked(slot.topLeft()), cornerInked);
        QCOMPARE(inked(QPointF(slot.center().x(), slot.top())), edgeInked);
    }
};

// Supplies main() with an application object and runs the class. The test class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestNewLabelDialog)
#include "new_label_dialog_test.moc"
