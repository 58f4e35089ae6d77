#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest>

#include <limits>

#include "a4_run.h"
#include "barcode_dialog.h"
#include "book_chooser.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/book_statements.h"
#include "books/column_captions.h"
#include "canvas/selection.h"
#include "canvas_editor.h"
#include "controls.h"
#include "counter_dialog.h"
#include "document/file_bytes.h"
#include "document/label_file.h"
#include "figure_dialog.h"
#include "filter_dialog.h"
#include "help_window.h"
#include "label_chooser.h"
#include "label_fixture.h"
#include "language_application.h"
#include "main_window.h"
#include "margins_dialog.h"
#include "modal_dialog.h"
#include "new_label_dialog.h"
#include "page_area.h"
#include "print_start_dialog.h"
#include "printing/sheet_geometry.h"
#include "printing/sheet_library.h"
#include "record_editor.h"
#include "rendering/element_box.h"
#include "run_check_dialog.h"
#include "sheet_library_fixture.h"
#include "sheet_preview_view.h"
#include "text_dialog.h"
#include "tool_run.h"

using namespace vorendo;

namespace {

// Confirms the element dialog of type T after fill has set its controls.
template <typename T>
void confirmDialog(std::function<void(T*)> fill) {
    whenModal<T>([fill](T* dialog) {
        fill(dialog);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
    });
}

// A one-line box, or the text's box of several lines.
void setBox(QDialog* dialog, const char* name, const QString& text) {
    if (auto* lines = dialog->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) {
        lines->setPlainText(text);
        return;
    }
    control<QLineEdit>(dialog, name)->setText(text);
}

// A program directory with one A4 library of a 3 × 8 format, and a window of a fixed size.
struct Designer {
    QTemporaryDir root;
    ProgramDirectory directory{root.path()};
    LanguageSession language;
    std::unique_ptr<MainWindow> window;

    Designer() {
        prepareWorkingDirectories(directory);
        saveSheetLibrary(sheetLibrary(QStringLiteral("A4"), {sheetFormat(QStringLiteral("A4 3x8"), 70, 37, 8, 3)}),
                         directory.library() + QStringLiteral("/A4.lib"));
        window = std::make_unique<MainWindow>(directory, language);
        window->resize(1024, 768);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window was not exposed");
    }

    QAction* button(const char* key) const {
        for (QAction* action : window->findChild<QToolBar*>(QStringLiteral("Toolbar"))->actions()) {
            if (action->property(kToolBarButtonKey).toString() == QLatin1String(key)) return action;
        }
        return nullptr;
    }
    QAction* item(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // "Nuovo" through the format chooser, confirming its first format.
    void newLabel() {
        whenModal<NewLabelDialog>(
            [](NewLabelDialog* dialog) { return control<QListWidget>(dialog, "lstEtichette")->count() == 1; },
            [](NewLabelDialog* dialog) {
                QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
            });
        QVERIFY(window->run(Command::New));
    }

    // A label file in LABEL holding the A4 run's elements.
    QString labelFile(const char* name) const {
        LabelDocument document = a4Sheet3x8();
        document.format.formatName = QStringLiteral("A4 3x8");
        document.appendElement(filledBox());
        document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le")));
        const QString path = directory.label() + u'/' + QLatin1String(name);
        writeLabelFile(document, path);
        return path;
    }

    // A label as large as the sheet, so that the page scrolls; opened.
    void openWholeSheetLabel() {
        LabelDocument whole = a4Sheet3x8();
        whole.format = SheetFormatBuilder(200, 280).grid(1, 1).shape(QStringLiteral("0"));
        const QString path = directory.label() + QStringLiteral("/whole.lbl");
        QVERIFY(!writeLabelFile(whole, path));
        QVERIFY(window->openLabel(path));
    }

    // Scrolls the page to its bottom; how far the page's top went above the window, in twips.
    double scrollDown() {
        auto* bar = window->findChild<QScrollBar*>(QStringLiteral("VScroll"));
        bar->setValue(bar->maximum());
        return -window->findChild<QWidget*>(QStringLiteral("Pic_Sfondo"))->y() * 15.0;
    }

    // Opens a context menu at a pixel of the page and chooses the item.
    void menuCommand(QPoint at, const char* itemName) {
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("Pic_Sfondo"));
        QTest::mouseClick(page, Qt::RightButton, {}, at);
        item(itemName)->trigger();
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (menu->objectName().startsWith(QStringLiteral("Menu_PopUp"))) menu->hide();
        }
    }

    // DATABASE/Clienti.mdb from a new template, holding a record for each name and second field.
    QString book(const QList<std::pair<const char*, const char*>>& records) const {
        const QString path = directory.database() + QStringLiteral("/Clienti.mdb");
        createBookTemplate(path);
        BookConnection connection;
        connection.open(path);
        for (const auto& [first, second] : records) connection.execute(sql::insertRecord({first, second}));
        return path;
    }

    QByteArray savedBytes(const char* name) {
        const QString path = root.filePath(QLatin1String(name));
        window->saveLabel(path);
        QByteArray bytes;
        readFileBytes(path, bytes);
        return bytes;
    }

    // Through their dialogs: an EAN 8 barcode, a filled rectangle of 10 × 5 mm and a
    // counter from 1 to 100. The symbology the barcode dialog offered first.
    QString insertBarcodeFigureAndCounter() {
        QString offered;
        confirmDialog<BarcodeDialog>([&offered](BarcodeDialog* dialog) {
            offered = control<QComboBox>(dialog, "cmbTipoCodice")->currentText();
            setBox(dialog, "txtCodice", QStringLiteral("9638507"));
        });
        button("Barcode")->trigger();
        confirmDialog<FigureDialog>([](FigureDialog* dialog) {
            control<QRadioButton>(dialog, "optRappresentazione", 3)->click();
            setBox(dialog, "txtBase", QStringLiteral("10"));
            setBox(dialog, "txtAltezza", QStringLiteral("5"));
        });
        button("Figura")->trigger();
        confirmDialog<CounterDialog>([](CounterDialog* dialog) {
            setBox(dialog, "txtInizio", QStringLiteral("1"));
            setBox(dialog, "txtFine", QStringLiteral("100"));
            setBox(dialog, "txtPasso", QStringLiteral("1"));
        });
        button("Contatore")->trigger();
        return offered;
    }
};

void answer(QMessageBox::StandardButton button) {
    whenModal<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

// A print program beside the test that runs the shell command; its path.
QString fakePrintProgram(const char* command) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VorendoPreview");
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly)) return program;
    script.write(QByteArray("#!/bin/sh\n") + command + '\n');
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

