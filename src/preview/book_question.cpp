/*
 * Shows a modal warning with the book's problem and returns true only when Yes is chosen.
 */
#include "book_question.h"

#include "message_box.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

bool askToPrintWithoutBook(const QString& problem, const QString& title, const LanguageTable& table, QWidget* parent) {
    QMessageBox question(QMessageBox::Warning, title, problem, QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("printWithoutBook"));
    showAsWritten(question);
    question.setInformativeText(table.message(msg::printWithoutBook));
    // Enter pressed at once means No, and so do Escape and closing the box, No being the one
    // rejecting button.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

}  // namespace vorendo
