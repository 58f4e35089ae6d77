/*
 * Lists the books found in the database folder and lets one be picked, opened in the record
 * editor, made from the template or deleted. The chosen name goes straight into the caller's
 * string through bookFile_ whenever a row becomes current or confirm() succeeds, so it can have
 * changed even when the dialog is then cancelled. fill() rereads the folder and ends in
 * chooseOpening(), which decides the enabled half and the button Enter presses. Confirming and
 * deleting both come back through fill(), so the list follows the folder.
 */
#include "book_chooser.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "books/address_book.h"
#include "books/book_assignment.h"
#include "dialog_frame.h"
#include "entry_deletion.h"
#include "message_box.h"
#include "named_control.h"
#include "settings/language_table.h"

namespace vorendo {

// The connections are made before fill() runs, so the row it selects already reaches bookFile_.
// fill() comes last because it works on the controls and the layout made above it.
BookChooser::BookChooser(const ProgramDirectory& directory, QString& bookFile, const QString& boundBook,
                         const LanguageTable& table, std::function<void()> editBook, QWidget* parent)
    : QDialog(parent),
      directory_(directory),
      bookFile_(bookFile),
      boundBook_(boundBook.trimmed()),
      table_(table),
      editBook_(std::move(editBook)) {
    nameDialog(this, "frmScelta", QStringLiteral("Gestione Rubriche"));
    // Does nothing when the folder is there; otherwise the listing and the copying of the template
    // would have no folder to work in.
    QDir().mkpath(directory_.database());

    openOption_ = named(new QRadioButton(QStringLiteral("A&pri"), this), "optApri");
    newOption_ = named(new QRadioButton(QStringLiteral("&Nuova"), this), "optNuovo");
    listFrame_ = named(new QGroupBox(this), "fmeApriRubrica");
    list_ = named(new QListWidget(listFrame_), "lstRubriche");
    list_->setAccessibleName(QStringLiteral("Rubriche"));
    deleteOnDeleteKey(list_, [this] { deleteSelected(); });
    (new QVBoxLayout(listFrame_))->addWidget(list_);
    nameFrame_ = named(new QGroupBox(this), "fmeNuovaRubrica");
    name_ = named(new QLineEdit(nameFrame_), "txtNuovo");
    name_->setAccessibleName(QStringLiteral("Nome della nuova rubrica"));
    name_->setMaxLength(50);
    (new QVBoxLayout(nameFrame_))->addWidget(name_);
    delete_ = named(new QPushButton(QStringLiteral("&Elimina"), this), "cmdElimina");
    select_ = named(new QPushButton(QStringLiteral("&Seleziona"), this), "cmdSeleziona");
    confirm_ = named(new QPushButton(table_.message(msg::editCaption), this), "cmdConferma");
    auto* cancel = named(new QPushButton(QStringLiteral("&Annulla"), this), "cmdAnnulla");
    // An auto-default button in a dialog becomes the default when it gets the focus, which would
    // override the choice chooseOpening() makes for Enter.
    for (QPushButton* button : {select_, delete_, confirm_, cancel}) button->setAutoDefault(false);

    connect(openOption_, &QRadioButton::clicked, this, [this] { chooseOpening(true); });
    connect(newOption_, &QRadioButton::clicked, this, [this] { chooseOpening(false); });
    // The text is empty when no row is current, as chooseOpening(false) leaves it. Without the
    // test bookFile_ would then become a bare ".mdb"; with it the last book stays.
    connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& entry) {
        if (!entry.isEmpty()) bookFile_ = entry + QStringLiteral(".mdb");
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(delete_, &QPushButton::clicked, this, &BookChooser::deleteSelected);
    connect(select_, &QPushButton::clicked, this, &QDialog::accept);
    connect(confirm_, &QPushButton::clicked, this, &BookChooser::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(openOption_, 0, 0);
    layout->addWidget(listFrame_, 1, 0);
    layout->addWidget(newOption_, 2, 0);
    layout->addWidget(nameFrame_, 3, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {select_, confirm_, delete_, cancel}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1, 4, 1);
    finishDialog(this, table_, QSize(500, 340));
    fill();
}

void BookChooser::fill() {
    list_->clear();
    list_->addItems(bookNamesIn(directory_.database()));
    // The last four characters are the ".mdb" that list entries lack: "CLIENTI.mdb" is looked for
    // as "CLIENTI". An empty name or the extension alone is passed over. The match is on the whole
    // text and ignores case.
    if (boundBook_.size() > 4) {
        for (QListWidgetItem* bound : list_->findItems(boundBook_.chopped(4), Qt::MatchFixedString)) {
            QFont font = bound->font();
            font.setBold(true);
            bound->setFont(font);
            bound->setIcon(QIcon::fromTheme(QStringLiteral("emblem-default")));
        }
    }
    // Selecting the entry writes bookFile_ again through the list's signal, so it takes on the
    // spelling the list shows.
    const QString current = bookFile_.trimmed();
    if (current.size() > 4) {
        const QList<QListWidgetItem*> found = list_->findItems(current.chopped(4), Qt::MatchFixedString);
        if (!found.isEmpty()) list_->setCurrentItem(found.first());
    }
    name_->clear();
    delete_->setEnabled(list_->count() > 0);
    chooseOpening(list_->count() > 0);
}

// Called by a click and by fill(). setChecked() does not emit clicked, so checking the option here
// does not call this method again.
void BookChooser::chooseOpening(bool open) {
    (open ? openOption_ : newOption_)->setChecked(true);
    confirm_->setText(table_.message(open ? msg::editCaption : msg::createNewCaption));
    // Enter takes what the chosen option shows: the highlighted book, or the one named to be made.
    select_->setEnabled(open);
    select_->setDefault(open);
    confirm_->setDefault(!open);
    nameFrame_->setEnabled(!open);
    listFrame_->setEnabled(open);
    if (open) {
        // Making the first row current also stores that book in bookFile_.
        if (list_->count() > 0 && !list_->currentItem()) list_->setCurrentRow(0);
    } else {
        list_->setCurrentRow(-1);
        name_->setFocus();
    }
}

// A refused name leaves the dialog open with the name field focused and bookFile_ untouched. The
// file is assigned before editBook_() runs, because the callback opens the book that string names.
void BookChooser::confirm() {
    if (newOption_->isChecked()) {
        if (name_->text().trimmed().isEmpty()) {
            showMessage(this, QMessageBox::Critical, windowTitle(), table_.message(msg::enterNewBookName));
            name_->setFocus();
            return;
        }
        const QString file = newBookFile(name_->text());
        // Tested before the name is joined to the folder, so no path is built from a name that is
        // refused.
        if (!isPlainBookFileName(file)) {
            showMessage(this, QMessageBox::Critical, windowTitle(),
                        table_.message(msg::bookNameNotPlain).arg(name_->text()));
            name_->setFocus();
            return;
        }
        const QString path = directory_.database() + u'/' + file;
        // QFile::copy() would refuse an existing target too; testing first gives that case its own
        // message.
        if (QFile::exists(path)) {
            showMessage(this, QMessageBox::Critical, windowTitle(), table_.message(msg::bookNameTaken));
            name_->setFocus();
            return;
        }
        QFile templateFile(directory_.database() + u'/' + QString::fromLatin1(kBookTemplateName));
        if (!templateFile.copy(path)) {
            // Without a text in the language table, the system's reason for the failed copy is
            // shown.
            const QString message = table_.message(msg::fileError);
            showMessage(this, QMessageBox::Critical, windowTitle(),
                        message.isEmpty() ? templateFile.errorString() : message);
            name_->setFocus();
            return;
        }
        bookFile_ = file;
    } else if (!list_->currentItem()) {
        return;
    } else {
        bookFile_ = list_->currentItem()->text() + QStringLiteral(".mdb");
    }
    // The refill selects bookFile_ again, so a book just made appears highlighted and the dialog
    // is back on opening.
    editBook_();
    fill();
}

// Reached from the button and from the Delete key, so it checks for itself that a row is current
// and the list is in use.
void BookChooser::deleteSelected() {
    const QListWidgetItem* selected = list_->currentItem();
    if (!selected || !list_->isEnabled()) return;
    if (!confirmEntryDeletion(this, QStringLiteral("Vorendo"), table_.message(msg::confirmBookDeletion),
                              selected->text())) {
        return;
    }
    QFile::remove(directory_.database() + u'/' + selected->text() + QStringLiteral(".mdb"));
    fill();
}

}  // namespace vorendo
