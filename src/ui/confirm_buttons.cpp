/*
 * Builds the two buttons and hands them back with the row that holds them. Nothing is connected
 * here, so the caller connects the buttons and adds the row to its dialog's layout, which then
 * takes ownership of it.
 */
#include "confirm_buttons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "named_control.h"

namespace vorendo {

ConfirmButtons confirmButtons(QWidget* dialog) {
    auto* box = new QDialogButtonBox(dialog);
    ConfirmButtons buttons{named(new QPushButton(QStringLiteral("&Conferma"), dialog), "cmdConferma"),
                           named(new QPushButton(QStringLiteral("&Annulla"), dialog), "cmdAnnulla"), new QHBoxLayout};
    // In the order and places the desktop's own dialogs have them.
    box->addButton(buttons.confirm, QDialogButtonBox::AcceptRole);
    box->addButton(buttons.cancel, QDialogButtonBox::RejectRole);
    buttons.confirm->setDefault(true);
    buttons.row->addWidget(box);
    return buttons;
}

}  // namespace vorendo
