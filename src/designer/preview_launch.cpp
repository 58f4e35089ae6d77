#include "preview_launch.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

#include "settings/language_table.h"
#include "settings/program_directory.h"

bool runPrintProgram(const ProgramDirectory& directory, const QString& caption, QWidget* caller,
                     const LanguageTable& table) {
    QProcess program;
    program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/VorendoPreview"));
    program.setArguments({QStringLiteral("--program-dir"), directory.path(), caption});
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    if (!program.waitForStarted()) {
        QMessageBox::critical(caller, caller->window()->windowTitle(),
                              table.message(msg::printProgramNotStarted) + QStringLiteral("\n") + program.program() +
                                  QStringLiteral(": ") + program.errorString());
        return false;
    }
    caller->hide();
    while (program.state() != QProcess::NotRunning) {
        program.waitForFinished(100);
        QApplication::processEvents();
    }
    caller->show();
    caller->activateWindow();
    if (program.exitStatus() == QProcess::CrashExit) {
        QMessageBox::critical(caller, caller->window()->windowTitle(), table.message(msg::printProgramStopped));
        return false;
    }
    return true;
}
