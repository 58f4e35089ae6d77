#pragma once

#include "printing/sheet_library.h"

inline SheetFormat sheetFormat(const QString& name, float width, float height, int rows, int columns) {
    SheetFormat format = blankSheetFormat();
    format.formatName = name;
    format.sizeText = QStringLiteral("%1 x %2 mm").arg(width).arg(height);
    format.labelWidth = width;
    format.labelHeight = height;
    format.rows = static_cast<float>(rows);
    format.columns = static_cast<float>(columns);
    format.labelsPerSheet = static_cast<float>(rows * columns);
    return format;
}

inline SheetLibrary sheetLibrary(const QString& description, QVector<SheetFormat> formats) {
    SheetLibrary library = clearedSheetLibrary();
    library.header.description = description;
    library.header.pageWidth = 210;
    library.header.pageHeight = 297;
    library.header.formatCount = static_cast<qint16>(formats.size());
    library.formats = std::move(formats);
    return library;
}
