#include "new_label_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "document/text_routines.h"
#include "document/units.h"
#include "language_application.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "sheet_preview_view.h"

namespace {

// The dialog and its sheet box, as laid out in twips.
constexpr QSize kDialogTwips(9915, 7425);
constexpr QSize kSheetBoxTwips(4725, 5235);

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
    : QDialog(parent), table_(table) {
    setObjectName(QStringLiteral("frmLabelNuovo"));
    setWindowTitle(QStringLiteral("Seleziona formato etichetta"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* libraryFrame = frame("fmeLibreria", "Libreria", this);
    libraryBox_ = named(new QComboBox(libraryFrame), "cmbLibreria");
    (new QVBoxLayout(libraryFrame))->addWidget(libraryBox_);

    auto* labelsFrame = frame("fmeEtichette", "Etichette", this);
    labelList_ = named(new QListWidget(labelsFrame), "lstEtichette");
    labelList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    (new QVBoxLayout(labelsFrame))->addWidget(labelList_);

    auto* previewFrame = frame("fmeAnteprima", "Anteprima", this);
    sheetView_ = named(new SheetPreviewView(previewFrame), "pctPage");
    sheetView_->setFixedSize(inPixels(kSheetBoxTwips, *this));
    (new QVBoxLayout(previewFrame))->addWidget(sheetView_);

    auto* dataFrame = frame("fmeDati", "Dati", this);
    sizeLabel_ = named(new QLabel(dataFrame), "lblDimensioni");
    countLabel_ = named(new QLabel(dataFrame), "lblNumero");
    auto* data = new QVBoxLayout(dataFrame);
    data->addWidget(sizeLabel_);
    data->addWidget(countLabel_);

    confirmButton_ = named(new QPushButton(QStringLiteral("&Conferma"), this), "cmdConferma");
    confirmButton_->setDefault(true);
    auto* cancelButton = named(new QPushButton(QStringLiteral("&Annulla"), this), "cmdAnnulla");

    labelTimer_ = named(new QTimer(this), "tmrEtichette");
    labelTimer_->setSingleShot(true);
    labelTimer_->setInterval(5);

    auto* left = new QVBoxLayout;
    left->addWidget(libraryFrame);
    left->addWidget(labelsFrame, 1);
    left->addWidget(dataFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmButton_);
    buttons->addWidget(cancelButton);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(previewFrame);
    setFixedSize(inPixels(kDialogTwips, *this));

    connect(libraryBox_, &QComboBox::currentIndexChanged, this, &NewLabelDialog::libraryChanged);
    connect(labelTimer_, &QTimer::timeout, this, &NewLabelDialog::loadLibrary);
    connect(labelList_, &QListWidget::currentRowChanged, this, &NewLabelDialog::formatSelected);
    connect(confirmButton_, &QPushButton::clicked, this, &NewLabelDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    QDir().mkpath(directory.label());
    applyLanguage(this, table_);
    libraries_ = listSheetLibraries(directory.library());
    confirmButton_->setEnabled(!libraries_.isEmpty());
    for (const LibraryFile& library : libraries_) libraryBox_->addItem(library.name);
}

// The load waits for the timer, so that the selection change is handled and
// the dialog painted before the file is read.
void NewLabelDialog::libraryChanged(int index) {
    if (index < 0) return;
    libraryPath_ = libraries_[index].path;
    labelTimer_->start();
}

void NewLabelDialog::loadLibrary() {
    library_ = loadSheetLibrary(libraryPath_);
    sheetView_->clearLabels();
    labelList_->clear();
    for (const SheetFormat& format : library_.formats) labelList_->addItem(formatListText(format));
    labelList_->setEnabled(true);
    if (labelList_->count() > 0) labelList_->setCurrentRow(0);
}

void NewLabelDialog::formatSelected(int row) {
    if (row < 0 || row >= library_.formats.size()) return;
    const SheetFormat& format = library_.formats[row];
    sizeLabel_->setText(table_.message(msg::sizeCaption) + QStringLiteral(" : ") + format.sizeText.trimmed());
    countLabel_->setText(table_.message(msg::numberCaption) + QStringLiteral(" : ") +
                         numberText(format.labelsPerSheet));
    sheetView_->showSheet(library_.header, format);
}

void NewLabelDialog::confirm() {
    const int row = labelList_->currentRow();
    if (row < 0 || row >= library_.formats.size()) return;
    confirmed_ = true;
    library_.formats = {library_.formats[row]};
    accept();
}

bool NewLabelDialog::choose(LabelDocument& document, const ProgramDirectory& directory, const LanguageTable& table,
                            QWidget* parent) {
    NewLabelDialog dialog(directory, table, parent);
    dialog.exec();
    if (!dialog.confirmed()) return false;
    document.header = dialog.library().header;
    document.format = dialog.library().formats.first();
    return true;
}