// "Anteprima" or "Stampa" from the first slot; what the designer reported of the print program.
QString handOffReport(Designer& d, const char* key) {
    whenModal<PrintStartDialog>([](PrintStartDialog* dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
    });
    QString reported;
    readMessage(reported);
    d.button(key)->trigger();
    if (!QTest::qWaitFor([&d] { return !d.window->handingOff(); }, 10000)) return QStringLiteral("still running");
    return reported;
}

// The page picture and where an element's frame is on it, in pixels.
QWidget* pagePicture(MainWindow& window) {
    return window.findChild<QWidget*>(QStringLiteral("Pic_Sfondo"));
}

QPoint centreOf(MainWindow& window, int index) {
    const QRectF frame = selectionFrame(window.shownDocument().elements[index], window.canvas().scale);
    return (frame.center() / 15).toPoint();
}

// Where a new element goes with no place pointed at: 2 mm into the first label, stepped
// 3 mm down past the places earlier insertions took (canvas units).
QPointF labelPlace(MainWindow& window, int taken = 0) {
    const LabelDocument& document = window.document();
    const QRectF slot = labelSlot(document.header, document.format, 0, 0);
    return (slot.topLeft() + QPointF(2, 2 + 3 * taken)) * window.canvas().scale.unitsPerMm;
}

bool near(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 0.01;
}

QFrame* selectionBorder(MainWindow& window) {
    for (QFrame* frame : pagePicture(window)->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (frame->objectName().isEmpty() && !qobject_cast<QLabel*>(frame)) return frame;
    }
    return nullptr;
}

