#pragma once

#include <array>

#include "element_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vorendo {

// "Figura Geometrica": an ellipse or rectangle, outlined or filled, or a
// line, sized in millimetres; the element keeps canvas units.
class FigureDialog : public ElementDialog {
    Q_OBJECT
public:
    // unitsPerMm: the canvas units of a millimetre at the canvas's fit scale.
    FigureDialog(const LabelElement& element, const LanguageTable& table, double unitsPerMm, QWidget* parent = nullptr);

private:
    void accept() override;
    void chooseKind(int kind);

    double unitsPerMm_;
    std::array<QRadioButton*, 5> kinds_;
    QComboBox* direction_;
    QLineEdit* base_;
    QLineEdit* height_;
    QLineEdit* thickness_;
};

}  // namespace vorendo
