#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string_view>

#include "settings/language_table.h"
#include "splash_window.h"

using namespace vorendo;

// The splash is seen for its time while the designer builds its window, and
// a key or a click ends it early.
class TestSplashWindow : public QObject {
    Q_OBJECT

private slots:
    void endsAfterItsTimeOrAtTheFirstKeyOrClick() {
        const LanguageTable noTexts;
        struct Case {
            const char* name;
            std::function<void(SplashWindow&)> act;
            int mostMilliseconds;
        };
        const Case cases[] = {
            {"its time", [](SplashWindow&) {}, SplashWindow::kShownMilliseconds + 1000},
            {"a key", [](SplashWindow& splash) { QTest::keyClick(&splash, Qt::Key_Escape); }, 500},
            {"a click", [](SplashWindow& splash) { QTest::mouseClick(&splash, Qt::LeftButton); }, 500},
        };
        for (const Case& c : cases) {
            SplashWindow splash(noTexts);
            QSignalSpy ended(&splash, &SplashWindow::closedForGood);
            QElapsedTimer shown;
            shown.start();
            splash.showForItsTime();
            QVERIFY2(QTest::qWaitForWindowExposed(&splash), c.name);
            c.act(splash);
            QVERIFY2(ended.count() == 1 || ended.wait(c.mostMilliseconds), c.name);
            QVERIFY2(!splash.isVisible(), c.name);
            // A coarse timer may end it up to 5 % early.
            if (std::string_view(c.name) == "its time")
                QVERIFY(shown.elapsed() >= SplashWindow::kShownMilliseconds * 95 / 100);
            // Nothing ends it twice.
            QTest::qWait(50);
            QCOMPARE(ended.count(), 1);
        }
    }
};

QTEST_MAIN(TestSplashWindow)
#include "splash_window_test.moc"
