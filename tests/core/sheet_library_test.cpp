/*
 * Checks how a folder is listed for libraries and how a library is turned into bytes and back. The
 * bytes are a 100-byte header followed by 100 bytes for each format, so the tests reach stored
 * values at fixed offsets. Damaged input is made by altering or cutting the bytes of a good
 * library, and reading it must still give a library, with blank formats where a record is not
 * there in full.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "byte_probe.h"
#include "file_fixture.h"
#include "printing/sheet_library.h"
#include "sheet_library_fixture.h"

using namespace vorendo;

namespace {

QStringList namesOf(const QVector<LibraryFile>& libraries) {
    QStringList names;
    for (const LibraryFile& library : libraries) names << library.name;
    return names;
}

}  // namespace

TEST(SheetLibraryList, OrdinalOrderOrdinaryFilesAnyCase) {
    QTemporaryDir dir;
    // In ordinal order capitals come before small letters, so A and Avery A4 precede a, and b is
    // last. Holding both A.lib and a.lib needs a file system that tells case apart.
    for (const char* name : {"b.lib", "A.lib", "a.lib", "Avery A4.LIB", "notes.txt"}) {
        ASSERT_TRUE(writeFile(dir.filePath(QString::fromLatin1(name)), ""));
    }
    // A folder must stay out of the list even when its name ends like a library's.
    QDir(dir.path()).mkdir(QStringLiteral("folder.lib"));
    const QVector<LibraryFile> libraries = listSheetLibraries(dir.path());
    EXPECT_EQ(namesOf(libraries), (QStringList{"A", "Avery A4", "a", "b"}));
    EXPECT_EQ(libraries[1].path, dir.filePath(QStringLiteral("Avery A4.LIB")));
    EXPECT_TRUE(listSheetLibraries(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(SheetLibraryFile, RecordsOf100BytesReadBack) {
    SheetLibrary library =
        sheetLibrary(QStringLiteral("Fogli A4"), {sheetFormat(QStringLiteral("A4 3x8"), 70, 37, 8, 3),
                                                  sheetFormat(QStringLiteral("A4 2x7"), 99.1f, 38.1f, 7, 2)});
    // U+0081 lies outside ASCII; the comparison at the end shows that reading and writing again
    // leaves its stored byte unchanged.
    library.header.reserved1 = QStringLiteral("\x81r1");
    const QByteArray bytes = sheetLibraryBytes(library);
    ASSERT_EQ(bytes.size(), 300);
    EXPECT_EQ(int16At(bytes, 82), 2);
    EXPECT_EQ(bytes.mid(100, 6), QByteArray("A4 3x8"));
    // The second record begins at 200, after the header and the first record, and holds its label
    // width 60 bytes in.
    EXPECT_FLOAT_EQ(singleAt(bytes, 200 + 60), 99.1f);

    const SheetLibrary read = sheetLibraryFromBytes(bytes);
    ASSERT_EQ(read.formats.size(), 2);
    EXPECT_EQ(read.formats[1].formatName.trimmed(), QStringLiteral("A4 2x7"));
    EXPECT_EQ(read.formats[1].rows, 7);
    EXPECT_EQ(sheetLibraryBytes(read), bytes);
}

TEST(SheetLibraryFile, DamagedOrShortFilesKeepTheClearedStateOrBlankRecords) {
    const QByteArray good =
        sheetLibraryBytes(sheetLibrary(QStringLiteral("x"), {sheetFormat(QStringLiteral("A4 3x8"), 70, 37, 8, 3)}));
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype formats;
    };
    // The header now announces three records while one is stored: three formats are expected, the
    // last two blank.
    QByteArray threeAnnounced = good;
    putInt16(threeAnnounced, 82, 3);
    QByteArray negative = good;
    putInt16(negative, 82, -4);
    const Case cases[] = {
        {"empty file", QByteArray(), 0},
        {"short header", good.left(60), 0},
        {"formatCount 0", good.left(100).replace(82, 2, QByteArray(2, '\0')), 0},
        {"negative formatCount", negative, 0},
        {"more formats announced than stored", threeAnnounced, 3},
        {"last record cut short", threeAnnounced.left(150), 3},
    };
    for (const Case& c : cases) {
        const SheetLibrary library = sheetLibraryFromBytes(c.bytes);
        ASSERT_EQ(library.formats.size(), c.formats) << c.name;
        for (qsizetype i = 0; i < library.formats.size(); ++i) {
            const SheetFormat& format = library.formats[i];
            // Only the first record is ever stored, and it counts only when the file reaches 200
            // bytes. At 150 bytes its name is there, but the record is cut, so the whole of it
            // must read as blank.
            const bool stored = i == 0 && c.bytes.size() >= 200;
            EXPECT_EQ(format.formatName.trimmed(), stored ? QStringLiteral("A4 3x8") : QString()) << c.name;
            EXPECT_EQ(format.labelWidth, stored ? 70.0f : 0.0f) << c.name;
        }
    }
    // The cleared state is not all blank: signature and line end are set even when nothing was
    // read, while the page width is 0.
    const SheetLibrary cleared = sheetLibraryFromBytes(QByteArray());
    EXPECT_EQ(cleared.header.signature, QStringLiteral("^Z"));
    EXPECT_EQ(cleared.header.pageWidth, 0);
    EXPECT_EQ(cleared.header.lineEnd, QStringLiteral("\r\n"));
    EXPECT_TRUE(loadSheetLibrary(QStringLiteral("/nonexistent/x.lib")).formats.isEmpty());
}

TEST(SheetLibraryFile, ListTextKeepsBothColumnsAt30Characters) {
    SheetFormat format = sheetFormat(QStringLiteral("A4 3x8"), 70, 37, 8, 3);
    const QString text = formatListText(format);
    // The name takes the first 30 characters and the size text the next 30, filling blanks
    // included, which makes 60.
    EXPECT_EQ(text.size(), 60);
    EXPECT_EQ(text.left(30).trimmed(), QStringLiteral("A4 3x8"));
    EXPECT_EQ(text.mid(30).trimmed(), QStringLiteral("70 x 37 mm"));
}
