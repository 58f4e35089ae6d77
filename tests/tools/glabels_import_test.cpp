// gLabels label files converted by vorendo-lbl import-glabels and printed by
// VorendoPreview, judged against gLabels' own batch printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>

#include "printed_page.h"
#include "settings/profile_file.h"
#include "settings/program_directory.h"
#include "zxing_scan.h"

namespace vorendo {
namespace {

// Millimetres in one point, about 0.353. Dividing by it turns a tolerance in millimetres into
// points: 0.5 mm is about 1.42.
constexpr double kPointMm = 25.4 / 72;

// A word and its box on the page, with x and y at the top left and y growing downwards, as
// pdftotext gives them.
struct Word {
    QString text;
    double x = 0;  // points
    double y = 0;
    double right = 0;
    double bottom = 0;

    // A word of a text turned a quarter runs down or up the page.
    bool upright() const { return right - x >= bottom - y; }
    // Position in the direction the line runs, so that turned and level text share one comparison.
    // A box 10 wide and 40 high is turned: along() is its y, across() its x and alongEnd() its
    // bottom. A square box counts as level.
    double along() const { return upright() ? x : y; }
    double across() const { return upright() ? y : x; }
    double alongEnd() const { return upright() ? right : bottom; }
};

// Each page's words with their boxes, as pdftotext sees them.
QList<QList<Word>> pageWords(const QString& pdf) {
    // The output is read line by line: a page tag opens a new list, and the words that follow go
    // into the last one. A page without words still gets its empty list, so page numbers match
    // between the two PDFs.
    const ToolRun run = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<Word>> pages;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n')) {
        if (line.contains(QStringLiteral("<page "))) pages.append(QList<Word>());
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch() && !pages.isEmpty()) {
            // The text is the fifth capture but the first member, hence the order. It keeps its
            // XML escapes, which does no harm as both sides are read in the same way.
            pages.last().append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    return pages;
}

// How far a word may stand from gLabels' along its line: 0.5 mm, and half a
// point for every character of the line besides, since gLabels (Pango)
// rounds every glyph's advance to a whole point where the font's own
// advances are used here (a line of 8-point text comes out up to 10 % shorter).
double alongTolerance(const QList<Word>& words, qsizetype at) {
    // Starts from the word at this index and widens to both sides while the neighbours stand on
    // the same line, so the result depends on the length of the whole line and not on the one
    // word.
    qsizetype first = at;
    qsizetype last = at;
    // Two neighbours share a line when they run the same way, lie within half a point across it
    // and have a gap of less than 15 points between them. A wider gap is taken for the next label
    // or column.
    const auto sameLine = [&](qsizetype a, qsizetype b) {
        return words[a].upright() == words[b].upright() && std::abs(words[a].across() - words[b].across()) < 0.5 &&
               std::abs(words[b].along() - words[a].alongEnd()) < 15;
    };
    while (first > 0 && sameLine(first - 1, first)) --first;
    while (last + 1 < words.size() && sameLine(last, last + 1)) ++last;
    // Begins with the spaces, one between each two words. For "Via Roma 1" that is 2, and the
    // letters add 8, so the tolerance is 1.42 + 10 × 0.5 = 6.42 points.
    qsizetype characters = last - first;
    for (qsizetype i = first; i <= last; ++i) characters += words[i].text.size();
    return 0.5 / kPointMm + 0.5 * static_cast<double>(characters);
}

// What a scanner reads of a barcode in its area, with its quiet zone around it.
QString scanned(const QImage& page, const QRectF& mm) {
    // The area grows by 3.4 mm on each side: a code at 30 to 70 mm across is searched from 26.6 to
    // 73.4. When nothing is read the result is empty, and of several readings the first is taken.
    const QList<Reading> found = readArea(page, mm.adjusted(-3.4, -3.4, 3.4, 3.4));
    return found.isEmpty() ? QString() : found.first().data;
}

// Gives each test a temporary folder with its own program directory and copies of the fixtures, so
// books, settings and labels can be written freely. The file name links the steps: convert() makes
// name.lbl, which printed() turns into name.vorendo.pdf, while judged() prints the unconverted
// file to name.glabels.pdf.
class GlabelsImportTest : public ::testing::Test {
protected:
    // The folders are made before the copies, since QFile::copy creates none.
    void SetUp() override {
        program = root.filePath(QStringLiteral("program"));
        QDir().mkpath(program + QStringLiteral("/DATABASE"));
        QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/DATABASE/rubrica.xdb"),
                    program + QStringLiteral("/DATABASE/rubrica.xdb"));
        // The report in English, the default language, unless a test chooses another.
        for (const char* code : {"EN", "IT"}) {
            const QString file = QStringLiteral("/LANGUAGE/LNG_") + QLatin1String(code) + QStringLiteral(".Lng");
            QDir().mkpath(program + QStringLiteral("/LANGUAGE"));
            QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR) + file, program + file);
        }
        // All fixtures land side by side in the root, so a label that names its merge file or
        // picture without a path finds it there.
        const QDir fixtures(QStringLiteral(VORENDO_FIXTURES "/glabels"));
        for (const QString& name : fixtures.entryList(QDir::Files)) {
            QFile::copy(fixtures.filePath(name), root.filePath(name));
        }
    }

    // vorendo-lbl import-glabels on a file of the test's folder; its status, its report in err.
    int convert(const QString& name, const QStringList& extra = {}) {
        // The extra options go before the two file names, which come last: the source and then the
        // label to write.
        const ToolRun run = runTool(QStringLiteral(VORENDO_LBL),
                                    QStringList{"import-glabels", "--program-dir", program} + extra +
                                        QStringList{root.filePath(name), root.filePath(name + QStringLiteral(".lbl"))});
        // Replaced on each call, so a test must look at the report before it converts again.
        err = QString::fromUtf8(run.err);
        return run.exitCode;
    }

    // Needs a convert() of the same name before it, as it prints the label that one wrote.
    QString printed(const QString& name) {
        const QString pdf = root.filePath(name + QStringLiteral(".vorendo.pdf"));
        const ToolRun run = runTool(QStringLiteral(VORENDO_PREVIEW),
                                    {"--program-dir", program, "--pdf", pdf, "--label", root.filePath(name + ".lbl")});
        // Printed; the check may say what gLabels prints without a word (a quiet zone the label's edge cuts).
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 4) << run.err.toStdString();
        return pdf;
    }

    // gLabels' print of the same file, run where the file is, as its merge sources are named.
    QString judged(const QString& name) {
        const QString pdf = root.filePath(name + QStringLiteral(".glabels.pdf"));
        QProcess process;
        process.setWorkingDirectory(root.path());
        process.start(QStringLiteral("glabels-3-batch"), {QStringLiteral("-o"), pdf, root.filePath(name)});
        process.waitForFinished(120000);
        // The other program is judged by whether it left a PDF, not by its exit status.
        EXPECT_TRUE(QFile::exists(pdf)) << process.readAllStandardError().toStdString();
        return pdf;
    }

    QTemporaryDir root;
    QString program;
    QString err;
};

