#pragma once

#include <QList>
#include <QStringList>

#include <utility>

class QWidget;

namespace vorendo {

class LanguageTable;

// Gives a window the texts of the language table, walking its controls by
// objectName: the caption by the window's name, each control's caption by
// "window.control" (members of a control array share one key), each tool bar
// button's tool tip by "window.toolbar.Button_key", menus and menu items
// included. A control's current text is the built-in text of its look-up, so
// re-applying after a language change keeps the previous language wherever the
// new table has no entry. A table with "Application.CharSet" above 0 also
// gives every font a face that has that character set's script.
void applyLanguage(QWidget* window, const LanguageTable& table);

// Every key applyLanguage looks up for this window.
QStringList languageKeysOf(QWidget* window);
// The keys among them whose control shows a text now (a language file should give them all).
QStringList captionedKeysOf(QWidget* window);
// Each key with the text its control shows now, in the order applyLanguage walks them.
QList<std::pair<QString, QString>> languageTextsOf(QWidget* window);

// Tool bar buttons are the tool bar's actions that carry this property.
inline constexpr char kToolBarButtonKey[] = "key";

}  // namespace vorendo
