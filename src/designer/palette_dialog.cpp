/*
 * Fills a fixed grid with Qt's 48 standard colours as checkable buttons in one exclusive group,
 * where the id of a button is the index of its colour. The constructor checks the first swatch
 * equal to the given colour, and selectedColor() turns the checked id back into a colour.
 */
#include "palette_dialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorendo {

namespace {

// The colour dialog's basic colours, in its columns of six.
constexpr int kColours = 48;
constexpr int kRows = 6;
constexpr int kSwatchSide = 30;

}  // namespace

PaletteDialog::PaletteDialog(QColor current, QWidget* parent) : QDialog(parent), current_(current) {
    // The colour dialog's own words, in Qt's translations of the program's language.
    setWindowTitle(QCoreApplication::translate("QColorDialog", "Select Color"));
    auto* caption = new QLabel(QCoreApplication::translate("QColorDialog", "&Basic colors"), this);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    swatches_ = new QButtonGroup(this);
    for (int i = 0; i < kColours; ++i) {
        const QColor colour = QColorDialog::standardColor(i);
        auto* swatch = new QToolButton(this);
        swatch->setCheckable(true);
        swatch->setFixedSize(kSwatchSide, kSwatchSide);
        swatch->setToolTip(colour.name());
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid palette(mid); }"
                                             "QToolButton:checked { border: 3px solid palette(highlight); }")
                                  .arg(colour.name()));
        swatches_->addButton(swatch, i);
        // Filled column by column: with six rows, colour 13 lands in row 1 of column 2.
        grid->addWidget(swatch, i % kRows, i / kRows);
        // rgb() leaves the alpha out, so a translucent colour still matches its opaque swatch. A
        // colour present twice checks its first swatch; without the second test the exclusive
        // group would move the check to the last one.
        if (colour.rgb() == current.rgb() && !swatches_->checkedButton()) swatch->setChecked(true);
    }
    // The caption's access key needs a widget to focus: the checked swatch, or the first one when
    // none matched.
    if (QAbstractButton* first = swatches_->checkedButton() ? swatches_->checkedButton() : swatches_->button(0)) {
        caption->setBuddy(first);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QColor PaletteDialog::selectedColor() const {
    const int chosen = swatches_->checkedId();
    // checkedId() is -1 while no swatch is checked.
    return chosen >= 0 ? QColorDialog::standardColor(chosen) : current_;
}

}  // namespace vorendo
