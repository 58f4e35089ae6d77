/*
 * Edits one barcode element: the controls are filled from record_, and enteredCode() turns their
 * present state into a candidate element that drives the sample, the notes and the size of the
 * box. accept() checks that candidate and stores it in record_ only when it passes. The
 * constructor builds the frames, connects the signals and then loads the record, an order the
 * handlers rely on. symbology_ holds the last real type, because the type list also has caption
 * rows and may have nothing selected. Sizes are in label units in the element and in millimetres
 * in the controls, with unitsPerMm_ between them.
 */
#include "barcode_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QValidator>

#include "books/column_captions.h"
#include "books/record_codes.h"
#include "dialog_frame.h"
#include "document/rgb_value.h"
#include "document/symbology_traits.h"
#include "element_look.h"
#include "entry_box.h"
#include "named_control.h"
#include "printing/drawing_reasons.h"
#include "printing/progression.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// In the order of the error-correction list.
constexpr std::pair<const char*, QrCorrection> kCorrections[] = {
    {"L (7%)", QrCorrection::Low},
    {"M (15%)", QrCorrection::Medium},
    {"Q (25%)", QrCorrection::Quartile},
    {"H (30%)", QrCorrection::High},
};
// A PDF417's levels, each twice as many correction codewords as the one before.
constexpr int kPdf417Levels = 9;
// What a stored PDF417 level of "the library chooses" is held as in the list.
constexpr int kAutomaticLevel = -1;

// Codes are typed in capitals, but the names of columns stay as written.
QString inCapitals(const QString& code) {
    // The closing brace is optional so that a column name still being typed keeps its case:
    // "ab${Na" becomes "AB${Na", and "ab${Name}c" becomes "AB${Name}C".
    static const QRegularExpression field(QStringLiteral(R"(\$\{[^}]*\}?)"));
    QString capitals;
    qsizetype from = 0;
    for (auto it = field.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch name = it.next();
        // Only the text between two names is raised; the name itself is copied as it was matched.
        capitals += code.mid(from, name.capturedStart() - from).toUpper() + name.captured();
        from = name.capturedEnd();
    }
    return capitals + code.mid(from).toUpper();
}

// Codes are typed in capitals, whatever the keyboard gives.
class Capitals : public QValidator {
public:
    using QValidator::QValidator;
    // The input is rewritten in place and then accepted, so a small letter turns into its capital
    // instead of being refused.
    State validate(QString& input, int&) const override {
        input = inCapitals(input);
        return Acceptable;
    }
};

const MessageText& groupCaption(SymbologyGroup group) {
    switch (group) {
        case SymbologyGroup::Retail:
            return msg::retailSymbologies;
        case SymbologyGroup::Logistics:
            return msg::logisticsSymbologies;
        case SymbologyGroup::TwoDimensional:
            return msg::twoDimensionalSymbologies;
        // This group leaves the switch to share the return below, which also serves a value that
        // matches no case.
        case SymbologyGroup::Other:
            break;
    }
    return msg::otherSymbologies;
}

// What a symbology's code holds, in the program's language.
QString takesText(const LanguageTable& table, const SymbologyTraits& traits) {
    // The digits of a symbology include its check digit, so 13 digits give the numbers 12 and 13
    // in the text. The first test that fits decides: a symbology that is both GS1 and
    // two-dimensional gets the GS1 text.
    if (traits.digits > 0) {
        const MessageText& digits =
            traits.symbology == BarcodeSymbology::UpcE ? msg::takesUpcEDigits : msg::takesDigitsAndCheckDigit;
        return table.message(digits).arg(traits.digits - 1).arg(traits.digits);
    }
    if (traits.gs1) return table.message(msg::takesGs1Data);
    if (traits.twoDimensional) return table.message(msg::takesAnyText);
    switch (traits.symbology) {
        case BarcodeSymbology::Code39:
            return table.message(msg::takesCode39);
        case BarcodeSymbology::Codabar:
            return table.message(msg::takesCodabar);
        case BarcodeSymbology::Interleaved25:
        case BarcodeSymbology::Code25:
            return table.message(msg::takesDigits);
        default:
            return table.message(msg::takesLettersDigitsSigns);
    }
}

}  // namespace

BarcodeSample::BarcodeSample(const LanguageTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    setObjectName(QStringLiteral("pctContainer"));
    setMinimumSize(280, 150);
    // A child widget does not paint its background by itself, so the white set below would not
    // show without this.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

// Draws the symbol 8 pixels inside the widget, or the reason why there is none. The reason is
// worked out at each painting and cleared on success, so an earlier failure does not linger in
// failure_.
void BarcodeSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(8, 8, -8, -8);
    if (component_.draw(painter, area)) {
        failure_.clear();
        return;
    }
    failure_ = failureText();
    painter.setPen(Qt::darkRed);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, failure_);
}

