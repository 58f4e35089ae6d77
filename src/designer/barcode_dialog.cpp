#include "barcode_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include "dialog_frame.h"
#include "document/rgb_value.h"
#include "document/symbology_traits.h"
#include "element_look.h"
#include "entry_box.h"
#include "named_control.h"
#include "printing/progression.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Codes are typed in capitals, whatever the keyboard gives.
class Capitals : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// In the order of the error-correction list.
constexpr std::pair<const char*, QrCorrection> kCorrections[] = {
    {"L (7%)", QrCorrection::Low},
    {"M (15%)", QrCorrection::Medium},
    {"Q (25%)", QrCorrection::Quartile},
    {"H (30%)", QrCorrection::High},
};

}  // namespace

BarcodeSample::BarcodeSample(const LanguageTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    setObjectName(QStringLiteral("pctContainer"));
    setMinimumSize(280, 150);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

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

QString BarcodeSample::failureText() const {
    switch (component_.problem()) {
        case BarcodeComponent::Problem::DigitCount:
            return table_.message(component_.expectedDigits() < 10 ? msg::enterEan8Digits : msg::enterEan13Digits)
                .replace(QStringLiteral("**"), QString::number(component_.expectedDigits()));
        case BarcodeComponent::Problem::NoCode:
            return table_.message(msg::enterCode);
        case BarcodeComponent::Problem::OutOfMemory:
            return table_.message(msg::memoryFull);
        case BarcodeComponent::Problem::None:
        case BarcodeComponent::Problem::CheckDigit:
        case BarcodeComponent::Problem::Library:
            break;
    }
    return component_.error();
}

BarcodeDialog::BarcodeDialog(const LabelElement& element, const LanguageTable& table, const BoundColumns& book,
                             QWidget* parent)
    : ElementDialog(element, table, parent), symbology_(element.symbology()), book_(book) {
    nameDialog(this, "frmCodiceBarre", QStringLiteral("Codice a Barre"));
    record_.setTurn(record_.turn());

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
    showRecord();
}

QGroupBox* BarcodeDialog::typeFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Tipo"), this), "fmeTipo");
    type_ = named(new QComboBox(frame), "cmbTipoCodice");
    for (const SymbologyTraits& row : listedSymbologies()) type_->addItem(QString::fromLatin1(row.caption));
    type_->setCurrentIndex(-1);
    (new QVBoxLayout(frame))->addWidget(type_);
    return frame;
}

QGroupBox* BarcodeDialog::codeFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Codice"), this), "fmeCodice");
    fixedCode_ = named(new QRadioButton(QStringLiteral("Codice"), frame), "optCodiceFisso");
    code_ = named(new QLineEdit(frame), "txtCodice");
    capitals_ = new Capitals(code_);
    code_->setValidator(capitals_);
    columnCode_ = named(new QRadioButton(QStringLiteral("Colonna"), frame), "optCodiceColonna");
    column_ = named(new QComboBox(frame), "cboCodiceColonna");
    const QStringList columnChoices = book_.choices();
    for (int n = 1; n <= 10; ++n) column_->addItem(columnChoices.value(n - 1, fieldColumnName(n)));
    checkDigitCaption_ = named(new QLabel(QStringLiteral("CD"), frame), "lblCD");
    checkDigit_ = named(new QLineEdit(frame), "txtCheckDigit");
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
    byCharacters_ = named(new QRadioButton(QStringLiteral("Caratteri (A8, A9, AA …)"), frame), "optProgressione1");
    byNumber_ = named(new QRadioButton(QStringLiteral("Numero (1, 2, 3 …)"), frame), "optProgressione2");
    // Two choices in one frame: the code's source and the range's progression.
    auto* source = new QButtonGroup(frame);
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
    return frame;
}

QGroupBox* BarcodeDialog::optionsFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Opzioni"), this), "fmeOpzioni");
    computeCheckDigit_ = named(new QCheckBox(QStringLiteral("Check Digit"), frame), "chkCheckDigit");
    readable_ = named(new QCheckBox(QStringLiteral("Decodifica"), frame), "chkDecodifica");
    correctionCaption_ = named(new QLabel(QStringLiteral("Correzione errori"), frame), "lblCorrezione");
    correction_ = named(new QComboBox(frame), "cboCorrezione");
    for (const auto& [caption, level] : kCorrections) {
        correction_->addItem(QString::fromLatin1(caption), static_cast<int>(level));
    }
    correctionCaption_->setBuddy(correction_);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(computeCheckDigit_);
    options->addWidget(readable_);
    options->addWidget(correctionCaption_);
    options->addWidget(correction_);
    return frame;
}

QGroupBox* BarcodeDialog::sampleFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Anteprima"), this), "fmeAnteprima");
    sample_ = new BarcodeSample(table_, frame);
    (new QVBoxLayout(frame))->addWidget(sample_);
    return frame;
}

