/*
 * Asks where on the sheet printing starts, how many sheets or labels to print and how many labels
 * each record gives, and puts the answers into the caller's PrintStart. That object is held by
 * reference: a click on the sheet changes its position at once, accept fills in the rest, and
 * reject clears only its column and row. The constructor builds the window without any book
 * columns, and choose offers them before showing it. A format that holds one label gets the same
 * controls, with the slot and sheet choices hidden.
 */
#include "print_start_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "entry_box.h"
#include "named_control.h"
#include "printing/sheet_geometry.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "sheet_preview_view.h"

namespace vorendo {

PrintStartDialog::PrintStartDialog(const LabelDocument& document, PrintStart& start, const LanguageTable& table,
                                   QWidget* parent)
    : QDialog(parent), start_(start), columns_(qMax(1, qRound(document.format.columns))) {
    nameDialog(this, "frmPrePrintPreview", QStringLiteral("Selezione Partenza ..."));
    start_.position = 1;

    auto* previewFrame = named(new QGroupBox(QStringLiteral("Anteprima"), this), "fmeAnteprima");
    sheet_ = named(new SheetPreviewView(previewFrame), "pctPage");
    sheet_->setFixedSize(315, 349);
    sheet_->setCursor(Qt::PointingHandCursor);
    (new QVBoxLayout(previewFrame))->addWidget(sheet_);
    connect(sheet_, &SheetPreviewView::labelClicked, this, [this](int index) {
        // The drawing counts labels from 0, positions count from 1: a click on index 2 gives
        // position 3.
        start_.position = static_cast<qint16>(index + 1);
        sheet_->markLabel(index);
    });

    auto* settings = named(new QGroupBox(QStringLiteral("Parametri"), this), "fmeParametri");
    auto* sheets = named(new QRadioButton(QStringLiteral("&Pagine"), settings), "optPagine");
    labels_ = named(new QRadioButton(QStringLiteral("&Etichette"), settings), "optEtichette");
    sheets->setChecked(true);
    auto* countCaption = named(new QLabel(QStringLiteral("N&umero di etichette:"), settings), "lblNumeroEtichette");
    count_ = named(new QLineEdit(QStringLiteral("0"), settings), "txtNumToPrint");
    count_->setAlignment(Qt::AlignRight);
    countCaption->setBuddy(count_);
    selectOnFocus(count_, Highlight::LightYellow);
    count_->installEventFilter(this);
    auto* settingsColumn = new QVBoxLayout(settings);
    settingsColumn->addWidget(sheets);
    settingsColumn->addWidget(labels_);
    settingsColumn->addWidget(countCaption);
    settingsColumn->addWidget(count_);
    settingsColumn->addStretch();

    auto* perRecord = named(new QGroupBox(QStringLiteral("Etichette per record"), this), "fmePerRecord");
    perRecordNumber_ = named(new QRadioButton(QStringLiteral("&Numero"), perRecord), "optNumeroPerRecord");
    perRecordCount_ = named(new QSpinBox(perRecord), "spnNumeroPerRecord");
    perRecordCount_->setRange(1, LabelsPerRecord::kMost);
    perRecordColumn_ = named(new QRadioButton(QStringLiteral("C&olonna"), perRecord), "optColonnaPerRecord");
    perRecordColumns_ = named(new QComboBox(perRecord), "cboColonnaPerRecord");
    perRecordColumns_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    perRecordColumns_->setMinimumContentsLength(12);
    auto* perRecordGrid = new QGridLayout(perRecord);
    perRecordGrid->addWidget(perRecordNumber_, 0, 0);
    perRecordGrid->addWidget(perRecordCount_, 0, 1);
    perRecordGrid->addWidget(perRecordColumn_, 1, 0);
    perRecordGrid->addWidget(perRecordColumns_, 1, 1);
    // valueChanged also comes from code, so setValue below may check Numero; offerColumns runs
    // after it and has the last word. The column box uses activated, which only the person's own
    // choice emits, so filling the box does not switch to Colonna.
    connect(perRecordCount_, &QSpinBox::valueChanged, perRecordNumber_, [this] { perRecordNumber_->setChecked(true); });
    connect(perRecordColumns_, &QComboBox::activated, perRecordColumn_, [this] { perRecordColumn_->setChecked(true); });
    perRecordCount_->setValue(start_.perRecord.count);
    // Until columns are offered, Numero is checked and the column choice is disabled.
    offerColumns({});

    auto* side = new QVBoxLayout;
    side->addWidget(settings, 1);
    side->addWidget(perRecord);
    side->addWidget(confirmButtons(this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(previewFrame);
    layout->addLayout(side);
    // A roll's page is its one label: there is no slot to choose, and sheets are labels.
    const bool roll = holdsOneLabel(document.format);
    previewFrame->setVisible(!roll);
    sheets->setVisible(!roll);
    labels_->setVisible(!roll);
    countCaption->setVisible(roll);
    // The hidden button must still be checked, because accept reads it to tell labels from sheets.
    if (roll) labels_->setChecked(true);
    finishDialog(this, table);
    if (roll) setWindowTitle(table.message(msg::labelsToPrintTitle));

    // Laid out in the view's final size, so drawn only once it has one.
    sheet_->showSheet(document.header, document.format);
    // Index 0 is position 1, set at the top of the constructor, so the mark and the position agree
    // from the start.
    sheet_->markLabel(0);
}

void PrintStartDialog::offerColumns(const QStringList& columns) {
    perRecordColumns_->clear();
    perRecordColumns_->addItems(columns);
    const bool offered = !columns.isEmpty();
    perRecordColumn_->setEnabled(offered);
    perRecordColumns_->setEnabled(offered);
    // Stored columns count from 1 and the box from 0: column 3 is entry 2. A label that stores no
    // column, or a book that offers none, falls back to Numero.
    const std::optional<int> kept = fieldColumnNumber(start_.perRecord.column);
    if (offered && kept) {
        perRecordColumns_->setCurrentIndex(*kept - 1);
        perRecordColumn_->setChecked(true);
    } else {
        perRecordNumber_->setChecked(true);
    }
}

bool PrintStartDialog::choose(const LabelDocument& document, PrintStart& start, const QStringList& columns,
                              const LanguageTable& table, QWidget* parent) {
    PrintStartDialog dialog(document, start, table, parent);
    dialog.offerColumns(columns);
    return dialog.exec() == QDialog::Accepted;
}

// An entry that typedPrintCount refuses becomes "0" when the box loses focus. The event is passed
// on, so the box still handles it itself.
bool PrintStartDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == count_ && event->type() == QEvent::FocusOut && !typedPrintCount(count_->text())) {
        count_->setText(QStringLiteral("0"));
    }
    return QDialog::eventFilter(watched, event);
}

void PrintStartDialog::accept() {
    placeStart(start_, columns_);
    // -1 means that the count is of labels, 0 that it is of sheets.
    start_.countIsLabels = labels_->isChecked() ? -1 : 0;
    // Enter can confirm while the box still has the focus, before the event filter has replaced a
    // refused entry; the fallback gives the same 0.
    start_.printCount = typedPrintCount(count_->text()).value_or(0);
    // Either a column or a number is stored, not both. Entry 2 of the box gives the name of column
    // 3 with a count of 1; a number goes with an empty column name.
    start_.perRecord = perRecordColumn_->isChecked()
                           ? LabelsPerRecord{1, fieldColumnName(perRecordColumns_->currentIndex() + 1)}
                           : LabelsPerRecord{perRecordCount_->value(), QString()};
    QDialog::accept();
}

// Escape and the window's close button end here too. The position clicked stays in start_; only
// column and row go back to 0.
void PrintStartDialog::reject() {
    start_.column = 0;
    start_.row = 0;
    QDialog::reject();
}

}  // namespace vorendo