// The box of the dark pixels of picture inside region (millimetres), at pixelsPerMm.
QRectF inkWithin(const QImage& picture, const QRectF& region, double pixelsPerMm) {
    const QRect pixels = QRectF(region.topLeft() * pixelsPerMm, region.size() * pixelsPerMm).toRect() & picture.rect();
    QRect ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(ink.topLeft()) / pixelsPerMm, QSizeF(ink.size()) / pixelsPerMm);
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithOnlyNewOpenAndLanguage() {
        Designer d;
        QVERIFY(d.button("Nuovo")->isEnabled());
        QVERIFY(d.button("Apri")->isEnabled());
        QVERIFY(d.button("Lingua")->isEnabled());
        for (const char* key : {"Salva", "Testo", "Zoom+", "Griglia", "Rubrica", "Filtro", "Annulla", "Ripeti"}) {
            QVERIFY2(!d.button(key)->isEnabled(), key);
        }
        QVERIFY(!d.window->findChild<QMenu*>(QStringLiteral("Menu_Inserisci"))->menuAction()->isEnabled());
    }

    void newLabelsAreNumberedAndFitTheWindow() {
        Designer d;
        d.newLabel();
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));
        QVERIFY(d.window->windowTitle().contains(QStringLiteral("[ Label1.lbl ] - [ A4 3x8 ]")));
        d.newLabel();
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label2.lbl"));
        QCOMPARE(d.window->document().nObj, qint16(0));
        QVERIFY(!d.window->history().isModified());

        // Portrait A4 fills the page area's width less its bar and 1200 twips.
        auto* area = d.window->findChild<QScrollBar*>(QStringLiteral("VScroll"))->parentWidget();
        const double usable =
            (area->width() - area->findChild<QScrollBar*>(QStringLiteral("VScroll"))->sizeHint().width()) * 15.0 - 1200;
        QCOMPARE(d.window->canvas().scale.unitsPerMm, usable / 210);
        QCOMPARE(d.window->pagePicture().deviceIndependentSize().width(), double(qRound(usable / 15)));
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
        d.window->resize((12000 + 1200) / 15 + bar->sizeHint().width(), 768);
        QTRY_COMPARE(bar->parentWidget()->width(), (12000 + 1200) / 15 + bar->sizeHint().width());
        d.button("Zoom+")->trigger();
        QCOMPARE(qRound(d.window->canvas().scale.unitsPerMm * 100), 5714);
        QCOMPARE(d.window->canvas().picture.size(), QSizeF(16800, 23760));
        QCOMPARE(d.window->pagePicture().deviceIndependentSize(), QSizeF(1120, 1584));
    }

    void zoomLimitsAndTheGrid() {
        Designer d;
        d.newLabel();
        const double atOne = d.window->pagePicture().deviceIndependentSize().width();
        QList<double> factors;
        for (int i = 0; i < 3; ++i) {
            d.button("Zoom+")->trigger();
            factors << d.window->zoomFactor();
        }
        QCOMPARE(factors, (QList<double>{1.4, 1.8, 1.8}));
        QVERIFY(!d.button("Zoom+")->isEnabled());
        QCOMPARE(d.window->pagePicture().deviceIndependentSize().width(), double(qRound(atOne * 1.8)));
        for (int i = 0; i < 4; ++i) d.item("Menu_Visualizza_ZoomM")->trigger();
        QCOMPARE(d.window->zoomFactor(), 0.6);
        QVERIFY(!d.button("Zoom-")->isEnabled());

        // Every zoom reaches the whole sheet: in a short window the wheel scrolls down to its bottom.
        d.window->resize(1000, 420);
        QApplication::processEvents();
        auto* area = d.window->findChild<PageArea*>();
        QScrollBar* down = nullptr;
        for (QScrollBar* bar : area->findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Vertical) down = bar;
        }
        QVERIFY(down && down->isVisible());
        const QPoint inside = area->rect().center();
        QWheelEvent notch(inside, area->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        for (int i = 0; i < 20; ++i) QApplication::sendEvent(area, &notch);
        QCOMPARE(down->value(), down->maximum());

        d.button("Griglia")->trigger();
        QVERIFY(d.window->gridVisible());
        QVERIFY(d.item("Menu_Opzioni_Griglia")->isChecked());
        QVERIFY(d.button("Griglia")->isChecked());
        d.item("Menu_Opzioni_Griglia")->trigger();
        QVERIFY(!d.window->gridVisible());
        QVERIFY(!d.button("Griglia")->isChecked());
    }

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
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        QString offered;
        chooseFile(typed, &offered);
        QVERIFY(d.window->run(Command::Save));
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
        QVERIFY(d.window->saveLabel(documents + QStringLiteral("/Clienti.lbl")));
        d.newLabel();
        QString offered;
        chooseFile(documents + QStringLiteral("/Scaffali.lbl"), &offered);
        QVERIFY(d.window->run(Command::Save));
        QCOMPARE(QFileInfo(offered).absolutePath(), documents);
        LabelChooser chooser(d.directory, d.language.table);
        auto* list = control<QListWidget>(&chooser, "lstEtichette");
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        const QString where = QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(documents);
        QCOMPARE(shown, (QStringList{"A", QStringLiteral("Clienti") + where, QStringLiteral("Scaffali") + where}));
        list->setCurrentRow(1);
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        QCOMPARE(chooser.chosenPath(), documents + QStringLiteral("/Clienti.lbl"));
    }

    void aFailedSaveIsReportedAndTheLabelStaysModified() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        QString reported;
        readMessage(reported);
        QVERIFY(!d.window->saveLabel(d.root.filePath(QStringLiteral("missing/folder/x.lbl"))));
        QVERIFY2(reported.contains(QStringLiteral(" - ")), qPrintable(reported));
        QVERIFY(d.window->history().isModified());
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));
    }

    void openingShowsTheLabelAndADamagedOneKeepsIt() {
        Designer d;
        QVERIFY(d.window->openLabel(d.labelFile("A4.lbl")));
        QCOMPARE(d.window->document().nObj, qint16(2));
        QVERIFY(!d.window->history().isModified());
        // The filled box, 10 mm into the first label, is drawn dark, at the screen's
        // density (ctest runs this also at twice the density).
        const QImage page = d.window->pagePicture();
        QCOMPARE(page.devicePixelRatio(), d.window->devicePixelRatioF());
        const double mm = page.width() / 210.0;
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);
        QVERIFY(d.window->document().elements[2].extentWidth > 0);

        QFile damaged(d.directory.label() + QStringLiteral("/damaged.lbl"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(300, 'x'));
        damaged.close();
        whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        QVERIFY(!d.window->openLabel(damaged.fileName()));
        QCOMPARE(d.window->document().nObj, qint16(2));
        QVERIFY(d.window->currentLabelFile().endsWith(QStringLiteral("A4.lbl")));
    }

    // Stored values no drawing can take (NaN, infinities, lengths beyond any page, in
    // elements and in the sheet) open without a crash; the elements stay off the canvas,
    // said once, and the rest is drawn.
    void openingALabelOfValuesNoDrawingTakes() {
        Designer d;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        LabelDocument odd = a4Sheet3x8();
        LabelElement picture = imageElement(solidPicture(4, 4, Qt::red));
        picture.top = nan;
        odd.appendElement(picture);
        LabelElement text = textElement(QStringLiteral("TXT"), QStringLiteral("Testo"));
        text.fontSize = nan;
        odd.appendElement(text);
        LabelElement box = filledBox();
        box.base = std::numeric_limits<float>::infinity();
        odd.appendElement(box);
        odd.appendElement(filledBox());
        const QString path = d.directory.label() + QStringLiteral("/odd.lbl");
        QVERIFY(!writeLabelFile(odd, path));
        QString told;
        readMessage(told);
        QVERIFY(d.window->openLabel(path));
        QCOMPARE(told,
                 QStringLiteral("Elementi non disegnati, con una posizione o una dimensione non valida: 1, 2, 3"));
        const QImage page = d.window->pagePicture();
        const double mm = page.width() / 210.0;
        QVERIFY(qGray(page.pixel(qRound(20 * mm), qRound(15 * mm))) < 100);

        odd.format.labelWidth = nan;
        odd.format.leftMargin = std::numeric_limits<float>::infinity();
        odd.header.pageWidth = nan;
        QVERIFY(!writeLabelFile(odd, path));
        readMessage(told);
        QVERIFY(d.window->openLabel(path));
        QVERIFY(d.window->run(Command::ZoomIn));
    }

    // A label file that names a book outside DATABASE: the filter opens nothing and says why.
    void aBookNameThatLeavesTheDatabaseFolderIsRefused() {
        Designer d;
        QVERIFY(QDir().mkpath(d.root.filePath(QStringLiteral("victim"))));
        const QString secret = d.root.filePath(QStringLiteral("victim/secret.mdb"));
        QVERIFY(!createBookTemplate(secret));
        LabelDocument document = a4Sheet3x8();
        document.bookLink.bookName = QStringLiteral("../victim/secret.mdb");
        const QString path = d.directory.label() + QStringLiteral("/escape.lbl");
        QVERIFY(!writeLabelFile(document, path));
        QVERIFY(d.window->openLabel(path));
        bool filterOpened = false;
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

    // A label that cannot be written or read is reported by its path and the reason.
    void filesThatFailAreNamedWithTheReason() {
        Designer d;
        QVERIFY(d.window->openLabel(d.labelFile("A4.lbl")));
        const QString nowhere = d.root.filePath(QStringLiteral("no/such/folder/A4.lbl"));
        QString reported;
        readMessage(reported);
        QVERIFY(!d.window->saveLabel(nowhere));
        QCOMPARE(reported,
                 QStringLiteral("Impossibile scrivere ") + nowhere + QStringLiteral(": 2 - No such file or directory"));
        readMessage(reported);
        QVERIFY(!d.window->openLabel(d.root.path()));
        QVERIFY2(reported.startsWith(QStringLiteral("Impossibile leggere ") + d.root.path() + QStringLiteral(": ")),
                 qPrintable(reported));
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
        QVERIFY(d.window->run(Command::Open));
        QCOMPARE(d.window->currentLabelFile(), QStringLiteral("Label1.lbl"));

        answer(QMessageBox::No);
        whenModal<LabelChooser>([](LabelChooser* chooser) {
            control<QListWidget>(chooser, "lstEtichette")->setCurrentRow(0);
            QTest::mouseClick(control<QPushButton>(chooser, "cmdConferma"), Qt::LeftButton);
        });
        d.button("Apri")->trigger();
        QCOMPARE(d.window->currentLabelFile(), path);
        QCOMPARE(d.window->document().nObj, qint16(2));

        const QString copy = d.directory.label() + QStringLiteral("/Copia.LBL");
        QVERIFY(QFile::copy(path, copy));
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(copy)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.window.get(), &drop);
        QCOMPARE(d.window->currentLabelFile(), copy);

        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(d.root.filePath(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.ignore();
        QApplication::sendEvent(d.window.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void undoAndRedoRestoreTheSavedBytes() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        const QByteArray before = d.savedBytes("before.lbl");
        QVERIFY(!d.window->history().isModified());
        d.window->history().edit(QStringLiteral("move"),
                                 [](LabelDocument& document) { document.elements[1].left += 300; });
        QVERIFY(d.button("Annulla")->isEnabled());
        const QByteArray after = d.savedBytes("after.lbl");
        QVERIFY(after != before);

        d.item("Menu_Modifica_Annulla")->trigger();
        QVERIFY(d.window->history().isModified());  // saved last as "after"
        QCOMPARE(d.savedBytes("undone.lbl"), before);
        d.button("Ripeti")->trigger();
        QCOMPARE(d.savedBytes("redone.lbl"), after);
        QVERIFY(d.window->run(Command::Undo));
        d.window->saveLabel(d.root.filePath(QStringLiteral("before.lbl")));
        QVERIFY(d.window->run(Command::Redo));
        QVERIFY(d.window->run(Command::Undo));
        QVERIFY(!d.window->history().isModified());
    }

    // Elements a file keeps as deleted are gone from the label as it opens;
    // pictures stay with their elements, and the label is not modified.
    void deletedElementsAreDroppedWithTheirPictures() {
        Designer d;
        LabelDocument stored = a4Sheet3x8();
        stored.appendElement(filledBox());
        stored.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le")));
        stored.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
        stored.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
        stored.elements[1].deleted = -1;
        stored.elements[3].deleted = -1;
        const QString path = d.directory.label() + QStringLiteral("/Cancellati.lbl");
        QVERIFY(!writeLabelFile(stored, path));
        QVERIFY(d.window->openLabel(path));
        const LabelDocument& kept = d.window->document();
        QCOMPARE(kept.nObj, qint16(2));
        QCOMPARE(kept.elements[1].kind, QStringLiteral("TXT"));
        QCOMPARE(kept.elements[2].picture.size(), QSize(3, 3));
        QVERIFY(!d.window->history().isModified());
    }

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
        const float left = d.window->document().elements[1].left;
        const QPoint from = centreOf(*d.window, 1);
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Pressed);
        QCOMPARE(d.window->editor().selection().index(), 1);
        QTest::mouseMove(picture, from + QPoint(10, 0));
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Moving);
        QTest::mouseMove(picture, from + QPoint(20, 0));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, from + QPoint(20, 0));
        QVERIFY(qAbs(d.window->document().elements[1].left - left - 300 / 1.4) < 0.01);
        QCOMPARE(d.window->editor().selection().index(), 0);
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
        QCOMPARE(d.window->document().elements[2].kind, QStringLiteral("FGR"));
        QCOMPARE(d.window->editor().selection().index(), 0);

        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 2));
        QTest::mouseClick(picture->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Unmarked);
        QVERIFY(!selectionBorder(*d.window)->isVisible());
        answer(QMessageBox::Cancel);
        QTest::keyRelease(d.window.get(), Qt::Key_Delete);
        QCOMPARE(d.window->document().nObj, qint16(2));
        answer(QMessageBox::Ok);
        QTest::keyRelease(d.window.get(), Qt::Key_Delete);
        QCOMPARE(d.window->document().nObj, qint16(1));
        QCOMPARE(d.window->document().elements[1].kind, QStringLiteral("TXT"));
        d.button("Annulla")->trigger();
        QCOMPARE(d.window->document().nObj, qint16(2));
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
        QCOMPARE(d.window->document().nObj, qint16(1));
        const LabelElement first = d.window->document().elements[1];
        QCOMPARE(first.text, QStringLiteral("Ciao"));
        QCOMPARE(first.fontName, QStringLiteral("Arial"));
        QVERIFY(near(QPointF(first.left, first.top), labelPlace(*d.window)));
        QVERIFY(first.extentWidth > 0);

        // A double click on the page at P, then the dialog: the text goes to P, turned a quarter.
        whenModal<TextDialog>([](TextDialog* dialog) {
            setBox(dialog, "txtTesto", QStringLiteral("Giù"));
            control<QComboBox>(dialog, "cmbRotazione")->setCurrentIndex(1);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
        });
        const QPoint p = (labelPlace(*d.window, 4) * d.window->zoomFactor() / 15).toPoint();
        QTest::mouseDClick(pagePicture(*d.window), Qt::LeftButton, {}, p);
        QCOMPARE(d.window->document().nObj, qint16(2));
        const LabelElement turned = d.window->document().elements[2];
        QCOMPARE(turned.rotation, 900);
        QVERIFY((QPointF(turned.left, turned.top) - QPointF(p) * 15 / d.window->zoomFactor()).manhattanLength() < 1);

        // Editing it without a change keeps its place.
        whenModal<TextDialog>(
            [](TextDialog* dialog) { QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton); });
        emit d.window->editor().editRequested(2);
        const LabelElement edited = d.window->document().elements[2];
        QVERIFY(qAbs(edited.left - turned.left) < 0.01);
        QVERIFY(qAbs(edited.top - turned.top) < 0.01);
        QCOMPARE(edited.rotation, 900);

        // The next text from the menu goes below the first one in the corner.
        confirmDialog<TextDialog>([](TextDialog* dialog) { setBox(dialog, "txtTesto", QStringLiteral("Tre")); });
        d.item("Menu_Inserisci_Testo")->trigger();
        QVERIFY(near(QPointF(d.window->document().elements[3].left, d.window->document().elements[3].top),
                     labelPlace(*d.window, 1)));
        for (int step = 0; step < 3; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().nObj, qint16(1));
    }

    // "&Modifica" opens each kind's own dialog; a confirmed change is one step to undo, a
    // cancelled one changes nothing, and without a target it does nothing.
    void editingEveryKind() {
        Designer d;
        LabelDocument document = a4Sheet3x8();
        document.format.formatName = QStringLiteral("A4 3x8");
        document.bookLink.bookName = QStringLiteral("Indirizzi");
        const auto placed = [](LabelElement e, double left, double top) {
            e.left = static_cast<float>(left);
            e.top = static_cast<float>(top);
            e.rotation = 0;
            return e;
        };
        document.appendElement(placed(filledBox(), 300, 300));
        document.appendElement(
            barcodeElement(BarcodeSymbology::Code128, QStringLiteral("AB12"), {300, 1200, 1500, 600}));
        LabelElement counter = placed(textElement(QStringLiteral("CNT"), QStringLiteral("#123#")), 300, 2200);
        counter.startValue = QStringLiteral("1");
        counter.endValue = QStringLiteral("50");
        counter.step = 1;
        document.appendElement(counter);
        document.appendElement(placed(textElement(QStringLiteral("RUB"), QStringLiteral("Campo01")), 2400, 2200));
        LabelElement picture = placed(imageElement(solidPicture(20, 10, Qt::blue)), 2400, 300);
        picture.width = 300;
        picture.height = 150;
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
        QCOMPARE(shown.elements[1].base, float(12.5 * d.window->canvas().scale.unitsPerMm));
        confirmDialog<BarcodeDialog>(
            [](BarcodeDialog* dialog) { setBox(dialog, "txtCodice", QStringLiteral("cd34")); });
        modify(2);
        QCOMPARE(shown.elements[2].text, QStringLiteral("CD34"));
        QCOMPARE(shown.elements[2].symbology(), BarcodeSymbology::Code128);
        const float counterWidth = shown.elements[3].extentWidth;
        confirmDialog<CounterDialog>([](CounterDialog* dialog) {
            setBox(dialog, "txtFine", QStringLiteral("500"));
            control<QComboBox>(dialog, "cmbRotazione")->setCurrentIndex(1);
        });
        modify(3);
        QCOMPARE(shown.elements[3].endValue, QStringLiteral("500"));
        // Turned a quarter, the counter's extent turns with it and it rises from its corner.
        QCOMPARE(shown.elements[3].rotation, 900);
        QVERIFY(qAbs(shown.elements[3].extentHeight - counterWidth) < 1);
        confirmDialog<TextDialog>(
            [](TextDialog* dialog) { control<QComboBox>(dialog, "cmbCampo")->setCurrentIndex(4); });
        modify(4);
        QCOMPARE(shown.elements[4].text, QStringLiteral("Campo05"));
        QCOMPARE(shown.elements[4].mode, qint16(4));

        const QString bluePath = d.root.filePath(QStringLiteral("red.png"));
        QVERIFY(solidPicture(30, 12, Qt::red).save(bluePath));
        chooseFile(bluePath);
        modify(5);
        QCOMPARE(shown.elements[5].picture.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.elements[5].text, bluePath);
        QCOMPARE(QSizeF(shown.elements[5].width, shown.elements[5].height), QSizeF(30 * 15, 12 * 15));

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
        QCOMPARE(shown.elements[5].text, bluePath);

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
        const QPointF pointed = QPointF(centreOf(*d.window, 1)) * 15 / d.window->zoomFactor();
        QVERIFY(d.item("Menu_Inserisci_Rubrica")->isEnabled());
        confirmDialog<TextDialog>([](TextDialog*) {});
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(shown.nObj, qint16(6));
        QCOMPARE(shown.elements[6].kind, QStringLiteral("RUB"));
        QCOMPARE(shown.elements[6].text, QStringLiteral("Campo01"));
        QCOMPARE(shown.elements[6].mode, qint16(0));
        QVERIFY(near(QPointF(shown.elements[6].left, shown.elements[6].top), pointed));

        for (int step = 0; step < 6; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(shown.elements[2].text, QStringLiteral("AB12"));
        QCOMPARE(shown.elements[4].text, QStringLiteral("Campo01"));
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
        QCOMPARE(d.window->document().nObj, qint16(4));
        // Apart on the first 70 x 37 mm label, in millimetres.
        const double k = d.window->canvas().scale.unitsPerMm;
        const QPointF places[] = {{5, 5}, {32, 3}, {5, 16}, {5, 28}};
        d.window->history().edit(QStringLiteral("Sposta"), [&](LabelDocument& document) {
            for (int i = 1; i <= 4; ++i) {
                document.elements[i].left = static_cast<float>(places[i - 1].x() * k);
                document.elements[i].top = static_cast<float>(places[i - 1].y() * k);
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
        const double canvasPixelsPerMm = k * d.window->zoomFactor() / 15 * canvas.devicePixelRatio();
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
        QCOMPARE(document.nObj, qint16(3));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(document.elements[i].kind, copied.kind);
            QCOMPARE(document.elements[i].text, copied.text);
            QCOMPARE(document.elements[i].fontSize, copied.fontSize);
            QVERIFY((QPointF(document.elements[i].left, document.elements[i].top) -
                     QPointF(at) * 15 / d.window->zoomFactor())
                        .manhattanLength() < 0.01);
        }
        QVERIFY(d.scrollDown() > 0);
        d.item("Menu_Modifica_IncollaElemento")->trigger();
        QVERIFY(near(QPointF(document.elements[4].left, document.elements[4].top), labelPlace(*d.window)));
        for (int step = 0; step < 4; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(document.nObj, qint16(0));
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
        QCOMPARE(document.nObj, qint16(1));
        const LabelElement& inserted = document.elements[1];
        QCOMPARE(inserted.kind, QStringLiteral("IMG"));
        QCOMPARE(QSizeF(inserted.width, inserted.height), QSizeF(6000, 3000));
        QVERIFY(above > 0);
        QVERIFY(near(QPointF(inserted.left, inserted.top), labelPlace(*d.window)));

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
        QCOMPARE(document.nObj, qint16(1));

        QApplication::clipboard()->setImage(solidPicture(30, 20, Qt::green));
        QTRY_VERIFY(d.button("Incolla")->isEnabled());
        d.button("Incolla")->trigger();
        QCOMPARE(document.nObj, qint16(2));
        QVERIFY(near(QPointF(document.elements[2].left, document.elements[2].top), labelPlace(*d.window, 1)));
        QCOMPARE(QSizeF(document.elements[2].width, document.elements[2].height), QSizeF(450, 300));
        QCOMPARE(document.elements[2].picture.pixelColor(0, 0), QColor(Qt::green));

        const QPoint empty(600, 300);
        d.menuCommand(empty, "Menu_PopUp_Sfondo_Incolla_Immagine");
        QCOMPARE(document.nObj, qint16(3));
        QApplication::clipboard()->setText(QStringLiteral("testo"));
        QTRY_VERIFY(!d.button("Incolla")->isEnabled());
        d.menuCommand(empty, "Menu_PopUp_Sfondo_Incolla_Immagine");
        QVERIFY(d.item("Menu_PopUp_Sfondo_Incolla_Immagine")->isEnabled());
        QCOMPARE(document.nObj, qint16(3));
    }

    // The chooser lists A, b, c without regard to case; confirming needs a choice; browsing
    // lists another directory, where the Delete key deletes; an empty list cannot be confirmed.
    void choosingALabelFile() {
        Designer d;
        for (const char* name : {"b.lbl", "A.lbl", "c.LBL"}) d.labelFile(name);
        QFile(d.directory.label() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
        LabelChooser chooser(d.directory, d.language.table);
        chooser.show();
        auto* list = control<QListWidget>(&chooser, "lstEtichette");
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        QCOMPARE(shown, (QStringList{"A", "b", "c"}));
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        QVERIFY(chooser.isVisible());
        list->setCurrentRow(2);
        QTest::mouseClick(control<QPushButton>(&chooser, "cmdConferma"), Qt::LeftButton);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.chosenPath(), d.directory.label() + QStringLiteral("/c.LBL"));

        const QString other = d.root.filePath(QStringLiteral("Etichette"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::copy(d.directory.label() + QStringLiteral("/A.lbl"), other + QStringLiteral("/Clienti.lbl")));
        LabelChooser browsing(d.directory, d.language.table);
        browsing.show();
        chooseFile(other + QStringLiteral("/Clienti.lbl"));
        QTest::mouseClick(control<QPushButton>(&browsing, "cmdSfoglia"), Qt::LeftButton);
        QCOMPARE(browsing.listedDirectory(), other);
        list = control<QListWidget>(&browsing, "lstEtichette");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Clienti"));
        QVERIFY(list->selectedItems().isEmpty());
        QString asked;
        whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        list->setCurrentRow(0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(asked, QStringLiteral("Confermi la cancellazione dell'etichetta [Clienti] ?"));
        QVERIFY(!QFile::exists(other + QStringLiteral("/Clienti.lbl")));
        QVERIFY(QFile::exists(d.directory.label() + QStringLiteral("/A.lbl")));
        QCOMPARE(list->count(), 0);
        QVERIFY(!control<QPushButton>(&browsing, "cmdConferma")->isEnabled());
        QVERIFY(!control<QPushButton>(&browsing, "cmdElimina")->isEnabled());
    }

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
            QTest::mouseClick(sheet, Qt::LeftButton, {}, (slot.center() / 15).toPoint());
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
        QCOMPARE(handedOff.nObj, qint16(1));
    }

    // Asked for 40 labels, a counter that ends at 30 prints 30: the person is told how many
    // and why before anything is handed off, and may go back or go on.
    void aShortRunIsToldBeforeTheHandOff() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("counter"), [](LabelDocument& document) {
            LabelElement counter = textElement(QStringLiteral("CNT"), QStringLiteral("#123#"));
            counter.startValue = QStringLiteral("1");
            counter.endValue = QStringLiteral("30");
            counter.step = 1;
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
        QCOMPARE(sheet.nObj, qint16(0));
        QCOMPARE(d.window->document().nObj, qint16(2));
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

    // "Database" binds the chosen book to the label as one step: the book's field and filter
    // commands follow it, also through undo.
    void bindingABookIsOneStep() {
        Designer d;
        d.newLabel();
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

        // The filter is switched on through its dialog, then off, a step each; a cancelled
        // dialog switches it on with the selection stored before.
        // The book is empty: nothing is selected, so the dialog refuses, and is cancelled.
        QString refused;
        whenModal<FilterDialog>([&refused](FilterDialog* dialog) {
            control<QComboBox>(dialog, "cmbOrdinamento", 1)->setCurrentText(QStringLiteral("Campo02"));
            readMessage(refused);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
            dialog->reject();
        });
        d.button("Filtro")->trigger();
        QCOMPARE(refused, QStringLiteral("Errore! Nessun record selezionato."));
        QVERIFY(isSet(d.window->document().bookLink.filterActive));
        QVERIFY(d.window->document().bookLink.selectionSql.trimmed().isEmpty());
        QVERIFY(d.window->document().orders[0].fieldName.isEmpty());
        QVERIFY(d.button("Filtro")->isChecked());
        d.item("Menu_Database_Filtro")->trigger();
        QVERIFY(!isSet(d.window->document().bookLink.filterActive));
        QVERIFY(!d.button("Filtro")->isChecked());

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
            for (int i = 0; i < 1500; ++i) appender.append({i < 500 ? QStringLiteral("A") : QStringLiteral("B")});
            appender.finish();
        }
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        const QLocale locale;
        const QString dash = QStringLiteral(" \u2014 ");
        QCOMPARE(status->text(),
                 QStringLiteral("Clienti.mdb") + dash + QStringLiteral("Filtro spento") + dash +
                     QStringLiteral("%1 di %2 record").arg(locale.toString(1500), locale.toString(1500)));
        d.window->history().edit(QStringLiteral("Filtro"), [](LabelDocument& document) {
            document.bookLink.filterActive = storedFlag(true);
            document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo01 = 'A'");
        });
        QCOMPARE(status->text(),
                 QStringLiteral("Clienti.mdb") + dash + QStringLiteral("Filtro attivo") + dash +
                     QStringLiteral("%1 di %2 record").arg(locale.toString(500), locale.toString(1500)));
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
        confirmDialog<TextDialog>([&offered](TextDialog* dialog) {
            auto* field = control<QComboBox>(dialog, "cmbCampo");
            for (int i = 0; i < 3; ++i) offered << field->itemText(i);
            field->setCurrentIndex(1);
        });
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("Campo01 \u2014 Rossi"), QStringLiteral("Campo02 \u2014 Ancona"),
                                       QStringLiteral("Campo03")}));
        const QString plain = d.directory.label() + QStringLiteral("/plain.lbl");
        QVERIFY(d.window->saveLabel(plain));
        QCOMPARE(d.window->drawnDocument().elements[1].text, QStringLiteral("Campo02"));

        QVERIFY(connection.open(book));
        ColumnCaptions captions;
        captions[1] = QStringLiteral("Città");
        QVERIFY(!writeColumnCaptions(connection, captions));
        connection.close();
        // The captions are read again when the book is bound again.
        whenModal<BookChooser>([](BookChooser* chooser) {
            QTest::mouseClick(control<QPushButton>(chooser, "cmdSeleziona"), Qt::LeftButton);
        });
        d.button("Database")->trigger();
        offered.clear();
        whenModal<TextDialog>([&offered](TextDialog* dialog) {
            offered << control<QComboBox>(dialog, "cmbCampo")->itemText(1);
            dialog->reject();
        });
        d.item("Menu_Inserisci_Rubrica")->trigger();
        QCOMPARE(offered, QStringList{QStringLiteral("Città \u2014 Ancona")});
        const LabelElement& drawn = d.window->drawnDocument().elements[1];
        QCOMPARE(drawn.text, QStringLiteral("Città"));
        QVERIFY(drawn.extentWidth != d.window->shownDocument().elements[1].extentWidth);
        // The canvas names a field by the column a run prints it from, its stored name.
        d.window->history().edit(QStringLiteral("Campo"), [](LabelDocument& document) {
            LabelElement other = document.elements[1];
            other.text = QStringLiteral("campo02");
            other.mode = 0;
            document.appendElement(other);
        });
        QCOMPARE(d.window->drawnDocument().elements[2].text, QStringLiteral("Città"));
        QVERIFY(d.window->run(Command::Undo));
        const QString captioned = d.directory.label() + QStringLiteral("/captioned.lbl");
        QVERIFY(d.window->saveLabel(captioned));
        QFile before(plain);
        QFile after(captioned);
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before.readAll());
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
        const QByteArray stored = d.savedBytes("stored.lbl");
        BookConnection book;
        QVERIFY(book.open(d.directory.database() + QStringLiteral("/Esempio.mdb"), BookAccess::ReadOnly));
        QueryResult expected;
        QVERIFY(!book.query(d.window->document().bookLink.selectionSql.trimmed(), expected));
        book.close();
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
        const float placeholderWidth = d.window->drawnDocument().elements[2].extentWidth;

        d.button("MostraRecord")->trigger();
        QVERIFY(d.button("MostraRecord")->isChecked());
        QCOMPARE(number->text(), QStringLiteral("Record 1 di ") + count);
        QCOMPARE(status->text(), QStringLiteral("Record 1 di ") + count + QStringLiteral(" \u2014 ") + recordOf(0));
        // The boxes follow the values shown: the name is measured, not "Campo01".
        QVERIFY(d.window->drawnDocument().elements[2].extentWidth != placeholderWidth);
        QVERIFY(!d.item("Menu_Visualizza_PrimoRecord")->isEnabled());
        QTest::keyClick(d.window.get(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(status->text(), QStringLiteral("Record 2 di ") + count + QStringLiteral(" \u2014 ") + recordOf(1));
        QVERIFY(d.item("Menu_Visualizza_PrimoRecord")->isEnabled());
        d.item("Menu_Visualizza_UltimoRecord")->trigger();
        QCOMPARE(number->text(), QStringLiteral("Record %1 di %2").arg(count, count));
        QVERIFY(!d.item("Menu_Visualizza_RecordSuccessivo")->isEnabled());
        // An edit keeps the label shown; nothing of the record goes into the label.
        d.window->history().edit(QStringLiteral("Sposta"),
                                 [](LabelDocument& document) { document.elements[3].left += 100; });
        QCOMPARE(number->text(), QStringLiteral("Record %1 di %2").arg(count, count));
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.savedBytes("shown.lbl"), stored);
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
        QVERIFY(!d.item("Menu_Visualizza_Record")->isEnabled());
        QVERIFY(!d.button("MostraRecord")->isChecked());
        QVERIFY(status->text().isEmpty());
        QCOMPARE(d.window->drawnDocument().elements[2].extentWidth, placeholderWidth);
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
            LabelElement field;
            field.kind = QStringLiteral("RUB");
            field.text = QStringLiteral("Campo01");
            field.fontName = QStringLiteral("Arial");
            field.fontSize = 10;
            field.left = field.top = 800;
            document.appendElement(field);
            // A text naming a column shows its record's value too.
            LabelElement text = field;
            text.kind = QStringLiteral("TXT");
            text.text = QStringLiteral("Spett.le ${campo02}");
            text.top = 1200;
            document.appendElement(text);
        });
        if (!d.button("MostraRecord")->isChecked()) d.button("MostraRecord")->trigger();
        auto* record = d.window->findChild<QLabel*>(QStringLiteral("lblRecord"));
        auto* book = d.window->findChild<QLabel*>(QStringLiteral("lblRubrica"));
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 1 \u2014 Rossi, Spett.le Ancona"));

        // Questions are answered yes; anything else said is a fault.
        QString said;
        const auto answers = everyModal<QMessageBox>([&said](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            said += box->text();
            box->accept();
        });
        const auto enter = [](RecordEditor* editor, const char* button, const char* value) {
            QTest::mouseClick(control<QPushButton>(editor, button), Qt::LeftButton);
            control<QLineEdit>(editor, "txtField", 1)->setText(QString::fromLatin1(value));
            QTest::mouseClick(control<QPushButton>(editor, "cmdOk"), Qt::LeftButton);
        };
        whenModal<BookChooser>([&enter](BookChooser* chooser) {
            whenModal<RecordEditor>([&enter](RecordEditor* editor) {
                enter(editor, "cmdModifica", "Bianchi");
                enter(editor, "cmdNuovo", "Verdi");
                enter(editor, "cmdNuovo", "Neri");
                QTest::mouseClick(control<QPushButton>(editor, "cmdElimina"), Qt::LeftButton);
                QTest::mouseClick(control<QPushButton>(editor, "cmdEsci"), Qt::LeftButton);
            });
            QTest::mouseClick(control<QPushButton>(chooser, "cmdConferma"), Qt::LeftButton);
            chooser->reject();
        });
        d.button("Database")->trigger();
        QCOMPARE(said, QString());
        BookConnection connection;
        QVERIFY(connection.open(d.directory.database() + QStringLiteral("/Clienti.mdb")));
        QueryResult names;
        QVERIFY(!connection.query(QStringLiteral("SELECT Campo01 FROM rubrica ORDER BY ID"), names));
        QCOMPARE(names.rowCount(), 2);
        QCOMPARE(names.rows[0][0].toString(), QStringLiteral("Bianchi"));
        QCOMPARE(names.rows[1][0].toString(), QStringLiteral("Verdi"));
        QCOMPARE(record->text(), QStringLiteral("Record 1 di 2 \u2014 Bianchi, Spett.le Ancona"));
        QVERIFY(book->text().endsWith(QStringLiteral("2 di 2 record")));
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
            street.rotation = 0;
            street.fontSize = 10;
            street.left = static_cast<float>(45 * mm);
            street.top = static_cast<float>(10 * mm);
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
        QCOMPARE(d.window->document().nObj, qint16(1));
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
        QCOMPARE(document.nObj, qint16(3));
        const LabelElement& barcode = document.elements[1];
        QCOMPARE(barcode.kind, QStringLiteral("BRC"));
        QVERIFY(near(QPointF(barcode.left, barcode.top), labelPlace(*d.window)));
        QCOMPARE(QSizeF(barcode.width, barcode.height), QSizeF(2000, 2000));
        QCOMPARE(barcode.symbology(), BarcodeSymbology::Ean8);
        const LabelElement& figure = document.elements[2];
        QCOMPARE(figure.kind, QStringLiteral("FGR"));
        QVERIFY(near(QPointF(figure.left, figure.top), labelPlace(*d.window, 1)));
        QCOMPARE(figure.figureKind(), FigureKind::FilledRectangle);
        QCOMPARE(figure.base, float(10 * d.window->canvas().scale.unitsPerMm));
        QCOMPARE(figure.startValue, QStringLiteral("0"));
        const LabelElement& counter = document.elements[3];
        QCOMPARE(counter.kind, QStringLiteral("CNT"));
        QCOMPARE(counter.text, QStringLiteral("#123#"));
        QVERIFY(near(QPointF(counter.left, counter.top), labelPlace(*d.window, 2)));
        QVERIFY(counter.extentWidth > counter.extentHeight);

        for (int step = 0; step < 3; ++step) QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(document.nObj, qint16(0));

        // On a label as large as the sheet, scrolled down.
        d.openWholeSheetLabel();
        const double above = d.scrollDown();
        QVERIFY(above > 0);
        confirmDialog<BarcodeDialog>(
            [](BarcodeDialog* dialog) { setBox(dialog, "txtCodice", QStringLiteral("1234567")); });
        d.button("Barcode")->trigger();
        QVERIFY(near(QPointF(document.elements[1].left, document.elements[1].top), labelPlace(*d.window)));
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
        QVERIFY((texts.first().first().toPointF() - QPointF(300, 500) * 15 / d.window->zoomFactor()).manhattanLength() <
                1);
    }

    // Each arrange command is one step: undo gives the saved bytes back, redo the changed ones.
    void arrangeCommandsUndoAndRedo() {
        Designer d;
        d.window->openLabel(d.labelFile("A4.lbl"));
        d.window->history().edit(QStringLiteral("picture"), [](LabelDocument& document) {
            LabelElement picture = imageElement(solidPicture(10, 4, Qt::red));
            picture.left = 3000;
            picture.top = 3000;
            picture.width = 900;
            picture.height = 600;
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
        const QPointF corner = QPointF(grip + QPoint(20, 10)) * 15;  // twips at zoom 1
        const LabelElement resized = d.window->document().elements[1];
        QVERIFY(qAbs(resized.left + resized.base - corner.x()) < 0.01);
        QVERIFY(qAbs(resized.top + resized.extentHeight - corner.y()) < 0.01);
        QVERIFY(qAbs(resized.left - box.left) < 0.01);
        QVERIFY(resized.base > box.base + 250);
        QCOMPARE(d.window->editor().selection().index(), 0);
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
        const float left = d.window->document().elements[1].left;
        QTest::keyClick(d.window.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(d.window->document().elements[1].left, left);  // nothing marked yet
        QTest::mouseClick(picture, Qt::LeftButton, {}, centreOf(*d.window, 1));
        for (int i = 0; i < 3; ++i) QTest::keyClick(d.window.get(), Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(qAbs(d.window->document().elements[1].left - left - 90) < 0.01);
        QCOMPARE(d.window->editor().selection().state(), CanvasSelection::State::Selected);
        QVERIFY(selectionBorder(*d.window)->isVisible());
        QVERIFY(d.window->run(Command::Undo));
        QCOMPARE(d.window->document().elements[1].left, left);
        QVERIFY(!d.window->history().canUndo());
        // Arrows alone do nothing.
        QTest::keyClick(d.window.get(), Qt::Key_Right);
        QCOMPARE(d.window->document().elements[1].left, left);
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

    void closingAsksAboutAnUnsavedLabel() {
        Designer d;
        d.newLabel();
        d.window->history().edit(QStringLiteral("text"), [](LabelDocument& document) {
            document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("a")));
        });
        answer(QMessageBox::Cancel);
        QVERIFY(!d.window->close());
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.window->document().nObj, qint16(1));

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
        whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            question = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        closeLabel->trigger();
        QCOMPARE(title, QStringLiteral("Vorendo"));
        QVERIFY(question.endsWith(u'?'));
        QCOMPARE(d.window->document().nObj, qint16(1));

        answer(QMessageBox::No);
        closeLabel->trigger();
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.window->windowTitle(), QStringLiteral("Vorendo"));
        QCOMPARE(d.window->document().nObj, qint16(0));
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
        LabelDocument stored = a4Sheet3x8();
        LabelElement word = textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le"));
        word.rotation = 0;
        word.extentWidth = word.extentHeight = 1;
        stored.appendElement(word);
        const QString path = d.directory.label() + QStringLiteral("/Misure.lbl");
        QVERIFY(!writeLabelFile(stored, path));
        QVERIFY(d.window->openLabel(path));
        const auto bytesOf = [](LabelDocument document) { return labelFileBytes(document); };
        const QByteArray opened = bytesOf(d.window->document());
        d.window->redraw();
        QVERIFY(d.window->run(Command::ZoomIn));
        d.window->resize(d.window->size() + QSize(120, 80));
        QVERIFY(d.window->run(Command::ZoomOut));
        QCOMPARE(bytesOf(d.window->document()), opened);
        QCOMPARE(d.window->history().steps(), 0);
        QVERIFY(!d.window->history().isModified());

        d.savedBytes("measured.lbl");
        LabelDocument saved;
        QVERIFY(!readLabelFile(d.root.filePath(QStringLiteral("measured.lbl")), saved, LabelReaderMode::Designer));
        QCOMPARE(saved.elements[1].rotation, 3600);
        QCOMPARE(saved.elements[1].extentWidth, d.window->shownDocument().elements[1].extentWidth);
        QVERIFY(saved.elements[1].extentWidth > 1);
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
        QTest::newRow("German, in English") << "DE"
                                            << "Vorendo user guide";
    }
    void theUserGuideShipsWithItsPictures() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        const ProgramDirectory program(QStringLiteral(VORENDO_PROGRAM_DIR));
        HelpWindow help(program.userGuide(language));
        QCOMPARE(help.browser()->documentTitle(), title);
        QFile guide(program.userGuide(language));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(guide.readAll());
        QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        for (auto match = picture.globalMatch(html); match.hasNext(); ++pictures) {
            const QString name = match.next().captured(1);
            QVERIFY2(QFile::exists(QFileInfo(program.userGuide(language)).dir().filePath(name)), qPrintable(name));
        }
        QVERIFY(pictures > 0);
    }

    void aCommandLineLabelOpensOnceTheWindowIsUp() {
        QTemporaryDir root;
        ProgramDirectory directory(root.path());
        prepareWorkingDirectories(directory);
        LabelDocument document = a4Sheet3x8();
        document.appendElement(filledBox());
        const QString path = directory.label() + QStringLiteral("/Prova.lbl");
        writeLabelFile(document, path);
        LanguageSession language;
        MainWindow window(directory, language);
        window.openOnFirstActivation(path);
        window.resize(1024, 768);
        window.show();
        QTRY_COMPARE(window.currentLabelFile(), path);
        QCOMPARE(window.document().nObj, qint16(1));
        QVERIFY(window.windowTitle().contains(QStringLiteral("Prova.lbl")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "main_window_test.moc"
