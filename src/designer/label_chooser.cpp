/*
 * Lists the label files of one folder, and of a second when the folder last used is a different
 * one, and hands back the path of the label confirmed. Each row carries its full path under
 * Qt::UserRole, so confirming and deleting work from that path and not from the text shown.
 * Browsing either closes the dialog with the picked file or moves the list to that file's folder.
 * A change of folder or a deletion ends in fill(), which rebuilds the rows and the buttons' state
 * together.
 */
#include "label_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "document/label_file.h"
#include "entry_deletion.h"
#include "message_box.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/program_directory.h"
#include "settings/settings.h"

namespace vorendo {

LabelChooser::LabelChooser(const ProgramDirectory& directory, const LanguageTable& table, QWidget* parent)
    : QDialog(parent), table_(table), listed_(directory.label()) {
    // Canonical paths are compared, so one folder reached through a symbolic link or written in
    // two ways is not listed twice.
    const QString last = labelFolder(directory.settingsFile());
    if (!last.isEmpty() && QFileInfo(last).canonicalFilePath() != QFileInfo(listed_).canonicalFilePath()) {
        alsoListed_ = last;
    }
    nameDialog(this, "frmLabelApri", QStringLiteral("Apri Etichetta"));
    // Made before fill() reads it and browse() starts in it; a folder that exists is left as it
    // is.
    QDir().mkpath(listed_);

    list_ = named(new QListWidget(this), "lstEtichette");
    list_->setAccessibleName(QStringLiteral("Etichette"));
    deleteOnDeleteKey(list_, [this] { deleteSelected(); });
    delete_ = named(new QPushButton(QStringLiteral("&Elimina"), this), "cmdElimina");
    auto* browseButton = named(new QPushButton(QStringLiteral("&Sfoglia"), this), "cmdSfoglia");
    confirm_ = named(new QPushButton(QStringLiteral("&Conferma"), this), "cmdConferma");
    auto* cancel = named(new QPushButton(QStringLiteral("&Annulla"), this), "cmdAnnulla");
    confirm_->setDefault(true);
    // Push buttons in a dialog are auto-default, and one holding the focus would take Enter away
    // from Conferma.
    for (QPushButton* button : {delete_, browseButton, cancel}) button->setAutoDefault(false);
    connect(delete_, &QPushButton::clicked, this, &LabelChooser::deleteSelected);
    connect(browseButton, &QPushButton::clicked, this, &LabelChooser::browse);
    connect(confirm_, &QPushButton::clicked, this, &LabelChooser::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &LabelChooser::accept);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {confirm_, cancel, browseButton, delete_}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    finishDialog(this, table_, QSize(500, 320));
    fill();
}

std::optional<QString> LabelChooser::choose(const ProgramDirectory& directory, const LanguageTable& table,
                                            QWidget* parent) {
    LabelChooser chooser(directory, table, parent);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.chosenPath();
}

void LabelChooser::fill() {
    list_->clear();
    for (const QString& file : labelFilesIn(listed_)) {
        // The last four characters are the extension: "box.lbl" is listed as "box". The list owns
        // the row, so clear() frees it.
        auto* entry = new QListWidgetItem(file.chopped(4), list_);
        entry->setData(Qt::UserRole, listed_ + u'/' + file);
    }
    // The other folder's labels say where they are.
    const QString where = QDir::toNativeSeparators(alsoListed_);
    for (const QString& file : alsoListed_.isEmpty() ? QStringList() : labelFilesIn(alsoListed_)) {
        auto* entry = new QListWidgetItem(file.chopped(4) + QStringLiteral(" \u2014 ") + where, list_);
        entry->setData(Qt::UserRole, alsoListed_ + u'/' + file);
    }
    // No row is chosen after a rebuild, so accept() and deleteSelected() do nothing until the
    // person picks one, although the buttons are already enabled.
    list_->setCurrentRow(-1);
    confirm_->setEnabled(list_->count() > 0);
    delete_->setEnabled(list_->count() > 0);
}

void LabelChooser::browse() {
    const QString picked = QFileDialog::getOpenFileName(this, table_.message(msg::browseTitle), listed_,
                                                        table_.message(msg::openLabelFileFilter));
    if (picked.isEmpty()) return;
    // The list holds Vorendo's labels alone: another program's label is opened as picked.
    if (!picked.endsWith(QStringLiteral(".lbl"), Qt::CaseInsensitive)) {
        // QDialog::accept() is called directly: the override would want a selected row and put its
        // path in place of the picked one.
        chosen_ = picked;
        QDialog::accept();
        return;
    }
    // A picked .lbl is not opened yet. Its folder becomes the only one listed, and the person
    // confirms a row there.
    listed_ = QFileInfo(picked).absolutePath();
    alsoListed_.clear();
    fill();
}

void LabelChooser::deleteSelected() {
    const QListWidgetItem* selected = list_->currentItem();
    // A list can have a current row that is not selected, so both are tested.
    if (!selected || !selected->isSelected()) return;
    if (!confirmEntryDeletion(this, windowTitle(), table_.message(msg::confirmLabelDeletion), selected->text())) {
        return;
    }
    QFile file(selected->data(Qt::UserRole).toString());
    if (!file.remove()) showMessage(this, QMessageBox::Critical, windowTitle(), file.errorString());
    // Run after a failed removal too, so the list shows what the folder holds. The rows are
    // deleted by it, and selected must not be used afterwards.
    fill();
}

void LabelChooser::accept() {
    const QListWidgetItem* selected = list_->currentItem();
    if (!selected || !selected->isSelected()) return;
    chosen_ = selected->data(Qt::UserRole).toString();
    QDialog::accept();
}

}  // namespace vorendo
