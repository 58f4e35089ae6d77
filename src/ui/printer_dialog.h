#pragma once

#include <QDialog>

#include "printing/printing.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace vorendo {

class LanguageTable;

// The printer dialog: the printer, the pages and the copies of a print run.
class PrinterDialog : public QDialog {
    Q_OBJECT
public:
    // The entry that prints into a PDF file, after the installed printers.
    static QString pdfTarget();

    // Offers the installed printers, in the system's order, and the PDF target,
    // with chosenPrinter selected (the first entry when it is not among them),
    // and the allowed pages lo to hi. The label prints on pages of pageMm:
    // the printers that offer that paper say so, and choosing one that does
    // not is questioned. On tape (anyLength) the pages are as long as their
    // labels need: a printer that takes sizes of its own that wide takes them.
    PrinterDialog(const QString& chosenPrinter, qint64 lo, qint64 hi, QSizeF pageMm, bool anyLength,
                  const LanguageTable& table, QWidget* parent = nullptr);

    // After confirmation: the chosen printer, the checked page range, the copies (at least 1).
    const QString& chosenPrinter() const { return chosenPrinter_; }
    PageRange range() const { return range_; }
    int copies() const { return copies_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the choice, then closes the dialog; not when the person, told
    // that the printer has no such paper, cancels.
    void accept() override;

    const LanguageTable& table_;
    QString pageName_;
    qint64 lo_;
    qint64 hi_;
    QString chosenPrinter_;
    PageRange range_;
    int copies_ = 1;
    QComboBox* printerBox_;
    QRadioButton* allPagesOption_;
    QRadioButton* rangeOption_;
    QLineEdit* fromPageBox_;
    QLineEdit* toPageBox_;
    QSpinBox* copiesBox_;
};

}  // namespace vorendo
