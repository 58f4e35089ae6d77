#pragma once

#include <QDialog>

#include "printing/own_format.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace vorendo {

class LanguageTable;
class SheetPreviewView;

// A format of a person's own: a sheet (page, rows and columns, label,
// margins, gaps, shape) or a roll or tape (label, margins, gap, continuous),
// drawn as it is typed; what the library tool would refuse is said and
// cannot be confirmed.
class FormatDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormatDialog(const LanguageTable& table, QWidget* parent = nullptr);
    FormatDialog(LanguageTable&&, QWidget* = nullptr) = delete;

    OwnFormat format() const;

private:
    void update();
    QDoubleSpinBox* lengthBox(const char* name);

    const LanguageTable& table_;
    QRadioButton* sheetOption_;
    QRadioButton* rollOption_;
    QLineEdit* nameBox_;
    QDoubleSpinBox* pageWidth_;
    QDoubleSpinBox* pageHeight_;
    QSpinBox* rows_;
    QSpinBox* columns_;
    QDoubleSpinBox* labelWidth_;
    QDoubleSpinBox* labelHeight_;
    QDoubleSpinBox* leftMargin_;
    QDoubleSpinBox* topMargin_;
    QDoubleSpinBox* horizontalGap_;
    QDoubleSpinBox* verticalGap_;
    QRadioButton* rectangleOption_;
    QRadioButton* roundedOption_;
    QRadioButton* ellipseOption_;
    QCheckBox* continuousBox_;
    QLabel* problemLabel_;
    SheetPreviewView* drawing_;
    QPushButton* confirm_;
};

}  // namespace vorendo
