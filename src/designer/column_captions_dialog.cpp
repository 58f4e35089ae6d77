#include "column_captions_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/book_statements.h"
#include "confirm_buttons.h"
#include "entry_box.h"
#include "language_application.h"
#include "named_control.h"
#include "window_placement.h"

namespace vorendo {

ColumnCaptionsDialog::ColumnCaptionsDialog(const ColumnCaptions& captions, const LanguageTable& table, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmNomiColonne"));
    setWindowTitle(QStringLiteral("Nomi delle colonne"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        auto* column = named(new QLabel(fieldColumnName(i + 1), this), "lblColonna");
        column->setProperty("index", i + 1);
        auto* name = named(new QLineEdit(captions[i], this), "txtNome");
        name->setProperty("index", i + 1);
        name->setMaxLength(kMostCaptionLength);
        name->setMinimumWidth(260);
        selectOnFocus(name, Highlight::None);
        column->setBuddy(name);
        grid->addWidget(column, i, 0);
        grid->addWidget(name, i, 1);
        names_[i] = name;
    }
    const ConfirmButtons buttons = confirmButtons(this);
    connect(buttons.confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);
    applyLanguage(this, table);
    sizeToControls(this);
}

ColumnCaptions ColumnCaptionsDialog::captions() const {
    ColumnCaptions captions;
    for (int i = 0; i < 10; ++i) captions[i] = names_[i]->text().trimmed();
    return captions;
}

}  // namespace vorendo
