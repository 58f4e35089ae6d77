/*
 * Drives the language dialog directly, through choose(), and through runLanguageCommand() with a
 * session and a main window. Helpers look flags up by one-based index and list the framed ones.
 * For the modal cases the answer is queued first, because the call that opens the dialog returns
 * only once it closes. Language and settings files live in temporary directories, so those tests
 * start without saved settings.
 */
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "controls.h"
#include "file_fixture.h"
#include "flag_picture.h"
#include "language_command.h"
#include "language_dialog.h"
#include "modal_dialog.h"
#include "settings/profile_file.h"

using namespace vorendo;

namespace {

FlagPicture* flag(QWidget* dialog, int index) {
    return control<FlagPicture>(dialog, QStringLiteral("imgL"), index);
}

// Indexes are walked upward, so the result is ascending and an empty list means no frame. Each
// lookup is dereferenced, so the dialog must hold six flags.
QList<int> framedFlags(QWidget* dialog) {
    QList<int> framed;
    for (int i = 1; i <= 6; ++i) {
        if (flag(dialog, i)->hasBorder()) framed << i;
    }
    return framed;
}

// Operates the language dialog once it runs modally: clicks a flag (0: none), then confirms or cancels.
void answerLanguageDialog(int flagIndex, bool confirm) {
    // Captures by value, since this function returns before the dialog opens and the answer is
    // given.
    whenModal<LanguageDialog>([=](LanguageDialog* dialog) {
        if (flagIndex > 0) QTest::mouseClick(flag(dialog, flagIndex), Qt::LeftButton);
        const char* button = confirm ? "cmdConferma" : "cmdAnnulla";
        QTest::mouseClick(control<QPushButton>(dialog, QString::fromLatin1(button)), Qt::LeftButton);
    });
}

}  // namespace

class TestLanguageDialog : public QObject {
    Q_OBJECT

private slots:
    void givenCodeIsFramed_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("framed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Italian") << "IT" << QList<int>{1} << "IT";
        QTest::newRow("English") << "EN" << QList<int>{2} << "EN";
        QTest::newRow("Russian") << "RU" << QList<int>{6} << "RU";
        // A code without a flag frames nothing, yet chosenCode() still returns it.
        QTest::newRow("no flag") << "PT" << QList<int>{} << "PT";
    }
    void givenCodeIsFramed() {
        QFETCH(QString, code);
        QFETCH(QList<int>, framed);
        QFETCH(QString, chosen);
        LanguageDialog dialog;
        dialog.markLanguage(code);
        QCOMPARE(framedFlags(&dialog), framed);
        QCOMPARE(dialog.chosenCode(), chosen);
    }

    void flagsCarryTheirTags() {
        LanguageDialog dialog;
        const QStringList tags{"IT", "EN", "SP", "DE", "FR", "RU"};
        for (int i = 1; i <= 6; ++i) QCOMPARE(flag(&dialog, i)->tag(), tags[i - 1]);
        QVERIFY(control<QPushButton>(&dialog, "cmdConferma")->isDefault());
        QVERIFY(dialog.windowTitle().isEmpty());
    }

    void clickingAFlagMovesTheBorderAndConfirmChoosesIt() {
        LanguageDialog dialog;
        dialog.markLanguage(QStringLiteral("EN"));
        QTest::mouseClick(flag(&dialog, 4), Qt::LeftButton);
        // Comparing the whole list also shows that flag 2, framed for EN, lost its border.
        QCOMPARE(framedFlags(&dialog), QList<int>{4});
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenCode(), QStringLiteral("DE"));
    }

    void showFormWritesTheCurrentLanguageOnlyWhenConfirmed() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("LNG_SP.Lng")), "frmMain=Vorendo\n"));
        const QString settings = dir.filePath(QStringLiteral("Vorendo.ini"));
        QString code = QStringLiteral("EN");

        // Cancelling goes first: confirming creates the settings file, so its absence could not be
        // checked afterwards.
        answerLanguageDialog(3, false);
        QVERIFY(!LanguageDialog::choose(code, LanguageTable(), dir.path(), settings));
        QCOMPARE(code, QStringLiteral("EN"));
        QVERIFY(!QFile::exists(settings));

        answerLanguageDialog(3, true);
        QVERIFY(LanguageDialog::choose(code, LanguageTable(), dir.path(), settings));
        QCOMPARE(code, QStringLiteral("SP"));
        QCOMPARE(readSetting("Language", "Current", "", settings), QStringLiteral("SP"));
    }

    void languageCommandReappliesTheMainWindowWhenTheCodeChanges() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("LNG_EN.Lng")), "frmMain=Label designer\n"));
        // The title takes one byte per letter and is not UTF-8, so it reads as expected below only
        // when decoded by the character set declared on the first line.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("LNG_RU.Lng")),
                          "Application.CharSet=204\r\nfrmMain=\xD0\xE5\xE4\xE0\xEA\xF2\xEE\xF0\r\n"));
        LanguageSession session{
            dir.path(), dir.filePath(QStringLiteral("Vorendo.ini")), {QStringLiteral("EN"), QStringLiteral("EN")}, {}};
        QVERIFY(session.load());
        QWidget mainWindow;
        // The object name is the key that gives the window its title in the language files.
        mainWindow.setObjectName(QStringLiteral("frmMain"));
        mainWindow.setWindowTitle(QStringLiteral("Vorendo"));

        answerLanguageDialog(0, true);  // the current language again
        QVERIFY(!runLanguageCommand(session, &mainWindow));
        // Applying the EN table again would have made this "Label designer", so the old title
        // shows that nothing was reapplied.
        QCOMPARE(mainWindow.windowTitle(), QStringLiteral("Vorendo"));

        answerLanguageDialog(6, true);
        QVERIFY(runLanguageCommand(session, &mainWindow));
        QCOMPARE(session.codes.currentCode, QStringLiteral("RU"));
        QCOMPARE(mainWindow.windowTitle(), QStringLiteral("Редактор"));
        QCOMPARE(readSetting("Language", "Current", "", session.settingsFile), QStringLiteral("RU"));

        // Only languages with a file are offered, each flag at its place among the six.
        QStringList offered;
        // Capturing by reference works because the callback runs inside the command below, while
        // the list is alive. Rejecting closes the dialog and lets the command return.
        whenModal<LanguageDialog>([&offered](LanguageDialog* dialog) {
            for (auto* flag : dialog->findChildren<FlagPicture*>()) {
                offered << flag->tag() + QString::number(flag->property("index").toInt());
            }
            dialog->reject();
        });
        QVERIFY(!runLanguageCommand(session, &mainWindow));
        // EN2 is tag EN at index 2: flags are not renumbered when others are left out. The extra
        // parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE(offered, (QStringList{"EN2", "RU6"}));
    }
};

QTEST_MAIN(TestLanguageDialog)
#include "language_dialog_test.moc"
