#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

#include "document/error_info.h"
#include "document/label_document.h"

namespace vorendo {

// A sheet library (LIBRARY/*.lib): 100-byte records, a LabelHeader, then
// formatCount SheetFormat records in the order users see them.
struct SheetLibrary {
    LabelHeader header;
    QVector<SheetFormat> formats;  // formatCount of them
};

// The state before a library is read: signature "^Z", blank description, no
// page size and no formats.
SheetLibrary clearedSheetLibrary();

// A blank format record: blank texts, zeros, shape and corners "0".
SheetFormat blankSheetFormat();

// Reads what it can: a missing or short file leaves the cleared values, and a
// formatCount beyond the records in the file gives blank records for the rest.
SheetLibrary loadSheetLibrary(const QString& path);
SheetLibrary sheetLibraryFromBytes(QByteArrayView bytes);

// Why bytes are no sheet library: a size that is not a whole number of
// 100-byte records, or a record without the line end every record of a
// library closes with; none when they are one.
std::optional<QString> sheetLibraryProblem(QByteArrayView bytes);

QByteArray sheetLibraryBytes(const SheetLibrary& library);
std::optional<ErrorInfo> saveSheetLibrary(const SheetLibrary& library, const QString& path);

struct LibraryFile {
    QString name;  // the file name less its last four characters
    QString path;
};

// The "*.lib" files of a directory (without regard to case), ordinary files
// only, sorted by ordinal comparison of their names: A, a, b.
QVector<LibraryFile> listSheetLibraries(const QString& libraryDirectory);

// The list entry of a format: its name and its size text, each blank-padded
// to its 30 characters, so that the size texts stand in one column.
QString formatListText(const SheetFormat& format);

}  // namespace vorendo
