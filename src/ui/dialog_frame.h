#pragma once

#include <QDialogButtonBox>
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;

namespace vorendo {

class LanguageTable;

// What every dialog of both programs shares, from its first line to its last:
// the name its language-file entries start with and its built-in caption;
// buttons in a QDialogButtonBox, in the order and places the desktop's own
// dialogs have them, each named as language files and tests find it; and,
// once its controls exist, the language and its size.

void nameDialog(QDialog* dialog, const char* objectName, const QString& caption);

// A named button in the row, in the place its role gives it.
QPushButton* addButton(QDialogButtonBox* row, const QString& caption, const char* objectName,
                       QDialogButtonBox::ButtonRole role);

// "&Conferma" (the default button, or its own caption) and "&Annulla": the
// row accepts and rejects the dialog.
QDialogButtonBox* confirmButtons(QDialog* dialog, const QString& confirmCaption = QStringLiteral("&Conferma"));

// The language applied and the window the size its controls need, with no
// resizing offered; or, for a dialog of lists, opened at size and resizable.
void finishDialog(QDialog* dialog, const LanguageTable& table);
void finishDialog(QDialog* dialog, const LanguageTable& table, QSize size);

}  // namespace vorendo
