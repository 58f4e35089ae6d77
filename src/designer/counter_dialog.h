#pragma once

#include <array>

#include "element_dialog.h"

class QLineEdit;
class QRadioButton;

namespace vorendo {

// "Contatore": a number the print run advances from label to label, from a
// start to an end value by a step, in one of three forms.
class CounterDialog : public ElementDialog {
    Q_OBJECT
public:
    // paperFactor: the label's paper points per stored font point.
    CounterDialog(const LabelElement& element, const LanguageTable& table, double paperFactor = 1,
                  QWidget* parent = nullptr);

private:
    void accept() override;

    QLineEdit* start_;
    QLineEdit* end_;
    QLineEdit* step_;
    // In the order the dialog shows them: padded, plain, "of the end value".
    std::array<QRadioButton*, 3> styles_;
};

}  // namespace vorendo
