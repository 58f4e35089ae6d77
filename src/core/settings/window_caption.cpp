/*
 * Builds two window titles from the language text "frmMain"; where the first falls back to an
 * empty string, the second falls back to a fixed name.
 */
#include "settings/window_caption.h"

namespace vorendo {

QString labelWindowCaption(const LanguageTable& table, const QString& commandLineText, const SheetFormat& format) {
    return table.text(QStringLiteral("frmMain"), QString()) + QStringLiteral(" - [ ") + commandLineText +
           QStringLiteral(" ] - [ ") + format.formatName.trimmed() + QStringLiteral(" ]");
}

QString programCaption(const LanguageTable& table) {
    return table.text(QStringLiteral("frmMain"), QStringLiteral("Vorendo"));
}

}  // namespace vorendo
