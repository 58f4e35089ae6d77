/*
 * Builds sheet libraries in memory for tests: single formats come from the builder, and a library
 * starts out cleared and is then given an A4 page in millimetres.
 */
#pragma once

#include "printing/sheet_library.h"
#include "sheet_format_builder.h"

namespace vorendo {

// A library entry: blank-padded texts, as libraries hold them.
inline SheetFormat sheetFormat(const QString& name, float width, float height, int rows, int columns) {
    return SheetFormatBuilder(width, height, blankSheetFormat())
        .named(name, QStringLiteral("%1 x %2 mm").arg(width).arg(height))
        .grid(rows, columns);
}

inline SheetLibrary sheetLibrary(const QString& description, QVector<SheetFormat> formats) {
    SheetLibrary library = clearedSheetLibrary();
    library.header.description = description;
    library.header.pageWidth = 210;
    library.header.pageHeight = 297;
    // The count has to be taken before the list is moved into the library, since a moved-from list
    // no longer tells its size.
    library.header.formatCount = static_cast<qint16>(formats.size());
    library.formats = std::move(formats);
    return library;
}

}  // namespace vorendo
