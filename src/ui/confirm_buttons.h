#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vorendo {

// The row most dialogs end with: "&Conferma" (the default button) and
// "&Annulla" at its right, named as language files and tests find them.
struct ConfirmButtons {
    QPushButton* confirm;
    QPushButton* cancel;
    QHBoxLayout* row;
};

ConfirmButtons confirmButtons(QWidget* dialog);

}  // namespace vorendo
