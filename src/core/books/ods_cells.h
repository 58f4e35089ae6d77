#pragma once

#include <QList>
#include <QLocale>

#include <string>

#include "books/shown_sheet.h"

namespace vorendo {

// The sheets of an OpenDocument spreadsheet (".ods") as LibreOffice shows
// them: each cell through the number style its cell style names (in
// content.xml or styles.xml), repeated rows and cells as often as they
// repeat, a formula's result whatever its type. liborcus's own model links no
// number styles to cells, so its ZIP and XML parsers read the parts here.
// Throws what liborcus throws, and TooManyCells past mostCells.
QList<ShownSheet> readOdsCells(const std::string& path, const QLocale& locale, qint64 mostCells);

}  // namespace vorendo
