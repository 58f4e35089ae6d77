/*
 * Builds the controls for a label format and turns their state into an OwnFormat. The constructor
 * lays out the fields, connects the inputs to update and fills in a starting sheet. After that an
 * edit runs update, which enables the fields the chosen kind uses, reads them all through format,
 * and lets ownFormatProblem decide between a message and a new drawing. The values live in the
 * controls alone, so a caller of format gets what the last update checked.
 */
#include "format_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "dialog_frame.h"
#include "named_control.h"
#include "printing/sheet_geometry.h"
#include "settings/language_table.h"
#include "sheet_preview_view.h"

namespace vorendo {

namespace {

// The closing stretch takes the spare width, which keeps the fields together on the left. The
// layout has no parent yet: the form takes it over in addRow.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets) layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

}  // namespace

QDoubleSpinBox* FormatDialog::lengthBox(const char* name) {
    auto* box = named(new QDoubleSpinBox(this), name);
    box->setRange(0, kLongestFormatMm);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    box->setAlignment(Qt::AlignRight);
    connect(box, &QDoubleSpinBox::valueChanged, this, &FormatDialog::update);
    return box;
}

// The table is kept by reference and read again whenever update has a problem to word, so it must
// outlive the dialog.
FormatDialog::FormatDialog(const LanguageTable& table, QWidget* parent) : QDialog(parent), table_(table) {
    nameDialog(this, "frmFormato", QStringLiteral("Nuovo formato"));
    sheetOption_ = named(new QRadioButton(QStringLiteral("&Foglio"), this), "optFoglio");
    rollOption_ = named(new QRadioButton(QStringLiteral("&Rotolo o nastro"), this), "optRotolo");
    nameBox_ = named(new QLineEdit(this), "txtNome");
    nameBox_->setMaxLength(static_cast<int>(room::kFormatName));
    pageWidth_ = lengthBox("txtPaginaL");
    pageHeight_ = lengthBox("txtPaginaA");
    rows_ = named(new QSpinBox(this), "txtRighe");
    columns_ = named(new QSpinBox(this), "txtColonne");
    for (QSpinBox* box : {rows_, columns_}) {
        // The range comes before the connection: a minimum of 1 moves the box off its initial 0
        // and signals a change, and update would then reach for fields not created yet.
        box->setRange(1, kMostSlotsAcross);
        box->setAlignment(Qt::AlignRight);
        connect(box, &QSpinBox::valueChanged, this, &FormatDialog::update);
    }
    labelWidth_ = lengthBox("txtEtichettaL");
    labelHeight_ = lengthBox("txtEtichettaA");
    leftMargin_ = lengthBox("txtMargineS");
    topMargin_ = lengthBox("txtMargineA");
    horizontalGap_ = lengthBox("txtSpazioO");
    verticalGap_ = lengthBox("txtSpazioV");
    // The second field of a row has no caption of its own.
    pageHeight_->setAccessibleName(QStringLiteral("Altezza della pagina"));
    // Accessible names count as captions for applyLanguage, so they are set before finishDialog
    // applies the language.
    columns_->setAccessibleName(QStringLiteral("Colonne"));
    labelHeight_->setAccessibleName(QStringLiteral("Altezza dell'etichetta"));
    topMargin_->setAccessibleName(QStringLiteral("Margine superiore"));
    verticalGap_->setAccessibleName(QStringLiteral("Spazio verticale"));
    rectangleOption_ = named(new QRadioButton(QStringLiteral("Re&ttangolo"), this), "optRettangolo");
    roundedOption_ = named(new QRadioButton(QStringLiteral("Arr&otondato"), this), "optArrotondato");
    ellipseOption_ = named(new QRadioButton(QStringLiteral("E&llisse"), this), "optEllisse");
    continuousBox_ = named(new QCheckBox(QStringLiteral("Contin&uo"), this), "chkContinuo");
    problemLabel_ = plainTextLabel(new QLabel(this));
    problemLabel_->setWordWrap(true);
    drawing_ = named(new SheetPreviewView(this), "pctFormato");
    drawing_->setMinimumSize(240, 280);

    // Radio buttons with the same parent exclude one another by default. Kind and shape each need
    // their own group, or choosing "Ellisse" would clear "Foglio".
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(sheetOption_);
    kinds->addButton(rollOption_);
    auto* shapes = new QButtonGroup(this);
    for (QRadioButton* shape : {rectangleOption_, roundedOption_, ellipseOption_}) shapes->addButton(shape);

    auto* form = new QFormLayout;
    const auto caption = [this](const char* name, const char* text, QWidget* buddy) {
        auto* label = named(new QLabel(QString::fromUtf8(text), this), name);
        // The buddy gives the caption's "&" key a target; for a pair of fields that is the first
        // one.
        label->setBuddy(buddy);
        return label;
    };
    form->addRow(row({sheetOption_, rollOption_}));
    form->addRow(caption("lblNome", "&Nome:", nameBox_), nameBox_);
    form->addRow(caption("lblPagina", "&Pagina:", pageWidth_), row({pageWidth_, pageHeight_}));
    form->addRow(caption("lblGriglia", "Ri&ghe e colonne:", rows_), row({rows_, columns_}));
    form->addRow(caption("lblEtichetta", "&Etichetta:", labelWidth_), row({labelWidth_, labelHeight_, continuousBox_}));
    form->addRow(caption("lblMargini", "&Margini:", leftMargin_), row({leftMargin_, topMargin_}));
    form->addRow(caption("lblSpazi", "&Spazi:", horizontalGap_), row({horizontalGap_, verticalGap_}));
    form->addRow(named(new QLabel(QStringLiteral("Forma:"), this), "lblForma"),
                 row({rectangleOption_, roundedOption_, ellipseOption_}));
    form->addRow(problemLabel_);

    QDialogButtonBox* buttons = confirmButtons(this);
    // Looked up by the name confirmButtons gives it. update uses the pointer without a null check,
    // so the two names must stay the same.
    confirm_ = buttons->findChild<QPushButton*>(QStringLiteral("cmdConferma"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    left->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(drawing_);

    // A sheet of A4 labels to start from.
    sheetOption_->setChecked(true);
    rectangleOption_->setChecked(true);
    // The length and count boxes are already connected, so these calls run update with the sheet
    // half filled in; every control, confirm_ included, must exist by now. The values fill the
    // page exactly: 3 × 70 = 210 across, and 0.5 + 8 × 37 = 296.5 down, which leaves 0.5 mm at the
    // bottom.
    pageWidth_->setValue(210);
    pageHeight_->setValue(297);
    rows_->setValue(8);
    columns_->setValue(3);
    labelWidth_->setValue(70);
    labelHeight_->setValue(37);
    topMargin_->setValue(0.5);
    const std::initializer_list<QAbstractButton*> options{sheetOption_,   rollOption_,    rectangleOption_,
                                                          roundedOption_, ellipseOption_, continuousBox_};
    for (QAbstractButton* option : options) connect(option, &QAbstractButton::toggled, this, &FormatDialog::update);
    connect(nameBox_, &QLineEdit::textChanged, this, &FormatDialog::update);
    finishDialog(this, table);
    nameBox_->setFocus();
    update();
}

// Disabled fields are copied too. A roll still carries the 210 × 297 page left from the sheet, and
// a sheet can carry a ticked continuous, so a reader of the result has to go by kind.
OwnFormat FormatDialog::format() const {
    OwnFormat own;
    own.kind = rollOption_->isChecked() ? OwnFormat::Kind::Roll : OwnFormat::Kind::Sheet;
    own.name = nameBox_->text();
    own.page = QSizeF(pageWidth_->value(), pageHeight_->value());
    own.rows = rows_->value();
    own.columns = columns_->value();
    own.label = QSizeF(labelWidth_->value(), labelHeight_->value());
    own.leftMargin = leftMargin_->value();
    own.topMargin = topMargin_->value();
    own.horizontalGap = horizontalGap_->value();
    own.verticalGap = verticalGap_->value();
    own.shape = roundedOption_->isChecked()   ? OwnFormat::Shape::RoundedRectangle
                : ellipseOption_->isChecked() ? OwnFormat::Shape::Ellipse
                                              : OwnFormat::Shape::Rectangle;
    own.continuous = continuousBox_->isChecked();
    return own;
}

// Changes no input's value, only what is enabled and shown, so it does not set itself off again.
// Fields that get disabled keep their values for when the kind is switched back.
void FormatDialog::update() {
    const bool sheet = sheetOption_->isChecked();
    const std::initializer_list<QWidget*> sheetFields{pageWidth_, pageHeight_, rows_, columns_, horizontalGap_};
    for (QWidget* field : sheetFields) field->setEnabled(sheet);
    continuousBox_->setEnabled(!sheet);
    // The tick counts for rolls only: a continuous roll has no label height to type, while a sheet
    // keeps the field enabled even if the box was left ticked.
    labelHeight_->setEnabled(sheet || !continuousBox_->isChecked());
    const OwnFormat own = format();
    const std::optional<FormatLimitProblem> problem = ownFormatProblem(own);
    problemLabel_->setText(problem ? table_.message(problem->sentence, problem->values) : QString());
    confirm_->setEnabled(!problem);
    const SheetLibrary entry = ownFormatEntry(own);
    // A refused format clears the labels, so that no earlier drawing stands beside the message;
    // the entry's first format is read only when there is no problem.
    if (problem) {
        drawing_->clearLabels();
    } else {
        drawing_->showSheet(pageOfFormat(entry.header, entry.formats.first()), entry.formats.first());
    }
}

}  // namespace vorendo
