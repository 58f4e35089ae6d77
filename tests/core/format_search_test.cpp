#include <gtest/gtest.h>

#include "printing/format_search.h"
#include "sheet_library_fixture.h"

using namespace vorendo;

TEST(FormatSearch, EveryWordInTheNameSizeOrLibrary) {
    // The two A4 formats share a name, so only the size can tell them apart, as in '64X33,9'.
    const QVector<NamedLibrary> libraries = {
        {QStringLiteral("A4"),
         sheetLibrary(QStringLiteral("A4"), {sheetFormat(QStringLiteral("A4 24 labels 3 x 8"), 70, 37, 8, 3),
                                             sheetFormat(QStringLiteral("A4 24 labels 3 x 8"), 64, 33.9f, 8, 3)})},
        {QStringLiteral("Avery A4"),
         sheetLibrary(QStringLiteral("Avery"), {sheetFormat(QStringLiteral("Avery L7160"), 63.5f, 38.1f, 7, 3),
                                                sheetFormat(QStringLiteral("Avery J8160"), 63.5f, 38.1f, 7, 3)})},
    };
    struct Case {
        const char* query;
        QVector<std::pair<int, int>> found;
    };
    const Case cases[] = {
        {"L7160", {{1, 0}}},
        {"l7160", {{1, 0}}},
        {"avery 8160", {{1, 1}}},
        {"  63.5  ", {{1, 0}, {1, 1}}},
        {"70 x 37", {{0, 0}}},
        {"A4 24", {{0, 0}, {0, 1}}},
        {"L7160 64", {}},
        // Sizes as people type them: a decimal comma, with or without spaces around the x.
        {"63,5 x 38,1", {{1, 0}, {1, 1}}},
        {"63.5x38.1", {{1, 0}, {1, 1}}},
        {"64X33,9", {{0, 1}}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        QVector<std::pair<int, int>> found;
        for (const FormatHit& hit : findFormats(libraries, QString::fromLatin1(c.query)))
            found.append({hit.library, hit.format});
        EXPECT_EQ(found, c.found) << c.query;
    }
}

namespace {

SheetFormat entry(const char* name, const char* sizeText, float width, float height, int rows = 1, int columns = 1) {
    return SheetFormatBuilder(width, height, blankSheetFormat())
        .named(QString::fromUtf8(name), QString::fromUtf8(sizeText))
        .grid(rows, columns);
}

}  // namespace

// Label printers' rolls found by their code and by their size as people type
// it, in millimetres rounded or in inches, either way round.
TEST(FormatSearch, RollsByCodeAndByTheSizeTyped) {
    const QVector<NamedLibrary> libraries = {
        {QStringLiteral("Brother 25.91 x 83.9 mm"),
         sheetLibrary(QStringLiteral("Brother"), {entry("Brother DK-11201-old", "25.91 x 83.9 mm", 25.91f, 83.9f)})},
        {QStringLiteral("A4"),
         sheetLibrary(QStringLiteral("A4"), {entry("A4 24 labels 3 x 8", "70 x 37 mm", 70, 37, 8, 3),
                                             entry("A4 labels 24 x 65", "24 x 65 mm", 24, 65, 4, 8)})},
        {QStringLiteral("Label printer rolls"),
         sheetLibrary(QStringLiteral("Rolls"),
                      {entry("Brother DK-11201 (DK-1201)", "Standard address 29 x 90 mm", 29, 90),
                       entry("Brother DK-11241 (DK-1241)", "Large shipping 102 x 152 mm", 102, 152),
                       entry("DYMO 99012 Large address", "36 x 89 mm", 36, 89),
                       entry("DYMO 30334 Multi-purpose", "2-1/4 x 1-1/4 in", 57.15f, 31.75f),
                       entry("Thermal 4 x 6 in", "101.6 x 152.4 mm", 101.6f, 152.4f),
                       entry("Thermal 2.25 x 1.25 in", "57.15 x 31.75 mm", 57.15f, 31.75f),
                       entry("Thermal 4 x 4 in", "101.6 x 101.6 mm", 101.6f, 101.6f)})},
    };
    struct Case {
        const char* query;
        QVector<std::pair<int, int>> found;
    };
    const Case cases[] = {
        // Millimetres rounded: 101.6 x 152.4 is 102 x 152.
        {"102 x 152", {{2, 1}, {2, 4}}},
        {"152x102", {{2, 1}, {2, 4}}},
        {"29 x 90", {{2, 0}}},
        {"29x90mm", {{2, 0}}},
        {"36 x 89", {{2, 2}}},
        {"101,6 x 152,4", {{2, 4}}},
        {"brother 102 x 152", {{2, 1}}},
        // Inches, however written; a 102 x 152 mm label is 4 x 6 in as sold.
        {"4x6", {{2, 1}, {2, 4}}},
        {"4 x 6 in", {{2, 1}, {2, 4}}},
        {"4\"x6\"", {{2, 1}, {2, 4}}},
        {"4 \u00D7 6", {{2, 1}, {2, 4}}},
        {"4 x 6 inches", {{2, 1}, {2, 4}}},
        {"2.25 x 1.25", {{2, 3}, {2, 5}}},
        {"thermal 4x4", {{2, 6}}},
        // A unit says which: no label is 4 x 6 mm.
        {"4 x 6 mm", {}},
        // A code as written comes before a longer code that holds it, whatever the libraries' order.
        {"DK-11201", {{2, 0}, {0, 0}}},
        {"dk-1201", {{2, 0}}},
        {"DK-1124", {{2, 1}}},
        // A sheet's size as before.
        {"24 x 65", {{1, 1}}},
        {"3 x 8", {{1, 0}}},
    };
    for (const Case& c : cases) {
        QVector<std::pair<int, int>> found;
        for (const FormatHit& hit : findFormats(libraries, QString::fromUtf8(c.query)))
            found.append({hit.library, hit.format});
        EXPECT_EQ(found, c.found) << c.query;
    }
}
