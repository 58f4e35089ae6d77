/*
 * Asks for the printer, pages and copies of a print run and holds the answers for the caller. The
 * constructor lists the installed printers and a PDF entry, storing with each its real name and
 * whether it takes the label's page. Accepting uses that mark to question an unsuitable printer,
 * then stores the results before closing. The page boxes are tidied when they lose the focus and
 * read once more on accepting.
 */
#include "printer_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "dialog_frame.h"
#include "document/text_routines.h"
#include "message_box.h"
#include "named_control.h"
#include "printer_page.h"
#include "printing/printer_page_size.h"
#include "printing/printing.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// The integer part of a number typed in a box, or the fallback when the box holds no number.
std::optional<qint64> integerPart(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e15) return std::nullopt;
    return static_cast<qint64>(std::trunc(value));
}

// Whether an entry's printer offers the label's page.
constexpr int kTakesPageRole = Qt::UserRole + 1;

}  // namespace

// An identifier, not a caption: the list's data, the preselection and accept compare with it, so
// it stays the same in whichever language the entry is shown.
QString PrinterDialog::pdfTarget() {
    return QStringLiteral("File PDF");
}

PrinterDialog::PrinterDialog(const QString& chosenPrinter, qint64 lo, qint64 hi, QSizeF pageMm, bool anyLength,
                             const LanguageTable& table, QWidget* parent)
    : QDialog(parent),
      table_(table),
      pageName_(pageSizeName(pageMm)),
      lo_(lo),
      hi_(hi),
      chosenPrinter_(chosenPrinter),
      range_{lo, hi} {
    nameDialog(this, "frmStampante", QStringLiteral("Imposta Stampante / Stampa"));

    auto* printerFrame = named(new QGroupBox(QStringLiteral("Stampante"), this), "fmeStampante");
    printerBox_ = named(new QComboBox(printerFrame), "cmbStampante");
    // Unnamed: its text is the program's message, not a caption the language files hold.
    auto* pageLabel = plainTextLabel(new QLabel(printerFrame));
    auto* printerLayout = new QVBoxLayout(printerFrame);
    printerLayout->addWidget(printerBox_);
    printerLayout->addWidget(pageLabel);

    auto* pagesFrame = named(new QGroupBox(QStringLiteral("Pagine"), this), "fmePagine");
    allPagesOption_ = named(new QRadioButton(QStringLiteral("&Tutte"), pagesFrame), "optTutte");
    rangeOption_ = named(new QRadioButton(QStringLiteral("&Selezione"), pagesFrame), "optSelezione");
    fromPageBox_ = named(new QLineEdit(pagesFrame), "txtDaPagina");
    toPageBox_ = named(new QLineEdit(pagesFrame), "txtAPagina");
    copiesBox_ = named(new QSpinBox(pagesFrame), "txtCopie");
    copiesBox_->setRange(1, kMostCopies);
    copiesBox_->setAlignment(Qt::AlignRight);
    for (QLineEdit* box : {fromPageBox_, toPageBox_}) {
        box->setMaxLength(4);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
    }
    auto* grid = new QGridLayout(pagesFrame);
    grid->addWidget(allPagesOption_, 0, 0);
    grid->addWidget(rangeOption_, 1, 0);
    grid->addWidget(named(new QLabel(QStringLiteral("Da"), pagesFrame), "lblDa"), 1, 1);
    grid->addWidget(fromPageBox_, 1, 2);
    grid->addWidget(named(new QLabel(QStringLiteral("A"), pagesFrame), "lblA"), 1, 3);
    grid->addWidget(toPageBox_, 1, 4);
    grid->addWidget(named(new QLabel(QStringLiteral("Copie"), pagesFrame), "lblCopie"), 2, 1);
    grid->addWidget(copiesBox_, 2, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerFrame);
    layout->addWidget(pagesFrame);
    layout->addWidget(confirmButtons(this));

    // The two options exclude each other, so watching one covers both. The box is enabled before
    // it gets the focus, since a disabled widget cannot take it.
    connect(allPagesOption_, &QRadioButton::toggled, this, [this](bool all) {
        fromPageBox_->setEnabled(!all);
        toPageBox_->setEnabled(!all);
        if (!all) fromPageBox_->setFocus();
    });
    finishDialog(this, table);
    // Each entry's data is the name the run is given; the PDF entry's caption is in the program's language.
    // A printer that has the label's paper is named with it.
    for (const QString& printer : QPrinterInfo::availablePrinterNames()) {
        const bool takes = takesPage(QPrinterInfo::printerInfo(printer), pageMm, anyLength);
        // Both values go in through one arg call, so a "%2" within a printer's name is not taken
        // for a placeholder.
        printerBox_->addItem(takes ? QStringLiteral("%1 (%2)").arg(printer, pageName_) : printer, printer);
        // Stored under a role of its own, because the default user role already holds the name
        // that findData and accept read.
        printerBox_->setItemData(printerBox_->count() - 1, takes, kTakesPageRole);
    }
    printerBox_->addItem(table.message(msg::pdfFileTarget), pdfTarget());
    printerBox_->setItemData(printerBox_->count() - 1, true, kTakesPageRole);
    pageLabel->setText(table.message(msg::labelPage).arg(pageName_));
    const int chosen = printerBox_->findData(chosenPrinter_);
    // A chosen printer that is not listed gives -1 and falls back to the first entry; the PDF
    // entry ensures there is one.
    printerBox_->setCurrentIndex(chosen < 0 ? 0 : chosen);
    fromPageBox_->setText(QString::number(lo));
    toPageBox_->setText(QString::number(hi));
    allPagesOption_->setChecked(true);
    fromPageBox_->setEnabled(false);
    toPageBox_->setEnabled(false);
}

// Selects the text on entry, so typing replaces it, and on leaving rewrites it as a whole number:
// "007" becomes 7, an empty box 0. The event still goes on to the box.
bool PrinterDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        box->selectAll();
    } else if (box && event->type() == QEvent::FocusOut) {
        box->setText(QString::number(integerPart(box->text()).value_or(0)));
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterDialog::accept() {
    const QString name = printerBox_->currentData().toString();
    if (!printerBox_->currentData(kTakesPageRole).toBool()) {
        QMessageBox question(QMessageBox::Warning, windowTitle(),
                             table_.message(msg::printerLacksPage).arg(name, pageName_), QMessageBox::Cancel, this);
        QPushButton* anyway = question.addButton(table_.message(msg::printAnywayButton), QMessageBox::AcceptRole);
        // Enter or closing the box counts as cancelling: nothing is stored and the printer dialog
        // stays open.
        question.setDefaultButton(QMessageBox::Cancel);
        showAsWritten(question);
        question.exec();
        if (question.clickedButton() != anyway) return;
    }
    // The printers are asked for again, as one may have gone while the dialog was open;
    // chosenPrinter_ then keeps the name it was given.
    if (name == pdfTarget() || QPrinterInfo::availablePrinterNames().contains(name)) chosenPrinter_ = name;
    // Enter can confirm while a box still has the focus and its text is not yet tidied, so the
    // numbers are worked out again here, with 0 for an unreadable one.
    range_ = checkedPageRange(lo_, hi_, integerPart(fromPageBox_->text()).value_or(0),
                              integerPart(toPageBox_->text()).value_or(0));
    copies_ = copiesBox_->value();
    QDialog::accept();
}

}  // namespace vorendo
