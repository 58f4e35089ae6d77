#pragma once

#include <QLocale>
#include <QString>

namespace vorendo {

// The formats of dates, times and numbers that go with a language file's
// code ("IT", "EN", "SP", …): what a run prints follows the program's
// language, never the environment's LANG, so the desktop and cron print alike.
QLocale languageLocale(const QString& code);

// Makes the language's formats the default of every QLocale the process makes.
void useLanguageFormats(const QString& code);

}  // namespace vorendo
