#pragma once

#include <QMessageBox>

namespace vorendo {

// Messages quote names and values from books, labels and libraries: a box
// shows them as written, never as markup that could load pictures or files.
void showAsWritten(QMessageBox& box);

// A message box shown as written; the button it was closed with.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace vorendo
