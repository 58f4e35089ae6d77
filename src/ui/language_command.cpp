/*
 * Keeps a program's language codes, loaded table and Qt's own texts in step. Both the start and
 * the "Lingua" command settle the codes first and then call load, which reads them from the
 * session.
 */
#include "language_command.h"

#include <QLocale>

#include "language_application.h"
#include "language_dialog.h"
#include "qt_translations.h"
#include "settings/language_locale.h"

namespace vorendo {

bool LanguageSession::load() {
    const bool loaded = table.load(languageDirectory, codes.currentCode, codes.defaultCode);
    // Follows the table's code, not currentCode: load may have fallen back to the default
    // language, and Qt's texts and formats should match the table in use.
    speakQtIn(table.code());
    useLanguageFormats(table.code());
    return loaded;
}

LanguageSession startDesignerLanguage(const ProgramDirectory& directory) {
    LanguageSession language;
    language.languageDirectory = directory.language();
    language.settingsFile = directory.settingsFile();
    language.codes =
        startLanguageCodes(directory.settingsFile(), directory.language(), QLocale::system().uiLanguages());
    writeLanguageCodes(language.codes, directory.settingsFile());
    language.load();
    return language;
}

bool runLanguageCommand(LanguageSession& session, QWidget* mainWindow) {
    QString chosen = session.codes.currentCode;
    if (!LanguageDialog::choose(chosen, session.table, session.languageDirectory, session.settingsFile, mainWindow))
        return false;
    if (chosen == session.codes.currentCode) return false;
    session.codes.currentCode = chosen;
    if (session.load()) applyLanguage(mainWindow, session.table);
    return true;
}

}  // namespace vorendo
