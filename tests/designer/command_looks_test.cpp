/*
 * Checks the command tables of the designer and the preview, first as data and then wired to live
 * windows. A shared template walks a table and tests it against the set of commands that the menus
 * and tool bars place. The last test builds real menus, tool bars and window keys, with callbacks
 * that append each command to a list, so the list's content and order show what ran and how often.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "command_actions.h"
#include "designer_command_looks.h"
#include "preview_command_looks.h"

using namespace vorendo;

namespace {

// Every command of a program's table is named once, by a key command() finds
// it by, and is reachable: from a menu, the tool bar or its keys.
template <typename C>
void checkNamedOnceAndReachable(const std::vector<CommandLook<C>>& looks, const QSet<C>& placed) {
    const CommandActions<C> actions(looks);
    QSet<QString> keys;
    QSet<QString> menuItems;
    for (const CommandLook<C>& look : looks) {
        const QString key = QString::fromLatin1(look.key);
        QVERIFY2(!keys.contains(key), look.key);
        keys.insert(key);
        // An empty string means the command has no menu item; many rows may share it, so it stays
        // out of the duplicate check.
        if (*look.menuItem) {
            QVERIFY2(!menuItems.contains(QLatin1String(look.menuItem)), look.menuItem);
            menuItems.insert(QString::fromLatin1(look.menuItem));
        }
        QVERIFY2(placed.contains(look.command) || !look.shortcuts.isEmpty(), look.key);
        // Key to command and back to key must agree. Two rows for one command would fail here,
        // since look() can return the key of only one of them.
        QCOMPARE(actions.commandOfKey(key), std::optional<C>(look.command));
        QCOMPARE(actions.look(look.command).key, look.key);
    }
    // One letter longer than the real key "Salva", so a lookup that accepted a matching beginning
    // would be caught.
    QCOMPARE(actions.commandOfKey(QStringLiteral("Salvaa")), std::nullopt);
}

}  // namespace

class TestCommandLooks : public QObject {
    Q_OBJECT

private slots:
    void designerCommandsAreNamedOnceAndReachable() {
        QSet<Command> placed;
        for (const DesignerMenu& menu : designerMenus()) {
            for (const std::optional<Command>& item : menu.look.items) {
                if (item) placed.insert(*item);
            }
        }
        for (const std::optional<Command>& button : designerToolBar()) {
            if (button) placed.insert(*button);
        }
        // Commands count from zero: if the last had value 40, the table would need 41 rows. With
        // the helper's check that no command repeats, this leaves none without a row.
        QCOMPARE(designerCommandLooks().size(), std::size_t(static_cast<int>(kLastCommand) + 1));
        checkNamedOnceAndReachable(designerCommandLooks(), placed);
    }

    void previewCommandsAreNamedOnceAndReachable() {
        QSet<PreviewCommand> placed;
        for (const std::optional<PreviewCommand>& button : previewToolBar()) {
            if (button) placed.insert(*button);
        }
        checkNamedOnceAndReachable(previewCommandLooks(), placed);
    }

    // A key acts once: on the menu item where there is one, else on the
    // button, else on the window; enabling and checking reach menu item and button alike.
    void keysSitWhereTheyActOnce() {
        QMainWindow window;
        CommandActions<Command> actions(designerCommandLooks());
        QList<Command> ran;
        const auto run = [&ran](Command command) { ran << command; };
        for (const DesignerMenu& menu : designerMenus()) actions.addMenu(window.menuBar(), menu.look, run);
        actions.addToolBar(
            window.addToolBar(QStringLiteral("Toolbar")), designerToolBar(),
            [](const CommandLook<Command>&) { return QIcon(); }, run);
        QCOMPARE(actions.menuItem(Command::Save)->shortcut(), QKeySequence(QKeySequence::Save));
        QVERIFY(actions.button(Command::Save)->shortcut().isEmpty());
        QCOMPARE(actions.button(Command::Save)->property(kToolBarButtonKey).toString(), QStringLiteral("Salva"));
        // A command without a menu item yields a null pointer, so callers have to test before
        // using it.
        QVERIFY(!actions.menuItem(Command::Cut));
        actions.setEnabled(Command::Save, false);
        QVERIFY(!actions.menuItem(Command::Save)->isEnabled() && !actions.button(Command::Save)->isEnabled());
        actions.setChecked(Command::Grid, true);
        QVERIFY(actions.menuItem(Command::Grid)->isChecked() && actions.button(Command::Grid)->isChecked());
        actions.button(Command::Open)->trigger();
        actions.menuItem(Command::Grid)->trigger();
        // Exactly two entries also proves that setEnabled() and setChecked() above ran nothing;
        // otherwise Save or an earlier Grid would be listed.
        QCOMPARE(ran, (QList<Command>{Command::Open, Command::Grid}));

        QMainWindow preview;
        CommandActions<PreviewCommand> previewActions(previewCommandLooks());
        QList<PreviewCommand> previewRan;
        const auto previewRun = [&previewRan](PreviewCommand command) { previewRan << command; };
        previewActions.addToolBar(
            preview.addToolBar(QStringLiteral("Toolbar")), previewToolBar(),
            [](const CommandLook<PreviewCommand>&) { return QIcon(); }, previewRun);
        previewActions.addKeys(&preview, PreviewCommand::Close, previewRun);
        QCOMPARE(previewActions.button(PreviewCommand::WholePage)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        preview.show();
        // Key events reach shortcuts only once the window is really shown, so the test waits
        // before typing.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::keyClick(&preview, Qt::Key_Escape);
        QTest::keyClick(&preview, Qt::Key_0, Qt::ControlModifier);
        // Escape arrives through addKeys() and Ctrl+0 through the button. Were a key held by two
        // actions, Qt would treat it as ambiguous and trigger neither, leaving the list short.
        QCOMPARE(previewRan, (QList<PreviewCommand>{PreviewCommand::Close, PreviewCommand::WholePage}));
    }
};

QTEST_MAIN(TestCommandLooks)
#include "command_looks_test.moc"