// One label file, what its conversion must report, and where its barcodes are to be scanned.
struct JudgedFixture {
    const char* file;
    int status;
    const char* loss;     // a line the report holds; empty: none
    QList<QRectF> codes;  // where the first label's barcodes are, mm from the page's corner
};

TEST_F(GlabelsImportTest, FixturesPrintWhereGlabelsPrintsThem) {
    if (QStandardPaths::findExecutable(QStringLiteral("glabels-3-batch")).isEmpty()) {
        GTEST_SKIP() << "glabels-3-batch is not installed (Debian package glabels)";
    }
    // Areas are in millimetres. For avery.glabels the label's corner is in millimetres and the
    // place within it in points: 7.5 + 10 × 0.353 gives about 11.0 mm from the left, and 15.5 + 52
    // × 0.353 about 33.8 mm from the top.
    const JudgedFixture fixtures[] = {
        {"address.glabels", 0, "", {QRectF(3, 20.5, 50, 14)}},
        {"objects.glabels", 4, "Object 11 (box): a shadow: left out", {QRectF(29, 34, 40, 20), QRectF(94, 32, 20, 20)}},
        {"avery.glabels", 0, "", {QRectF(7.5 + 10 * kPointMm, 15.5 + 52 * kPointMm, 150 * kPointMm, 45 * kPointMm)}},
        // Designed lying on its sheet, a picture file and a barcode turned inside the design.
        {"turned.glabels", 0, "", {QRectF(75, 25, 15, 50), QRectF(30, 60, 40, 15)}},
    };
    for (const JudgedFixture& fixture : fixtures) {
        const QString name = QString::fromLatin1(fixture.file);
        SCOPED_TRACE(fixture.file);
        ASSERT_EQ(convert(name), fixture.status) << err.toStdString();
        if (*fixture.loss) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(fixture.loss))) << err.toStdString();
        }
        const QString ours = printed(name);
        const QString theirs = judged(name);
        // Compared before the words, so a missing sheet is told apart from a misplaced word.
        ASSERT_EQ(pdfPages(ours), pdfPages(theirs));

        const QList<QList<Word>> ourPages = pageWords(ours);
        const QList<QList<Word>> theirPages = pageWords(theirs);
        ASSERT_EQ(ourPages.size(), theirPages.size());
        for (qsizetype page = 0; page < theirPages.size(); ++page) {
            const QList<Word>& expected = theirPages[page];
            // A copy, because each word is taken out once it has been matched.
            QList<Word> found = ourPages[page];
            // Same words, as many: every label of the run is there.
            ASSERT_EQ(found.size(), expected.size()) << "page " << page + 1;
            for (qsizetype i = 0; i < expected.size(); ++i) {
                const Word& want = expected[i];
                // Equal text comes before distance: a word with the right text at the far end of
                // the page beats a wrong one close by. Among equal texts the nearest wins, which
                // finds the same label on a sheet that repeats it. The list is never empty here,
                // as both started with the same count and lose one for each step.
                const auto nearest = std::min_element(found.begin(), found.end(), [&](const Word& a, const Word& b) {
                    if ((a.text == want.text) != (b.text == want.text)) return a.text == want.text;
                    return std::hypot(a.x - want.x, a.y - want.y) < std::hypot(b.x - want.x, b.y - want.y);
                });
                // If even the best candidate has another text, the word is missing from our print.
                ASSERT_EQ(nearest->text, want.text);
                // Across the line the font's advances play no part, so the plain half millimetre
                // holds; along it the tolerance grows with the line.
                EXPECT_LE(std::abs(nearest->across() - want.across()), 0.5 / kPointMm) << want.text.toStdString();
                EXPECT_LE(std::abs(nearest->along() - want.along()), alongTolerance(expected, i))
                    << want.text.toStdString();
                // Without this, one word of ours could stand in for the same word on several
                // labels and hide a missing one.
                found.erase(nearest);
            }
        }
        // Barcodes are compared on the first page only, at the first label.
        const QImage ourPage = firstPage(ours, root.filePath(name + QStringLiteral(".vorendo")));
        const QImage theirPage = firstPage(theirs, root.filePath(name + QStringLiteral(".glabels")));
        for (const QRectF& area : fixture.codes) {
            const QString code = scanned(theirPage, area);
            // Two unreadable codes would compare equal, so the reference has to be readable first.
            EXPECT_FALSE(code.isEmpty());
            EXPECT_EQ(scanned(ourPage, area), code);
        }
    }
}

