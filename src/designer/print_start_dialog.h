#pragma once

#include <QDialog>

#include "canvas/print_hand_off.h"

class LanguageTable;
class QLineEdit;
class QRadioButton;
class SheetPreviewView;

// "Selezione Partenza ...": the first free slot of a used sheet, chosen on its
// drawing, and how many sheets or labels to print.
class PrintStartDialog : public QDialog {
    Q_OBJECT
public:
    // Opens at slot 1; start takes the choice when confirmed, and loses its
    // column and row when cancelled.
    PrintStartDialog(const LabelDocument& document, PrintStart& start, const LanguageTable& table,
                     QWidget* parent = nullptr);

    static bool choose(const LabelDocument& document, PrintStart& start, const LanguageTable& table, QWidget* parent);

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
};