// Puts the problem in the words of a prompt where the person only has to type something, and
// leaves the other kinds to barcodeProblemText.
QString BarcodeSample::failureText() const {
    const BarcodeProblem& problem = component_.problem();
    switch (problem.kind) {
        case BarcodeProblem::Kind::DigitCount: {
            // The first value is the number of digits wanted, and it also picks the message: "7"
            // leads to the EAN-8 text and "12" to the EAN-13 text, each with "**" replaced by the
            // number.
            const QString digits = problem.values.value(0);
            return table_.message(digits.toInt() < 10 ? msg::enterEan8Digits : msg::enterEan13Digits)
                .replace(QStringLiteral("**"), digits);
        }
        case BarcodeProblem::Kind::NoCode:
            return table_.message(msg::enterCode);
        case BarcodeProblem::Kind::None:
        case BarcodeProblem::Kind::OutOfMemory:
        case BarcodeProblem::Kind::CheckDigit:
        case BarcodeProblem::Kind::Gs1Data:
        case BarcodeProblem::Kind::Library:
            break;
    }
    return barcodeProblemText(table_, problem);
}

BarcodeDialog::BarcodeDialog(const LabelElement& element, const LanguageTable& table, const BoundColumns& book,
                             double unitsPerMm, std::optional<int> printerDots, QWidget* parent)
    : ElementDialog(element, table, parent),
      symbology_(element.symbology()),
      book_(book),
      unitsPerMm_(unitsPerMm),
      printerDots_(printerDots) {
    nameDialog(this, "frmCodiceBarre", QStringLiteral("Codice a Barre"));
    record_.setTurn(record_.turn());
    // Turns count 900 to a quarter, so 0 and 1800 are upright while 900 and 2700 lie on their
    // side.
    upright_ = record_.turn() / 900 % 2 == 0;
    // Either side being zero, negative or not a number replaces both. The test is written as a
    // negation because comparisons with a NaN are false.
    if (!(record_.width() > 0 && record_.height() > 0)) {
        record_.setWidth(kNewSide);
        record_.setHeight(kNewSide);
    }

    // Made in the order Tab takes them.
    QGroupBox* type = typeFrame();
    QGroupBox* code = codeFrame();
    QGroupBox* options = optionsFrame();
    QGroupBox* look = lookFrame(Look::Rotation, ColourChoice::Mixing::Forbidden);
    QGroupBox* sample = sampleFrame();
    connectControls();
    auto* grid = new QGridLayout(this);
    grid->addWidget(type, 0, 0);
    grid->addWidget(options, 0, 1);
    grid->addWidget(code, 1, 0, 1, 2);
    grid->addWidget(look, 2, 0);
    grid->addWidget(sample, 2, 1);
    grid->addWidget(confirmButtons(this), 3, 0, 1, 2);
    finish();
    // The signals are already connected, so filling the controls runs their handlers. fitLength
    // does nothing until fitting_ is set afterwards, and so opening the dialog leaves the stored
    // width and height alone.
    showRecord();
    fitting_ = true;
}

QGroupBox* BarcodeDialog::typeFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Tipo"), this), "fmeTipo");
    type_ = named(new QComboBox(frame), "cmbTipoCodice");
    // Each group under its caption, which cannot be chosen.
    auto* list = new QStandardItemModel(type_);
    // It starts empty so that the first row gets a caption too. The rows of one group must stand
    // together in the list, or their caption would appear again.
    std::optional<SymbologyGroup> group;
    for (const SymbologyTraits& row : listedSymbologies()) {
        if (row.group != group) {
            group = row.group;
            auto* caption = new QStandardItem(table_.message(groupCaption(row.group)));
            caption->setFlags(Qt::NoItemFlags);
            QFont bold = type_->font();
            bold.setBold(true);
            caption->setFont(bold);
            list->appendRow(caption);
        }
        auto* item = new QStandardItem(QString::fromLatin1(row.caption));
        // Row numbers also count the captions, so the symbology is kept as item data. showRecord
        // finds the row by it and chosenSymbology reads it back.
        item->setData(static_cast<int>(row.symbology), kSymbologyRole);
        list->appendRow(item);
    }
    type_->setModel(list);
    // Setting a model can select a row. Clearing that makes the choice in showRecord a real change
    // for each listed type, so changeType runs; a type that is not listed leaves the box without a
    // selection.
    type_->setCurrentIndex(-1);
    takes_ = plainTextLabel(new QLabel(frame));
    takes_->setWordWrap(true);
    codeTaken_ = plainTextLabel(new QLabel(frame));
    codeTaken_->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(type_);
    layout->addWidget(takes_);
    layout->addWidget(codeTaken_);
    layout->addStretch();
    return frame;
}

