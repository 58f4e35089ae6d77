/*
 * Joins the table's frmMain text, the command-line text and the trimmed format name, the last two
 * in brackets.
 */
#include "printing/preview_caption.h"

QString previewCaption(const LanguageTable& table, const QString& commandLineText, const SheetFormat& format) {
    return table.text(QStringLiteral("frmMain"), QString()) + QStringLiteral(" - [ ") + commandLineText +
           QStringLiteral(" ] - [ ") + format.formatName.trimmed() + QStringLiteral(" ]");
}
