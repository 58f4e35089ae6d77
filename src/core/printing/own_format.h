#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

#include "document/error_info.h"
#include "printing/format_limits.h"
#include "printing/sheet_library.h"

namespace vorendo {

// A format a person describes for their own sheets, rolls or tape. Lengths
// in millimetres.
struct OwnFormat {
    enum class Kind { Sheet, Roll };
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };

    Kind kind = Kind::Sheet;
    QString name;
    QSizeF page{210, 297};  // a sheet's; a roll's page is its label with the margins
    int rows = 1;
    int columns = 1;
    QSizeF label{70, 37};
    double leftMargin = 0;
    double topMargin = 0;
    double horizontalGap = 0;
    double verticalGap = 0;
    Shape shape = Shape::Rectangle;
    // A roll that is continuous tape: no length of its own (the label's height is where a design starts).
    bool continuous = false;
};

// Where a design on tape starts: long enough to lie down.
inline constexpr double kTapeDesignLengthMm = 100;

// The library header and the format it is held as: a roll's library has no
// page (each format's page is its own); tape counts no labels per sheet.
SheetLibrary ownFormatEntry(const OwnFormat& format);

// What the format cannot be, by the rules the library tool applies; none when it can.
std::optional<FormatLimitProblem> ownFormatProblem(const OwnFormat& format);

// The person's library the format goes into: "My formats" for rolls and
// tape, "My formats 210 x 297 mm" for sheets of that page.
QString ownFormatsLibraryName(const OwnFormat& format);

// Appends the format to its library in libraryDirectory, made when missing;
// the library as saved, or why it could not be.
std::optional<ErrorInfo> saveOwnFormat(const OwnFormat& format, const QString& libraryDirectory,
                                       SheetLibrary& saved);

}  // namespace vorendo
