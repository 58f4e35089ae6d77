#pragma once

#include <QImage>
#include <QRegularExpression>

#include "tool_run.h"

namespace vorendo {

// A printed PDF as a person checks it: its pages, and its first page at 300 dpi.

inline int pdfPages(const QString& path) {
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QImage firstPage(const QString& pdf, const QString& prefix) {
    runTool(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-f", "1", "-l", "1", pdf, prefix});
    return QImage(prefix + QStringLiteral("-1.png"));
}

}  // namespace vorendo
