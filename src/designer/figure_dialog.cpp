/*
 * Edits a geometric figure's kind, size, line thickness, colour and direction, in millimetres on
 * screen and in canvas units in record_. The constructor builds the controls, lets chooseKind()
 * enable those the stored kind uses, and then writes the stored values into them. Later clicks on
 * a kind go through chooseKind() as well. accept() converts the boxes back with the same
 * unitsPerMm_, fills record_, and then either confirms or refuses, naming the box that needs a
 * value.
 */
#include "figure_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "canvas/spoken_element.h"
#include "dialog_frame.h"
#include "document/text_routines.h"
#include "element_look.h"
#include "entry_box.h"
#include "named_control.h"

namespace vorendo {

namespace {

constexpr int kLine = static_cast<int>(FigureKind::Line);

// The small drawn sample beside each figure kind.
QIcon kindSample(FigureKind kind, const QColor& ink) {
    QPixmap sample(40, 24);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5));
    const bool filled = kind == FigureKind::FilledEllipse || kind == FigureKind::FilledRectangle;
    painter.setBrush(filled ? QBrush(ink) : Qt::NoBrush);
    // Leaves 4 pixels at the sides and 3 above and below (4 + 32 + 4 = 40, 3 + 18 + 3 = 24), so
    // the pen's width is not cut off.
    const QRectF box(4, 3, 32, 18);
    switch (kind) {
        case FigureKind::Ellipse:
        case FigureKind::FilledEllipse:
            painter.drawEllipse(box);
            break;
        case FigureKind::Rectangle:
        case FigureKind::FilledRectangle:
            painter.drawRect(box);
            break;
        default:
            painter.drawLine(QPointF(4, 12), QPointF(36, 12));
            break;
    }
    return QIcon(sample);
}

QString millimetres(double value) {
    // Seven significant digits drop the noise of the division: 24.999999 shows as 25. The decimal
    // sign is a point in every locale.
    return QString::number(value, 'g', 7);
}

}  // namespace

FigureDialog::FigureDialog(const LabelElement& element, const LanguageTable& table, double unitsPerMm, QWidget* parent)
    : ElementDialog(element, table, parent), unitsPerMm_(unitsPerMm) {
    nameDialog(this, "frmFigura", QStringLiteral("Figura Geometrica"));

    auto* kindFrame = named(new QGroupBox(QStringLiteral("Tipo"), this), "fmeTipo");
    auto* kindRow = new QHBoxLayout(kindFrame);
    auto* kindGroup = new QButtonGroup(this);
    const QColor ink = palette().color(QPalette::WindowText);
    // The number is the button's id, its place in kinds_ and the FigureKind it stands for, so the
    // drawable kinds must keep the values 0 to 4.
    for (int kind = 0; kind < 5; ++kind) {
        auto* option = named(new QRadioButton(kindFrame), "optRappresentazione");
        option->setProperty("index", kind);
        option->setIcon(kindSample(static_cast<FigureKind>(kind), ink));
        option->setIconSize(QSize(40, 24));
        // Its picture is its only caption.
        option->setAccessibleName(figureKindName(static_cast<FigureKind>(kind), table));
        kindGroup->addButton(option, kind);
        kindRow->addWidget(option);
        kinds_[kind] = option;
    }
    // idClicked answers clicks, not setChecked(), so the constructor calls chooseKind() itself for
    // the stored kind.
    connect(kindGroup, &QButtonGroup::idClicked, this, &FigureDialog::chooseKind);

    auto* sizes = new QGridLayout;
    const auto numberBox = [this](const char* name) {
        auto* box = named(new QLineEdit(QStringLiteral("0"), this), name);
        box->setAlignment(Qt::AlignRight);
        // A point and a comma both give the decimal point.
        filterTypedKeys(box, filteredNumberKey);
        selectOnFocus(box, Highlight::LightYellow);
        return box;
    };
    base_ = numberBox("txtBase");
    height_ = numberBox("txtAltezza");
    thickness_ = numberBox("txtSpessore");
    direction_ = named(new QComboBox(this), "cmbDirezione");
    // Shown in degrees, kept as tenths: the entry 90 carries 900, which accept() passes to
    // setTurn().
    direction_->addItem(QStringLiteral("0"), 0);
    direction_->addItem(QStringLiteral("90"), 900);
    const std::pair<const char*, const char*> captions[] = {
        {"lblBase", "&Base"}, {"lblAltezza", "Al&tezza"}, {"lblSpessore", "&Spessore"}, {"lblRotazione", "&Rotazione"}};
    QWidget* fields[] = {base_, height_, thickness_, direction_};
    for (int row = 0; row < 4; ++row) {
        auto* caption = named(new QLabel(QString::fromLatin1(captions[row].second), this), captions[row].first);
        caption->setBuddy(fields[row]);
        sizes->addWidget(caption, row, 0);
        sizes->addWidget(fields[row], row, 1);
        if (row < 3) sizes->addWidget(new QLabel(QStringLiteral("mm"), this), row, 2);
    }
    const ColourChoice* colour = colourChoice(ColourChoice::Mixing::Allowed, this);
    sizes->addWidget(colour->button(), 4, 0);
    sizes->addWidget(colour->swatch(), 4, 1, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindFrame);
    layout->addLayout(sizes);
    layout->addWidget(confirmButtons(this));
    finish();

    direction_->setEnabled(false);
    // Comes before the stored values are shown, because chooseKind() writes zeros into boxes the
    // kind does not use.
    if (const FigureKind kind = record_.figureKind(); kind != FigureKind::None) {
        kinds_[static_cast<int>(kind)]->setChecked(true);
        chooseKind(static_cast<int>(kind));
    }
    direction_->setCurrentIndex(record_.turn() == 0 ? 0 : 1);
    base_->setText(millimetres(record_.figureSize().width() / unitsPerMm_));
    height_->setText(millimetres(record_.figureSize().height() / unitsPerMm_));
    thickness_->setText(record_.lineThickness() <= 0
                            ? QStringLiteral("0")
                            : millimetres(roundToOneDecimal(static_cast<float>(record_.lineThickness() / unitsPerMm_))));
}

