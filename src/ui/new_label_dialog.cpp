/*
 * Lets a person pick a sheet format and hands it, with its header, to a label document. Choosing a
 * library starts a short timer, whose timeout fills the list; typing in the search fills it
 * directly. Filling selects the first format row, and that selection shows the format's data and
 * draws its sheet. Rows carry the indexes by which the format is found again. Confirming, or
 * saving a new format, narrows library_ to that one format, which choose reads after the dialog
 * has closed.
 */
#include "new_label_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "document/text_routines.h"
#include "document/units.h"
#include "format_dialog.h"
#include "message_box.h"
#include "named_control.h"
#include "printing/format_search.h"
#include "printing/glabels_library_cache.h"
#include "printing/own_format.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "settings/language_table.h"
#include "settings/settings.h"
#include "sheet_preview_view.h"

namespace vorendo {

namespace {

// The sheet box, as laid out in twips.
constexpr QSize kSheetBoxTwips(4725, 5235);

// Where a list entry's format is; a library's heading has neither.
constexpr int kLibraryRole = Qt::UserRole;
// Both indexes are needed, since a search puts formats of several libraries in one list. A row
// without a valid format index can be neither drawn nor confirmed.
constexpr int kFormatRole = Qt::UserRole + 1;

// Each axis has its own factor and is rounded to whole pixels: at 15 twips per pixel, 4725 by 5235
// twips become 315 by 349.
QSize inPixels(QSize twips, const QWidget& widget) {
    return QSize(qRound(twips.width() / twipsPerPixelX(widget)), qRound(twips.height() / twipsPerPixelY(widget)));
}

QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

NewLabelDialog::NewLabelDialog(const ProgramDirectory& directory, const LanguageTable& table, QWidget* parent)
    : QDialog(parent), table_(table), settingsFile_(directory.settingsFile()), libraryDirectory_(directory.library()) {
    nameDialog(this, "frmLabelNuovo", QStringLiteral("Seleziona formato etichetta"));

    auto* libraryFrame = frame("fmeLibreria", "Libreria", this);
    libraryBox_ = named(new QComboBox(libraryFrame), "cmbLibreria");
    (new QVBoxLayout(libraryFrame))->addWidget(libraryBox_);

    auto* labelsFrame = frame("fmeEtichette", "Etichette", this);
    auto* searchCaption = named(new QLabel(QStringLiteral("Ce&rca:"), labelsFrame), "lblCerca");
    search_ = named(new QLineEdit(labelsFrame), "txtCerca");
    search_->setClearButtonEnabled(true);
    searchCaption->setBuddy(search_);
    labelList_ = named(new QListWidget(labelsFrame), "lstEtichette");
    labelList_->setAccessibleName(QStringLiteral("Etichette"));
    labelList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Both columns of an entry in view, the size column whole.
    const QFontMetrics fixed(labelList_->font());
    labelList_->setMinimumWidth(fixed.horizontalAdvance(QString(62, u'0')) + 2 * labelList_->frameWidth() +
                                labelList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    labelList_->setMinimumHeight(fixed.lineSpacing() * 16);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchCaption);
    searchRow->addWidget(search_, 1);
    auto* labels = new QVBoxLayout(labelsFrame);
    labels->addLayout(searchRow);
    labels->addWidget(labelList_);

    auto* previewFrame = frame("fmeAnteprima", "Anteprima", this);
    sheetView_ = named(new SheetPreviewView(previewFrame), "pctPage");
    sheetView_->setFixedSize(inPixels(kSheetBoxTwips, *this));
    (new QVBoxLayout(previewFrame))->addWidget(sheetView_);

    auto* dataFrame = frame("fmeDati", "Dati", this);
    sizeLabel_ = plainTextLabel(named(new QLabel(dataFrame), "lblDimensioni"));
    countLabel_ = plainTextLabel(named(new QLabel(dataFrame), "lblNumero"));
    turnedBox_ = named(new QCheckBox(QStringLiteral("R&uotata (orizzontale)"), dataFrame), "chkRuotata");
    turnedBox_->setEnabled(false);
    auto* data = new QVBoxLayout(dataFrame);
    data->addWidget(sizeLabel_);
    data->addWidget(countLabel_);
    data->addWidget(turnedBox_);

    auto* buttons = new QDialogButtonBox(this);
    confirmButton_ = addButton(buttons, QStringLiteral("&Conferma"), "cmdConferma", QDialogButtonBox::AcceptRole);
    confirmButton_->setDefault(true);
    addButton(buttons, QStringLiteral("&Annulla"), "cmdAnnulla", QDialogButtonBox::RejectRole);
    // The action role makes the button box emit neither accepted nor rejected, so this button gets
    // its own clicked connection below.
    QPushButton* newFormatButton =
        addButton(buttons, QStringLiteral("&Nuovo formato..."), "cmdNuovoFormato", QDialogButtonBox::ActionRole);

    labelTimer_ = named(new QTimer(this), "tmrEtichette");
    labelTimer_->setSingleShot(true);
    labelTimer_->setInterval(5);

    auto* left = new QVBoxLayout;
    left->addWidget(libraryFrame);
    left->addWidget(labelsFrame, 1);
    left->addWidget(dataFrame);
    left->addWidget(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(previewFrame);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Connected before the box is filled: the first library added to the empty box becomes
    // current, and that signal starts the timer for the first list.
    connect(libraryBox_, &QComboBox::currentIndexChanged, this, &NewLabelDialog::libraryChanged);
    connect(labelTimer_, &QTimer::timeout, this, &NewLabelDialog::showFormats);
    connect(search_, &QLineEdit::textChanged, this, &NewLabelDialog::showFormats);
    connect(labelList_, &QListWidget::currentRowChanged, this, &NewLabelDialog::formatSelected);
    connect(turnedBox_, &QCheckBox::toggled, this, &NewLabelDialog::showSheet);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewLabelDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(newFormatButton, &QPushButton::clicked, this, &NewLabelDialog::newFormat);

    QDir().mkpath(directory.label());
    libraries_ = listSheetLibraries(directory.library());
    const QVector<LibraryFile> converted = cachedGlabelsLibraries(installedGlabelsTemplates(), directory.library());
    for (int i = 0; i < libraries_.size() + converted.size(); ++i) {
        // The separator takes a row of its own, so an entry's row is not its index in libraries_,
        // and the index goes along as data. With 3 shipped and 2 converted libraries the entries
        // stand at rows 0 to 2, 4 and 5 and carry 0 to 4.
        if (i == libraries_.size()) libraryBox_->insertSeparator(i);
        libraryBox_->addItem((i < libraries_.size() ? libraries_[i] : converted[i - libraries_.size()]).name, i);
    }
    libraries_ += converted;
    // Sized once and not resized later, so the references libraryAt returns stay valid while the
    // dialog lives.
    loaded_.resize(libraries_.size());
    confirmButton_->setEnabled(!libraries_.isEmpty());
    // Typing searches at once: a product's code is what people have in hand.
    search_->setFocus();
    finishDialog(this, table_);
}

// The load waits for the timer, so that the selection change is handled and
// the dialog painted before the file is read.
void NewLabelDialog::libraryChanged(int index) {
    const QVariant library = libraryBox_->itemData(index);
    if (!library.isValid()) return;
    libraryIndex_ = library.toInt();
    // A library chosen while searching is one the person wants to see whole.
    if (!search_->text().isEmpty()) {
        // With signals on, clearing would call showFormats at once and read the file here, before
        // the timer.
        const QSignalBlocker quiet(search_);
        search_->clear();
    }
    // Starting a running timer begins its wait anew, so quick changes in a row lead to one load,
    // of the last library chosen.
    labelTimer_->start();
}

// The index must be one of libraries_. A library is read once and then kept, so later changes to
// its file do not show in this dialog.
const SheetLibrary& NewLabelDialog::libraryAt(int index) {
    if (!loaded_[index]) loaded_[index] = loadSheetLibrary(libraries_[index].path);
    return *loaded_[index];
}

void NewLabelDialog::addFormat(int library, int format) {
    auto* item = new QListWidgetItem(formatListText(libraryAt(library).formats[format]), labelList_);
    item->setData(kLibraryRole, library);
    item->setData(kFormatRole, format);
}

// Clearing the list leaves no current row, so selecting the first format below is a change and
// reaches formatSelected, even when it is the same row as before.
void NewLabelDialog::showFormats() {
    sheetView_->clearLabels();
    labelList_->clear();
    if (search_->text().trimmed().isEmpty()) {
        if (libraryIndex_ >= 0) {
            for (int f = 0; f < libraryAt(libraryIndex_).formats.size(); ++f) addFormat(libraryIndex_, f);
        }
    } else {
        QVector<NamedLibrary> searched;
        // The first search reads each library not read so far; later ones use what libraryAt has
        // kept.
        for (int i = 0; i < libraries_.size(); ++i) searched.append({libraries_[i].name, libraryAt(i)});
        int heading = -1;
        for (const FormatHit& hit : findFormats(searched, search_->text())) {
            // A heading goes in when a hit's library differs from the one before. Hits (0,4),
            // (0,7) and (2,1) give the rows heading, format, format, heading, format, and row 1 is
            // selected below.
            if (hit.library != heading) {
                heading = hit.library;
                auto* name = new QListWidgetItem(libraries_[hit.library].name, labelList_);
                name->setFlags(Qt::ItemIsEnabled);
                QFont bold = labelList_->font();
                bold.setBold(true);
                name->setFont(bold);
            }
            addFormat(hit.library, hit.format);
        }
    }
    labelList_->setEnabled(true);
    for (int row = 0; row < labelList_->count(); ++row) {
        if (labelList_->item(row)->data(kFormatRole).isValid()) {
            labelList_->setCurrentRow(row);
            confirmButton_->setEnabled(true);
            return;
        }
    }
    // Nothing to confirm; a search that found nothing shows no format's data either.
    confirmButton_->setEnabled(false);
    if (search_->text().trimmed().isEmpty()) return;
    sizeLabel_->setText(table_.message(msg::sizeCaption) + QStringLiteral(" : "));
    countLabel_->setText(table_.message(msg::numberCaption) + QStringLiteral(" : "));
    // A tape format selected earlier may have hidden the label.
    countLabel_->show();
    turnedBox_->setEnabled(false);
}

// A row without an item, such as -1 for an emptied list, and a heading both leave the data as
// shown.
void NewLabelDialog::formatSelected(int row) {
    const QListWidgetItem* item = labelList_->item(row);
    if (!item || !item->data(kFormatRole).isValid()) return;
    const int library = item->data(kLibraryRole).toInt();
    // Copied before the header is worked out, because headerFor reads library_.header.
    library_ = libraryAt(library);
    if (!search_->text().isEmpty()) {
        // The library box names where the format found is.
        const QSignalBlocker quiet(libraryBox_);
        // With signals on, libraryChanged would take this for the person's choice and clear the
        // search. As it does not run, libraryIndex_ is set by hand, and emptying the search then
        // lists the library of the last format selected.
        libraryBox_->setCurrentIndex(libraryBox_->findData(library));
        libraryIndex_ = library;
    }
    const SheetFormat& format = library_.formats[item->data(kFormatRole).toInt()];
    sizeLabel_->setText(table_.message(msg::sizeCaption) + QStringLiteral(" : ") + format.sizeText.trimmed());
    const LabelHeader header = headerFor(format);
    // Tape is no sheet: its labels are as many as are printed.
    const bool tape = isTape(header, format);
    countLabel_->setVisible(!tape);
    countLabel_->setText(table_.message(msg::numberCaption) + QStringLiteral(" : ") +
                         numberText(format.labelsPerSheet));
    // A label printer's roll is read lying; a sheet's tall labels mostly standing.
    const bool turnable = canBeTurned(header, format);
    // Changing the check mark would draw the sheet through toggled; blocked, it is drawn once, by
    // the call at the end, whether the mark changed or not.
    const QSignalBlocker quiet(turnedBox_);
    turnedBox_->setEnabled(turnable);
    // A choice saved under the format's name wins: a saved false leaves the box clear even where
    // turnsByDefault gives true.
    turnedBox_->setChecked(turnable &&
                           turnedChoice(format.formatName, settingsFile_).value_or(turnsByDefault(header, format)));
    showSheet();
}

// A disabled box can still carry a check mark, as after a search without hits, so both are asked.
bool NewLabelDialog::turned() const {
    return turnedBox_->isEnabled() && turnedBox_->isChecked();
}

LabelHeader NewLabelDialog::headerFor(const SheetFormat& format) const {
    return pageOfFormat(library_.header, format);
}

void NewLabelDialog::showSheet() {
    const QListWidgetItem* item = labelList_->currentItem();
    if (!item || !item->data(kFormatRole).isValid()) return;
    // The item's own library: library_ may hold a format saved since, which the list does not show.
    SheetFormat format = libraryAt(item->data(kLibraryRole).toInt()).formats[item->data(kFormatRole).toInt()];
    // Header and format are local copies for turnForDesign to work on; the kept library stays
    // unturned, ready for the next toggle.
    LabelHeader header = headerFor(format);
    if (turned()) turnForDesign(header, format);
    sheetView_->showSheet(header, format);
}

void NewLabelDialog::confirm() {
    const QListWidgetItem* item = labelList_->currentItem();
    if (!item || !item->data(kFormatRole).isValid()) return;
    library_ = libraryAt(item->data(kLibraryRole).toInt());
    // Leaves the chosen format as the only one, which choose relies on when it takes the first.
    library_.formats = {library_.formats[item->data(kFormatRole).toInt()]};
    if (turnedBox_->isEnabled()) saveTurnedChoice(library_.formats.first().formatName, turned(), settingsFile_);
    confirmed_ = true;
    accept();
}

void NewLabelDialog::newFormat() {
    FormatDialog dialog(table_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    SheetLibrary saved;
    if (const std::optional<ErrorInfo> error = saveOwnFormat(dialog.format(), libraryDirectory_, saved)) {
        showMessage(this, QMessageBox::Critical, windowTitle(), error->description);
        return;
    }
    library_ = saved;
    library_.formats = {saved.formats.last()};
    const LabelHeader header = headerFor(library_.formats.first());
    // The list still shows the formats found before: the dialog closes without drawing them again.
    const QSignalBlocker quiet(turnedBox_);
    turnedBox_->setEnabled(canBeTurned(header, library_.formats.first()));
    // The default alone decides here: no saved choice is looked up and none is stored. Where the
    // format cannot be turned, the disabled box makes turned() false whatever the mark.
    turnedBox_->setChecked(turnsByDefault(header, library_.formats.first()));
    confirmed_ = true;
    accept();
}

bool NewLabelDialog::choose(LabelDocument& document, const ProgramDirectory& directory, const LanguageTable& table,
                            QWidget* parent) {
    NewLabelDialog dialog(directory, table, parent);
    dialog.exec();
    if (!dialog.confirmed()) return false;
    document.format = dialog.library().formats.first();
    // The header is worked out from the unturned format; only then are both turned together. The
    // check box and library_ keep their state after closing, until the dialog leaves scope.
    document.header = dialog.headerFor(document.format);
    if (dialog.turned()) turnForDesign(document.header, document.format);
    return true;
}

}  // namespace vorendo
