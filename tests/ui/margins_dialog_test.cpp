/*
 * Checks how the margins dialog moves four print offsets between its text boxes, the caller's
 * PrintOffsets and the settings file. The dialog works on the caller's object by reference, so the
 * tests press a button and then inspect that object. Typed keys go through a filter, while
 * setText() bypasses it and lets the tests plant text that is no plain number.
 */
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "controls.h"
#include "margins_dialog.h"
#include "settings/language_table.h"
#include "settings/profile_file.h"

using namespace vorendo;

class TestMarginsDialog : public QObject {
    Q_OBJECT

    QLineEdit* box(QWidget* dialog, const char* name) { return control<QLineEdit>(dialog, QString::fromLatin1(name)); }
    QPushButton* button(QWidget* dialog, const char* name) {
        return control<QPushButton>(dialog, QString::fromLatin1(name));
    }

private slots:
    // Runs after each test, even one that failed early, so the process-wide Italian locale set
    // below cannot leak into another test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typingFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma becomes point") << "1,5"
                                             << "1.5";
        // The first point stays, the second is dropped and the digit after it is kept: 1.5.2 gives
        // 1.52.
        QTest::newRow("second point refused") << "1.5.2"
                                              << "1.52";
        QTest::newRow("letters refused") << "2a5x"
                                         << "25";
        // The filter lets a minus through after a digit, so the box can hold text that is not a
        // valid number.
        QTest::newRow("minus anywhere") << "3-"
                                        << "3-";
    }
    void typingFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PrintOffsets offsets;
        MarginsDialog dialog(offsets, QString(), MarginsDialog::Host::Preview, LanguageTable(), {});
        QLineEdit* top = box(&dialog, "txtMargineTop");
        // The constructor fills the boxes from the offsets, so the box is emptied before typing.
        top->clear();
        QTest::keyClicks(top, typed);
        QCOMPARE(top->text(), shown);
    }

    void leavingABoxThatIsNoNumberPutsZeroBack() {
        PrintOffsets offsets;
        MarginsDialog dialog(offsets, QString(), MarginsDialog::Host::Preview, LanguageTable(), {});
        dialog.show();
        // Focus changes reach the boxes only in an active window, and the zero is put back when
        // focus leaves.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* left = box(&dialog, "txtMargineLeft");
        left->setFocus();
        left->setText(QStringLiteral("abc"));
        box(&dialog, "txtSpazOriz")->setFocus();
        QCOMPARE(left->text(), QStringLiteral("0"));
    }

    void confirmReadsTheBoxesAndCancelKeepsTheOffsets() {
        PrintOffsets offsets{1, 2, 3, 4};
        {
            MarginsDialog dialog(offsets, QString(), MarginsDialog::Host::Preview, LanguageTable(), {});
            QCOMPARE(box(&dialog, "txtSpazVert")->text(), QStringLiteral("4"));
            box(&dialog, "txtMargineTop")->setText(QStringLiteral("2.5mm"));
            box(&dialog, "txtMargineLeft")->setText(QString());
            QTest::mouseClick(button(&dialog, "cmdAnnulla"), Qt::LeftButton);
            // The edited boxes are dropped on cancel, so the second dialog starts again from 1, 2,
            // 3, 4.
            QCOMPARE(offsets, (PrintOffsets{1, 2, 3, 4}));
        }
        MarginsDialog dialog(offsets, QString(), MarginsDialog::Host::Preview, LanguageTable(), {});
        box(&dialog, "txtMargineTop")->setText(QStringLiteral("2.5mm"));
        box(&dialog, "txtMargineLeft")->setText(QString());
        QTest::mouseClick(button(&dialog, "cmdConferma"), Qt::LeftButton);
        // "2.5mm" is read up to its unit as 2.5 and an empty box as 0; the two untouched boxes
        // keep 3 and 4.
        QCOMPARE(offsets, (PrintOffsets{2.5, 0, 3, 4}));
    }

    void defaultsRoundTripUnderAnItalianLocale() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("Vorendo.ini"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        PrintOffsets offsets;
        MarginsDialog dialog(offsets, settings, MarginsDialog::Host::Preview, LanguageTable(), {});
        const char* names[] = {"txtMargineTop", "txtMargineLeft", "txtSpazOriz", "txtSpazVert"};
        const char* values[] = {"0.5", "-1", "0", "0.2"};
        for (int i = 0; i < 4; ++i) box(&dialog, names[i])->setText(QString::fromLatin1(values[i]));
        QTest::mouseClick(button(&dialog, "cmdSalva"), Qt::LeftButton);
        // The file holds the Italian decimal comma, while the boxes use a point: 0.5 is saved as
        // 0,5 and must load as 0.5 again.
        QCOMPARE(readSetting("Offset", "Top", "", settings), QStringLiteral("0,5"));
        QCOMPARE(readSetting("Offset", "Vertical", "", settings), QStringLiteral("0,2"));

        // Overwrites the boxes so that the values compared below can only come from the load.
        for (int i = 0; i < 4; ++i) box(&dialog, names[i])->setText(QStringLiteral("9"));
        QTest::mouseClick(button(&dialog, "cmdCarica"), Qt::LeftButton);
        for (int i = 0; i < 4; ++i) QCOMPARE(box(&dialog, names[i])->text(), QString::fromLatin1(values[i]));
        QCOMPARE(offsets, (PrintOffsets{0.5, -1, 0, 0.2}));
    }

    void registrationSheetTakesTheBoxesOnlyInTheDesigner() {
        for (auto host : {MarginsDialog::Host::Designer, MarginsDialog::Host::Preview}) {
            PrintOffsets offsets{1, 1, 1, 1};
            PrintOffsets seen;
            // The callback copies the offsets at the moment the sheet is requested. With the
            // Designer host the box's 7 has already been stored by then; with Preview the offset
            // is still 1.
            MarginsDialog dialog(offsets, QString(), host, LanguageTable(), [&] { seen = offsets; });
            box(&dialog, "txtMargineTop")->setText(QStringLiteral("7"));
            QTest::mouseClick(button(&dialog, "cmdRegistroFoglio"), Qt::LeftButton);
            QCOMPARE(seen.topOffset, host == MarginsDialog::Host::Designer ? 7.0 : 1.0);
        }
    }
};

QTEST_MAIN(TestMarginsDialog)
#include "margins_dialog_test.moc"
