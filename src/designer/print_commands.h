#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <memory>

#include "canvas/label_session.h"
#include "canvas/print_hand_off.h"
#include "designer_view.h"
#include "printing/run_check.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;
class PrintProgramRun;

// The designer's print commands: "Stampa" and "Anteprima" (the start window,
// then the print program on this label) and the printer offsets with their
// registration sheet, and the check of the labels of a run, before every
// hand-off and on its own. While the print program runs the window is hidden
// and no other hand-off starts.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                  DesignerView view);
    ~PrintCommands() override;

    void handOff(PrintMode mode);
    // "Margini": the offsets dialog; offsets it changed are one step.
    void showMargins();
    // "Controlla etichette": the check of the whole run in a window that stays
    // beside the canvas; choosing a line shows its label.
    void reviewLabels();
    // "Stampante dell'etichetta": the printer whose unprintable band the canvas
    // shows and the check says, kept with the settings as printing keeps the
    // printer the label last printed on.
    void chooseLabelPrinter();
    // That printer; empty: none known.
    QString labelPrinter() const;
    bool running() const { return program_ != nullptr; }

private:
    // When a counter or a progression gives fewer labels than the job asks for,
    // the person is told and may go on; false to go back.
    bool printsWhatWasAsked(const PrintJob& job);
    // When something of the run does not fit, the person sees what and may go on; false to go back.
    bool fitsOrGoesOn(const PrintJob& job);
    RunCheck check(const PrintJob& job) const;
    // The label's name, as the print program is given it: its file's, else the hand-off label's.
    QString labelName() const;
    // Writes the hand-off files for job and runs the print program, given options, while caller waits hidden.
    void run(const PrintJob& job, const QStringList& options, QWidget* caller);

    LabelSession& session_;
    ProgramDirectory directory_;
    const LanguageTable& table_;
    DesignerView view_;
    PrintStart start_;
    std::unique_ptr<PrintProgramRun> program_;
    QPointer<QDialog> review_;
};

}  // namespace vorendo
