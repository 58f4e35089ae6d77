/*
 * Builds a small window in code, applies language tables made from byte strings to it and checks
 * which texts change and which stay. The object names and properties set in makeWindow are what
 * the keys refer to: the window's name alone for its title, and the window's name, a dot and the
 * control's name for a caption. Tables come from tableOf, and control finds the widget or action
 * to read back. An applied language stays in the window, so tests that use this window each make a
 * new one.
 */
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include "controls.h"
#include "language_application.h"
#include "language_dialog.h"
#include "settings/language_table.h"

using namespace vorendo;

namespace {

// A window with one control of every kind that carries a text.
QWidget* makeWindow() {
    // The window has no parent, so the caller owns it; the tests hold it in a QScopedPointer, and
    // everything created below it is deleted with it.
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("frmProva"));
    window->setWindowTitle(QStringLiteral("Prova"));
    auto* layout = new QVBoxLayout(window);
    auto* menuBar = new QMenuBar(window);
    auto* menu = menuBar->addMenu(QStringLiteral("&File"));
    menu->setObjectName(QStringLiteral("Menu_File"));
    menu->addAction(QStringLiteral("&Salva"))->setObjectName(QStringLiteral("Menu_File_Salva"));
    layout->setMenuBar(menuBar);
    auto* toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("Toolbar"));
    QAction* newLabel = toolBar->addAction(QStringLiteral("N"));
    // A tool bar action is known by this property and not by an object name: the key joins the
    // window, the tool bar and "Button_" with the value, here "frmProva.Toolbar.Button_Nuovo".
    newLabel->setProperty(kToolBarButtonKey, QStringLiteral("Nuovo"));
    newLabel->setToolTip(QStringLiteral("Nuovo"));
    // Has no key property, so its tool tip must survive any table.
    toolBar->addAction(QStringLiteral("unkeyed"))->setToolTip(QStringLiteral("senza chiave"));
    layout->addWidget(toolBar);
    auto* confirm = new QPushButton(QStringLiteral("&Conferma"), window);
    confirm->setObjectName(QStringLiteral("cmdConferma"));
    layout->addWidget(confirm);
    for (int i = 1; i <= 3; ++i) {
        auto* row = new QLabel(QStringLiteral("Riga %1").arg(i), window);
        row->setObjectName(QStringLiteral("lblRiga"));
        // The three labels share one object name, and control tells them apart by this property.
        row->setProperty("index", i);
        layout->addWidget(row);
    }
    auto* text = new QLineEdit(QStringLiteral("testo"), window);
    text->setObjectName(QStringLiteral("txtTesto"));
    layout->addWidget(text);
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("Pic_Sfondo"));
    // A QLabel shows either a picture or a text, and setting a text drops the picture, so this
    // label reveals a caption applied where none belongs.
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    picture->setPixmap(pixmap);
    layout->addWidget(picture);
    return window;
}

// Takes bytes and not a QString because a table may name its own character set, and decoding them
// is part of what is tested.
LanguageTable tableOf(const QByteArray& bytes) {
    LanguageTable table;
    table.loadFromBytes(bytes);
    return table;
}

}  // namespace

