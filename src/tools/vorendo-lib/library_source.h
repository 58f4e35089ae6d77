#pragma once

#include <QString>

#include <optional>

#include "printing/sheet_library.h"

namespace vorendo {

// The readable text form of a sheet library:
//
//   # comment
//   description = A4 office label sheets
//   page = 210 x 297
//   continuous = 0
//   name | size text | width | height | rows | columns | left margin | top margin
//        | horizontal gap | vertical gap | shape | rounded corners [| labels per sheet]
//
// one format per line, in library order; lengths in millimetres. Optional
// header lines: signature, backgroundText, reserved1, reserved2. Labels per
// sheet defaults to rows × columns. Texts are UTF-8 and stored in Windows-1252;
// "\|", "\\" and "\xNN" (a byte of the stored text) escape what a line cannot hold.

struct SourceError {
    int line = 0;
    QString message;
};

// The library a source describes, or the first line that does not read.
std::optional<SourceError> parseLibrarySource(const QString& source, SheetLibrary& library);

// The source of a library, which parses back to the same records.
QString libraryToSource(const SheetLibrary& library);

}  // namespace vorendo
