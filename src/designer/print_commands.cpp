/*
 * Takes the label on the canvas to the print program: asks for the start and the counts, makes a
 * PrintJob of them, warns when the run gives fewer labels than asked or when something does not
 * fit, then writes the hand-off files and starts the program. handOff takes these steps in that
 * order, and each can end it. showMargins prints its registration sheet through the same run,
 * without those questions. start_ keeps the choices from one call to the next, and program_ is set
 * only while a print program runs, which holds back a second one.
 */
#include "print_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrinterInfo>

#include <algorithm>

#include "books/book_summary.h"
#include "canvas/label_check.h"
#include "message_box.h"

#include "margins_dialog.h"
#include "preview_launch.h"
#include "print_start_dialog.h"
#include "printing/page_composition.h"
#include "printing/run_shortfall.h"
#include "run_check_dialog.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/settings.h"

namespace vorendo {

PrintCommands::PrintCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                             DesignerView view)
    : session_(session), directory_(directory), table_(table), view_(std::move(view)) {}

// PrintProgramRun is only declared in the header; deleting it through program_ needs its full
// definition, which is included here.
PrintCommands::~PrintCommands() = default;

QString PrintCommands::labelName() const {
    // completeBaseName drops the last suffix only: "a.b.c" gives "a.b".
    return QFileInfo(session_.file().isEmpty() ? directory_.handOffLabel() : session_.file()).completeBaseName();
}

QString PrintCommands::labelPrinter() const {
    return vorendo::labelPrinter(labelName(), directory_.settingsFile());
}

void PrintCommands::chooseLabelPrinter() {
    QStringList choices{table_.message(msg::noLabelPrinter)};
    choices += QPrinterInfo::availablePrinterNames();
    // Entry 0 is the text for no printer, so the search starts at 1. A printer that is unknown or
    // no longer installed gives -1, which becomes 0 and opens the list on that text.
    const qsizetype current = std::max<qsizetype>(0, choices.indexOf(labelPrinter(), 1));
    bool chosen = false;
    const QString printer =
        QInputDialog::getItem(view_.window, view_.window->windowTitle(), table_.message(msg::labelPrinterShowsBand),
                              choices, static_cast<int>(current), false, &chosen);
    if (!chosen) return;
    // No printer is stored as an empty name, not as its translated text, so the setting does not
    // depend on the language.
    saveLabelPrinter(labelName(), printer == choices.first() ? QString() : printer, directory_.settingsFile());
    view_.redraw();
}

void PrintCommands::handOff(PrintMode mode) {
    const QStringList columns =
        boundColumns(addressBookSelectionOf(session_.document().bookLink, directory_)).choices();
    // The label's own value replaces the one start_ kept from an earlier run, perhaps of another
    // label.
    start_.perRecord = storedLabelsPerRecord(session_.document().header);
    if (!PrintStartDialog::choose(*view_.shown, start_, columns, table_, view_.window)) return;
    // The label keeps its labels per record, so that every later run prints them.
    if (start_.perRecord != storedLabelsPerRecord(session_.document().header)) {
        session_.edit(QStringLiteral("Etichette per record"),
                      [perRecord = start_.perRecord](LabelDocument& d) { storeLabelsPerRecord(d.header, perRecord); });
    }
    view_.redraw();
    const PrintJob job = labelPrintJob(mode, start_, *view_.shown, *view_.layout);
    // The shortfall question comes first; going back there skips the check of the whole run.
    if (!printsWhatWasAsked(job) || !fitsOrGoesOn(job)) return;
    run(job, labelsPerRecordArguments(storedLabelsPerRecord(session_.document().header)), view_.window);
}

RunCheck PrintCommands::check(const PrintJob& job) const {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunCheck found = checkLabels(*view_.shown, job, storedLabelsPerRecord(session_.document().header), directory_,
                                 table_.message(msg::counterOfEnd), *view_.printable, *view_.printerDots);
    QApplication::restoreOverrideCursor();
    return found;
}

