/*
 * Turns a described format into a one-format library, checks it against the limits and adds it to
 * a library file. ownFormatEntry does the conversion for both other paths: ownFormatProblem tests
 * its result, and saveOwnFormat stores it in the file that ownFormatsLibraryName picks. Saving
 * does not run the checks, so they have to be asked for beforehand.
 */
#include "printing/own_format.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <limits>

#include "document/text_routines.h"

namespace vorendo {

namespace {

QString mm(double value) {
    return numberText(static_cast<float>(value));
}

}  // namespace

SheetLibrary ownFormatEntry(const OwnFormat& own) {
    SheetLibrary library = clearedSheetLibrary();
    const bool roll = own.kind == OwnFormat::Kind::Roll;
    library.header.description = QStringLiteral("My formats");
    library.header.pageWidth = roll ? 0 : static_cast<float>(own.page.width());
    library.header.pageHeight = roll ? 0 : static_cast<float>(own.page.height());
    library.formats = {blankSheetFormat()};
    SheetFormat& f = library.formats.first();
    f.formatName = own.name.trimmed();
    f.labelWidth = static_cast<float>(own.label.width());
    // Tape takes the 100 mm design length less the top margin at both ends: a margin of 5 leaves
    // 90.
    const double length = roll && own.continuous ? kTapeDesignLengthMm - 2 * own.topMargin : own.label.height();
    f.labelHeight = static_cast<float>(length);
    f.rows = roll ? 1 : static_cast<float>(own.rows);
    f.columns = roll ? 1 : static_cast<float>(own.columns);
    // Uses the rows and columns set just above, so it has to follow them: 8 rows of 3 give 24.
    f.labelsPerSheet = roll && own.continuous ? 0 : f.rows * f.columns;
    f.leftMargin = static_cast<float>(own.leftMargin);
    f.topMargin = static_cast<float>(own.topMargin);
    f.horizontalGap = roll ? 0 : static_cast<float>(own.horizontalGap);
    f.verticalGap = static_cast<float>(own.verticalGap);
    f.shapeCode = own.shape == OwnFormat::Shape::Ellipse ? QStringLiteral("1") : QStringLiteral("0");
    f.roundedCorners = own.shape == OwnFormat::Shape::RoundedRectangle ? QStringLiteral("1") : QStringLiteral("0");
    // Tape is described by its full width, side margins included: a 50 mm label with 2 mm margins
    // counts as 54.
    f.sizeText = roll && own.continuous
                     ? mm(own.label.width() + 2 * own.leftMargin) + QStringLiteral(" mm x continuous")
                     : mm(own.label.width()) + QStringLiteral(" x ") + mm(own.label.height()) + QStringLiteral(" mm");
    library.header.formatCount = 1;
    return library;
}

std::optional<FormatLimitProblem> ownFormatProblem(const OwnFormat& own) {
    if (own.name.trimmed().isEmpty()) {
        return FormatLimitProblem{QStringLiteral("formatName"), QStringLiteral("empty"), msg::formatNameMissing, {}};
    }
    // Measured after trimming, because the trimmed name is the one ownFormatEntry stores.
    if (own.name.trimmed().size() > room::kFormatName) {
        return FormatLimitProblem{QStringLiteral("formatName"),
                                  QStringLiteral("longer than %1 characters").arg(room::kFormatName),
                                  msg::formatNameTooLong,
                                  {QLocale().toString(int(room::kFormatName))}};
    }
    // The limits are tested on the converted entry, so they see the same floats and derived values
    // that would be saved.
    const SheetLibrary entry = ownFormatEntry(own);
    const SheetFormat& f = entry.formats.first();
    if (auto problem = formatBeyondLimits(f)) return problem;
    if (own.kind == OwnFormat::Kind::Sheet) {
        // Negated as a whole so that a NaN side, which fails every comparison, is refused too.
        if (!(own.page.width() > 0 && own.page.height() > 0 && own.page.width() <= kLongestFormatMm &&
              own.page.height() <= kLongestFormatMm)) {
            return FormatLimitProblem{
                QStringLiteral("page"), QStringLiteral("not a size above 0 and within 10 m"), msg::formatPageSize, {}};
        }
        if (auto problem = labelsBeyondPage(entry.header, f)) return problem;
    }
    return std::nullopt;
}

QString ownFormatsLibraryName(const OwnFormat& own) {
    if (own.kind == OwnFormat::Kind::Roll) return QStringLiteral("My formats");
    return QStringLiteral("My formats ") + mm(own.page.width()) + QStringLiteral(" x ") + mm(own.page.height()) +
           QStringLiteral(" mm");
}

std::optional<ErrorInfo> saveOwnFormat(const OwnFormat& own, const QString& libraryDirectory, SheetLibrary& saved) {
    const QString path = QDir(libraryDirectory).filePath(ownFormatsLibraryName(own) + QStringLiteral(".lib"));
    const SheetLibrary entry = ownFormatEntry(own);
    // This is the result when no file exists yet; saved is therefore changed even when an error is
    // returned below.
    saved = entry;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return ErrorInfo{0, path + QStringLiteral(": ") + existing.errorString()};
        const QByteArray bytes = existing.readAll();
        // A person's formats are never written over: a damaged library is left for them to look at.
        if (const std::optional<QString> problem = sheetLibraryProblem(bytes)) {
            return ErrorInfo{0, path + QStringLiteral(": ") + *problem};
        }
        saved = sheetLibraryFromBytes(bytes);
        // formatCount is a qint16: with 32766 formats one more still fits, with 32767 the cast
        // below would overflow.
        if (saved.formats.size() >= std::numeric_limits<qint16>::max()) {
            return ErrorInfo{0, path + QStringLiteral(" holds the most formats a library can")};
        }
        // The header read from the file stays apart from its count, and a format of the same name
        // is added beside the old one.
        saved.formats.append(entry.formats.first());
        saved.header.formatCount = static_cast<qint16>(saved.formats.size());
    }
    return saveSheetLibrary(saved, path);
}

}  // namespace vorendo
