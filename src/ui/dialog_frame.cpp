/*
 * Provides the steps a dialog's constructor goes through: nameDialog, then the controls and
 * buttons, then one of the finishDialog overloads. The buttons belong to their box and the box to
 * the dialog, so none needs deleting by hand.
 */
#include "dialog_frame.h"

#include <QDialog>
#include <QLayout>
#include <QPushButton>

#include "language_application.h"
#include "named_control.h"

namespace vorendo {

void nameDialog(QDialog* dialog, const char* objectName, const QString& caption) {
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setWindowTitle(caption);
}

QPushButton* addButton(QDialogButtonBox* row, const QString& caption, const char* objectName,
                       QDialogButtonBox::ButtonRole role) {
    auto* button = named(new QPushButton(caption, row), objectName);
    row->addButton(button, role);
    return button;
}

QDialogButtonBox* confirmButtons(QDialog* dialog, const QString& confirmCaption) {
    auto* row = new QDialogButtonBox(dialog);
    // The roles make the box emit accepted and rejected, which the connections below turn into the
    // dialog's result.
    addButton(row, confirmCaption, "cmdConferma", QDialogButtonBox::AcceptRole)->setDefault(true);
    addButton(row, QStringLiteral("&Annulla"), "cmdAnnulla", QDialogButtonBox::RejectRole);
    QObject::connect(row, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(row, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return row;
}

// The fixed size follows the layout's size hint, so longer captions in another language give a
// larger window.
void finishDialog(QDialog* dialog, const LanguageTable& table) {
    applyLanguage(dialog, table);
    // The window manager then offers no resizing, nor its handle and grips.
    if (QLayout* layout = dialog->layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Here size is only the opening size.
void finishDialog(QDialog* dialog, const LanguageTable& table, QSize size) {
    dialog->resize(size);
    applyLanguage(dialog, table);
}

}  // namespace vorendo
