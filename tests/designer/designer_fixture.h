#pragma once

// What the designer's window tests share: a designer on a program directory of its own, and the
// helpers that find its controls, drive its dialogs and measure its canvas.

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
#include "document/units.h"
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

namespace vorendo {

// Confirms the element dialog of type T after fill has set its controls.
template <typename T>
inline void confirmDialog(std::function<void(T*)> fill) {
    whenModal<T>([fill](T* dialog) {
        fill(dialog);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdConferma"), Qt::LeftButton);
    });
}

// A one-line box, or the text's box of several lines.
inline void setBox(QDialog* dialog, const char* name, const QString& text) {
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
        QWidget* picture = window->findChild<QWidget*>(QStringLiteral("Pic_Sfondo"));
        return -picture->y() * twipsPerPixelY(*picture);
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

inline void answer(QMessageBox::StandardButton button) {
    whenModal<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

// A print program beside the test that runs the shell command; its path.
inline QString fakePrintProgram(const char* command) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VorendoPreview");
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly)) return program;
    script.write(QByteArray("#!/bin/sh\n") + command + '\n');
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

// "Anteprima" or "Stampa" from the first slot; what the designer reported of the print program.
inline QString handOffReport(Designer& d, const char* key) {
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
inline QWidget* pagePicture(MainWindow& window) {
    return window.findChild<QWidget*>(QStringLiteral("Pic_Sfondo"));
}

inline QPoint centreOf(MainWindow& window, int index) {
    const QRectF frame = selectionFrame(window.shownDocument().elements[index], window.canvas().scale);
    return (frame.center() / twipsPerPixelX(*pagePicture(window))).toPoint();
}

// Where a new element goes with no place pointed at: 2 mm into the first label, stepped
// 3 mm down past the places earlier insertions took (canvas units).
inline QPointF labelPlace(MainWindow& window, int taken = 0) {
    const LabelDocument& document = window.document();
    const QRectF slot = labelSlot(document.header, document.format, 0, 0);
    return (slot.topLeft() + QPointF(2, 2 + 3 * taken)) * window.canvas().scale.unitsPerMm;
}

inline bool near(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 0.01;
}

inline QFrame* selectionBorder(MainWindow& window) {
    for (QFrame* frame : pagePicture(window)->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (frame->objectName().isEmpty() && !qobject_cast<QLabel*>(frame)) return frame;
    }
    return nullptr;
}

// The box of the dark pixels of picture inside region (millimetres), at pixelsPerMm.
inline QRectF inkWithin(const QImage& picture, const QRectF& region, double pixelsPerMm) {
    const QRect pixels = QRectF(region.topLeft() * pixelsPerMm, region.size() * pixelsPerMm).toRect() & picture.rect();
    QRect ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(ink.topLeft()) / pixelsPerMm, QSizeF(ink.size()) / pixelsPerMm);
}

}  // namespace vorendo
