/*
 * Builds small gLabels documents in memory, reads and converts them, and checks the resulting
 * elements, the report of what was lost and the reasons for refusing a file. Reading and
 * converting are separate steps, and either may hand back a reason as text instead of a result.
 * The context supplies the language, the column names and a made-up text measure, so expected
 * positions can be worked out by hand and do not depend on installed fonts.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "document/units.h"
#include "glabels/glabels_conversion.h"
#include "glabels/glabels_document.h"

namespace vorendo {
namespace {

// A label of 100 × 60 mm alone on an A5 page, its corner 10 mm from the page's, holding these objects.
QByteArray labelWith(const QByteArray& objects) {
    // The label's corner is 10 mm from the page's in both directions, so an object at x = 5mm ends
    // up at 15 mm on the page. The objects go into the XML as they are and have to be well formed.
    return "<?xml version=\"1.0\"?><Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">"
           "<Template brand=\"Test\" part=\"T\" size=\"Other\" width=\"148mm\" height=\"210mm\">"
           "<Label-rectangle id=\"0\" width=\"100mm\" height=\"60mm\" round=\"0\">"
           "<Layout nx=\"1\" ny=\"1\" x0=\"10mm\" y0=\"10mm\" dx=\"100mm\" dy=\"60mm\"/></Label-rectangle></Template>"
           "<Objects id=\"0\" rotate=\"False\">" +
           objects + "</Objects></Glabels-document>";
}

// The report in English, the language the cases are written in.
GlabelsContext context() {
    GlabelsContext c;
    c.table.load(QStringLiteral(VORENDO_LANGUAGES), QStringLiteral("EN"), QString());
    // The book has the columns "name" and "code". A field called "city" matches neither, which is
    // how the tests provoke the report about a missing column.
    c.captions[0] = QStringLiteral("name");
    c.captions[2] = QStringLiteral("code");
    // A text 2 mm a character and 4 mm high.
    c.measure = [](const LabelElement& e) { return QSizeF(e.text().size() * 2.0, 4.0) * kRealSizeCanvasUnitsPerMm; };
    return c;
}

// Merges both ways to fail into one: a reason from the reader is passed on at once, otherwise the
// converter's own result or reason is returned.
std::variant<GlabelsConversion, QString> converted(const QByteArray& objects) {
    auto read = readGlabelsDocument(labelWith(objects), context().table);
    if (const QString* reason = std::get_if<QString>(&read)) return *reason;
    return convertGlabelsDocument(std::get<GlabelsDocument>(read), context());
}

// Rounds to hundredths of a millimetre, so that float error from the canvas units does not upset
// the exact comparisons.
double mm(float units) {
    return std::round(units / kRealSizeCanvasUnitsPerMm * 100) / 100;
}

struct ObjectCase {
    const char* what;
    QByteArray object;
    int elements;
    // Compared with contains(), so a case gives only the part of the line that matters.
    const char* loss;  // a part of the report's one line; empty: none
};

// Each row converts one object alone, so the element count and the report belong to it. A box with
// both an outline and a fill becomes two elements; objects that cannot be held give none and one
// line in the report, while a substitution gives an element and a line.
TEST(GlabelsConversion, EachObjectBecomesElementsOrSaysWhatWasLost) {
    // A matrix that changes nothing. Some rows carry it and others leave it out, and both have to
    // convert without a report line about it.
    const QByteArray identity = " a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"";
    const ObjectCase cases[] = {
        {"a text with a field",
         "<Object-text x=\"1mm\" y=\"1mm\" w=\"30mm\" h=\"5mm\"" + identity +
             "><Span font_size=\"10\">Dear <Field name=\"name\"/></Span></Object-text>",
         1, ""},
        {"a field the book has not",
         "<Object-text x=\"1mm\" y=\"1mm\"><Span><Field name=\"city\"/></Span></Object-text>", 1,
         "merge field \u201ccity\u201d is no column of the book: printed as written"},
        {"a box outlined and filled",
         "<Object-box x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"5mm\" line_width=\"1mm\" line_color=\"0xff0000ff\" "
         "fill_color=\"0x00ff00ff\"" +
             identity + "/>",
         2, ""},
        {"an ellipse without fill",
         "<Object-ellipse x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"5mm\" line_width=\"1mm\" line_color=\"0x000000ff\" "
         "fill_color=\"0x00000000\"/>",
         1, ""},
        {"a slanted line", "<Object-line x=\"1mm\" y=\"1mm\" dx=\"10mm\" dy=\"5mm\" line_color=\"0x000000ff\"/>", 0,
         "a slanted line, which a label cannot hold: left out"},
        {"a line drawn leftwards",
         "<Object-line x=\"20mm\" y=\"1mm\" dx=\"-10mm\" dy=\"0mm\" line_color=\"0x000000ff\"/>", 1, ""},
        {"a barcode style we have not",
         "<Object-barcode x=\"1mm\" y=\"1mm\" w=\"30mm\" h=\"10mm\" style=\"POSTNET\" data=\"12345\"/>", 1,
         "barcode style \u201cPOSTNET\u201d, which Vorendo has not: Code 128 instead"},
        {"a barcode from a field",
         "<Object-barcode x=\"1mm\" y=\"1mm\" w=\"30mm\" h=\"10mm\" style=\"EAN-13\" field=\"code\"/>", 1, ""},
        {"a colour from a field",
         "<Object-box x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"5mm\" line_color_field=\"name\" fill_color=\"0x00000000\"/>",
         1, "line colour from the merge field \u201cname\u201d: black instead"},
        {"a half-transparent fill",
         "<Object-box x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"5mm\" line_width=\"0\" fill_color=\"0x0000ff80\"/>", 1,
         "fill colour is partly transparent: drawn solid"},
        {"several spans",
         "<Object-text x=\"1mm\" y=\"1mm\"><Span font_size=\"9\">A<Span font_size=\"20\">B</Span></Span></Object-text>",
         1, "several fonts in one text: the first one's throughout"},
        {"a picture that is no file",
         "<Object-image x=\"1mm\" y=\"1mm\" w=\"5mm\" h=\"5mm\" src=\"/nonexistent.png\"/>", 0,
         "the picture cannot be read"},
        {"an object of a later version", "<Object-polygon x=\"1mm\" y=\"1mm\"/>", 0,
         "an object Vorendo does not know: left out"},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = converted(c.object);
        // The part after << is evaluated only if the assertion fails, when the variant does hold a
        // text; otherwise std::get<QString> would throw.
        ASSERT_TRUE(std::holds_alternative<GlabelsConversion>(result)) << std::get<QString>(result).toStdString();
        const GlabelsConversion& conversion = std::get<GlabelsConversion>(result);
        EXPECT_EQ(conversion.document.elements.count(), c.elements);
        // Looks at the first character: an empty string means that the report must have no lines.
        if (*c.loss) {
            ASSERT_EQ(conversion.losses.size(), 1) << conversion.losses.join(u'\n').toStdString();
            EXPECT_TRUE(conversion.losses.first().contains(QString::fromUtf8(c.loss)))
                << conversion.losses.first().toStdString();
            // Report lines count objects from 1 and name the kind in brackets.
            EXPECT_TRUE(conversion.losses.first().startsWith(QStringLiteral("Object 1 (")));
        } else {
            EXPECT_TRUE(conversion.losses.isEmpty()) << conversion.losses.join(u'\n').toStdString();
        }
    }
}

// The report is in the language the table gives: the built-in Italian here.
TEST(GlabelsConversion, TheReportIsInTheProgramsLanguage) {
    auto read = readGlabelsDocument(
        labelWith("<Object-box x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"5mm\" shadow=\"true\" line_color_field=\"name\" "
                  "fill_color=\"0x00000000\"/><Object-text x=\"1mm\" y=\"9mm\"><Span><Field "
                  "name=\"city\"/></Span></Object-text>"),
        LanguageTable());
    ASSERT_TRUE(std::holds_alternative<GlabelsDocument>(read));
    GlabelsContext italian = context();
    // Only the table changes; the column names stay, so "name" is still known and "city" still
    // missing.
    italian.table = LanguageTable();
    auto result = convertGlabelsDocument(std::get<GlabelsDocument>(read), italian);
    ASSERT_TRUE(std::holds_alternative<GlabelsConversion>(result)) << std::get<QString>(result).toStdString();
    // The whole list is compared, so the order counts too: objects in document order, and for the
    // first one the shadow before the line colour.
    EXPECT_EQ(std::get<GlabelsConversion>(result).losses,
              (QStringList{QStringLiteral("Oggetto 1 (box): un'ombra: tralasciata"),
                           QStringLiteral("Oggetto 1 (box): colore della linea dal campo di unione “name”: nero al "
                                          "suo posto"),
                           QStringLiteral("Oggetto 2 (text “${city}”): il campo di unione “city” non è una colonna "
                                          "della rubrica: stampato così come è scritto")}));
    auto refused = converted("<Object-box x=\"20km\" y=\"1mm\" w=\"1mm\" h=\"1mm\"/>");
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused), QStringLiteral("Object 1 (box): x=\"20km\" is no length within 10 m"));
    // The reader accepts 20km as written, or this std::get would throw; it is the conversion that
    // refuses the length, in the language of the context.
    refused = convertGlabelsDocument(std::get<GlabelsDocument>(readGlabelsDocument(
                                         labelWith("<Object-box x=\"20km\" y=\"1mm\"/>"), LanguageTable())),
                                     italian);
    EXPECT_EQ(std::get<QString>(refused), QStringLiteral("Oggetto 1 (box): x=\"20km\" non è una lunghezza entro 10 m"));
    // So is why the file cannot be read at all.
    const auto unread = readGlabelsDocument("<?xml version=\"1.0\"?><html/>", LanguageTable());
    EXPECT_EQ(std::get<QString>(unread), QStringLiteral("non è un documento gLabels"));
}

TEST(GlabelsConversion, NumbersNoPageHoldsRefuseTheFile) {
    // Each reason is the part of the message that names the bad value. 20000mm is 20 m and over
    // the limit of 10 m. In the fourth row every attribute is acceptable by itself and only the
    // result is not: the box's centre, 5 mm from its corner, is moved to 500 m.
    const std::pair<QByteArray, const char*> cases[] = {
        {"<Object-box x=\"20km\" y=\"1mm\" w=\"1mm\" h=\"1mm\"/>", "x=\"20km\" is no length within 10 m"},
        {"<Object-box x=\"1mm\" y=\"1mm\" w=\"20000mm\" h=\"1mm\"/>", "w=\"20000mm\" is no length within 10 m"},
        {"<Object-box x=\"1mm\" y=\"1mm\" w=\"1mm\" h=\"1mm\" a0=\"inf\" a3=\"1\"/>", "a0=\"inf\" is no number"},
        // Scaled a hundred thousand times, its centre lands half a kilometre away.
        {"<Object-box x=\"1mm\" y=\"1mm\" w=\"10mm\" h=\"1mm\" line_color=\"0x000000ff\" a0=\"100000\" a3=\"1\"/>",
         "it lies or reaches beyond any page"},
        {"<Object-text x=\"1mm\" y=\"1mm\"><Span font_size=\"0\">A</Span></Object-text>", "font size 0"},
    };
    for (const auto& [object, reason] : cases) {
        SCOPED_TRACE(reason);
        auto result = converted(object);
        ASSERT_TRUE(std::holds_alternative<QString>(result));
        EXPECT_TRUE(std::get<QString>(result).contains(QString::fromUtf8(reason)))
            << std::get<QString>(result).toStdString();
    }
}

TEST(GlabelsConversion, PlacesAndTurnsOnThePage) {
    // This matrix turns x = 1 into y = -1 and y = 1 into x = 1, a quarter turn to the left about
    // the object's corner. A box 30 wide and 5 high at (5, 40) then covers x from 5 to 10 and y
    // from 10 to 40.
    const QByteArray left = " a0=\"0\" a1=\"-1\" a2=\"1\" a3=\"0\" a4=\"0\" a5=\"0\"";
    auto result = converted(
        "<Object-text x=\"5mm\" y=\"40mm\" w=\"30mm\" h=\"5mm\"" + left +
        "><Span>Lot</Span></Object-text>"
        "<Object-barcode x=\"50mm\" y=\"50mm\" w=\"30mm\" h=\"10mm\" style=\"Code128\" data=\"A1\"" +
        left +
        "/>"
        "<Object-text x=\"10mm\" y=\"5mm\" w=\"40mm\" h=\"10mm\" justify=\"Center\" valign=\"Bottom\">"
        "<Span>Title</Span></Object-text>"
        "<Object-line x=\"80mm\" y=\"30mm\" dx=\"0mm\" dy=\"-20mm\" line_width=\"0.5mm\" line_color=\"0x000000ff\"/>");
    ASSERT_TRUE(std::holds_alternative<GlabelsConversion>(result));
    const LabelDocument& d = std::get<GlabelsConversion>(result).document;
    ASSERT_EQ(d.elements.count(), 4);
    // Turned left a quarter: it reads upwards from its start, 3 pt above its corner.
    const LabelElement& lot = d.elements[1];
    EXPECT_EQ(lot.turn(), 900);
    EXPECT_EQ(mm(lot.left()), 15);
    // The start is at 40 + 10 = 50 mm down the page. 3 pt are 25.4 / 24 = 1.06 mm, and the three
    // letters take 6 mm, so the top is at 42.94. Width and height are those of the turned text, 4
    // by 6.
    EXPECT_EQ(mm(lot.top()), std::round((50 - 25.4 / 24 - 6) * 100) / 100);
    EXPECT_EQ(mm(lot.width()), 4);
    EXPECT_EQ(mm(lot.height()), 6);
    // A barcode keeps its box on the page and the turn.
    const LabelElement& code = d.elements[2];
    EXPECT_EQ(code.turn(), 900);
    // Turned, the 30 by 10 box at (50, 50) covers x from 50 to 60 and y from 20 to 50; the 10 mm
    // of the label's corner make that (60, 30), 10 wide and 30 high.
    EXPECT_EQ(QRectF(mm(code.left()), mm(code.top()), mm(code.width()), mm(code.height())), QRectF(60, 30, 10, 30));
    // Centred in its box less its margins, and at its bottom.
    const LabelElement& title = d.elements[3];
    // Label corner 10, box 10, half the box 20, less half of the five letters' 10 mm: 35. The top
    // is 10 + 5 + 10 less the text's height of 4, so 21.
    EXPECT_EQ(mm(title.left()), 10 + 10 + 20 - 5);
    EXPECT_EQ(mm(title.top()), 10 + 5 + 10 - 4);
    // A vertical line drawn upwards starts at its top.
    const LabelElement& line = d.elements[4];
    EXPECT_TRUE(line.isVertical());
    // The line runs from y = 30 up to 10, and 10 more for the label's corner gives 20. Its length
    // is kept as the width of the figure, though it stands upright.
    EXPECT_EQ(mm(line.top()), 20);
    EXPECT_EQ(mm(static_cast<float>(line.figureSize().width())), 20);
}

TEST(GlabelsConversion, ACompressedFileReadsAsThePlainOne) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("label.glabels"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(labelWith("<Object-text x=\"1mm\" y=\"1mm\"><Span>Hello</Span></Object-text>"));
    // Closed before gzip runs, so that the bytes are on disk for the other process.
    file.close();
    // Needs the gzip program; if it cannot be started, the result is not 0 and the test stops
    // here. The -k keeps the plain file beside the compressed one, as the loop reads both.
    ASSERT_EQ(QProcess::execute(QStringLiteral("gzip"), {QStringLiteral("-k"), plain}), 0);
    for (const QString& path : {plain, plain + QStringLiteral(".gz")}) {
        auto read = readGlabelsFile(path, LanguageTable());
        ASSERT_TRUE(std::holds_alternative<GlabelsDocument>(read)) << std::get<QString>(read).toStdString();
        // value(0) gives an empty object if the list has none, so an empty document fails the
        // comparison and does not crash the test.
        EXPECT_EQ(std::get<GlabelsDocument>(read).objects.value(0).text, QStringLiteral("Hello"));
    }
}

}  // namespace
}  // namespace vorendo