// On a command line whose program speaks Italian the report is Italian, as the designer's.
TEST_F(GlabelsImportTest, TheReportIsInTheProgramsLanguage) {
    // Written to the settings of the temporary program directory, which convert() passes on. The
    // call returns something false on success.
    ASSERT_FALSE(writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), QStringLiteral("IT"),
                              ProgramDirectory(program).settingsFile()));
    EXPECT_EQ(convert(QStringLiteral("objects.glabels")), 4) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Oggetto 11 (box): un'ombra: tralasciata"))) << err.toStdString();
    // Catches a report that is only partly translated.
    EXPECT_FALSE(err.contains(QStringLiteral("left out"))) << err.toStdString();
    EXPECT_EQ(convert(QStringLiteral("address.glabels"), {"--book", "Clienti"}), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Nuova rubrica Clienti con 5 record."))) << err.toStdString();
}

TEST_F(GlabelsImportTest, ABookFromTheMergeFileIsBoundAndNamedAsAsked) {
    // The book is made from the merge file's five records, in the program directory's DATABASE
    // folder.
    ASSERT_EQ(convert(QStringLiteral("address.glabels"), {"--book", "Clienti"}), 0) << err.toStdString();
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("/DATABASE/Clienti.mdb")));
    EXPECT_TRUE(err.contains(QStringLiteral("New address book Clienti with 5 records.")));
    // The dump shows the two sides of the binding: the label points to the new book, and its text
    // still asks for the field by the merge file's own name.
    const ToolRun dump = runTool(QStringLiteral(VORENDO_LBL), {"dump", root.filePath("address.glabels.lbl")});
    EXPECT_TRUE(dump.out.contains("\"bookName\": \"Clienti.mdb"));
    EXPECT_TRUE(dump.out.contains("\"text\": \"${name}\""));
    // A name that a book has is refused, and nothing is written.
    EXPECT_EQ(convert(QStringLiteral("objects.glabels"), {"--book", "Clienti"}), 4);
    // The label from the first conversion has to go, or the last check of this step would find it
    // and fail.
    QFile::remove(root.filePath("address.glabels.lbl"));
    EXPECT_EQ(convert(QStringLiteral("address.glabels"), {"--book", "Clienti"}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("a book named \u201cClienti\u201d exists")));
    EXPECT_FALSE(QFile::exists(root.filePath("address.glabels.lbl")));
    // Without a name the merge file's is taken, made unique.
    EXPECT_EQ(convert(QStringLiteral("address.glabels")), 0);
    EXPECT_EQ(convert(QStringLiteral("address.glabels")), 0);
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("/DATABASE/address_2.mdb")));
}

