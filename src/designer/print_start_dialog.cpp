#include "print_start_dialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "confirm_buttons.h"
#include "entry_box.h"
#include "language_application.h"
#include "named_control.h"
#include "sheet_preview_view.h"
#include "window_placement.h"

PrintStartDialog::PrintStartDialog(const LabelDocument& document, PrintStart& start, const LanguageTable& table,
                                   QWidget* parent)
    : QDialog(parent), start_(start), columns_(qMax(1, qRound(document.format.columns))) {
    setObjectName(QStringLiteral("frmPrePrintPreview"));
    setWindowTitle(QStringLiteral("Selezione Partenza ..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    start_.position = 1;

    auto* previewFrame = named(new QGroupBox(QStringLiteral("Anteprima"), this), "fmeAnteprima");
    sheet_ = named(new SheetPreviewView(previewFrame), "pctPage");
    sheet_->setFixedSize(315, 349);
    sheet_->setCursor(Qt::PointingHandCursor);
    (new QVBoxLayout(previewFrame))->addWidget(sheet_);
    connect(sheet_, &SheetPreviewView::labelClicked, this, [this](int index) {
        start_.position = static_cast<qint16>(index + 1);
        sheet_->markLabel(index);
    });

    auto* settings = named(new QGroupBox(QStringLiteral("Parametri"), this), "fmeParametri");
    auto* sheets = named(new QRadioButton(QStringLiteral("Pagine"), settings), "optPagine");
    labels_ = named(new QRadioButton(QStringLiteral("Etichette"), settings), "optEtichette");
    sheets->setChecked(true);
    count_ = named(new QLineEdit(QStringLiteral("0"), settings), "txtNumToPrint");
    count_->setAlignment(Qt::AlignRight);
    selectOnFocus(count_, Highlight::LightYellow);
    count_->installEventFilter(this);
    auto* settingsColumn = new QVBoxLayout(settings);
    settingsColumn->addWidget(sheets);
    settingsColumn->addWidget(labels_);
    settingsColumn->addWidget(count_);
    settingsColumn->addStretch();

    const ConfirmButtons buttons = confirmButtons(this);
    connect(buttons.confirm, &QPushButton::clicked, this, &PrintStartDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &PrintStartDialog::reject);
    auto* side = new QVBoxLayout;
    side->addWidget(settings, 1);
    side->addLayout(buttons.row);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(previewFrame);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    applyLanguage(this, table);
    sizeToControls(this);

    // Laid out in the view's final size, so drawn only once it has one.
    sheet_->showSheet(document.header, document.format);
    sheet_->markLabel(0);
}

bool PrintStartDialog::choose(const LabelDocument& document, PrintStart& start, const LanguageTable& table,
                              QWidget* parent) {
    PrintStartDialog dialog(document, start, table, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintStartDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == count_ && event->type() == QEvent::FocusOut && !typedPrintCount(count_->text())) {
        count_->setText(QStringLiteral("0"));
    }
    return QDialog::eventFilter(watched, event);
}

void PrintStartDialog::accept() {
    placeStart(start_, columns_);
    start_.countIsLabels = labels_->isChecked() ? -1 : 0;
    start_.printCount = typedPrintCount(count_->text()).value_or(0);
    QDialog::accept();
}

void PrintStartDialog::reject() {
    start_.column = 0;
    start_.row = 0;
    QDialog::reject();
}
