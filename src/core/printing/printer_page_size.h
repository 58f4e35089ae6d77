#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace vorendo {

// Which of the sizes a printer offers (millimetres, as its driver names them)
// is the page: the first within half a millimetre each way. A driver knows a
// label by its own size ("29x90mm", whose points round the millimetres), not
// by a custom size of the same paper. None when the printer offers no such size.
std::optional<qsizetype> offeredPageSize(const QList<QSizeF>& offeredMm, QSizeF pageMm);

// A page as people name it: "A4", "Letter", else its size, "29 × 90 mm".
QString pageSizeName(QSizeF pageMm);

}  // namespace vorendo
