#include "text_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "confirm_buttons.h"
#include "document/rgb_value.h"
#include "language_application.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace {

QFont fontOf(const LabelElement& e) {
    QFont font(e.fontName);
    font.setPointSizeF(e.fontSize > 0 ? e.fontSize : 10);
    font.setBold(isSet(e.fontBold));
    font.setItalic(isSet(e.fontItalic));
    font.setUnderline(isSet(e.fontUnderline));
    font.setStrikeOut(isSet(e.fontStrikethru));
    return font;
}

qint16 flag(bool set) {
    return set ? -1 : 0;
}

void paintSwatch(QLabel* swatch, QColor colour) {
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray").arg(colour.name()));
    swatch->setProperty("colour", colour);
}

}  // namespace

TextDialog::TextDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent)
    : QDialog(parent), table_(table), record_(element) {
    setObjectName(QStringLiteral("frmTesto"));
    setWindowTitle(QStringLiteral("Testo"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (record_.rotation == 3600) record_.rotation = 0;
    if (record_.fontName.trimmed().isEmpty()) record_.fontName = QStringLiteral("Arial");

    auto* textFrame = named(new QGroupBox(QStringLiteral("Testo"), this), "fmeTesto");
    text_ = named(new QLineEdit(record_.text, textFrame), "txtTesto");
    text_->setMaxLength(100);
    (new QVBoxLayout(textFrame))->addWidget(text_);

    auto* look = named(new QGroupBox(QStringLiteral("Visualizzazione"), this), "fmeVisualizzazione");
    auto* fontButton = named(new QPushButton(QStringLiteral("Carattere"), look), "cmdCarattere");
    fontSample_ = named(new QLabel(QStringLiteral("ABCdef"), look), "lblCarattere");
    fontSample_->setFont(fontOf(record_));
    fontSample_->setMinimumSize(180, 48);
    auto* colourButton = named(new QPushButton(QStringLiteral("Colore"), look), "cmdColore");
    colourSwatch_ = named(new QLabel(look), "lblColore");
    colourSwatch_->setFixedSize(48, 24);
    paintSwatch(colourSwatch_, colorFromRgbValue(record_.color));
    auto* rotationCaption = named(new QLabel(QStringLiteral("Rotazione"), look), "lblRotazione");
    rotation_ = named(new QComboBox(look), "cmbRotazione");
    for (int quarter = 0; quarter < 4; ++quarter) rotation_->addItem(QString::number(quarter * 90), quarter * 900);
    rotation_->setCurrentIndex(qMax(0, rotation_->findData(record_.rotation)));
    auto* grid = new QGridLayout(look);
    grid->addWidget(fontButton, 0, 0);
    grid->addWidget(fontSample_, 0, 1);
    grid->addWidget(colourButton, 1, 0);
    grid->addWidget(colourSwatch_, 1, 1);
    grid->addWidget(rotationCaption, 2, 0);
    grid->addWidget(rotation_, 2, 1);
    connect(fontButton, &QPushButton::clicked, this, &TextDialog::chooseFont);
    connect(colourButton, &QPushButton::clicked, this, &TextDialog::chooseColour);

    const ConfirmButtons buttons = confirmButtons(this);
    connect(buttons.confirm, &QPushButton::clicked, this, &TextDialog::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textFrame);
    layout->addWidget(look);
    layout->addLayout(buttons.row);
    setMinimumWidth(440);
    applyLanguage(this, table_);
}

void TextDialog::chooseFont() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, fontSample_->font(), this);
    if (chosen) fontSample_->setFont(font);
}

void TextDialog::chooseColour() {
    const QColor colour = QColorDialog::getColor(colourSwatch_->property("colour").value<QColor>(), this);
    if (colour.isValid()) paintSwatch(colourSwatch_, colour);
}

void TextDialog::confirm() {
    const QString text = text_->text().trimmed();
    if (text.isEmpty()) {
        QApplication::beep();
        QMessageBox::critical(this, table_.message(msg::invalidInput), table_.message(msg::enterText));
        text_->setFocus();
        return;
    }
    const QFont font = fontSample_->font();
    record_.text = text;
    record_.fontName = font.family();
    record_.fontSize = static_cast<float>(font.pointSizeF());
    record_.fontBold = flag(font.bold());
    record_.fontItalic = flag(font.italic());
    record_.fontUnderline = flag(font.underline());
    record_.fontStrikethru = flag(font.strikeOut());
    record_.color = rgbValueOf(colourSwatch_->property("colour").value<QColor>());
    record_.rotation = rotation_->currentData().toInt();
    result_ = record_;
    accept();
}

std::optional<LabelElement> TextDialog::ask(const LabelElement& element, const LanguageTable& table, QWidget* parent) {
    TextDialog dialog(element, table, parent);
    dialog.exec();
    return dialog.result();
}