QGroupBox* BarcodeDialog::codeFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Codice"), this), "fmeCodice");
    fixedCode_ = named(new QRadioButton(QStringLiteral("C&odice"), frame), "optCodiceFisso");
    code_ = named(new QLineEdit(frame), "txtCodice");
    capitals_ = new Capitals(code_);
    // The validator is kept in a member because enableControls takes it off for symbologies that
    // distinguish small letters and puts it back for the others.
    code_->setValidator(capitals_);
    columnCode_ = named(new QRadioButton(QStringLiteral("Colo&nna"), frame), "optCodiceColonna");
    column_ = named(new QComboBox(frame), "cboCodiceColonna");
    const QStringList columnChoices = book_.choices();
    // There are ten entries whatever the book offers, with column n at index n - 1; a missing
    // choice is replaced by the column's field name. enteredCode and showRecord convert between
    // index and number by this rule.
    for (int n = 1; n <= 10; ++n) column_->addItem(columnChoices.value(n - 1, fieldColumnName(n)));
    checkDigitCaption_ = named(new QLabel(QStringLiteral("CD"), frame), "lblCD");
    checkDigit_ = named(new QLineEdit(frame), "txtCheckDigit");
    // The box only shows a result: redrawSample fills it with the digit the component worked out.
    checkDigit_->setReadOnly(true);
    checkDigit_->setMaxLength(1);
    checkDigit_->setFixedWidth(checkDigit_->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
    fromCaption_ = named(new QLabel(QStringLiteral("Da"), frame), "lblDa");
    from_ = named(new QLineEdit(frame), "txtDaValore");
    toCaption_ = named(new QLabel(QStringLiteral("A"), frame), "lblA");
    to_ = named(new QLineEdit(frame), "txtAValore");
    from_->setMaxLength(20);
    to_->setMaxLength(20);
    // Captioned by what they do: the stored mode 0 steps characters, 1 a number.
    byCharacters_ = named(new QRadioButton(QStringLiteral("Ca&ratteri (A8, A9, AA …)"), frame), "optProgressione1");
    byNumber_ = named(new QRadioButton(QStringLiteral("Numero (&1, 2, 3 …)"), frame), "optProgressione2");
    // Two choices in one frame: the code's source and the range's progression.
    auto* source = new QButtonGroup(frame);
    // Radio buttons with the same parent exclude one another unless they are grouped. Without the
    // two groups, choosing a progression would take the mark off the code's source.
    source->addButton(fixedCode_);
    source->addButton(columnCode_);
    auto* stepping = new QButtonGroup(frame);
    stepping->addButton(byCharacters_);
    stepping->addButton(byNumber_);
    progression_ = plainTextLabel(named(new QLabel(frame), "lblProgressione"));
    progression_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLineEdit* box : {code_, checkDigit_, from_, to_}) selectOnFocus(box, Highlight::LightYellow);
    auto* codeGrid = new QGridLayout(frame);
    codeGrid->addWidget(fixedCode_, 0, 0);
    codeGrid->addWidget(code_, 0, 1, 1, 3);
    codeGrid->addWidget(checkDigitCaption_, 0, 4);
    codeGrid->addWidget(checkDigit_, 0, 5);
    codeGrid->addWidget(columnCode_, 1, 0);
    codeGrid->addWidget(column_, 1, 1, 1, 3);
    codeGrid->addWidget(fromCaption_, 2, 0);
    codeGrid->addWidget(from_, 2, 1);
    codeGrid->addWidget(toCaption_, 2, 2);
    codeGrid->addWidget(to_, 2, 3, 1, 3);
    codeGrid->addWidget(byCharacters_, 3, 1);
    codeGrid->addWidget(byNumber_, 3, 2, 1, 4);
    codeGrid->addWidget(progression_, 4, 1, 1, 5);
    if (book_.bound) {
        // The book's columns, by their captions with the first record's values, go into the code at the cursor.
        auto* caption = named(new QLabel(QStringLiteral("Colonne della ru&brica:"), frame), "lblColonne");
        columns_ = named(new QComboBox(frame), "cmbColonne");
        columns_->addItems(book_.choices());
        caption->setBuddy(columns_);
        auto* insert = named(new QPushButton(QStringLiteral("&Inserisci"), frame), "cmdInserisci");
        // Push buttons in a dialog are auto-default, so Enter could otherwise insert a column
        // instead of confirming.
        insert->setAutoDefault(false);
        connect(insert, &QPushButton::clicked, this, [this] {
            // Choosing the typed code first enables the text box through enableControls, and a
            // disabled box could not take the focus below.
            fixedCode_->setChecked(true);
            code_->insert(QStringLiteral("${%1}").arg(columnLabel(book_.captions, columns_->currentIndex() + 1)));
            code_->setFocus();
        });
        auto* row = new QHBoxLayout;
        row->addWidget(caption);
        row->addWidget(columns_, 1);
        row->addWidget(insert);
        codeGrid->addLayout(row, 5, 0, 1, 6);
    }
    return frame;
}

