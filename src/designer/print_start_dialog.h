#pragma once

#include <QDialog>

#include "canvas/print_hand_off.h"

class QLineEdit;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace vorendo {

class LanguageTable;
class SheetPreviewView;

// "Selezione Partenza ...": the first free slot of a used sheet, chosen on its
// drawing, how many sheets or labels to print, and how many labels each
// record prints: a number, or one of the book's columns. On a roll, whose page
// is one label, only how many labels and how many each record prints.
class PrintStartDialog : public QDialog {
    Q_OBJECT
public:
    // Opens at slot 1; start takes the choice when confirmed, and loses its
    // column and row when cancelled.
    PrintStartDialog(const LabelDocument& document, PrintStart& start, const LanguageTable& table,
                     QWidget* parent = nullptr);

    // The book's columns that may give each record's labels, Campo01 to Campo10
    // as the person knows them; without them only a number is offered.
    void offerColumns(const QStringList& columns);

    static bool choose(const LabelDocument& document, PrintStart& start, const QStringList& columns,
                       const LanguageTable& table, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept() override;
    void reject() override;

    PrintStart& start_;
    int columns_;
    SheetPreviewView* sheet_;
    QRadioButton* labels_;
    QLineEdit* count_;
    QRadioButton* perRecordNumber_;
    QSpinBox* perRecordCount_;
    QRadioButton* perRecordColumn_;
    QComboBox* perRecordColumns_;
};

}  // namespace vorendo