class TestLanguageApplication : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfCaptionIsReplaced() {
        QScopedPointer<QWidget> window(makeWindow());
        // The last two keys name the text field and the picture on purpose: both controls exist,
        // yet their contents are not captions and must stay as they were.
        applyLanguage(window.get(), tableOf("frmProva=Test\n"
                                            "frmProva.Menu_File=&File EN\n"
                                            "frmProva.Menu_File_Salva=&Save\n"
                                            "frmProva.Toolbar.Button_Nuovo=New label\n"
                                            "frmProva.cmdConferma=&OK\n"
                                            "frmProva.lblRiga=Row\n"
                                            "frmProva.txtTesto=not a caption\n"
                                            "frmProva.Pic_Sfondo=not a caption\n"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Test"));
        QCOMPARE(control<QMenu>(window.get(), "Menu_File")->title(), QStringLiteral("&File EN"));
        QCOMPARE(control<QAction>(window.get(), "Menu_File_Salva")->text(), QStringLiteral("&Save"));
        // Actions come back in the order they were added, so the first is the keyed button and the
        // second the one without a key.
        const QList<QAction*> buttons = control<QToolBar>(window.get(), "Toolbar")->actions();
        QCOMPARE(buttons[0]->toolTip(), QStringLiteral("New label"));
        QCOMPARE(buttons[1]->toolTip(), QStringLiteral("senza chiave"));
        QCOMPARE(control<QPushButton>(window.get(), "cmdConferma")->text(), QStringLiteral("&OK"));
        // Members of a control array share one key.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(control<QLabel>(window.get(), "lblRiga", i)->text(), QStringLiteral("Row"));
        QCOMPARE(control<QLineEdit>(window.get(), "txtTesto")->text(), QStringLiteral("testo"));
        QVERIFY(!control<QLabel>(window.get(), "Pic_Sfondo")->pixmap().isNull());
    }

    void keysAreCaseSensitive() {
        QScopedPointer<QWidget> window(makeWindow());
        applyLanguage(window.get(), tableOf("frmprova.cmdConferma=&OK\n"));
        QCOMPARE(control<QPushButton>(window.get(), "cmdConferma")->text(), QStringLiteral("&Conferma"));
    }

    void aKeyTheNewLanguageLacksKeepsThePreviousLanguage() {
        QScopedPointer<QWidget> window(makeWindow());
        applyLanguage(window.get(), tableOf("frmProva.cmdConferma=&OK\nfrmProva.lblRiga=Row\n"));
        // The second table lacks the button's key, so the button keeps "&OK" from the first table
        // and does not fall back to "&Conferma".
        applyLanguage(window.get(), tableOf("frmProva.lblRiga=Zeile\n"));
        QCOMPARE(control<QPushButton>(window.get(), "cmdConferma")->text(), QStringLiteral("&OK"));
        QCOMPARE(control<QLabel>(window.get(), "lblRiga", 2)->text(), QStringLiteral("Zeile"));
    }

    void charSet204GivesCyrillicCaptionsAndFonts() {
        QScopedPointer<QWidget> window(makeWindow());
        // The caption is given as single bytes that only read as Cyrillic under the character set
        // named in the first line. This table also ends its lines with \r\n, where the others use
        // \n.
        applyLanguage(window.get(), tableOf("Application.CharSet=204\r\n"
                                            "frmProva.cmdConferma=&\xCF\xEE\xE4\xF2\xE2\xE5\xF0\xE4\xE8\xF2\xFC\r\n"));
        auto* confirm = control<QPushButton>(window.get(), "cmdConferma");
        QCOMPARE(confirm->text(), QStringLiteral("&Подтвердить"));
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        // findChildren leaves out the window itself, so it is added by hand.
        widgets << window.get();
        // Each font shows Cyrillic through the face it resolves to.
        for (QWidget* widget : widgets) {
            // QFontInfo reports the font really in use, which can differ from the family
            // requested, so a missing face cannot pass by its name alone.
            const QString face = QFontInfo(widget->font()).family();
            QVERIFY2(QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic),
                     qPrintable(widget->objectName() + u' ' + face));
        }
    }

    void keysOfAWindow() {
        QScopedPointer<QWidget> window(makeWindow());
        const QStringList keys = languageKeysOf(window.get());
        // The list follows the window's structure and has one entry per control, so the shared key
        // of the three labels appears three times. The button without a key, the text field and
        // the picture add nothing.
        QCOMPARE(keys, (QStringList{"frmProva", "frmProva.Menu_File", "frmProva.Menu_File_Salva",
                                    "frmProva.Toolbar.Button_Nuovo", "frmProva.cmdConferma", "frmProva.lblRiga",
                                    "frmProva.lblRiga", "frmProva.lblRiga"}));
    }

    void languageDialogCountryLabelsShareOneKey() {
        LanguageDialog dialog;
        // The key takes effect only if the dialog's object name is "frmLingua", so this also pins
        // that name and the indexes 1 to 6 of its labels.
        applyLanguage(&dialog, tableOf("frmLingua.lblLingua=Paese\n"));
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(control<QLabel>(&dialog, "lblLingua", i)->text(), QStringLiteral("Paese"));
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The class
// is declared in a .cpp file, so its generated moc code has to be included below it.
QTEST_MAIN(TestLanguageApplication)
#include "language_application_test.moc"
