#pragma once

#include <QString>

#include "settings/language_table.h"
#include "settings/program_directory.h"
#include "settings/settings.h"

class QWidget;

namespace vorendo {

// The language a running program speaks: its codes and loaded table.
struct LanguageSession {
    QString languageDirectory;
    QString settingsFile;
    LanguageCodes codes;
    LanguageTable table;

    // Loads the current code's table, falling back to the default code's, and
    // has Qt's own texts follow.
    bool load();
};

// The designer's language at start: the codes read from the settings file and
// written back (creating it), and the current code's table loaded.
LanguageSession startDesignerLanguage(const ProgramDirectory& directory);

// The designer's "Lingua" command: the language dialog opens with the current
// code; when it confirms another code, that code becomes current, its table is
// loaded and applied to the main window. Other windows show the new language
// the next time they open. True when the language changed.
bool runLanguageCommand(LanguageSession& session, QWidget* mainWindow);

}  // namespace vorendo
