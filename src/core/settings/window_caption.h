#pragma once

#include "document/label_document.h"
#include "settings/language_table.h"

namespace vorendo {

// The preview window's caption: the language text of "frmMain" (empty when
// the table has none), then " - [ ", the label name the designer passed on
// the command line, " ] - [ ", the sheet format's name, " ]".
QString labelWindowCaption(const LanguageTable& table, const QString& commandLineText, const SheetFormat& format);
// The designer's caption while no label is open: the program's name alone.
QString programCaption(const LanguageTable& table);

}  // namespace vorendo