QGroupBox* BarcodeDialog::optionsFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Opzioni"), this), "fmeOpzioni");
    computeCheckDigit_ = named(new QCheckBox(QStringLiteral("Check &Digit"), frame), "chkCheckDigit");
    readable_ = named(new QCheckBox(QStringLiteral("D&ecodifica"), frame), "chkDecodifica");
    correctionCaption_ = named(new QLabel(QStringLiteral("Corre&zione errori"), frame), "lblCorrezione");
    correction_ = named(new QComboBox(frame), "cboCorrezione");
    correctionCaption_->setBuddy(correction_);
    moduleCaption_ = named(new QLabel(QStringLiteral("&Modulo (mm)"), frame), "lblModulo");
    module_ = named(new QDoubleSpinBox(frame), "spnModulo");
    // A spin box rounds to its decimals, so they are set before a value arrives: with two decimals
    // 0.254 would become 0.25.
    module_->setDecimals(3);
    module_->setRange(0, 2);
    module_->setSingleStep(0.01);
    // This text replaces the number at the minimum, 0, which stands for a module without a width
    // of its own.
    module_->setSpecialValueText(table_.message(msg::moduleFillsElement));
    moduleCaption_->setBuddy(module_);
    printedModule_ = plainTextLabel(new QLabel(frame));
    symbolWidth_ = plainTextLabel(new QLabel(frame));
    symbolWidth_->setWordWrap(true);
    auto* widthCaption = named(new QLabel(QStringLiteral("Lar&ghezza (mm)"), frame), "lblLarghezza");
    auto* heightCaption = named(new QLabel(QStringLiteral("Al&tezza (mm)"), frame), "lblAltezza");
    width_ = named(new QDoubleSpinBox(frame), "spnLarghezza");
    height_ = named(new QDoubleSpinBox(frame), "spnAltezza");
    for (QDoubleSpinBox* size : {width_, height_}) {
        size->setDecimals(2);
        size->setRange(0.1, 2000);
        size->setSingleStep(0.5);
    }
    widthCaption->setBuddy(width_);
    heightCaption->setBuddy(height_);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(computeCheckDigit_);
    options->addWidget(readable_);
    options->addWidget(correctionCaption_);
    options->addWidget(correction_);
    options->addWidget(moduleCaption_);
    options->addWidget(module_);
    options->addWidget(printedModule_);
    options->addWidget(symbolWidth_);
    auto* size = new QGridLayout;
    size->addWidget(widthCaption, 0, 0);
    size->addWidget(width_, 0, 1);
    size->addWidget(heightCaption, 1, 0);
    size->addWidget(height_, 1, 1);
    options->addLayout(size);
    return frame;
}

QGroupBox* BarcodeDialog::sampleFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Anteprima"), this), "fmeAnteprima");
    // The sample holds the component that redrawSample sets up and that accept() later asks
    // whether the code can be encoded.
    sample_ = new BarcodeSample(table_, frame);
    (new QVBoxLayout(frame))->addWidget(sample_);
    return frame;
}

