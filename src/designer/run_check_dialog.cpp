/*
 * Lists what a run's check found, one line per problem, with buttons that depend on the purpose: a
 * review can just be closed, while before a print the person goes on or cancels. The constructor
 * builds the widgets and picks the buttons; showCheck then fills in the outcome and the lines. The
 * list and labels_ run in parallel, row for row, and the selection handler relies on that to turn
 * a chosen row into the label it emits with labelChosen.
 */
#include "run_check_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "named_control.h"
#include "printing/printing.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

RunCheckDialog::RunCheckDialog(const LanguageTable& table, Purpose purpose, QWidget* parent)
    : QDialog(parent), table_(table), purpose_(purpose) {
    nameDialog(this, "frmControllo", QStringLiteral("Controllo etichette"));
    outcome_ = named(new QLabel(this), "lblEsito");
    outcome_->setWordWrap(true);
    problems_ = named(new QListWidget(this), "lstProblemi");
    problems_->setAccessibleName(QStringLiteral("Problemi"));
    problems_->setUniformItemSizes(true);
    problems_->setMinimumSize(640, 260);
    // A line the person selects, not the one the list takes as current when it gets the focus.
    connect(problems_, &QListWidget::itemSelectionChanged, this, [this] {
        // The current row can outlast its selection, for instance while the list is being cleared,
        // so the item must also be selected before its label is asked for.
        const int row = problems_->currentRow();
        if (row >= 0 && row < labels_.size() && problems_->item(row)->isSelected()) emit labelChosen(labels_[row]);
    });

    auto* buttons = new QDialogButtonBox(this);
    auto* close = addButton(buttons, QStringLiteral("&Chiudi"), "cmdChiudi", QDialogButtonBox::AcceptRole);
    auto* goOn = goOn_ =
        addButton(buttons, QStringLiteral("&Stampa comunque"), "cmdProsegui", QDialogButtonBox::AcceptRole);
    auto* cancel = addButton(buttons, QStringLiteral("&Annulla"), "cmdAnnulla", QDialogButtonBox::RejectRole);
    // Chiudi and Stampa comunque both accept the dialog, so the result tells printing from
    // cancelling only when asking. Annulla is then the default, and Enter does not print.
    const bool asking = purpose == Purpose::BeforePrinting;
    close->setVisible(!asking);
    goOn->setVisible(asking);
    cancel->setVisible(asking);
    (asking ? cancel : close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outcome_);
    layout->addWidget(problems_, 1);
    layout->addWidget(buttons);
    finishDialog(this, table, sizeHint());
}

void RunCheckDialog::showCheck(const RunCheck& check) {
    const QLocale locale;
    const QString labels = locale.toString(check.labels);
    // A run that is too large is tested first, so its message wins whatever problemCount holds.
    outcome_->setText(check.tooLarge() ? table_.message(msg::runTooLarge).arg(labels, locale.toString(kMostLabels))
                      : check.problemCount == 0
                          ? table_.message(msg::everyLabelFits).arg(labels)
                          : table_.message(msg::labelsChecked).arg(labels, locale.toString(check.problemCount)));
    // The second line goes below the outcome set above. With 3 of 12 labels left out the print
    // button stays; with 12 of 12 it goes.
    if (purpose_ == Purpose::BeforePrinting && check.labelsLeftOut > 0) {
        outcome_->setText(outcome_->text() + u'\n' +
                          table_.message(msg::labelsWillBeLeftOut).arg(locale.toString(check.labelsLeftOut), labels));
        // With no whole label there is nothing to print anyway.
        goOn_->setVisible(check.labelsLeftOut < check.labels);
    }
    problems_->clear();
    // Emptied together with the list, so that row n and labels_[n] keep meaning the same problem.
    labels_.clear();
    // As wide as its lines, the longest of the first ones measured, within the screen.
    constexpr int kMeasuredLines = 200;
    int widest = 0;
    for (const RunProblem& problem : check.problems) {
        const QString line = runProblemText(table_, problem, check.captions);
        if (problems_->count() < kMeasuredLines)
            widest = qMax(widest, problems_->fontMetrics().horizontalAdvance(line));
        problems_->addItem(line);
        labels_.append(problem.record);
    }
    const QScreen* screen = this->screen();
    // On a screen 1920 wide the limit is 1728. A longest line of 900 with a frame of 1 then asks
    // for 934; on a screen 600 wide the limit of 540 wins over the 640.
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : 1200;
    // Within the screen, even one narrower than the least width.
    problems_->setMinimumWidth(qMin(most, qMax(640, widest + 2 * problems_->frameWidth() + 32)));
}

}  // namespace vorendo
