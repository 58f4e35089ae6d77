/*
 * Gives each message box the plain text format before its blocking exec, then hands back the
 * button that closed it.
 */
#include "message_box.h"

namespace vorendo {

void showAsWritten(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    showAsWritten(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace vorendo
