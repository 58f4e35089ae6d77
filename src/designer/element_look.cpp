/*
 * Builds the font, colour and rotation controls of the element dialogs and turns their state back
 * into stored values. The sample label's font and the swatch's "colour" property are themselves
 * the current choice: the choosers start from them, write to them, and storing reads them. The
 * rotation list keeps its angles as item data in tenths of a degree.
 */
#include "element_look.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

#include "document/rgb_value.h"
#include "named_control.h"
#include "palette_dialog.h"
#include "rendering/element_font.h"

namespace vorendo {

namespace {

// A blank face shows as the desktop's, a size of 0 as 8 points on paper.
QFont fontOf(const LabelElement& e, double paperFactor) {
    QFont font = elementFont(e);
    if (e.fontName().trimmed().isEmpty()) font.setFamily(QFont().family());
    // A stored size of 10 with a paper factor of 1.5 shows as 15 points; the 8 for a missing size
    // is already on paper and is not multiplied.
    font.setPointSizeF(e.fontSize() > 0 ? e.fontSize() * paperFactor : 8);
    return font;
}

}  // namespace

FontChoice::FontChoice(const LabelElement& element, double paperFactor, QWidget* parent)
    : QObject(parent), paperFactor_(paperFactor), storedSize_(element.fontSize()) {
    button_ = named(new QPushButton(QStringLiteral("Cara&ttere"), parent), "cmdCarattere");
    sample_ = named(new QLabel(QStringLiteral("ABCdef"), parent), "lblCarattere");
    sample_->setMinimumSize(180, 48);
    faceName_ = plainTextLabel(new QLabel(parent));
    faceName_->setObjectName(QStringLiteral("lblNomeCarattere"));
    faceName_->setForegroundRole(QPalette::PlaceholderText);
    const QFont shown = fontOf(element, paperFactor);
    // Read back from the font, so that store compares two values that both came out of a QFont.
    shownSize_ = shown.pointSizeF();
    show(shown);
    connect(button_, &QPushButton::clicked, this, [this] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, sample_->font(), button_->window(), QString(),
                                                QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
        if (chosen) show(font);
    });
}

// Setting the sample's font is what records the choice, as store and the next font dialog both
// read it from there.
void FontChoice::show(const QFont& font) {
    sample_->setFont(font);
    // The face shown, without the foundry fontconfig adds to tell faces apart.
    QString face = QFontInfo(font).family();
    // Turns "Fixed [abc]" into "Fixed"; brackets elsewhere than at the end of the name stay.
    face.remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")));
    faceName_->setText(QStringLiteral("%1, %2 pt").arg(face).arg(std::round(font.pointSizeF() * 10) / 10));
}

void FontChoice::store(LabelElement& element) const {
    setElementFont(element, sample_->font());
    const double chosen = sample_->font().pointSizeF();
    // Dividing an untouched size back could change it by rounding, hence the stored number. With a
    // factor of 1.5, a stored 10 shown as 15 stays 10, and a chosen 18 is stored as 12. A stored 0
    // is not kept: with a factor of 2, the 8 shown is stored as 4.
    element.setFontSize(storedSize_ > 0 && chosen == shownSize_ ? storedSize_ : static_cast<float>(chosen / paperFactor_));
}

ColourChoice::ColourChoice(qint32 rgbValue, Mixing mixing, QWidget* parent) : QObject(parent), mixing_(mixing) {
    button_ = named(new QPushButton(QStringLiteral("Co&lore"), parent), "cmdColore");
    swatch_ = named(new QLabel(parent), "lblColore");
    swatch_->setFixedSize(48, 24);
    paint(colorFromRgbValue(rgbValue));
    connect(button_, &QPushButton::clicked, this, &ColourChoice::choose);
}

qint32 ColourChoice::rgbValue() const {
    return rgbValueOf(swatch_->property("colour").value<QColor>());
}

// A cancelled dialog returns before the swatch is painted and before chosen is emitted. Accepting
// the same colour again does emit it.
void ColourChoice::choose() {
    const QColor current = swatch_->property("colour").value<QColor>();
    QColor colour;
    if (mixing_ == Mixing::Forbidden) {
        PaletteDialog dialog(current, button_->window());
        if (dialog.exec() != QDialog::Accepted) return;
        colour = dialog.selectedColor();
    } else {
        QColorDialog dialog(current, button_->window());
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        colour = dialog.selectedColor();
    }
    paint(colour);
    emit chosen();
}

// The style sheet only shows the colour; rgbValue and choose read the property, so both are set
// together.
void ColourChoice::paint(QColor colour) {
    swatch_->setStyleSheet(QStringLiteral("background: %1; border: 1px solid palette(mid)").arg(colour.name()));
    swatch_->setProperty("colour", colour);
}

// The text is in degrees and the data in tenths: the last quarter shows 270 and holds 2700. An
// element turned by 450 gets a fifth entry showing 45, so the search for the current angle finds
// one.
QComboBox* rotationList(qint32 rotation, QWidget* parent) {
    auto* list = named(new QComboBox(parent), "cmbRotazione");
    for (int quarter = 0; quarter < 4; ++quarter) list->addItem(QString::number(quarter * 90), quarter * 900);
    // Any other angle (a converted gLabels text's) is offered too, so it shows and can be kept.
    if (list->findData(rotation) < 0) list->addItem(QLocale().toString(rotation / 10.0), rotation);
    list->setCurrentIndex(list->findData(rotation));
    return list;
}

qint32 chosenRotation(const QComboBox* list) {
    return list->currentData().toInt();
}

// Rows 0 and 1 stay empty without a font, so colour and rotation keep rows 2 and 3 in either case.
// The grid has no parent yet; the caller must set it on the frame.
QGridLayout* appearanceGrid(const FontChoice* font, const ColourChoice& colour, QComboBox* rotation) {
    auto* grid = new QGridLayout;
    if (font) {
        grid->addWidget(font->button(), 0, 0, Qt::AlignTop);
        grid->addWidget(font->sample(), 0, 1);
        grid->addWidget(font->faceName(), 1, 1);
    }
    grid->addWidget(colour.button(), 2, 0);
    grid->addWidget(colour.swatch(), 2, 1, Qt::AlignLeft);
    grid->addWidget(named(new QLabel(QStringLiteral("Rotazione"), rotation->parentWidget()), "lblRotazione"), 3, 0);
    grid->addWidget(rotation, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    // A frame taller than its controls keeps them together at its top.
    grid->setRowStretch(4, 1);
    return grid;
}

}  // namespace vorendo