// Enables the three size boxes, then takes away what the kind lacks: a line has no height, a
// filled figure no line thickness. The disabled box is set to 0 because accept() reads it all the
// same.
void FigureDialog::chooseKind(int kind) {
    for (QLineEdit* box : {base_, height_, thickness_}) box->setEnabled(true);
    direction_->setEnabled(false);
    if (kind == kLine) {
        direction_->setEnabled(true);
        height_->setEnabled(false);
        height_->setText(QStringLiteral("0"));
        return;
    }
    // accept() stores the direction even while its list is disabled, so a turn chosen for a line
    // must not stay selected for another kind.
    direction_->setCurrentIndex(0);
    if (kind == static_cast<int>(FigureKind::FilledEllipse) || kind == static_cast<int>(FigureKind::FilledRectangle)) {
        thickness_->setEnabled(false);
        thickness_->setText(QStringLiteral("0"));
    }
}

void FigureDialog::accept() {
    const auto units = [this](const QLineEdit* box) {
        // At 8 units per millimetre, 25 typed gives 200 units.
        return static_cast<float>(parseDecimal(box->text()) * unitsPerMm_);
    };
    record_.setFigureSize(QSizeF(units(base_), units(height_)));
    const float thickness = units(thickness_);
    // A thickness of 0, which chooseKind() gives filled kinds, is stored as 1 canvas unit.
    record_.setLineThickness(thickness == 0 ? 1 : thickness);
    const FigureKind kind = [this] {
        for (int k = 0; k < 5; ++k) {
            if (kinds_[k]->isChecked()) return static_cast<FigureKind>(k);
        }
        return record_.figureKind();
    }();
    record_.setFigureKind(kind);
    storeLook();
    record_.setTurn(direction_->currentData().toInt());
    // A width is required of every kind; a line passes with height 0. record_ already holds the
    // entries here, and the next accept() overwrites them.
    if (record_.figureSize().width() == 0) {
        refuse(msg::enterBaseWidth, base_);
    } else if (kind == FigureKind::Line || record_.figureSize().height() != 0) {
        confirm();
    } else {
        refuse(msg::enterHeight, height_);
    }
}

}  // namespace vorendo
