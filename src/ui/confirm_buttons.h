#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vorendo {

// The row most dialogs end with: a button box of "&Conferma" (the default
// button) and "&Annulla", named as language files and tests find them.
struct ConfirmButtons {
    QPushButton* confirm;
    QPushButton* cancel;
    QHBoxLayout* row;
};

ConfirmButtons confirmButtons(QWidget* dialog);

}  // namespace vorendo
