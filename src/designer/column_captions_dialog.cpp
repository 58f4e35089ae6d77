/*
 * Shows ten text boxes, one per column, filled with the captions given, and hands back their
 * trimmed contents; the caller's captions are left unchanged.
 */
#include "column_captions_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "books/book_statements.h"
#include "dialog_frame.h"
#include "entry_box.h"
#include "named_control.h"

namespace vorendo {

ColumnCaptionsDialog::ColumnCaptionsDialog(const ColumnCaptions& captions, const LanguageTable& table, QWidget* parent)
    : QDialog(parent) {
    nameDialog(this, "frmNomiColonne", QStringLiteral("Nomi delle colonne"));
    auto* form = new QFormLayout;
    for (int i = 0; i < 10; ++i) {
        auto* column = named(new QLabel(fieldColumnName(i + 1), this), "lblColonna");
        // The index property counts from 1, the arrays from 0: captions[0] fills the box with
        // index 1.
        column->setProperty("index", i + 1);
        auto* name = named(new QLineEdit(captions[i], this), "txtNome");
        name->setProperty("index", i + 1);
        // Qt cuts text already in the box to this length too, so a longer caption is shortened on
        // opening.
        name->setMaxLength(kMostCaptionLength);
        name->setMinimumWidth(260);
        selectOnFocus(name, Highlight::None);
        column->setBuddy(name);
        form->addRow(column, name);
        names_[i] = name;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(confirmButtons(this));
    finishDialog(this, table);
}

ColumnCaptions ColumnCaptionsDialog::captions() const {
    ColumnCaptions captions;
    // An entry of spaces alone comes back empty.
    for (int i = 0; i < 10; ++i) captions[i] = names_[i]->text().trimmed();
    return captions;
}

}  // namespace vorendo
