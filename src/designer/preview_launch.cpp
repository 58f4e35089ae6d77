/*
 * Starts the print program as a child process, hides the caller once it is running, and on the
 * process's finished signal shows the caller again and emits ended(). start() reports a failed
 * launch itself and returns false, and no ended() follows then.
 */
#include "preview_launch.h"

#include <QCoreApplication>
#include <QWidget>

#include "message_box.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/program_directory.h"

namespace vorendo {

PrintProgramRun::PrintProgramRun(const ProgramDirectory& directory, const QStringList& options, const QString& caption,
                                 QWidget* caller, const LanguageTable& table)
    : caller_(caller), table_(table) {
    program_.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/VorendoPreview"));
    program_.setArguments(QStringList{QStringLiteral("--program-dir"), directory.path()} + options +
                          QStringList{caption});
    // What the print program writes to its output and error streams comes out on this program's
    // own.
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&program_, &QProcess::finished, this, &PrintProgramRun::finish);
}

bool PrintProgramRun::start() {
    program_.start();
    if (!program_.waitForStarted()) {
        showMessage(caller_, QMessageBox::Critical, caller_->window()->windowTitle(),
                    table_.message(msg::printProgramNotStarted) + QStringLiteral("\n") + program_.program() +
                        QStringLiteral(": ") + program_.errorString());
        return false;
    }
    // Hidden only after the start succeeded, so a failed launch leaves the caller on screen.
    caller_->hide();
    return true;
}

void PrintProgramRun::finish() {
    // Shown before the exit is looked at, so that a crash message has a visible parent.
    caller_->show();
    caller_->activateWindow();
    // Only a crash counts as not completed; a non-zero exit code is still a normal exit.
    const bool completed = program_.exitStatus() == QProcess::NormalExit;
    if (!completed) {
        showMessage(caller_, QMessageBox::Critical, caller_->window()->windowTitle(),
                    table_.message(msg::printProgramStopped));
    }
    emit ended(completed);
}

}  // namespace vorendo