void BarcodeDialog::connectControls() {
    // Slots run in the order they were connected. This one must come before fitLength on the same
    // signal, so that the length is worked out with the new symbology and its module width.
    connect(type_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::changeType);
    connect(code_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(from_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(from_, &QLineEdit::editingFinished, this, &BarcodeDialog::redrawSample);
    connect(to_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(byCharacters_, &QRadioButton::toggled, this, &BarcodeDialog::redrawSample);
    connect(rotation_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::redrawSample);
    connect(code_, &QLineEdit::textChanged, this, &BarcodeDialog::limitCode);
    connect(code_, &QLineEdit::editingFinished, this, [this] {
        // The same function as in the validator is used, so column names keep their case when
        // editing ends as well.
        if (symbologyTraits(symbology_).capitals) code_->setText(inCapitals(code_->text()));
    });
    // One of the two buttons is enough: they exclude each other, so a switch in either direction
    // toggles this one.
    connect(fixedCode_, &QRadioButton::toggled, this, &BarcodeDialog::enableControls);
    // This signal comes only from a person's choice, not from setCurrentIndex, so loading a record
    // neither switches the source to the column nor changes the check digit option.
    connect(column_, &QComboBox::activated, this, [this] {
        columnCode_->setChecked(true);
        checkDigitFromFirstRecord();
        redrawSample();
    });
    connect(columnCode_, &QRadioButton::clicked, this, [this] {
        // The option is settled before the sample is drawn, because the sample's code depends on
        // it.
        checkDigitFromFirstRecord();
        redrawSample();
    });
    // Clicks alone are handled here; changeType and enableControls set this box themselves and
    // follow up with their own calls.
    connect(computeCheckDigit_, &QCheckBox::clicked, this, [this] {
        applyCheckDigit();
        redrawSample();
    });
    connect(correction_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::redrawSample);
    connect(module_, &QDoubleSpinBox::valueChanged, this, &BarcodeDialog::redrawSample);
    connect(readable_, &QCheckBox::clicked, this, &BarcodeDialog::redrawSample);
    connect(colour_, &ColourChoice::chosen, this, &BarcodeDialog::redrawSample);
    // What changes the code's length changes the box's; a length typed holds until then.
    for (QLineEdit* box : {code_, from_, to_}) connect(box, &QLineEdit::textChanged, this, &BarcodeDialog::fitLength);
    connect(type_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::fitLength);
    connect(module_, &QDoubleSpinBox::valueChanged, this, &BarcodeDialog::fitLength);
    // A quarter turn turns the box: its length runs the other way.
    connect(rotation_, &QComboBox::currentIndexChanged, this, [this] {
        const bool upright = chosenRotation(rotation_) / 900 % 2 == 0;
        // From 0 to 1800 the box stays as it is. From 0 to 900 a box of 40 by 15 becomes 15 by 40.
        if (upright == upright_) return;
        upright_ = upright;
        const LabelElement entered = enteredCode();
        showBox(entered.height(), entered.width());
    });
    // Connected after the swap above, so the length is fitted to the side along which the bars now
    // run.
    connect(rotation_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::fitLength);
    connect(column_, &QComboBox::activated, this, &BarcodeDialog::fitLength);
    for (QAbstractButton* choice :
         std::initializer_list<QAbstractButton*>{computeCheckDigit_, readable_, fixedCode_, columnCode_}) {
        connect(choice, &QAbstractButton::toggled, this, &BarcodeDialog::fitLength);
    }
    for (int side = 0; side < 2; ++side) {
        connect(side == 0 ? width_ : height_, &QDoubleSpinBox::valueChanged, this, [this, side] {
            // showBox blocks this signal, so a change arriving here was entered in the field. The
            // exact size kept for that side no longer applies, and enteredCode takes the field's
            // value instead.
            exactBox_[side].reset();
            showSymbolWidth(enteredCode());
        });
    }
}

void BarcodeDialog::showRecord() {
    // The type comes first because changeType clears the range, ticks the readable text and sets
    // the nominal module width. The lines below then put the record's own values over those
    // defaults.
    type_->setCurrentIndex(type_->findData(static_cast<int>(symbology_), kSymbologyRole));
    readable_->setChecked(record_.showsDigits());
    code_->setText(record_.text());
    from_->setText(record_.startValue());
    to_->setText(record_.endValue());
    (record_.stepping() != BarcodeStepping::Characters ? byNumber_ : byCharacters_)->setChecked(true);
    // symbology_ already equals the loaded type, so changeType sees no change in the kind of
    // correction and leaves the list empty. It is filled here, from the record.
    showCorrection(record_);
    module_->setValue(record_.moduleWidth() / unitsPerMm_);
    showBox(record_.width(), record_.height());
    const std::optional<QString> column = record_.codeColumn();
    // The stored name has to be one that fieldColumnNumber knows, since the result is used
    // unchecked. Column 3 selects index 2.
    if (column) column_->setCurrentIndex(*fieldColumnNumber(*column) - 1);
    // An older label's EAN code always has its check digit computed; one read from a column may carry its own.
    if (column) computeCheckDigit_->setChecked(record_.computesCheckDigit());
    (column ? columnCode_ : fixedCode_)->setChecked(true);
    // With a column as the source, fixedCode_ never toggles, so its signal does not bring the
    // controls into line.
    enableControls();
}

std::optional<BarcodeSymbology> BarcodeDialog::chosenSymbology() const {
    const QVariant chosen = type_->currentData(kSymbologyRole);
    // A caption row and an empty selection have no such data, and both mean that no type is
    // chosen.
    if (!chosen.isValid()) return std::nullopt;
    return static_cast<BarcodeSymbology>(chosen.toInt());
}

// Brings the controls into line with the type and the code's source, and changes values that no
// longer apply. It is called after any change of either and ends with a redraw, so callers need
// none of their own.
void BarcodeDialog::enableControls() {
    const std::optional<BarcodeSymbology> chosen = chosenSymbology();
    // Null when no type is chosen in the list. The range and check digit controls then go dead,
    // while the later settings follow symbology_, which still has a value.
    const SymbologyTraits* row = chosen ? &symbologyTraits(*chosen) : nullptr;
    const bool typed = fixedCode_->isChecked();
    const bool range = row && row->range && typed;
    code_->setEnabled(typed);
    column_->setEnabled(!typed);
    for (QWidget* control :
         std::initializer_list<QWidget*>{from_, to_, fromCaption_, toCaption_, byCharacters_, byNumber_}) {
        control->setEnabled(range);
    }
    // A disabled range must not stay filled, because enteredCode reads both boxes whether they are
    // enabled or not.
    if (!range) {
        from_->clear();
        to_->clear();
    }
    // Typed EAN codes leave the check digit to be computed; a column may hold whole codes.
    const bool checkDigit = row && row->digits > 0;
    computeCheckDigit_->setEnabled(checkDigit && !typed);
    if (checkDigit && typed) computeCheckDigit_->setChecked(true);
    // The allowed code length depends on the tick just set, so this follows it.
    applyCheckDigit();
    const SymbologyTraits& traits = symbologyTraits(symbology_);
    code_->setValidator(traits.capitals ? capitals_ : nullptr);
    // A two-dimensional symbol has no line of text under it, and its modules follow its box.
    readable_->setEnabled(!traits.twoDimensional);
    // The tick is removed, not just disabled, since redrawSample and accept() read it directly.
    if (traits.twoDimensional) readable_->setChecked(false);
    correctionCaption_->setEnabled(traits.correction != CorrectionChoice::None);
    correction_->setEnabled(traits.correction != CorrectionChoice::None);
    moduleCaption_->setEnabled(!traits.twoDimensional);
    module_->setEnabled(!traits.twoDimensional);
    printedModule_->setVisible(!traits.twoDimensional);
    symbolWidth_->setVisible(!traits.twoDimensional);
    takes_->setText(row ? takesText(table_, *row) : QString());
    redrawSample();
}

void BarcodeDialog::changeType() {
    const std::optional<BarcodeSymbology> chosen = chosenSymbology();
    // Without a real type the dialog keeps working with the previous symbology_.
    if (!chosen) return;
    const SymbologyTraits& row = symbologyTraits(*chosen);
    checkDigit_->clear();
    from_->clear();
    to_->clear();
    byCharacters_->setChecked(true);
    readable_->setChecked(true);
    // Read before symbology_ is replaced, because the comparison below needs the kind of
    // correction of the type being left.
    const CorrectionChoice earlier = symbologyTraits(symbology_).correction;
    symbology_ = row.symbology;
    limitCode();
    module_->setValue(row.nominalModuleMm);
    // The list is rebuilt only when the kind of correction differs, so moving between two types
    // with QR levels keeps the level chosen. Otherwise it starts from medium for QR and automatic
    // for PDF417.
    if (row.correction != earlier) {
        LabelElement usual;
        usual.setQrCorrection(QrCorrection::Medium);
        if (row.correction == CorrectionChoice::Pdf417Levels) usual.setPdf417Level(std::nullopt);
        showCorrection(usual);
    }
    const bool checkDigit = row.digits > 0;
    checkDigitCaption_->setEnabled(checkDigit);
    checkDigit_->setEnabled(checkDigit);
    computeCheckDigit_->setChecked(checkDigit);
    // Runs last, since it reads the check digit option and the symbology set above.
    enableControls();
}

// EAN codes are typed without their check digit when it is computed.
void BarcodeDialog::applyCheckDigit() {
    const bool computed = computeCheckDigit_->isChecked();
    limitCode();
    // With the option off the digit belongs to the code itself, so the separate box is emptied.
    if (hasCheckDigit(symbology()) && !computed) checkDigit_->clear();
}

// Copies the controls into the sample's component, then reads back its check digit and its verdict
// for the notes. The text is set after the options, and the results are read after the text.
void BarcodeDialog::redrawSample() {
    BarcodeComponent& component = sample_->component();
    component.setSymbology(symbology());
    component.setCheckDigit(computeCheckDigit_->isChecked());
    component.setQuarterTurns(chosenRotation(rotation_) / 900);
    component.setInkColor(colorFromRgbValue(colour_->rgbValue()));
    component.setHumanReadableText(readable_->isChecked());
    const LabelElement entered = enteredCode();
    component.setQrCorrection(entered.qrCorrection());
    component.setPdf417Level(entered.pdf417Level());
    // A range shows the first label's code; a column its first record's, else a code of its kind.
    std::optional<FieldRefusal> refused;
    const QString firstCode = entered.readsBook() ? firstRecordCode(entered, &refused) : QString();
    // A typed code goes through barcodeText with the start of the range. A code from the book uses
    // the first record, unless that is absent, empty or refused, when codeSample stands in so that
    // the sample still shows a symbol.
    const QString code = !entered.readsBook()             ? barcodeText(entered, entered.startValue())
                         : firstCode.isEmpty() || refused ? codeSample(entered)
                                                          : firstCode;
    // Whether a digit is computed can depend on the code, which is known only now. This replaces
    // the value set from the tick above.
    component.setCheckDigit(computesCheckDigit(entered, code));
    // For a symbology that needs them, "ABC" is handed over as "*ABC*".
    component.setText(symbologyTraits(symbology()).startStopStars ? u'*' + code + u'*' : code);
    checkDigit_->setText(component.checkDigit());
    // A first record whose value is not written as its format says would not print.
    codeTaken_->setText(refused               ? fieldRefusalText(table_, *refused)
                        : component.encodes() ? table_.message(msg::codeTaken)
                                              : sample_->failureText());
    showProgression(entered);
    showSymbolWidth(entered);
    // This must follow showProgression, which hides the same label when there is no range to
    // describe.
    if (entered.readsBook() && hasCheckDigit(symbology()) && !firstCode.isEmpty() && !refused) {
        // What printing does with the codes, as the first record shows it.
        progression_->setText(
            table_.message(computesCheckDigit(entered, firstCode) ? msg::checkDigitComputed : msg::checkDigitVerified)
                .arg(firstCode));
        progression_->setVisible(true);
    }
    sample_->update();
}

QString BarcodeDialog::firstRecordCode(const LabelElement& entered, std::optional<FieldRefusal>* refused) const {
    // Without a first record the result is empty and refused is left as the caller set it.
    return book_.firstRecord ? recordCode(entered, *book_.firstRecord, book_, refused) : QString();
}

void BarcodeDialog::showCorrection(const LabelElement& element) {
    const CorrectionChoice choice = symbologyTraits(symbology_).correction;
    // Clearing and refilling would otherwise emit index changes, and redrawSample would read a
    // half-built list.
    const QSignalBlocker quiet(correction_);
    correction_->clear();
    if (choice == CorrectionChoice::Pdf417Levels) {
        correction_->addItem(table_.message(msg::automaticLevel), kAutomaticLevel);
        for (int level = 0; level < kPdf417Levels; ++level) correction_->addItem(QString::number(level), level);
        // The record's empty level and the list's "automatic" entry meet in kAutomaticLevel;
        // enteredCode makes the conversion back.
        correction_->setCurrentIndex(correction_->findData(element.pdf417Level().value_or(kAutomaticLevel)));
        return;
    }
    // Symbologies without correction levels also get these entries. enableControls disables the
    // box for them, and enteredCode does not read the level.
    for (const auto& [caption, level] : kCorrections) {
        correction_->addItem(QString::fromLatin1(caption), static_cast<int>(level));
    }
    correction_->setCurrentIndex(correction_->findData(static_cast<int>(element.qrCorrection())));
}

void BarcodeDialog::setPrinterResolution(int dotsPerInch) {
    printerDots_ = dotsPerInch;
    // Only the notes follow a change of printer at once; the box keeps its size until something
    // calls fitLength.
    showSymbolWidth(enteredCode());
}

std::optional<PrintedModule> BarcodeDialog::printedModuleOf(const LabelElement& entered) const {
    // A printed width exists only for a known printer and a linear symbol with a module width set.
    // The check for zero also protects the division in printedLength.
    if (!printerDots_ || entered.moduleWidth() <= 0 || isTwoDimensional(entered.symbology())) return std::nullopt;
    return printedModule(entered.moduleWidth() / unitsPerMm_, *printerDots_,
                         symbologyTraits(entered.symbology()).minimumModuleMm);
}

std::optional<double> BarcodeDialog::printedLength(const LabelElement& entered) const {
    const std::optional<double> needed = fittedBarcodeLength(entered, book_);
    const std::optional<PrintedModule> printed = printedModuleOf(entered);
    if (!needed || !printed) return needed;
    // On the label's printer the bars are as long as their whole dots make them.
    return *needed * printed->mm * unitsPerMm_ / entered.moduleWidth();
}

void BarcodeDialog::showSymbolWidth(const LabelElement& entered) {
    const QLocale locale;
    const std::optional<PrintedModule> printed = printedModuleOf(entered);
    // printerDots_ can be read here because printedModuleOf gives a result only when it is set.
    printedModule_->setText(printed ? table_.message(msg::moduleAsPrinted)
                                          .arg(locale.toString(printed->mm, 'f', 3), QString::number(printed->dots),
                                               QString::number(*printerDots_))
                                    : QString());
    const std::optional<double> needed = fittedBarcodeLength(entered, book_);
    if (!needed) {
        symbolWidth_->clear();
        return;
    }
    // The bars run along the width when upright and along the height on a quarter turn. The
    // comparison below allows one part in ten thousand, 0.005 mm on 50 mm, so that rounding to
    // float is not reported as a box that is too short.
    const double length = (entered.turn() / 900 % 2 == 0 ? entered.width() : entered.height());
    // Bars of the width set take their length; a shorter box narrows them, and says so.
    if (length < *needed * (1 - 1e-4)) {
        // The module shrinks in proportion: 0.33 mm in a box half as long as needed leaves 0.165
        // mm.
        const double module = entered.moduleWidth() * length / *needed;
        symbolWidth_->setText(table_.message(msg::boxNarrowsBars)
                                  .arg(locale.toString(*needed / unitsPerMm_, 'f', 1),
                                       locale.toString(entered.moduleWidth() / unitsPerMm_, 'f', 3),
                                       locale.toString(length / unitsPerMm_, 'f', 1),
                                       locale.toString(module / unitsPerMm_, 'f', 3)));
        return;
    }
    // printedLength has a value here, as it is empty only when fittedBarcodeLength is, and that
    // was checked above.
    symbolWidth_->setText(
        table_.message(msg::symbolWidth).arg(locale.toString(*printedLength(entered) / unitsPerMm_, 'f', 2)));
}

// Sets the side along the bars to the length they need on the printer and keeps the other side.
// Nothing changes when no length is known, for instance while the code cannot be measured.
void BarcodeDialog::fitLength() {
    if (!fitting_) return;
    const LabelElement entered = enteredCode();
    const std::optional<double> needed = printedLength(entered);
    if (!needed) return;
    const bool upright = entered.turn() / 900 % 2 == 0;
    showBox(upright ? *needed : entered.width(), upright ? entered.height() : *needed);
    // showBox is silent, so the note is renewed by hand, from a candidate that has the new box.
    showSymbolWidth(enteredCode());
}

// Shows a size in millimetres and keeps the exact one beside it, because the fields hold two
// decimals. A side of 37.296 mm is shown as 37.30, yet enteredCode returns 37.296 until someone
// edits that field.
void BarcodeDialog::showBox(double width, double height) {
    const double sides[] = {width, height};
    for (int side = 0; side < 2; ++side) {
        QDoubleSpinBox* field = side == 0 ? width_ : height_;
        // An unblocked change would count as typed and would renew the note while only one side is
        // set.
        const QSignalBlocker quiet(field);
        field->setValue(sides[side] / unitsPerMm_);
        exactBox_[side] = sides[side];
    }
}

void BarcodeDialog::limitCode() {
    const SymbologyTraits& traits = symbologyTraits(symbology_);
    // An EAN-13 code may have 12 characters when its check digit is computed and 13 when it is
    // typed. Symbologies without a fixed digit count use their own code length.
    const int typed = traits.digits > 0 ? traits.digits - (computeCheckDigit_->isChecked() ? 1 : 0) : traits.codeLength;
    // A code that names columns is as long as it needs; the typed limit holds for the code itself.
    const int limit = code_->text().contains(u'$') ? std::max(typed, kLongestCode) : typed;
    // Lowering the maximum below the present length would cut the text. A code of 13 digits is
    // kept when the limit falls to 12, and accept() then refuses it with a message.
    code_->setMaxLength(std::max(limit, static_cast<int>(code_->text().size())));
}

void BarcodeDialog::checkDigitFromFirstRecord() {
    const QString code = firstRecordCode(enteredCode());
    if (!hasCheckDigit(symbology()) || code.isEmpty()) return;
    // A first record as long as the full symbol already carries its digit: for EAN-13, 13
    // characters turn the computation off and 12 turn it on. Without a first code the option stays
    // as it was.
    computeCheckDigit_->setChecked(code.size() != symbologyTraits(symbology()).digits);
    applyCheckDigit();
}

LabelElement BarcodeDialog::enteredCode() const {
    // Starting from a copy keeps the properties that have no control in this dialog. record_
    // itself stays untouched until accept().
    LabelElement entered = record_;
    entered.setKind(ElementKind::Barcode);
    entered.setSymbology(symbology_);
    entered.setText(code_->text().trimmed());
    entered.setStartValue(from_->text().trimmed());
    entered.setEndValue(to_->text().trimmed());
    const int level = correction_->currentData().toInt();
    switch (symbologyTraits(symbology_).correction) {
        case CorrectionChoice::QrLevels:
            entered.setQrCorrection(static_cast<QrCorrection>(level));
            break;
        case CorrectionChoice::Pdf417Levels:
            entered.setPdf417Level(level == kAutomaticLevel ? std::nullopt : std::optional<int>(level));
            break;
        case CorrectionChoice::None:
            // The progression buttons are read only for symbologies without correction levels; for
            // the others the record's stepping remains.
            entered.setStepping(byNumber_->isChecked() ? BarcodeStepping::Numbers : BarcodeStepping::Characters);
            break;
    }
    // Two-dimensional symbols are stored with 0 whatever the disabled field shows, as their
    // modules follow the box.
    entered.setModuleWidth(isTwoDimensional(symbology_) ? 0 : static_cast<float>(module_->value() * unitsPerMm_));
    entered.setComputesCheckDigit(computeCheckDigit_->isChecked());
    entered.setTurn(chosenRotation(rotation_));
    // The exact size wins over the field, so confirming without an edit does not round the element
    // to hundredths of a millimetre.
    entered.setWidth(static_cast<float>(exactBox_[0].value_or(width_->value() * unitsPerMm_)));
    entered.setHeight(static_cast<float>(exactBox_[1].value_or(height_->value() * unitsPerMm_)));
    entered.setCodeColumn(columnCode_->isChecked() ? std::optional(fieldColumnName(column_->currentIndex() + 1))
                                                   : std::nullopt);
    return entered;
}

// Describes the range in the label under it, and hides that label when the element has no
// progression.
void BarcodeDialog::showProgression(const LabelElement& entered) {
    // Counted as far as a person would print in one go, so typing stays quick.
    constexpr qint64 kMostCounted = 100000;
    const std::optional<ProgressionOutline> outline = outlineProgression(entered, kMostCounted);
    progression_->setVisible(outline.has_value());
    if (!outline) return;
    if (!outline->count) {
        progression_->setText(table_.message(msg::progressionWithoutEnd)
                                  .arg(outline->first.join(QStringLiteral(", ")) + QStringLiteral(", …")));
        return;
    }
    // Five codes read "1, 2, … 5" and three read "1, 2, 3", which counts on first holding the
    // opening two. One or two codes are shown without adding the last.
    QString codes = outline->first.join(QStringLiteral(", "));
    if (*outline->count > 3) {
        codes += QStringLiteral(", … ") + outline->last;
    } else if (*outline->count == 3) {
        codes += QStringLiteral(", ") + outline->last;
    }
    progression_->setText(table_.message(msg::progressionLabels).arg(codes, QLocale().toString(*outline->count)));
}

// Refuses an incomplete or impossible code with a message at the code box and leaves the dialog
// open. The checks for typed codes are skipped when a column supplies them.
void BarcodeDialog::accept() {
    const LabelElement entered = enteredCode();
    // A column's codes are each label's own; with a range the code is only a prefix.
    const QString code = entered.codeColumn() ? QString() : entered.text();
    if (!entered.codeColumn()) {
        // An empty code is allowed with a range, whose values then make up the whole code.
        if (code.isEmpty() && !entered.progresses()) {
            refuse(msg::enterCode, code_);
            return;
        }
        const bool computed = computeCheckDigit_->isChecked();
        // A text that names book columns is a pattern, so its length says nothing about the digits
        // it will give.
        if (hasCheckDigit(symbology()) && !entered.readsBook()) {
            const int digits = symbologyTraits(symbology()).digits - (computed ? 1 : 0);
            if (code.size() != digits) {
                // Types other than EAN-13 share the EAN-8 message, with their own number of digits
                // put in.
                refuse(symbology() == BarcodeSymbology::Ean13 ? msg::enterEan13Digits : msg::enterEan8Digits, code_,
                       QString::number(digits));
                return;
            }
        }
        // A text beyond the symbol's capacity, or GS1 data that breaks its rules, with the component's reason.
        BarcodeComponent& component = sample_->component();
        // The component still holds what redrawSample last gave it, so its verdict belongs to the
        // code now entered. For a range that is the first code.
        const bool judged = isTwoDimensional(symbology_) || takesGs1Data(symbology_);
        if (judged && !entered.readsBook() && !component.encodes()) {
            refuse(barcodeProblemText(table_, component.problem()), code_);
            return;
        }
    }
    // The symbology, range, levels, check digit, column and module width as entered.
    record_ = entered;
    // enteredCode leaves this option out, so it is stored separately.
    record_.setShowsDigits(readable_->isChecked());
    // For a column this empties the text, and a code typed before the switch is not kept with the
    // element.
    record_.setText(code);
    record_.setBold(false);
    storeLook();
    confirm();
}

}  // namespace vorendo
