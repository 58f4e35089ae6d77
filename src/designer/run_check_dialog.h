#pragma once

#include <QDialog>

#include "printing/run_check.h"

class QLabel;
class QPushButton;
class QListWidget;

namespace vorendo {

class LanguageTable;

// "Controllo etichette": what does not fit on the labels of a run, a line
// each; choosing a line asks for its label to be shown on the canvas. Before
// a print it asks whether to print anyway: the whole labels print, those
// with an element that cannot be drawn do not.
class RunCheckDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Review, BeforePrinting };

    RunCheckDialog(const LanguageTable& table, Purpose purpose, QWidget* parent = nullptr);
    // The outcome and its lines.
    void showCheck(const RunCheck& check);

signals:
    void labelChosen(qint64 label);

private:
    const LanguageTable& table_;
    Purpose purpose_;
    QPushButton* goOn_;
    // The record of each line: the label the designer shows it on.
    QVector<qint64> labels_;
    QLabel* outcome_;
    QListWidget* problems_;
};

}  // namespace vorendo
