/*
 * Runs findFormats over two small libraries with a table of queries and compares the hits, as
 * pairs of library index and format index, in the order they come back. The words of a query must
 * all fit the same format: 'L7160 64' finds nothing, though 64 is the width of another format. A
 * blank query gives no hits rather than the whole list.
 */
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
