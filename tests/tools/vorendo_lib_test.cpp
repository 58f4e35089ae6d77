/*
 * Checks the sheet library tool and the functions behind it, partly by running the program and
 * partly by calling the parser, the writer and the gLabels import directly. A text source is
 * parsed into a library, the library is written as bytes, and a dump turns it back into text; most
 * of the library tests go round this path and compare the ends, or break it at one point and look
 * at the error. The shipped sources serve as data, so a change to them can fail tests here as well
 * as a change to the code. The import tests write small template files of their own, except the
 * last, which needs the installed gLabels templates. The parser gives back an error or nothing, so
 * a successful parse is asserted with ASSERT_FALSE.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "document/file_bytes.h"
#include "file_fixture.h"
#include "library_source.h"
#include "printing/glabels_templates.h"
#include "printing/page_composition.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "tool_run.h"

using namespace vorendo;

namespace {

// Where the Debian package puts the templates. The test that reads them is skipped when the folder
// has no paper-sizes.xml.
const QString kGlabelsTemplates = QStringLiteral("/usr/share/libglabels-3.0/templates");

// What a run gave, with both streams decoded as UTF-8, so that tests can search and compare them
// as QString.
struct TextRun {
    int exitCode;
    QString out;
    QString err;
};

TextRun vorendoLib(const QStringList& arguments) {
    const ToolRun run = runTool(QStringLiteral(VORENDO_LIB), arguments);
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

QString textOf(const QString& path) {
    QByteArray bytes;
    readFileBytes(path, bytes);
    return QString::fromUtf8(bytes);
}

// ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper, and
// the calling test goes on with its next line.
void writeText(const QString& path, const QString& text) {
    ASSERT_TRUE(writeFile(path, text.toUtf8()));
}

// A source without its comments and blank lines: what dump gives back.
QString withoutComments(const QString& source) {
    // Lines are trimmed only to judge them and are kept as they stand, so spacing counts in the
    // comparison. The source "# c", an empty line and "page = 210 x 297" gives that last line and
    // one line end. A # further along a line is part of its text and stays.
    QStringList lines;
    for (const QString& line : source.split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'#')) lines << line;
    }
    return lines.join(u'\n') + u'\n';
}

}  // namespace

TEST(VorendoLib, EveryShippedSourceBuildsAndDumpsBackToItself) {
    QTemporaryDir dir;
    const QDir sources(QStringLiteral(VORENDO_DATA_DIR "/libraries"));
    const QStringList names = sources.entryList({QStringLiteral("*.txt")}, QDir::Files);
    // Without a lower bound a wrong data folder would give an empty list, and the loop would pass
    // without testing anything.
    ASSERT_GE(names.size(), 4);
    for (const QString& name : names) {
        const QString library = dir.filePath(name + QStringLiteral(".lib"));
        const TextRun build = vorendoLib({"build", sources.filePath(name), library});
        ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
        const TextRun dump = vorendoLib({"dump", library});
        ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
        // Text is compared with text, so a shipped source has to be written just as dump writes
        // it, down to the spacing and the form of its numbers. Only comments and blank lines are
        // free.
        EXPECT_EQ(dump.out, withoutComments(textOf(sources.filePath(name)))) << name.toStdString();

        // Builds a second library from the dump. The two texts differ only in comments and blank
        // lines, so equal bytes show that these leave no trace in the library and that building
        // the same content gives the same file. The names are used again in each round, and each
        // round writes them before reading them.
        writeText(dir.filePath(QStringLiteral("again.txt")), dump.out);
        ASSERT_EQ(
            vorendoLib({"build", dir.filePath(QStringLiteral("again.txt")), dir.filePath(QStringLiteral("again.lib"))})
                .exitCode,
            0);
        QByteArray first;
        QByteArray second;
        readFileBytes(library, first);
        readFileBytes(dir.filePath(QStringLiteral("again.lib")), second);
        EXPECT_EQ(first, second) << name.toStdString();
    }
}

TEST(VorendoLib, ShippedLibrariesHoldTheCommonSheets) {
    // A sheet that must be found in the named source. Sizes are in millimetres and held as float
    // because they are compared with ==: 66.675 as a double is not the same number as 66.675f.
    struct Expected {
        const char* library;
        float width;
        float height;
        int rows;
        int columns;
        LabelShape shape;
    };
    // The two CD sheets agree in size and layout, so only the shape tells them apart.
    const Expected sheets[] = {
        {"A4", 70, 37, 8, 3, LabelShape::Rectangle},
        {"A4", 63.5f, 38.1f, 7, 3, LabelShape::RoundedRectangle},
        {"A4", 38.1f, 21.2f, 13, 5, LabelShape::RoundedRectangle},
        {"US Letter", 66.675f, 25.4f, 10, 3, LabelShape::RoundedRectangle},
        {"A4 round and CD", 40, 40, 6, 4, LabelShape::Ellipse},
        {"A4 round and CD", 117, 117, 2, 1, LabelShape::CdWithLargeHole},
        {"A4 round and CD", 117, 117, 2, 1, LabelShape::CdWithSmallHole},
        {"Continuous forms", 80, 36, 8, 2, LabelShape::Rectangle},
        {"Label printer rolls", 29, 90, 1, 1, LabelShape::RoundedRectangle},
        {"Label printer rolls", 36, 89, 1, 1, LabelShape::RoundedRectangle},
        {"Label printer rolls", 101.6f, 152.4f, 1, 1, LabelShape::Rectangle},
        {"Label printer rolls", 58, 58, 1, 1, LabelShape::Ellipse},
    };
    for (const Expected& e : sheets) {
        QByteArray source;
        readFileBytes(
            QStringLiteral(VORENDO_DATA_DIR "/libraries/") + QString::fromLatin1(e.library) + QStringLiteral(".txt"),
            source);
        SheetLibrary library;
        ASSERT_FALSE(parseLibrarySource(QString::fromUtf8(source), library).has_value()) << e.library;
        // A format is recognised by its size, its grid and its shape, not by its name, so a format
        // can be renamed without touching this table.
        const bool found = std::any_of(library.formats.begin(), library.formats.end(), [&](const SheetFormat& f) {
            return f.labelWidth == e.width && f.labelHeight == e.height && wholeRows(f) == e.rows &&
                   wholeColumns(f) == e.columns && labelShapeOf(f) == e.shape;
        });
        EXPECT_TRUE(found) << e.library << " " << e.width << " x " << e.height;
        // Every single-sheet format fits its page.
        for (const SheetFormat& f : library.formats) {
            // Rows and columns count from 0, so this is the label at the bottom right. The
            // tolerance of 0.01 mm is for rounding where labels reach the edge: three labels of 70
            // mm already fill the 210 mm of an A4 sheet.
            const QSizeF page = sheetSize(library.header, f, PageSizeRule::Sheet);
            const QRectF last = labelSlot(library.header, f, wholeRows(f) - 1, wholeColumns(f) - 1);
            EXPECT_LE(last.right(), page.width() + 0.01) << f.formatName.toStdString();
            EXPECT_LE(last.bottom(), page.height() + 0.01) << f.formatName.toStdString();
        }
    }
}

namespace {

// "57.15", "2-1/4" (inches as sold), in the unit given.
double statedLength(const QRegularExpressionMatch& m, int first, bool inches) {
    // The group at first holds the whole number and the next two a fraction. For "2-1/4" that is 2
    // + 1 / 4 = 2.25, and 2.25 x 25.4 = 57.15 mm. Without a fraction those groups are empty and
    // have to be skipped, because 0 / 0 would make the length not a number.
    double length = m.captured(first).toDouble();
    if (!m.captured(first + 1).isEmpty()) length += m.captured(first + 1).toDouble() / m.captured(first + 2).toDouble();
    return inches ? length * 25.4 : length;
}

// The sizes a roll's name and size text state, in millimetres: "29 x 90 mm", "4 x 6 in", "Ø 58 mm".
QVector<QSizeF> statedSizes(const SheetFormat& format) {
    // Groups 1 to 3 are the width, 4 to 6 the height and 7 the unit. The unit stands once, after
    // the height, and holds for both: "4 x 6 in" is 101.6 x 152.4 mm.
    static const QRegularExpression size(
        QStringLiteral("(\\d+(?:\\.\\d+)?)(?:-(\\d+)/(\\d+))? x (\\d+(?:\\.\\d+)?)(?:-(\\d+)/(\\d+))? (mm|in)\\b"));
    static const QRegularExpression round(QStringLiteral("\u00D8 (\\d+(?:\\.\\d+)?) mm"));
    QVector<QSizeF> sizes;
    // The name and the size text may each state a size, in millimetres or in inches. All of them
    // are collected, so that the caller can hold every one against the label.
    for (const QString& text : {format.formatName, format.sizeText}) {
        for (const QRegularExpressionMatch& m : size.globalMatch(text)) {
            const bool inches = m.captured(7) == QLatin1String("in");
            sizes.append({statedLength(m, 1, inches), statedLength(m, 4, inches)});
        }
        for (const QRegularExpressionMatch& m : round.globalMatch(text)) {
            // A diameter is the width and the height of a round label, so "Ø 58 mm" gives 58 x 58.
            sizes.append({m.captured(1).toDouble(), m.captured(1).toDouble()});
        }
    }
    return sizes;
}

}  // namespace

// Every die-cut roll prints one label a page, the page the size its entry states.
TEST(VorendoLib, ShippedRollsAreOneLabelAPageOfTheirStatedSize) {
    SheetLibrary library;
    ASSERT_FALSE(
        parseLibrarySource(textOf(QStringLiteral(VORENDO_DATA_DIR "/libraries/Label printer rolls.txt")), library)
            .has_value());
    // Keeps the loop from passing on a list that has lost its rolls.
    ASSERT_GE(library.formats.size(), 35);
    for (const SheetFormat& format : library.formats) {
        SCOPED_TRACE(format.formatName.toStdString());
        LabelDocument document;
        // Rolls of one library have pages of different sizes, so the page is worked out for each
        // format from the library's header and not taken from the header as it is.
        document.header = pageOfFormat(library.header, format);
        document.format = format;
        EXPECT_FALSE(isTape(document.header, format));
        EXPECT_TRUE(isSingleLabelPage(document.header, format));
        EXPECT_EQ(format.labelsPerSheet, 1);
        const QSizeF label(format.labelWidth, format.labelHeight);
        // The page must be the label itself, with no margin left around it.
        EXPECT_EQ(sheetSize(document.header, format, PageSizeRule::Printing), label);
        PrintJob job;
        job.countIsLabels = -1;
        // A count of 3 at one label a page has to come out as three pages.
        job.printCount = 3;
        const PageComposition run = PageComposition::compose(document, job, nullptr, [] {});
        EXPECT_EQ(run.perPage(), 1);
        EXPECT_EQ(run.pages(), 3);
        const QVector<QSizeF> stated = statedSizes(format);
        // A format that states no size would give the loop below nothing to compare and pass
        // unseen.
        EXPECT_FALSE(stated.isEmpty()) << "no size stated: " << format.sizeText.toStdString();
        for (const QSizeF& size : stated) {
            // Width is compared with width, so "29 x 90" on a label 90 wide and 29 high fails. The
            // small tolerance is there because the stated size is worked out as a double, with
            // inches converted.
            EXPECT_NEAR(size.width(), label.width(), 0.001) << format.sizeText.toStdString();
            EXPECT_NEAR(size.height(), label.height(), 0.001) << format.sizeText.toStdString();
        }
    }
}

TEST(VorendoLib, SourceErrorsNameTheirLine) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"description = x\npage = 210 x 297\nA | b | 1 | 2\n", 3, "12 or 13 fields"},
        {"page = 210 by 297\n", 1, "WIDTH x HEIGHT"},
        {"continuous = yes\n", 1, "whole number"},
        {"\n# c\nName | s | 70 | abc | 8 | 3 | 0 | 0 | 0 | 0 | 0 | 0\n", 3, "not a number"},
        {"A name longer than thirty characters | s | 70 | 37 | 8 | 3 | 0 | 0 | 0 | 0 | 0 | 0\n", 1, "longer than 30"},
        {"reserved1 = far too long a text\n", 1, "longer than 9"},
    };
    for (const Case& c : cases) {
        SheetLibrary library;
        // Holds the error if there is one. It has to be asserted before the lines below look into
        // it.
        const auto error = parseLibrarySource(QString::fromUtf8(c.source), library);
        ASSERT_TRUE(error.has_value()) << c.source;
        EXPECT_EQ(error->line, c.line) << c.source;
        EXPECT_TRUE(error->message.contains(QString::fromLatin1(c.message))) << error->message.toStdString();
    }

    // The same through the tool: the message starts with the file name and the line, and a source
    // that fails leaves no library behind.
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("bad.txt")), QStringLiteral("page = 1\n"));
    const TextRun run =
        vorendoLib({"build", dir.filePath(QStringLiteral("bad.txt")), dir.filePath(QStringLiteral("x.lib"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("bad.txt:1: page must read"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.lib"))));
}

// Builds in memory what a plain source could not carry without escapes, writes it as a source,
// parses that and compares the bytes of both libraries. Bytes are compared because the fields
// include NaN, which is not equal even to itself.
TEST(VorendoLib, EscapedTextsAndFieldsBeyondTheSourceRoundTrip) {
    SheetLibrary library = clearedSheetLibrary();
    library.header.signature = QString(QChar(26)) + u'L';
    // The bar separates the fields of a format line and the backslash is part of the text as well,
    // so both have to come back as themselves.
    library.header.description = QStringLiteral("Pipes | and \\ back");
    library.header.reserved1 = QStringLiteral("\x81\x01x");
    SheetFormat format = blankSheetFormat();
    format.formatName = QStringLiteral("Società | 3x8");
    format.labelWidth = 0.1f;
    format.rows = 8;
    format.columns = 3;
    // 8 x 3 would be 24. The 21 has to come back, so the source must carry the count and the
    // parser may not work it out from the grid.
    format.labelsPerSheet = 21;  // not rows × columns
    format.shapeCode = QString();
    SheetFormat odd = format;
    odd.formatName = QStringLiteral("not finite");
    // NaN and both infinities have no plain decimal form, yet the source has to carry them.
    odd.leftMargin = std::numeric_limits<float>::quiet_NaN();
    odd.topMargin = std::numeric_limits<float>::infinity();
    odd.horizontalGap = -std::numeric_limits<float>::infinity();
    SheetFormat blanks = format;
    // Blanks at both ends, no-break spaces and NUL characters are part of the values here. A
    // parser that only trimmed its fields would lose them. QStringLiteral takes its length from
    // the literal, so the NUL characters at the end are kept.
    blanks.formatName = QStringLiteral("  indented");
    blanks.sizeText = QStringLiteral(" \u00a0 x\u00a0\0\0");
    blanks.shapeCode = QStringLiteral("|");
    blanks.roundedCorners = QString(QChar(0));
    SheetFormat comment = format;
    // The line of a format starts with its name. This one would read as a comment, and the next as
    // the header line for the page, unless the source marks them as names.
    comment.formatName = QStringLiteral("# not a comment");
    SheetFormat header = format;
    header.formatName = QStringLiteral("page = 1 x 2");
    library.formats = {format, odd, blanks, comment, header};
    // Set by hand to the five formats above; the count is compared with the rest of the header.
    library.header.formatCount = 5;

    SheetLibrary parsed;
    const QString source = libraryToSource(library);
    ASSERT_FALSE(parseLibrarySource(source, parsed).has_value()) << source.toStdString();
    EXPECT_EQ(sheetLibraryBytes(parsed), sheetLibraryBytes(library)) << source.toStdString();
}

// A file that is no library is refused rather than dumped as blank formats.
TEST(VorendoLib, DumpRefusesFilesThatAreNoLibrary) {
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("c.lib"));
    ASSERT_EQ(
        vorendoLib({"build", QStringLiteral(VORENDO_DATA_DIR "/libraries/Continuous forms.txt"), library}).exitCode, 0);
    QByteArray bytes;
    ASSERT_FALSE(readFileBytes(library, bytes));
    // Long enough not to be refused as empty, but without the structure of a library.
    QByteArray text(400, 'x');
    // Keeps the length of the good library and changes one byte in a record's line end, so a check
    // of the size alone would accept it.
    QByteArray broken = bytes;
    broken[198] = ' ';
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"cut", bytes.left(bytes.size() - 1)},
        {"text", text},
        {"a record without its line end", broken},
    };
    for (const auto& [name, content] : cases) {
        const QString path = dir.filePath(QStringLiteral("not.lib"));
        ASSERT_TRUE(writeFile(path, content));
        const TextRun run = vorendoLib({"dump", path});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(run.err.contains(path + QStringLiteral(": not a sheet library"))) << name << run.err.toStdString();
        // Nothing may be written before the file has been checked to its end: the cut library, for
        // one, is good up to its last byte.
        EXPECT_TRUE(run.out.isEmpty()) << name;
    }
}

TEST(VorendoLib, DumpAsJsonHasTheHeaderFirst) {
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("c.lib"));
    ASSERT_EQ(
        vorendoLib({"build", QStringLiteral(VORENDO_DATA_DIR "/libraries/Continuous forms.txt"), library}).exitCode, 0);
    const TextRun run = vorendoLib({"dump", "--json", library});
    ASSERT_EQ(run.exitCode, 0);
    // The order is looked up in the text itself. Once parsed it is lost, because QJsonObject keeps
    // its keys sorted and would put "formats" before "header" in any case.
    EXPECT_LT(run.out.indexOf(QStringLiteral("\"header\"")), run.out.indexOf(QStringLiteral("\"formats\"")));
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(json["header"]["continuousForm"].toInt(), 1);
    EXPECT_EQ(json["header"]["formatCount"].toInt(), 3);
    const QJsonArray formats = json["formats"].toArray();
    ASSERT_EQ(formats.size(), 3);
    // Index 1 is the second of the three formats, the one with labels 80 mm wide and 3 mm between
    // them.
    EXPECT_EQ(formats[1]["labelWidth"].toDouble(), 80);
    EXPECT_EQ(formats[1]["horizontalGap"].toDouble(), 3);
}

// A number without a unit is in points, 72 to the inch: "36" is 36 / 72 x 25.4 = 12.7 mm. A pica
// is 12 points, a sixth of an inch. Digits after the decimal point may be missing, as in "11.in",
// and blanks around the text are ignored. A text without a number gives no value rather than 0.
TEST(GlabelsImport, LengthsWithUnits) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"70mm", 70},      {"2.625in", 66.675}, {"11.in", 279.4}, {"1cm", 10},           {"72pt", 25.4},
        {"1pc", 25.4 / 6}, {"36", 12.7},        {" 3 mm ", 3},    {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, mm] : cases) {
        const auto parsed = glabelsLengthMm(QString::fromLatin1(text));
        // Both must have a value or both have none. This comes first because the comparison below
        // looks into both.
        ASSERT_EQ(parsed.has_value(), mm.has_value()) << text;
        if (mm) {
            EXPECT_NEAR(*parsed, *mm, 1e-9) << text;
        }
    }
}

// A file that cannot be parsed is named with its line and reason, and the
// import fails after importing every other file.
TEST(GlabelsImport, FilesThatCannotBeParsedAreNamedAndFailTheRun) {
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("paper-sizes.xml")),
              QStringLiteral("<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" "
                             "height=\"297mm\"/></Glabels-paper-sizes>"));
    const QString good = QStringLiteral(R"(<Glabels-templates>
  <Template brand="Good" part="G1" size="A4" _description="Address">
    <Label-rectangle id="0" width="70mm" height="37mm"><Layout nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm"/></Label-rectangle>
  </Template>
</Glabels-templates>)");
    writeText(dir.filePath(QStringLiteral("good-templates.xml")), good);
    // Three ways to fail: no XML at all, a file that ends inside an open element, and a closing
    // tag that does not match. The second is the good file cut before its first "</Template>",
    // with the brand changed so that a library made from it would be called "Cut A4.lib" and not
    // be mistaken for the good one.
    const std::pair<const char*, QString> broken[] = {
        {"text-templates.xml", QStringLiteral("not xml at all")},
        {"cut-templates.xml",
         good.left(good.indexOf(QStringLiteral("</Template>"))).replace(QStringLiteral("Good"), QStringLiteral("Cut"))},
        {"crossed-templates.xml", QStringLiteral("<Glabels-templates>\n<Template brand=\"X\" part=\"1\" "
                                                 "size=\"A4\">\n</Label-rectangle>\n</Glabels-templates>")},
    };
    for (const auto& [name, text] : broken) writeText(dir.filePath(QLatin1String(name)), text);
    const QString out = dir.filePath(QStringLiteral("out"));
    const TextRun run = vorendoLib({"import-glabels", dir.path(), out});
    EXPECT_EQ(run.exitCode, 1);
    for (const auto& [name, text] : broken) {
        // The path is escaped because its dots and other signs would have a meaning in the
        // pattern. After it come a line number and a reason that is not blank.
        EXPECT_TRUE(run.err.contains(QRegularExpression(QRegularExpression::escape(dir.filePath(QLatin1String(name))) +
                                                        QStringLiteral(":\\d+: \\S"))))
            << name << run.err.toStdString();
    }
    EXPECT_TRUE(QFile::exists(QDir(out).filePath(QStringLiteral("Good A4.lib")))) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(out).filePath(QStringLiteral("Cut A4.lib"))));
}

TEST(GlabelsImport, TemplatesBecomeFormatsOrAreSkippedWithAReason) {
    QTemporaryDir dir;
    writeText(
        dir.filePath(QStringLiteral("paper-sizes.xml")),
        QStringLiteral("<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" height=\"297mm\"/>"
                       "</Glabels-paper-sizes>"));
    // Nine templates, of which R1, R2, CD, MiniCD and Dot can be converted. R3 names an equivalent
    // that does not exist, Two has two layouts, Path has a shape with no counterpart and Roll has
    // a paper size that is neither listed nor given by its own measures.
    writeText(dir.filePath(QStringLiteral("test-templates.xml")), QStringLiteral(R"(<Glabels-templates>
  <Template brand="Acme" part="R1" size="A4" _description="Address">
    <Label-rectangle id="0" width="63.5mm" height="38.1mm" round="2mm">
      <Layout nx="3" ny="7" x0="7.25mm" y0="15.15mm" dx="66mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Acme" part="R2" equiv="R1"/>
  <Template brand="Acme" part="R3" equiv="NOPE"/>
  <Template brand="Acme" part="CD" size="A4">
    <Label-cd id="0" radius="58.5mm" hole="20.5mm"><Layout nx="1" ny="2" x0="46.5mm" y0="21.5mm" dx="0" dy="137mm"/></Label-cd>
  </Template>
  <Template brand="Acme" part="MiniCD" size="A4">
    <Label-cd id="0" radius="40mm" hole="8.5mm"><Layout nx="1" ny="2" x0="65mm" y0="40mm" dx="0" dy="100mm"/></Label-cd>
  </Template>
  <Template brand="Acme" part="Dot" size="Other" width="100mm" height="150mm">
    <Label-round id="0" radius="10mm"><Layout nx="4" ny="6" x0="5mm" y0="5mm" dx="25mm" dy="25mm"/></Label-round>
  </Template>
  <Template brand="Acme" part="Two" size="A4">
    <Label-rectangle id="0" width="50mm" height="20mm">
      <Layout nx="1" ny="5" x0="5mm" y0="5mm" dx="0" dy="25mm"/>
      <Layout nx="1" ny="5" x0="105mm" y0="5mm" dx="0" dy="25mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Acme" part="Path" size="A4">
    <Label-path id="0" d="M 0 0 L 10 10"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-path>
  </Template>
  <Template brand="Acme" part="Roll" size="roll">
    <Label-rectangle id="0" width="50mm" height="20mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle>
  </Template>
</Glabels-templates>)"));
    const GlabelsImport result = importGlabelsTemplates({dir.filePath(QStringLiteral("test-templates.xml"))},
                                                        dir.filePath(QStringLiteral("paper-sizes.xml")));
    EXPECT_EQ(result.converted, 5);
    EXPECT_EQ(result.skipped.value(QStringLiteral("more than one layout")), 1);
    EXPECT_EQ(result.skipped.value(QStringLiteral("equivalent of a template not found")), 1);
    EXPECT_EQ(result.skipped.value(QStringLiteral("unknown paper size")), 1);
    EXPECT_EQ(result.skipped.value(QStringLiteral("shape the format cannot hold (Label-path)")), 1);
    // Formats are grouped by brand and page. A page of size "Other" has no name to use, so its
    // width and height stand in the file name.
    ASSERT_EQ(result.libraries.size(), 2);
    EXPECT_EQ(result.libraries[0].fileName, QStringLiteral("Acme A4.lib"));
    EXPECT_EQ(result.libraries[1].fileName, QStringLiteral("Acme 100 x 150 mm.lib"));

    const SheetLibrary& a4 = result.libraries[0].library;
    EXPECT_EQ(a4.header.formatCount, 4);
    EXPECT_EQ(a4.header.pageWidth, 210);
    const SheetFormat& r1 = a4.formats[0];
    EXPECT_EQ(r1.formatName, QStringLiteral("Acme R1"));
    EXPECT_EQ(r1.sizeText, QStringLiteral("63.5 x 38.1 mm"));
    EXPECT_EQ(labelShapeOf(r1), LabelShape::RoundedRectangle);
    // A layout gives the step from one label to the next, while a format holds the gap between
    // them: 66 - 63.5 = 2.5 mm across and 38.1 - 38.1 = 0 down.
    EXPECT_FLOAT_EQ(r1.horizontalGap, 2.5f);
    EXPECT_FLOAT_EQ(r1.verticalGap, 0);
    // Formats keep the order of the file. R2 has no measures of its own: it takes those of R1
    // under its own name.
    EXPECT_EQ(a4.formats[1].formatName, QStringLiteral("Acme R2"));
    EXPECT_EQ(a4.formats[1].labelWidth, r1.labelWidth);
    // A CD is given by its radius: 2 x 58.5 = 117 mm wide, and the gap down is 137 - 117 = 20. The
    // hole decides the shape: a radius of 20.5 mm counts as large, and the 8.5 mm of the next one
    // as small.
    EXPECT_EQ(labelShapeOf(a4.formats[2]), LabelShape::CdWithLargeHole);
    EXPECT_FLOAT_EQ(a4.formats[2].labelWidth, 117);
    EXPECT_FLOAT_EQ(a4.formats[2].verticalGap, 20);
    EXPECT_EQ(labelShapeOf(a4.formats[3]), LabelShape::CdWithSmallHole);
    const SheetFormat& dot = result.libraries[1].library.formats[0];
    EXPECT_EQ(labelShapeOf(dot), LabelShape::Ellipse);
    // A radius of 10 mm makes a label 20 mm wide, and a step of 25 mm leaves a gap of 5.
    EXPECT_FLOAT_EQ(dot.labelWidth, 20);
    EXPECT_FLOAT_EQ(dot.horizontalGap, 5);
}

TEST(GlabelsImport, InstalledTemplatesGiveWellOverAThousandFormats) {
    if (!QFileInfo::exists(kGlabelsTemplates + QStringLiteral("/paper-sizes.xml"))) {
        GTEST_SKIP() << "gLabels templates are not installed (Debian package glabels-data); "
                        "scripts/setup-debian.sh installs them";
    }
    QTemporaryDir dir;
    const TextRun run = vorendoLib({"import-glabels", kGlabelsTemplates, dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Takes the number of formats, of libraries and of skipped templates from the line the tool
    // prints. The first two are checked against the files below.
    const QRegularExpressionMatch summary =
        QRegularExpression(QStringLiteral("^(\\d+) formats in (\\d+) libraries .*; (\\d+) templates skipped"))
            .match(run.out);
    ASSERT_TRUE(summary.hasMatch()) << run.out.toStdString();
    EXPECT_GT(summary.captured(1).toInt(), 1000);

    // Counts again from what is on disk: every library is loaded, its header must agree with the
    // formats it holds, and the sum must be the number the tool reported.
    int formats = 0;
    const QStringList libraries = QDir(dir.path()).entryList({QStringLiteral("*.lib")}, QDir::Files);
    EXPECT_EQ(libraries.size(), summary.captured(2).toInt());
    for (const QString& name : libraries) {
        const SheetLibrary library = loadSheetLibrary(dir.filePath(name));
        EXPECT_EQ(library.header.formatCount, library.formats.size()) << name.toStdString();
        formats += library.formats.size();
    }
    EXPECT_EQ(formats, summary.captured(1).toInt());

    // The totals alone would also hold for formats with wrong measures, so one sheet is looked up
    // by name and checked for its width and its grid of 7 by 3.
    const SheetLibrary avery = loadSheetLibrary(dir.filePath(QStringLiteral("Avery A4.lib")));
    const bool l7160 = std::any_of(avery.formats.begin(), avery.formats.end(), [](const SheetFormat& f) {
        // gLabels gives this sheet in points: 181.4 pt is 63.99 mm.
        return f.formatName.trimmed() == QStringLiteral("Avery L7160") && std::abs(f.labelWidth - 64) < 0.1 &&
               wholeRows(f) == 7 && wholeColumns(f) == 3;
    });
    EXPECT_TRUE(l7160);
}