TEST_F(GlabelsImportTest, ATemplateNamedByBrandAndPartIsTakenFromTheInstalledOnes) {
    // The lookup needs gLabels' own template files on the machine, so without them there is
    // nothing to test.
    if (!QFile::exists(QStringLiteral("/usr/share/libglabels-3.0/templates/avery-iso-templates.xml"))) {
        GTEST_SKIP() << "gLabels' templates are not installed (Debian package glabels-data)";
    }
    QFile embedded(root.filePath(QStringLiteral("avery.glabels")));
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    QByteArray named = embedded.readAll();
    // Swaps the whole embedded template for a mere reference. The 11 is the length of
    // "</Template>", so the cut includes the closing tag.
    named.replace(named.indexOf("<Template"), named.indexOf("</Template>") + 11 - named.indexOf("<Template"),
                  "<Template brand=\"Avery\" part=\"L7160\" equiv=\"7160\"/>");
    QFile out(root.filePath(QStringLiteral("named.glabels")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(named);
    // Closed so that the bytes are on disk before another process reads them, and so that it can
    // be opened again below.
    out.close();
    ASSERT_EQ(convert(QStringLiteral("avery.glabels")), 0) << err.toStdString();
    ASSERT_EQ(convert(QStringLiteral("named.glabels")), 0) << err.toStdString();
    // Takes the dump from "format" up to the first closing brace, enough to compare the two
    // layouts without the rest of the label.
    const auto format = [&](const char* label) {
        const ToolRun dump = runTool(QStringLiteral(VORENDO_LBL), {"dump", root.filePath(QString::fromLatin1(label))});
        const qsizetype at = dump.out.indexOf("\"format\"");
        return dump.out.mid(at, dump.out.indexOf('}', at) - at);
    };
    // Checked before the comparison, because two cuts that both came out empty would be equal.
    EXPECT_TRUE(format("named.glabels.lbl").contains("\"formatName\": \"Avery L7160"));
    EXPECT_EQ(format("named.glabels.lbl"), format("avery.glabels.lbl"));
    // The same file with a part that no template has. Opening it again for writing drops the
    // earlier content.
    named.replace("part=\"L7160\" equiv=\"7160\"", "part=\"NO-SUCH\"");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(named);
    out.close();
    EXPECT_EQ(convert(QStringLiteral("named.glabels")), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("template Avery NO-SUCH is not installed"))) << err.toStdString();
}

// A file's content with the status and the words its conversion must give. Status 1 means refused
// with no label written, 4 a label written with something left out.
struct Hostile {
    const char* name;
    QByteArray content;
    int status;
    const char* said;
};

TEST_F(GlabelsImportTest, HostileFilesAreRefusedOrReportedWithTheirReason) {
    QFile original(root.filePath(QStringLiteral("address.glabels")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray address = original.readAll();
    // Opening a pipe for reading waits for a writer, and none ever comes here. The converter has
    // to see that it is no regular file before it opens it, or it would hang.
    ASSERT_EQ(mkfifo(root.filePath(QStringLiteral("fifo.png")).toLocal8Bit().constData(), 0600), 0);
    // Nine entities, each made of ten of the one before: lol1 is ten times "lol", and lol9 would
    // expand to 10^9 of them, about 3 GB of text.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    for (int i = 1; i < 10; ++i) {
        laughs +=
            QStringLiteral("<!ENTITY lol%1 \"%2\">")
                .arg(i)
                .arg(QString(QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1))).repeated(10))
                .toUtf8();
    }
    laughs +=
        "]>\n<Glabels-document "
        "xmlns=\"http://glabels.org/xmlns/3.0/\"><Objects><Object-text><Span>&lol9;</Span></Object-text></Objects></"
        "Glabels-document>";
    // Expanding this entity would put the content of a file of the machine into the label's text.
    QByteArray external =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
        "<Glabels-document "
        "xmlns=\"http://glabels.org/xmlns/3.0/\"><Objects><Object-text><Span>&x;</Span></Object-text></Objects></"
        "Glabels-document>";
    // A number that a double can hold but no label can use. Were the text to replace absent from
    // the fixture, the file would stay as it was and convert with 0, so the test would notice.
    QByteArray huge = address;
    huge.replace("x=\"3mm\" y=\"2mm\"", "x=\"1e308mm\" y=\"2mm\"");
    // A value that parses as a number in many readers, yet would spoil every position computed
    // from it.
    QByteArray infinite = address;
    infinite.replace("a0=\"1\" a1=\"0\"", "a0=\"nan\" a1=\"0\"");
    // The pipe once as a picture and once, below, as the merge source. Either way the rest of the
    // label is fine, so it is converted and the loss reported.
    QByteArray fifoPicture = address;
    fifoPicture.replace("</Objects>",
                        "<Object-image x=\"1mm\" y=\"1mm\" w=\"5mm\" h=\"5mm\" src=\"fifo.png\"/></Objects>");
    QByteArray fifoMerge = address;
    fifoMerge.replace("src=\"address.csv\"", "src=\"fifo.png\"");
    // The garbage entry starts like a gzip file and then breaks off. It contains a zero byte, so
    // its length is given: 11 bytes and the literal's closing zero make 12.
    const Hostile files[] = {
        {"laughs.glabels", laughs, 1, "declares a document type"},
        {"external.glabels", external, 1, "declares a document type"},
        {"huge.glabels", huge, 1, "Object 1 (text \u201cSpett.le\u201d): x=\"1e308mm\" is no length within 10 m"},
        {"nan.glabels", infinite, 1, "a0=\"nan\" is no number it can take"},
        {"fifo-picture.glabels", fifoPicture, 4, "the picture cannot be read"},
        {"fifo-merge.glabels", fifoMerge, 4, "Merge: fifo.png is no file that can be read: no book bound"},
        {"garbage.glabels", QByteArray("\x1f\x8b\x08\x00garbage", 12), 1, "the compressed file is damaged"},
        {"other.glabels", QByteArray("<?xml version=\"1.0\"?><html/>"), 1, "not a gLabels document"},
    };
    for (const Hostile& file : files) {
        SCOPED_TRACE(file.name);
        QFile out(root.filePath(QString::fromLatin1(file.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.content);
        out.close();
        EXPECT_EQ(convert(QString::fromLatin1(file.name)), file.status) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(file.said))) << err.toStdString();
        // The label must be there exactly when the file was not refused, so a refusal leaves no
        // half-written result.
        EXPECT_EQ(QFile::exists(root.filePath(QString::fromLatin1(file.name) + QStringLiteral(".lbl"))),
                  file.status != 1);
    }
    // A gzip that expands beyond the limit is stopped as it expands.
    QByteArray zeros(80 * 1024 * 1024, ' ');
    QFile plain(root.filePath(QStringLiteral("bomb")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Apart from its size this is well-formed XML, with 80 × 1024 × 1024 spaces between the tags,
    // so the size limit is what must stop it.
    plain.write("<?xml version=\"1.0\"?><Glabels-document>");
    plain.write(zeros);
    plain.write("</Glabels-document>");
    plain.close();
    // gzip replaces the plain file with bomb.gz, which is far smaller than the limit. A check of
    // the size on disk would let it through; only counting while it expands stops it.
    runTool(QStringLiteral("gzip"), {QStringLiteral("-f"), plain.fileName()});
    QFile::rename(plain.fileName() + QStringLiteral(".gz"), root.filePath(QStringLiteral("bomb.glabels")));
    EXPECT_EQ(convert(QStringLiteral("bomb.glabels")), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("expands to more than 64 MB"))) << err.toStdString();
}

}  // namespace
}  // namespace vorendo