void BarcodeDialog::connectControls() {
    connect(type_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::changeType);
    connect(code_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(from_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(from_, &QLineEdit::editingFinished, this, &BarcodeDialog::redrawSample);
    connect(to_, &QLineEdit::textChanged, this, &BarcodeDialog::redrawSample);
    connect(byCharacters_, &QRadioButton::toggled, this, &BarcodeDialog::redrawSample);
    connect(rotation_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::redrawSample);
    connect(code_, &QLineEdit::editingFinished, this, [this] {
        if (!isMatrixSymbology(symbology_)) code_->setText(code_->text().toUpper());
    });
    connect(fixedCode_, &QRadioButton::toggled, this, &BarcodeDialog::enableControls);
    connect(column_, &QComboBox::activated, this, [this] {
        columnCode_->setChecked(true);
        checkDigitFromFirstRecord();
        redrawSample();
    });
    connect(columnCode_, &QRadioButton::clicked, this, [this] {
        checkDigitFromFirstRecord();
        redrawSample();
    });
    connect(computeCheckDigit_, &QCheckBox::clicked, this, [this] {
        applyCheckDigit();
        redrawSample();
    });
    connect(correction_, &QComboBox::currentIndexChanged, this, &BarcodeDialog::redrawSample);
    connect(readable_, &QCheckBox::clicked, this, &BarcodeDialog::redrawSample);
    connect(colour_, &ColourChoice::chosen, this, &BarcodeDialog::redrawSample);
}

void BarcodeDialog::showRecord() {
    for (int i = 0; i < type_->count(); ++i) {
        if (listedSymbologies()[i].symbology == symbology_) type_->setCurrentIndex(i);
    }
    readable_->setChecked(record_.showsDigits());
    code_->setText(record_.text());
    from_->setText(record_.startValue());
    to_->setText(record_.endValue());
    (record_.stepping() != BarcodeStepping::Characters ? byNumber_ : byCharacters_)->setChecked(true);
    correction_->setCurrentIndex(correction_->findData(static_cast<int>(record_.qrCorrection())));
    const std::optional<QString> column = record_.codeColumn();
    if (column) column_->setCurrentIndex(*fieldColumnNumber(*column) - 1);
    // An older label's EAN code always has its check digit computed; one read from a column may carry its own.
    if (column) computeCheckDigit_->setChecked(record_.computesCheckDigit());
    (column ? columnCode_ : fixedCode_)->setChecked(true);
    enableControls();
}

void BarcodeDialog::enableControls() {
    const int i = type_->currentIndex();
    const SymbologyTraits* row = i < 0 ? nullptr : &listedSymbologies()[i];
    const bool typed = fixedCode_->isChecked();
    const bool range = row && row->range && typed;
    code_->setEnabled(typed);
    column_->setEnabled(!typed);
    for (QWidget* control :
         std::initializer_list<QWidget*>{from_, to_, fromCaption_, toCaption_, byCharacters_, byNumber_}) {
        control->setEnabled(range);
    }
    if (!range) {
        from_->clear();
        to_->clear();
    }
    // Typed EAN codes leave the check digit to be computed; a column may hold whole codes.
    const bool checkDigit = row && row->digits > 0;
    computeCheckDigit_->setEnabled(checkDigit && !typed);
    if (checkDigit && typed) computeCheckDigit_->setChecked(true);
    applyCheckDigit();
    // Linear symbologies take capitals; a QR Code or Data Matrix any text.
    code_->setValidator(isMatrixSymbology(symbology_) ? nullptr : capitals_);
    // A matrix symbol has no line of digits under it.
    readable_->setEnabled(!isMatrixSymbology(symbology_));
    if (isMatrixSymbology(symbology_)) readable_->setChecked(false);
    correctionCaption_->setEnabled(symbologyTraits(symbology_).errorCorrection);
    correction_->setEnabled(symbologyTraits(symbology_).errorCorrection);
    redrawSample();
}

void BarcodeDialog::changeType() {
    const int i = type_->currentIndex();
    if (i < 0) return;
    const SymbologyTraits& row = listedSymbologies()[i];
    checkDigit_->clear();
    from_->clear();
    to_->clear();
    byCharacters_->setChecked(true);
    readable_->setChecked(true);
    symbology_ = row.symbology;
    code_->setMaxLength(row.codeLength);
    const bool checkDigit = row.digits > 0;
    checkDigitCaption_->setEnabled(checkDigit);
    checkDigit_->setEnabled(checkDigit);
    computeCheckDigit_->setChecked(checkDigit);
    enableControls();
}

// EAN codes are typed without their check digit when it is computed.
void BarcodeDialog::applyCheckDigit() {
    const bool computed = computeCheckDigit_->isChecked();
    if (isEan(symbology())) {
        const int digits = symbologyTraits(symbology()).digits;
        code_->setMaxLength(computed ? digits - 1 : digits);
        if (!computed) checkDigit_->clear();
    }
}

void BarcodeDialog::redrawSample() {
    BarcodeComponent& component = sample_->component();
    component.setSymbology(symbology());
    component.setCheckDigit(computeCheckDigit_->isChecked());
    component.setQuarterTurns(chosenRotation(rotation_) / 900);
    component.setInkColor(colorFromRgbValue(colour_->rgbValue()));
    component.setHumanReadableText(readable_->isChecked());
    component.setQrCorrection(static_cast<QrCorrection>(correction_->currentData().toInt()));
    const LabelElement entered = enteredCode();
    // A range shows the first label's code; a column its first record's, else a code of its kind.
    const QString firstCode = entered.codeColumn() ? firstRecordCode() : QString();
    const QString code = !entered.codeColumn() ? barcodeText(entered, entered.startValue())
                         : firstCode.isEmpty() ? columnCodeSample(entered)
                                               : firstCode;
    component.setCheckDigit(computesCheckDigit(entered, code));
    component.setText(symbologyTraits(symbology()).startStopStars ? u'*' + code + u'*' : code);
    checkDigit_->setText(component.checkDigit());
    showProgression(entered);
    if (entered.codeColumn() && isEan(symbology()) && !firstCode.isEmpty()) {
        // What printing does with the codes, as the first record shows it.
        progression_->setText(
            table_.message(computesCheckDigit(entered, firstCode) ? msg::checkDigitComputed : msg::checkDigitVerified)
                .arg(firstCode));
        progression_->setVisible(true);
    }
    sample_->update();
}

QString BarcodeDialog::firstRecordCode() const {
    const int column = column_->currentIndex();
    if (!book_.firstRecord || column < 0 || column >= int(book_.firstRecord->size())) return QString();
    return (*book_.firstRecord)[column].trimmed();
}

void BarcodeDialog::checkDigitFromFirstRecord() {
    const QString code = firstRecordCode();
    if (!isEan(symbology()) || code.isEmpty()) return;
    computeCheckDigit_->setChecked(code.size() != symbologyTraits(symbology()).digits);
    applyCheckDigit();
}

LabelElement BarcodeDialog::enteredCode() const {
    LabelElement entered = record_;
    entered.setKind(ElementKind::Barcode);
    entered.setSymbology(symbology_);
    entered.setText(code_->text().trimmed());
    entered.setStartValue(from_->text().trimmed());
    entered.setEndValue(to_->text().trimmed());
    if (symbologyTraits(symbology_).errorCorrection) {
        entered.setQrCorrection(static_cast<QrCorrection>(correction_->currentData().toInt()));
    } else {
        entered.setStepping(byNumber_->isChecked() ? BarcodeStepping::Numbers : BarcodeStepping::Characters);
    }
    entered.setComputesCheckDigit(computeCheckDigit_->isChecked());
    entered.setCodeColumn(columnCode_->isChecked() ? std::optional(fieldColumnName(column_->currentIndex() + 1))
                                                   : std::nullopt);
    return entered;
}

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
    QString codes = outline->first.join(QStringLiteral(", "));
    if (*outline->count > 3) {
        codes += QStringLiteral(", … ") + outline->last;
    } else if (*outline->count == 3) {
        codes += QStringLiteral(", ") + outline->last;
    }
    progression_->setText(table_.message(msg::progressionLabels).arg(codes, QLocale().toString(*outline->count)));
}

void BarcodeDialog::accept() {
    const LabelElement entered = enteredCode();
    // A column's codes are each label's own; with a range the code is only a prefix.
    const QString code = entered.codeColumn() ? QString() : entered.text();
    if (!entered.codeColumn()) {
        if (code.isEmpty() && !entered.progresses()) {
            refuse(msg::enterCode, code_);
            return;
        }
        const bool computed = computeCheckDigit_->isChecked();
        if (isEan(symbology())) {
            const int digits = symbologyTraits(symbology()).digits - (computed ? 1 : 0);
            if (code.size() != digits) {
                refuse(symbology() == BarcodeSymbology::Ean13 ? msg::enterEan13Digits : msg::enterEan8Digits, code_,
                       QString::number(digits));
                return;
            }
        }
        // A text beyond the symbol's capacity, or one it cannot take, with the component's reason.
        BarcodeComponent& component = sample_->component();
        if (isMatrixSymbology(symbology_) && !component.encodes()) {
            refuse(component.error(), code_);
            return;
        }
    }
    record_.setSymbology(symbology_);
    record_.setStartValue(entered.startValue());
    record_.setEndValue(entered.endValue());
    if (symbologyTraits(symbology_).errorCorrection) {
        record_.setQrCorrection(entered.qrCorrection());
    } else {
        record_.setStepping(entered.stepping());
    }
    record_.setComputesCheckDigit(entered.computesCheckDigit());
    record_.setShowsDigits(readable_->isChecked());
    record_.setText(code);
    record_.setCodeColumn(entered.codeColumn());
    record_.setBold(false);
    record_.setFontSize(0);
    storeLook();
    confirm();
}

}  // namespace vorendo
