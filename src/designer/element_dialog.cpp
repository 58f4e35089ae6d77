#include "element_dialog.h"

#include <QApplication>
#include <QMessageBox>

#include "settings/language_table.h"

ElementDialog::ElementDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent)
    : QDialog(parent), table_(table), record_(element) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void ElementDialog::refuse(const MessageText& message, QWidget* focus, const QString& digits) {
    QApplication::beep();
    QString prompt = table_.message(message);
    if (!digits.isEmpty()) prompt.replace(QStringLiteral("**"), digits);
    QMessageBox::critical(this, table_.message(msg::invalidInput), prompt);
    focus->setFocus();
}

void ElementDialog::confirm() {
    confirmed_ = true;
    QDialog::accept();
}
