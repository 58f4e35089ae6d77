/*
 * Follows the templates of an installed gLabels through the cache that cachedGlabelsLibraries
 * keeps in LIBRARY. The first test uses one pair of directories from start to end, so its steps
 * depend on their order: convert, read again unchanged, convert after a change, and clear when the
 * templates go. What the conversions left is seen through formatNames, which loads the cached
 * files themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_fixture.h"
#include "printing/glabels_library_cache.h"

using namespace vorendo;

namespace {

const QByteArray kPaperSizes =
    "<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" height=\"297mm\"/></Glabels-paper-sizes>";

// The part number is the one thing that varies; the brand and the paper size give the library its
// name, Avery A4, and the brand and the part name the format, Avery L7160.
QByteArray templates(const char* part) {
    return QByteArray("<Glabels-templates><Template brand=\"Avery\" part=\"") + part +
           "\" size=\"A4\" _description=\"Address\"><Label-rectangle id=\"0\" width=\"63.5mm\" height=\"38.1mm\">"
           "<Layout nx=\"3\" ny=\"7\" x0=\"7.2mm\" y0=\"15.1mm\" dx=\"66mm\" dy=\"38.1mm\"/></Label-rectangle>"
           "</Template></Glabels-templates>";
}

QStringList formatNames(const QVector<LibraryFile>& libraries) {
    QStringList names;
    for (const LibraryFile& file : libraries) {
        for (const SheetFormat& format : loadSheetLibrary(file.path).formats) {
            names << file.name + QStringLiteral(": ") + format.formatName.trimmed();
        }
    }
    return names;
}

}  // namespace

// Converted once into LIBRARY/gLabels, read from there while the templates stay
// as they are, converted again when they change, and gone with them.
TEST(GlabelsLibraryCache, FollowsTheInstalledTemplates) {
    QTemporaryDir root;
    const QString installed = root.filePath(QStringLiteral("templates"));
    const QString library = root.filePath(QStringLiteral("LIBRARY"));
    ASSERT_TRUE(QDir().mkpath(installed) && QDir().mkpath(library));
    ASSERT_TRUE(writeFile(installed + QStringLiteral("/paper-sizes.xml"), kPaperSizes));
    ASSERT_TRUE(writeFile(installed + QStringLiteral("/avery-iso-templates.xml"), templates("L7160")));

    QVector<LibraryFile> cached = cachedGlabelsLibraries(installed, library);
    EXPECT_EQ(formatNames(cached), QStringList{QStringLiteral("Avery A4: Avery L7160")});
    EXPECT_EQ(QFileInfo(cached.value(0).path).absolutePath(), library + QStringLiteral("/gLabels"));

    // Unchanged templates are not converted again: a library edited in the cache stays.
    ASSERT_TRUE(writeFile(cached[0].path, QByteArray()));
    // A new conversion would bring L7160 back, so the empty list shows that the emptied file was
    // used.
    EXPECT_EQ(formatNames(cachedGlabelsLibraries(installed, library)), QStringList{});

    // The trailing blank makes this file one byte longer than the one before, so the two differ in
    // size as well as in text; formatNames trims the blank off again.
    ASSERT_TRUE(writeFile(installed + QStringLiteral("/avery-iso-templates.xml"), templates("L7163 ")));
    EXPECT_EQ(formatNames(cachedGlabelsLibraries(installed, library)),
              QStringList{QStringLiteral("Avery A4: Avery L7163")});
    // A conversion may leave nothing else behind in LIBRARY, such as a working directory.
    EXPECT_EQ(QDir(library).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"gLabels"});

    ASSERT_TRUE(QDir(installed).removeRecursively());
    EXPECT_TRUE(cachedGlabelsLibraries(installed, library).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(library + QStringLiteral("/gLabels")));
    EXPECT_TRUE(cachedGlabelsLibraries(QString(), library).isEmpty());
}

// A LIBRARY that cannot be written offers no templates and is left as it was.
TEST(GlabelsLibraryCache, AnUnwritableLibraryKeepsWhatItHas) {
    QTemporaryDir root;
    const QString installed = root.filePath(QStringLiteral("templates"));
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(writeFile(installed + QStringLiteral("/paper-sizes.xml"), kPaperSizes));
    ASSERT_TRUE(writeFile(installed + QStringLiteral("/avery-iso-templates.xml"), templates("L7160")));
    // A plain file in place of the directory cannot hold gLabels for any user, whereas root would
    // get past mere permission bits.
    const QString notADirectory = root.filePath(QStringLiteral("LIBRARY"));
    ASSERT_TRUE(writeFile(notADirectory, "a file"));
    EXPECT_TRUE(cachedGlabelsLibraries(installed, notADirectory).isEmpty());
    EXPECT_EQ(fileBytes(notADirectory), QByteArray("a file"));
}
