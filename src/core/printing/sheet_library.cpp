/*
 * Reads, checks, writes and lists sheet libraries. Reading is lenient: it starts from cleared
 * values and replaces them record by record as far as the bytes go, so a caller that must refuse a
 * damaged file asks sheetLibraryProblem about the same bytes. Writing puts out the header and then
 * the formats in their order.
 */
#include "printing/sheet_library.h"

#include <QDir>

#include <algorithm>

#include "document/binary_reader.h"
#include "document/binary_writer.h"
#include "document/file_bytes.h"
#include "document/label_records.h"

namespace vorendo {

SheetFormat blankSheetFormat() {
    SheetFormat format;
    format.shapeCode = QStringLiteral("0");
    format.roundedCorners = QStringLiteral("0");
    return format;
}

SheetLibrary clearedSheetLibrary() {
    SheetLibrary library;
    library.header.signature = QStringLiteral("^Z");
    return library;
}

SheetLibrary sheetLibraryFromBytes(QByteArrayView bytes) {
    SheetLibrary library = clearedSheetLibrary();
    BinaryReader reader(bytes);
    // Read into a copy, so a header that breaks off leaves the cleared one whole.
    LabelHeader header = library.header;
    if (!readLabelHeader(reader, header)) return library;
    library.header = header;
    // A negative count is taken as no formats.
    const qint16 count = qMax<qint16>(header.formatCount, 0);
    // Filled up front, so the list has its full length even when records run out: a count of 5
    // with 3 records leaves the last two blank.
    library.formats.fill(blankSheetFormat(), count);
    for (SheetFormat& format : library.formats) {
        SheetFormat read = blankSheetFormat();
        if (!readSheetFormat(reader, read)) break;
        format = read;
    }
    return library;
}

SheetLibrary loadSheetLibrary(const QString& path) {
    QByteArray bytes;
    if (readFileBytes(path, bytes)) return clearedSheetLibrary();
    return sheetLibraryFromBytes(bytes);
}

std::optional<QString> sheetLibraryProblem(QByteArrayView bytes) {
    constexpr qsizetype kRecord = 100;
    // Empty input needs its own test, as 0 is a multiple of 100.
    if (bytes.isEmpty() || bytes.size() % kRecord != 0) {
        return QStringLiteral("%1 bytes are not a whole number of %2-byte records").arg(bytes.size()).arg(kRecord);
    }
    // end is the offset just past a record, so end / 100 is its number from 1: 300 is record 3.
    for (qsizetype end = kRecord; end <= bytes.size(); end += kRecord) {
        if (bytes.sliced(end - 2, 2) != QByteArrayView("\r\n")) {
            return QStringLiteral("record %1 does not end with a line end").arg(end / kRecord);
        }
    }
    return std::nullopt;
}

// formatCount is written as the header holds it, so it must already match the number of formats;
// reading goes by it.
QByteArray sheetLibraryBytes(const SheetLibrary& library) {
    BinaryWriter writer;
    writeLabelHeader(writer, library.header);
    for (const SheetFormat& format : library.formats) writeSheetFormat(writer, format);
    return writer.bytes();
}

std::optional<ErrorInfo> saveSheetLibrary(const SheetLibrary& library, const QString& path) {
    return replaceFileBytes(path, sheetLibraryBytes(library));
}

QVector<LibraryFile> listSheetLibraries(const QString& libraryDirectory) {
    const QDir directory(libraryDirectory);
    QVector<LibraryFile> libraries;
    for (const QString& file : directory.entryList({QStringLiteral("*.lib")}, QDir::Files | QDir::Hidden)) {
        libraries.append({file.left(file.size() - 4), directory.filePath(file)});
    }
    // Sorted by character code, so "B" comes before "a".
    std::stable_sort(libraries.begin(), libraries.end(), [](const LibraryFile& a, const LibraryFile& b) {
        return a.name.compare(b.name, Qt::CaseSensitive) < 0;
    });
    return libraries;
}

QString formatListText(const SheetFormat& format) {
    return format.formatName.leftJustified(30) + format.sizeText.leftJustified(30);
}

}  // namespace vorendo
