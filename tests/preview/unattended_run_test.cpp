/*
 * Runs the preview program as a batch job on small label documents and judges it by what it leaves
 * behind: the PDF, the exit status, the text on standard error and the JSON report. The fixtures
 * build a document and its book, print() hands them over, and the helpers here turn the PDF into
 * images and the report into objects to compare. Status 3 stands for nothing to print, 4 for a
 * print with problems and 5 for a strict run that printed nothing. Since runs of one test write to
 * the same PDF, the old one is removed before a run that must not make one.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "document/symbology_traits.h"
#include "print_run_fixture.h"
#include "printed_page.h"
#include "zxing_scan.h"

using namespace vorendo;

namespace {


// Pages count from 1. With -singlefile the tool adds no page number to the name, so the picture is
// found at prefix plus ".png"; a second call with the same prefix overwrites the first picture. If
// the tool made none, the image is null and the caller has to check.
QImage pageOf(const QString& pdf, int page, const QString& prefix) {
    const QString n = QString::number(page);
    runTool(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", "-f", n, "-l", n, pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// A line that is no JSON object fails the test but still adds an empty object, so the positions of
// the others and the count stay true to the file.
QList<QJsonObject> reportLines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QJsonObject> lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline that ends the last object leaves an empty piece after the split.
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(parsed.isObject()) << line.toStdString() << " " << error.errorString().toStdString();
        lines << parsed.object();
    }
    return lines;
}

// The codes the manual page lists for reports.
bool documentedCode(const QString& code) {
    QFile manual(QStringLiteral(VORENDO_SOURCE_DIR "/data/man/vorendo-preview.1"));
    EXPECT_TRUE(manual.open(QIODevice::ReadOnly));
    QString listed = QString::fromUtf8(manual.readAll());
    // The manual source writes a hyphen as "\-", so gs1-data-invalid would not be found until the
    // hyphens are plain again.
    listed.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // The bold marks on both sides make it match the whole code; a code that is only the start of
    // a longer one does not count.
    return listed.contains(QStringLiteral("\\fB") + code + QStringLiteral("\\fR"));
}

// Carton labels one a page, as a label printer takes them: the SSCC in
// GS1-128 and the product in a GS1 DataMatrix, both from the data's columns.
class CartonRunTest : public PrintRunTest {
protected:
    // The base class goes first, as its document is the one altered here; the job is made last,
    // when the elements and the book link are in place.
    void SetUp() override {
        PrintRunTest::SetUp();
        document.header.pageWidth = 100;
        document.header.pageHeight = 70;
        document.format = SheetFormatBuilder(100, 70).grid(1, 1).shape(QStringLiteral("0"));
        document.referenceWidth = qRound(100 * kRealSizeCanvasUnitsPerMm);
        document.referenceHeight = qRound(70 * kRealSizeCanvasUnitsPerMm);
        document.elements.clear();
        // This code fills 5 to 30 mm down the page and the next one 35 to 65 mm. The test reads
        // the bands above and below 32 mm, so each holds one code.
        document.appendElement(barcodeAt(BarcodeSymbology::Gs1_128, QStringLiteral("(00)${SSCC}"), QRectF(5, 5, 90, 25)));
        document.appendElement(barcodeAt(BarcodeSymbology::Gs1DataMatrix,
                                      QStringLiteral("(01)${GTIN}(17)${Scadenza}(10)${Lotto}"), QRectF(5, 35, 30, 30)));
        bindBook({});
        job = jobFrom(document);
    }

    // Records 1 and 4 are good. Record 2 fails on its SSCC: the 17 digits before the last,
    // weighted 3 and 1 in turn, add up to 117, which 3 brings to 120. Record 3's SSCC is right
    // (120 already, so 0), and only its date is wrong.
    static QByteArray cartons() {
        return "SSCC;GTIN;Scadenza;Lotto\n"
               "106141411234567897;09501101530003;270131;A1\n"
               "106141411234567904;09501101530003;270131;A2\n"  // check digit 4, not 3
               "106141411234567910;09501101530003;270231;A3\n"  // no 31 February
               "106141411234567927;05012345678900;261231;A4\n";
    }
    // The heading line has to give the column names, since the elements ask for ${SSCC} and the
    // others by name.
    const QStringList dataOptions{"--data", "-", "--first-line-names"};
};

}  // namespace

// The bad records' labels are not printed at all; the others print in order
// and scan; the report names the bad ones by their SSCC, and --strict prints nothing.
TEST_F(CartonRunTest, OnlyWholeLabelsPrintAndTheReportNamesTheOthers) {
    const QString report = root.filePath(QStringLiteral("run.jsonl"));
    ASSERT_EQ(print(dataOptions + QStringList{"--report", report, "--report-key", "SSCC"}, cartons()), 4)
        << errors.toStdString();
    ASSERT_EQ(pages(), 2);
    // The scanner returns the identifiers without their brackets. For the first carton that is 00
    // and the 18 digits of the SSCC, and for its product 01, the 14-digit GTIN, 17, the date
    // 270131, 10 and the lot A1.
    const QStringList ssccs{"00106141411234567897", "00106141411234567927"};
    const QStringList products{
        "010950110153000317270131"
        "10A1",
        "010501234567890017261231"
        "10A4"};
    // Page 2 must show record 4, not record 2: a bad record takes no page and leaves no gap.
    for (int page = 1; page <= 2; ++page) {
        const QImage image = pageOf(pdf, page, root.filePath(QStringLiteral("page")));
        ASSERT_FALSE(image.isNull());
        const QList<Reading> sscc = readArea(image, QRectF(0, 0, 100, 32));
        const QList<Reading> product = readArea(image, QRectF(0, 32, 40, 38));
        ASSERT_EQ(sscc.size(), 1) << page;
        ASSERT_EQ(product.size(), 1) << page;
        EXPECT_EQ(sscc[0].data, ssccs[page - 1]);
        EXPECT_EQ(product[0].data, products[page - 1]);
    }

    const QList<QJsonObject> lines = reportLines(report);
    ASSERT_FALSE(lines.isEmpty());
    QStringList keys;
    for (const QJsonObject& line : lines) {
        // The summary is the one line that may come without a documented code.
        EXPECT_TRUE(documentedCode(line.value("code").toString()) || line.value("type") == "summary")
            << QJsonDocument(line).toJson().toStdString();
        if (line.value("type") != "problem") continue;
        EXPECT_TRUE(line.value("leavesLabelOut").toBool());
        EXPECT_EQ(line.value("kind").toString(), QStringLiteral("barcode"));
        EXPECT_FALSE(line.value("message").toString().isEmpty());
        keys << QStringLiteral("%1 %2 %3")
                    .arg(line.value("record").toInt())
                    .arg(line.value("key").toString(), line.value("code").toString());
    }
    // Comparing whole lists also checks the order and that no record is named twice.
    EXPECT_EQ(keys, (QStringList{"2 106141411234567904 gs1-data-invalid", "3 106141411234567910 gs1-data-invalid"}));
    const QJsonObject summary = lines.last();
    EXPECT_EQ(summary.value("type").toString(), QStringLiteral("summary"));
    EXPECT_EQ(summary.value("labelsPrinted").toInt(), 2);
    EXPECT_EQ(summary.value("labelsSkipped").toInt(), 2);
    EXPECT_EQ(summary.value("pages").toInt(), 2);
    EXPECT_EQ(summary.value("status").toInt(), 4);
    // Each record once, with its reason, in the check's words.
    const QStringList said = errors.split(u'\n', Qt::SkipEmptyParts);
    // The comma after the number keeps Record 2 from matching Record 20 or the like.
    EXPECT_EQ(said.filter(QStringLiteral("Record 2, ")).size(), 1) << errors.toStdString();
    EXPECT_EQ(said.filter(QStringLiteral("Record 3, ")).size(), 1) << errors.toStdString();
    EXPECT_EQ(said.filter(QStringLiteral("Record 1, ")).size() + said.filter(QStringLiteral("Record 4, ")).size(), 0);

    // Without this the PDF of the run before would still be there, and the check below would fail.
    QFile::remove(pdf);
    ASSERT_EQ(print(dataOptions + QStringList{"--strict", "--report", "-"}, cartons()), 5) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    // The element-level leaving off stays for those who ask for it.
    ASSERT_EQ(print(dataOptions + QStringList{"--leave-off"}, cartons()), 4) << errors.toStdString();
    // Here only the bad element is dropped, so all four records keep their page.
    EXPECT_EQ(pages(), 4);
}

// An empty pipe, a heading only and a filter that selects nothing print
// nothing and say so, never a sheet of labels showing ${SSCC}.
TEST_F(CartonRunTest, NothingToPrintIsSaidNeverPrinted) {
    struct Case {
        const char* name;
        QStringList options;
        QByteArray input;
    };
    // The first two cases differ in where the data stops: no bytes at all, or names with no record
    // below them. The third gives no --data, so its records come from the book bound below.
    const Case cases[] = {
        {"an empty pipe", {"--data", "-"}, ""},
        {"a heading only", dataOptions, "SSCC;GTIN;Scadenza;Lotto\n"},
        {"a book none of whose records the filter selects", {}, ""},
    };
    bindBook({{"106141411234567897", "09501101530003", "270131", "A1"}});
    document.bookLink.filterActive = -1;
    // The book's one record has an SSCC in Campo01, so this selects none.
    document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo01 = 'none'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(root.filePath(QStringLiteral("out.pdf")));
        const QString report = root.filePath(QStringLiteral("empty.jsonl"));
        EXPECT_EQ(print(c.options + QStringList{"--report", report}, c.input), 3) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(errors.contains(QStringLiteral("Niente da stampare"))) << errors.toStdString();
        const QList<QJsonObject> lines = reportLines(report);
        // One line says why nothing was printed, and the summary follows it with the status.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].value("code").toString(), QStringLiteral("nothing-to-print"));
        EXPECT_EQ(lines[1].value("status").toInt(), 3);
    }
}

// A run that prints checks first, as the window does: a name running onto the
// neighbouring label is said and the status is 4; --strict prints nothing.
TEST_F(PrintRunTest, APrintRunChecksWhatTheWindowChecks) {
    bindBook({{"Davide Marrone"}, {"Bartolomeo Giovanni Battista Maria Antonelli-Castiglioni"}});
    LabelElement name = valueElement("TXT");
    name.setText(QStringLiteral("${Campo01}"));
    // At this size the second name is too wide for its label while the first one fits, which the
    // checks on Record 1 and Record 2 rely on.
    name.setFontSize(16);
    document.appendElement(name);
    ASSERT_EQ(print(), 4) << errors.toStdString();
    // The overlong name is reported but still printed, both labels on one page.
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("Record 2, ")) && errors.contains(QStringLiteral("bordo destro")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Record 1, "))) << errors.toStdString();
    QFile::remove(pdf);
    ASSERT_EQ(print({"--strict"}), 5) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// Dates follow the program's language, not the process's: cron, LANG=C and a
// German desktop print the same, and say nothing of Qt's own.
TEST_F(PrintRunTest, ARunPrintsTheSameFromAnyEnvironment) {
    LabelElement date = valueElement("TXT");
    date.setText(QStringLiteral("SCADENZA: ${date+30}"));
    document.appendElement(date);
    labelPath = directory.handOffLabel();
    // The program is started below with no --label, so it has to find the label and the job in its
    // directory. Both calls return something false when they succeed.
    ASSERT_FALSE(writeLabelFile(document, labelPath));
    ASSERT_FALSE(writePrintJob(job, directory.handOffJob()));
    const auto printedIn = [&](const QStringList& environment) {
        const QString out = root.filePath(QStringLiteral("env.pdf"));
        QProcess process;
        // This starts out empty, so the child sees only the variables listed and nothing of the
        // tester's own session.
        QProcessEnvironment variables;
        for (const QString& variable : environment) {
            // Only the first '=' parts name from value; later ones stay in the value.
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        process.setProcessEnvironment(variables);
        process.start(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--pdf", out});
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // A warning about the locale or the missing variables would show up here, even when the
        // print itself is right.
        EXPECT_EQ(process.readAllStandardError(), QByteArray()) << environment.join(u' ').toStdString();
        return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-raw", out, "-"}).out);
    };
    const QString italian =
        QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate().addDays(30), QLocale::ShortFormat);
    const QString fromCron = printedIn({QStringLiteral("PATH=/usr/bin:/bin")});
    EXPECT_TRUE(fromCron.contains(QStringLiteral("SCADENZA: ") + italian)) << fromCron.toStdString();
    // The first run is checked against the Italian date and the others against the first run, so
    // the whole text must agree, not just the date.
    EXPECT_EQ(printedIn({"PATH=/usr/bin:/bin", "LANG=C"}), fromCron);
    EXPECT_EQ(printedIn({"PATH=/usr/bin:/bin", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "HOME=" + root.path()}),
              fromCron);
}
