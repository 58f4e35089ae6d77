/*
 * Builds label formats in code and follows them through checking, conversion and saving.
 * ownFormatProblem refuses an impossible one with a field name and a message, ownFormatEntry turns
 * a good one into a library that holds it, and saveOwnFormat adds it to the .lib file of that
 * library. The tests start from a valid sheet and a valid roll or tape; the refusals spoil a copy
 * of one of these just enough to break a single rule. Lengths are in millimetres.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "printing/own_format.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "settings/language_table.h"

using namespace vorendo;

namespace {

// Fits the default page of 210 x 297 closely: three labels of 70 make 210 across, and eight of 37
// below a margin of 0.5 reach 296.5.
OwnFormat sheetOfA4() {
    OwnFormat own;
    own.name = QStringLiteral("Mine 3 x 8");
    own.rows = 8;
    own.columns = 3;
    own.label = QSizeF(70, 37);
    own.topMargin = 0.5;
    return own;
}

// The continuous form leaves the label's height at 0 and must still pass ownFormatProblem. Its
// width of 59 with 1.5 on either side makes the page width of 62 expected below; the die-cut label
// has no margins, so its page is the label itself, 29 x 90.
OwnFormat roll(bool continuous) {
    OwnFormat own;
    own.kind = OwnFormat::Kind::Roll;
    own.name = continuous ? QStringLiteral("Tape 62") : QStringLiteral("Roll 29 x 90");
    own.label = continuous ? QSizeF(59, 0) : QSizeF(29, 90);
    own.leftMargin = continuous ? 1.5 : 0;
    own.topMargin = continuous ? 2 : 0;
    own.continuous = continuous;
    return own;
}

}  // namespace

// A sheet goes into the library of its page, a roll or tape into the one
// whose formats have pages of their own; tape counts no labels per sheet.
TEST(OwnFormat, SheetsRollsAndTapeAreHeldAsTheChooserReadsThem) {
    struct Case {
        const char* name;
        OwnFormat own;
        QString library;
        QSizeF page;
        float labelsPerSheet;
        bool tape;
    };
    const Case cases[] = {
        {"A4 sheet", sheetOfA4(), QStringLiteral("My formats 210 x 297 mm"), {210, 297}, 24, false},
        {"die-cut roll", roll(false), QStringLiteral("My formats"), {29, 90}, 1, false},
        {"tape", roll(true), QStringLiteral("My formats"), {62, 100}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ownFormatProblem(c.own));
        EXPECT_EQ(ownFormatsLibraryName(c.own), c.library);
        const SheetLibrary entry = ownFormatEntry(c.own);
        const SheetFormat& f = entry.formats.first();
        // Roll and tape share a library although their pages differ, so the page is worked out for
        // the format and not read straight from the library's header.
        const LabelHeader header = pageOfFormat(entry.header, f);
        EXPECT_EQ(QSizeF(header.pageWidth, header.pageHeight), c.page);
        EXPECT_EQ(f.labelsPerSheet, c.labelsPerSheet);
        EXPECT_EQ(isTape(header, f), c.tape);
        EXPECT_EQ(f.formatName, c.own.name);
    }
}

// Each refusal names the field for the tools and says why in the person's language.
TEST(OwnFormat, ImpossibleFormatsAreRefusedWithTheFieldAndASentence) {
    struct Case {
        const char* name;
        OwnFormat own;
        QString field;
        QString sentence;
    };
    OwnFormat unnamed = sheetOfA4();
    unnamed.name = QStringLiteral("  ");
    OwnFormat longName = sheetOfA4();
    longName.name = QString(31, u'x');
    OwnFormat noWidth = sheetOfA4();
    noWidth.label.setWidth(0);
    OwnFormat negativeMargin = sheetOfA4();
    negativeMargin.leftMargin = -1;
    // An overlap of 10 on a label 70 wide is a seventh; a tenth would be 7.
    OwnFormat overlapping = sheetOfA4();
    overlapping.horizontalGap = -10;
    OwnFormat noRows = sheetOfA4();
    noRows.rows = 0;
    // The fourth column starts at 3 x 70 = 210, exactly on the page's right edge, and that already
    // counts as beyond it. The last row starts at 0.5 + 7 x 37 = 259.5, the other number in the
    // sentence.
    OwnFormat tooMany = sheetOfA4();
    tooMany.columns = 4;
    // With the margin of 0.5 a ninth row would start at 0.5 + 8 x 37 = 296.5, still on the page; a
    // margin of 20 moves it to 316.
    OwnFormat tooLow = sheetOfA4();
    tooLow.rows = 9;
    tooLow.topMargin = 20;
    OwnFormat noPage = sheetOfA4();
    noPage.page = QSizeF(0, 297);
    OwnFormat unnamedTape = roll(true);
    unnamedTape.name.clear();
    const Case cases[] = {
        {"no name", unnamed, QStringLiteral("formatName"), QStringLiteral("Give the format a name.")},
        {"no name on tape", unnamedTape, QStringLiteral("formatName"), QStringLiteral("Give the format a name.")},
        {"a name longer than the file holds", longName, QStringLiteral("formatName"),
         QStringLiteral("The name is longer than 30 characters.")},
        {"a label without width", noWidth, QStringLiteral("labelWidth"),
         QStringLiteral("The label's width and height must be above 0 and at most 10 m.")},
        {"a margin below 0", negativeMargin, QStringLiteral("leftMargin"),
         QStringLiteral("Margins must be from 0 to 10 m; gaps at most 10 m, overlapping the next label by no more "
                        "than a tenth of it.")},
        {"a gap overlapping the next label by a seventh", overlapping, QStringLiteral("horizontalGap"),
         QStringLiteral("Margins must be from 0 to 10 m; gaps at most 10 m, overlapping the next label by no more "
                        "than a tenth of it.")},
        {"no rows", noRows, QStringLiteral("rows"),
         QStringLiteral("Rows and columns must be whole numbers from 1 to 1,000.")},
        {"a fourth column beyond the page", tooMany, QStringLiteral("columns"),
         QStringLiteral("The last label starts 210.0 mm from the left and 259.5 mm from the top, beyond a page of "
                        "210.0 × 297.0 mm.")},
        {"a ninth row beyond the page", tooLow, QStringLiteral("rows"),
         QStringLiteral("The last label starts 140.0 mm from the left and 316.0 mm from the top, beyond a page of "
                        "210.0 × 297.0 mm.")},
        {"no page", noPage, QStringLiteral("page"),
         QStringLiteral("The page's width and height must be above 0 and at most 10 m.")},
    };
    // The sentences are compared in English, so the English file must load; no fallback code is
    // given, and the test stops here if it is missing.
    LanguageTable english;
    ASSERT_TRUE(english.load(QStringLiteral(VORENDO_LANGUAGES), QStringLiteral("EN"), QString()));
    // The expected sentences write numbers the American way, as in 1,000 and 259.5.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = ownFormatProblem(c.own);
        // Stops before the lines below dereference an empty result.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(english.message(problem->sentence, problem->values), c.sentence);
    }
    // The default locale is shared by the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

// Formats add up in their library; a damaged library is left as it was.
TEST(OwnFormat, SavedFormatsAreAppendedAndADamagedLibraryIsKept) {
    QTemporaryDir dir;
    SheetLibrary saved;
    // saveOwnFormat returns something only on failure. Roll and tape both belong to My
    // formats.lib, so the second call has to append to the file made by the first.
    ASSERT_FALSE(saveOwnFormat(roll(false), dir.path(), saved));
    ASSERT_FALSE(saveOwnFormat(roll(true), dir.path(), saved));
    // Reads the file back from disk, so that the stored count and the stored list are both checked
    // and not just what the call handed back.
    const SheetLibrary read = loadSheetLibrary(dir.filePath(QStringLiteral("My formats.lib")));
    ASSERT_EQ(read.formats.size(), 2);
    EXPECT_EQ(read.header.formatCount, 2);
    EXPECT_EQ(read.formats[0].formatName.trimmed(), QStringLiteral("Roll 29 x 90"));
    EXPECT_EQ(read.formats[1].formatName.trimmed(), QStringLiteral("Tape 62"));

    // This is the library an A4 sheet belongs to, so the save below meets the damaged file instead
    // of making a new one.
    const QString sheets = dir.filePath(QStringLiteral("My formats 210 x 297 mm.lib"));
    QFile damaged(sheets);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a library");
    // Closing writes out the buffered bytes, which the save must find on disk.
    damaged.close();
    EXPECT_TRUE(saveOwnFormat(sheetOfA4(), dir.path(), saved));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("not a library"));
}
