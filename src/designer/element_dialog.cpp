/*
 * Holds the working record and the controls that the element dialogs share. A dialog's constructor
 * asks for the controls it wants, each filled from the record, and storeLook later reads back
 * those that were made. A refusal leaves the dialog open for correction, while confirm marks the
 * record as accepted and closes it.
 */
#include "element_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "dialog_frame.h"
#include "message_box.h"
#include "named_control.h"
#include "settings/language_table.h"

namespace vorendo {

ElementDialog::ElementDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent)
    : QDialog(parent), table_(table), record_(element) {}

QGroupBox* ElementDialog::lookFrame(Look look, ColourChoice::Mixing mixing, double paperFactor) {
    auto* frame = named(new QGroupBox(QStringLiteral("Visualizzazione"), this), "fmeVisualizzazione");
    // For a look without a font, font_ stays null; the grid then leaves its controls out and
    // storeLook skips it.
    if (look == Look::FontAndRotation) font_ = new FontChoice(record_, paperFactor, frame);
    colour_ = colourChoice(mixing, frame);
    rotation_ = rotationList(record_.turn(), frame);
    frame->setLayout(appearanceGrid(font_, *colour_, rotation_));
    return frame;
}

ColourChoice* ElementDialog::colourChoice(ColourChoice::Mixing mixing, QWidget* parent) {
    colour_ = new ColourChoice(record_.color(), mixing, parent);
    return colour_;
}

QCheckBox* ElementDialog::shrinkChoice() {
    shrink_ = named(new QCheckBox(QStringLiteral("&Riduci per stare nell'etichetta"), this), "chkRiduci");
    shrink_->setChecked(record_.shrinksToFit());
    return shrink_;
}

void ElementDialog::storeLook() {
    if (font_) font_->store(record_);
    if (colour_) record_.setColor(colour_->rgbValue());
    // A turn left as it was keeps its stored number.
    if (rotation_ && chosenRotation(rotation_) != record_.turn()) record_.setTurn(chosenRotation(rotation_));
    if (shrink_) record_.setShrinksToFit(shrink_->isChecked());
}

void ElementDialog::finish() {
    finishDialog(this, table_);
}

void ElementDialog::refuse(const MessageText& message, QWidget* focus, const QString& digits) {
    QString prompt = table_.message(message);
    // With digits "12", each "**" in the message reads 12; without digits the message is shown as
    // it stands.
    if (!digits.isEmpty()) prompt.replace(QStringLiteral("**"), digits);
    refuse(prompt, focus);
}

void ElementDialog::refuse(const QString& prompt, QWidget* focus) {
    QApplication::beep();
    showMessage(this, QMessageBox::Critical, table_.message(msg::invalidInput), prompt);
    focus->setFocus();
}

void ElementDialog::confirm() {
    // runElementDialog ignores the result of exec and asks confirmed(), so closing by accept alone
    // would count as cancelled.
    confirmed_ = true;
    QDialog::accept();
}

}  // namespace vorendo
