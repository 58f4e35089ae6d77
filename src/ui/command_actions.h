#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "language_application.h"

namespace vorendo {

// How a program shows one of its commands.
template <typename C>
struct CommandLook {
    C command;
    // The key the tool bar's language entries and command() know it by ("Nuovo").
    const char* key;
    // Its menu item's objectName, which is also its caption's language key; empty without one.
    const char* menuItem;
    const char* caption;  // the built-in menu caption
    const char* toolTip;  // the built-in tool tip; empty when it has no tool bar button
    const char* themeIcon;
    QList<QKeySequence> shortcuts;
    bool checkable = false;
};

// A menu: its objectName and built-in caption, and its items in order (none: a separator).
template <typename C>
struct MenuLook {
    const char* name;
    const char* caption;
    std::vector<std::optional<C>> items;
};

// A program's menus, tool bar and keys built from its table of looks, the
// actions kept by command. A command's keys sit on its menu item, else on its
// tool bar button, else on the window.
template <typename C>
class CommandActions {
public:
    using Looks = std::vector<CommandLook<C>>;
    using Run = std::function<void(C)>;

    explicit CommandActions(const Looks& looks) : looks_(looks) {}

    const Looks& looks() const { return looks_; }
    const CommandLook<C>& look(C command) const {
        return *std::find_if(looks_.begin(), looks_.end(),
                             [command](const CommandLook<C>& l) { return l.command == command; });
    }
    std::optional<C> commandOfKey(const QString& key) const {
        for (const CommandLook<C>& l : looks_) {
            if (key == QLatin1String(l.key)) return l.command;
        }
        return std::nullopt;
    }

    QMenu* addMenu(QMenuBar* bar, const MenuLook<C>& m, const Run& run) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const std::optional<C>& item : m.items) {
            if (!item) {
                menu->addSeparator();
                continue;
            }
            const CommandLook<C>& l = look(*item);
            QAction* action = menu->addAction(QString::fromUtf8(l.caption));
            action->setObjectName(QString::fromLatin1(l.menuItem));
            action->setShortcuts(l.shortcuts);
            action->setCheckable(l.checkable);
            QObject::connect(action, &QAction::triggered, menu, [run, command = *item] { run(command); });
            menuItems_[*item] = action;
        }
        return menu;
    }

    void addToolBar(QToolBar* toolBar, const std::vector<std::optional<C>>& items,
                    const std::function<QIcon(const CommandLook<C>&)>& icon, const Run& run) {
        for (const std::optional<C>& item : items) {
            if (!item) {
                toolBar->addSeparator();
                continue;
            }
            const CommandLook<C>& l = look(*item);
            const QString tip = QString::fromUtf8(l.toolTip);
            QAction* button = toolBar->addAction(icon(l), tip);
            button->setToolTip(tip);
            button->setProperty(kToolBarButtonKey, QString::fromLatin1(l.key));
            button->setCheckable(l.checkable);
            if (!*l.menuItem) button->setShortcuts(l.shortcuts);
            QObject::connect(button, &QAction::triggered, toolBar, [run, command = *item] { run(command); });
            buttons_[*item] = button;
        }
    }

    // A command that has only keys: they act anywhere in the window.
    void addKeys(QWidget* window, C command, const Run& run) {
        auto* action = new QAction(window);
        action->setShortcuts(look(command).shortcuts);
        QObject::connect(action, &QAction::triggered, window, [run, command] { run(command); });
        window->addAction(action);
    }

    QAction* menuItem(C command) const { return menuItems_.value(command); }
    QAction* button(C command) const { return buttons_.value(command); }

    void setEnabled(C command, bool enabled) {
        for (QAction* action : {menuItem(command), button(command)}) {
            if (action) action->setEnabled(enabled);
        }
    }
    void setChecked(C command, bool checked) {
        for (QAction* action : {menuItem(command), button(command)}) {
            if (action) action->setChecked(checked);
        }
    }

private:
    const Looks& looks_;
    QMap<C, QAction*> menuItems_;
    QMap<C, QAction*> buttons_;
};

}  // namespace vorendo
