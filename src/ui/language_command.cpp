#include "language_command.h"

#include "language_application.h"
#include "language_dialog.h"

bool runLanguageCommand(LanguageSession& session, QWidget* mainWindow) {
    QString chosen = session.codes.currentCode;
    if (!LanguageDialog::choose(chosen, session.table, session.settingsFile, mainWindow)) return false;
    if (chosen == session.codes.currentCode) return false;
    session.codes.currentCode = chosen;
    if (session.load()) applyLanguage(mainWindow, session.table);
    return true;
}
