#include "language_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <functional>

#include "settings/char_set.h"
#include "settings/language_table.h"

namespace vorendo {

namespace {

// Captions of the kinds of control that have one; picture labels have none.
struct Caption {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

std::optional<Caption> captionOf(QObject* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return Caption{[=] { return button->text(); }, [=](const QString& t) { button->setText(t); }};
    }
    // A control with no caption of its own (a list, a field of a pair) is named for screen readers.
    if (auto* widget = qobject_cast<QWidget*>(control); widget && !widget->accessibleName().isEmpty()) {
        return Caption{[=] { return widget->accessibleName(); },
                       [=](const QString& t) { widget->setAccessibleName(t); }};
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull()) {
        return Caption{[=] { return label->text(); }, [=](const QString& t) { label->setText(t); }};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        return Caption{[=] { return frame->title(); }, [=](const QString& t) { frame->setTitle(t); }};
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        return Caption{[=] { return menu->title(); }, [=](const QString& t) { menu->setTitle(t); }};
    }
    if (auto* action = qobject_cast<QAction*>(control)) {
        return Caption{[=] { return action->text(); }, [=](const QString& t) { action->setText(t); }};
    }
    return std::nullopt;
}

// The walk both the application and the key list follow: calls visit with each
// key and the text it replaces (get) and sets (set).
void walkTexts(QWidget* window, const std::function<void(const QString& key, const Caption&)>& visit) {
    const QString windowName = window->objectName();
    visit(windowName,
          Caption{[=] { return window->windowTitle(); }, [=](const QString& t) { window->setWindowTitle(t); }});
    for (QObject* control : window->findChildren<QObject*>()) {
        const QString name = control->objectName();
        // Qt names the parts it adds itself (a tool bar's extension button) "qt_...".
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
        if (auto* toolBar = qobject_cast<QToolBar*>(control)) {
            for (QAction* button : toolBar->actions()) {
                const QString key = button->property(kToolBarButtonKey).toString();
                if (key.trimmed().isEmpty()) continue;
                visit(windowName + u'.' + name + QStringLiteral(".Button_") + key,
                      Caption{[=] { return button->toolTip(); },
                              [=](const QString& t) {
                                  // The button's text is what a screen reader names it by.
                                  button->setToolTip(t);
                                  button->setText(t);
                              }});
            }
        } else if (const auto caption = captionOf(control)) {
            visit(windowName + u'.' + name, *caption);
        }
    }
}

void applyCharSet(QWidget* window, int charSet) {
    window->setFont(fontForCharSet(window->font(), charSet));
    for (QWidget* control : window->findChildren<QWidget*>())
        control->setFont(fontForCharSet(control->font(), charSet));
    for (QAction* item : window->findChildren<QAction*>()) item->setFont(fontForCharSet(item->font(), charSet));
}

}  // namespace

void applyLanguage(QWidget* window, const LanguageTable& table) {
    if (const int charSet = table.charSet(); charSet > 0) applyCharSet(window, charSet);
    walkTexts(window, [&](const QString& key, const Caption& caption) {
        const QString current = caption.get();
        const QString text = table.text(key, current);
        if (text != current) caption.set(text);
    });
}

QStringList languageKeysOf(QWidget* window) {
    QStringList keys;
    walkTexts(window, [&](const QString& key, const Caption&) { keys << key; });
    return keys;
}

QList<std::pair<QString, QString>> languageTextsOf(QWidget* window) {
    QList<std::pair<QString, QString>> texts;
    walkTexts(window, [&](const QString& key, const Caption& caption) { texts.append({key, caption.get()}); });
    return texts;
}

QStringList captionedKeysOf(QWidget* window) {
    QStringList keys;
    walkTexts(window, [&](const QString& key, const Caption& caption) {
        if (!caption.get().trimmed().isEmpty()) keys << key;
    });
    return keys;
}

}  // namespace vorendo
