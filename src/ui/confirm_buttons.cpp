#include "confirm_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "named_control.h"

namespace vorendo {

ConfirmButtons confirmButtons(QWidget* dialog) {
    ConfirmButtons buttons{named(new QPushButton(QStringLiteral("&Conferma"), dialog), "cmdConferma"),
                           named(new QPushButton(QStringLiteral("&Annulla"), dialog), "cmdAnnulla"), new QHBoxLayout};
    buttons.confirm->setDefault(true);
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.confirm);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

}  // namespace vorendo