bool PrintCommands::fitsOrGoesOn(const PrintJob& job) {
    // A book that cannot be read is the print program's to report.
    const RunCheck found = check(job);
    // With no labels and a readable book there is nothing to print. With a failed book, only the
    // problems found decide whether the person is asked.
    if (found.labels == 0 && !found.bookFailed) {
        showMessage(view_.window, QMessageBox::Information, view_.window->windowTitle(),
                    table_.message(msg::nothingToPrint));
        return false;
    }
    if (found.problemCount == 0) return true;
    RunCheckDialog dialog(table_, RunCheckDialog::Purpose::BeforePrinting, view_.window);
    dialog.showCheck(found);
    connect(&dialog, &RunCheckDialog::labelChosen, this, [this](qint64 label) { view_.showRunLabel(label); });
    return dialog.exec() == QDialog::Accepted;
}

void PrintCommands::reviewLabels() {
    // One review window at a time. The dialog deletes itself on closing, and review_, being a
    // QPointer, is then null, so a window already gone is not touched.
    if (review_) review_->close();
    auto* dialog = new RunCheckDialog(table_, RunCheckDialog::Purpose::Review, view_.window);
    dialog->showCheck(check(wholeRunJob(*view_.shown, *view_.layout)));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RunCheckDialog::labelChosen, this, [this](qint64 label) { view_.showRunLabel(label); });
    review_ = dialog;
    // In the window's bottom right corner, clear of the first label it lists.
    dialog->adjustSize();
    const QRect window = view_.window->frameGeometry();
    // With the window's right edge at 1919 and a dialog 600 wide, its left edge lands at 1919 -
    // 600 - 24 = 1295.
    dialog->move(window.right() - dialog->frameGeometry().width() - 24,
                 window.bottom() - dialog->frameGeometry().height() - 48);
    dialog->show();
}

bool PrintCommands::printsWhatWasAsked(const PrintJob& job) {
    // The book's records are the print program's to read; a counter or a progression is known here.
    const LabelDocument& shown = *view_.shown;
    const PageComposition composition = PageComposition::compose(shown, job, nullptr, [] {});
    const QString shortfall = runShortfallMessage(table_, shown, composition);
    if (shortfall.isEmpty()) return true;
    QMessageBox question(QMessageBox::Question, view_.window->windowTitle(),
                         shortfall + u'\n' + table_.message(msg::printAnyway), QMessageBox::Ok | QMessageBox::Cancel,
                         view_.window);
    question.setObjectName(QStringLiteral("msgEtichetteRichieste"));
    showAsWritten(question);
    // Only Ok goes on; closing the question or pressing Escape counts as Cancel.
    return question.exec() == QMessageBox::Ok;
}

void PrintCommands::showMargins() {
    // The dialog works on this copy, so however often the offsets change in it, the document gets
    // a single edit at the end.
    PrintOffsets offsets = session_.document().printOffsets;
    // The print callback needs the dialog's address before the dialog exists. It captures this
    // pointer by reference and reads it only when printing, so the dialog is the caller hidden
    // during the run.
    MarginsDialog* shown = nullptr;
    MarginsDialog dialog(
        offsets, directory_.settingsFile(), MarginsDialog::Host::Designer, table_,
        [this, &shown, &offsets] { run(registrationSheetJob(start_, offsets), {}, shown); }, view_.window);
    shown = &dialog;
    dialog.exec();
    // The dialog keeps what it saved, loaded or printed with even when cancelled.
    if (offsets != session_.document().printOffsets) {
        session_.edit(QStringLiteral("Margini"), [offsets](LabelDocument& d) { d.printOffsets = offsets; });
    }
}

void PrintCommands::run(const PrintJob& job, const QStringList& options, QWidget* caller) {
    if (program_) return;
    if (const std::optional<ErrorInfo> error = writeHandOff(*view_.shown, *view_.layout, job, directory_)) {
        // The print program would print what an earlier run left there.
        showMessage(view_.window, QMessageBox::Critical, view_.window->windowTitle(),
                    table_.message(msg::cannotWriteFile).arg(directory_.temp(), errorText(table_, *error)));
        return;
    }
    auto program = std::make_unique<PrintProgramRun>(directory_, options, session_.file(), caller, table_);
    // A program that did not start is destroyed on return, and program_ stays null, so the next
    // hand-off is possible.
    if (!program->start()) return;
    connect(program.get(), &PrintProgramRun::ended, this, [this] {
        // The object is still emitting its signal, so it is deleted later, from the event loop.
        // Releasing it first makes running() false by the time commandsChanged is called.
        program_.release()->deleteLater();
        view_.commandsChanged();
    });
    program_ = std::move(program);
}

}  // namespace vorendo
