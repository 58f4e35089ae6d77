/*
 * Runs the label tool as a separate process on files in a temporary directory and checks its dump,
 * dump-job, copy and build commands. Labels and print jobs are mostly written in this process by
 * the program's own writers, then handed to the tool by path. Results are checked as parsed JSON,
 * as messages or as bytes, and the round trips feed a dump's output back to build. Refused runs
 * must also leave no output file, or leave the target as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "document/label_file.h"
#include "document/print_job.h"
#include "document/units.h"
#include "file_fixture.h"
#include "label_fixture.h"
#include "printing/format_limits.h"
#include "stored_fields.h"
#include "tool_run.h"

using namespace vorendo;

namespace {

// runTool reports -1 for a process that did not end normally, so a crash cannot pass for one of
// the statuses 0, 1 or 2 expected here.
ToolRun vorendoLbl(const QStringList& arguments) {
    return runTool(QStringLiteral(VORENDO_LBL), arguments);
}

class VorendoLbl : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Leaves sample.lbl in the test's directory, where later steps may also reach it through path.
    // The writer returns an error when it fails, so having no value means success.
    QString writeSample() {
        LabelDocument document = sampleDocument();
        EXPECT_FALSE(writeLabelFile(document, path("sample.lbl")).has_value());
        return path("sample.lbl");
    }

    QTemporaryDir dir;
};

}  // namespace

// The fractions checked here, such as 37.125, 750.5 and -2.25, are exact in binary and can be
// compared without a tolerance. The euro sign in the text shows that characters beyond Latin-1
// survive.
TEST_F(VorendoLbl, DumpShowsTheWholeLabelAsJson) {
    const ToolRun run = vorendoLbl({"dump", writeSample()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject label = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(label["nObj"].toInt(), 7);
    EXPECT_EQ(label["referenceWidth"].toInt(), 11907);
    EXPECT_EQ(label["header"]["versionLetter"].toString(), QStringLiteral("B"));
    EXPECT_EQ(label["format"]["labelHeight"].toDouble(), 37.125);
    EXPECT_TRUE(label["bookLink"]["selectionSql"].toString().startsWith(QStringLiteral("SELECT * FROM rubrica")));
    EXPECT_EQ(label["filters"].toArray().size(), 10);
    EXPECT_EQ(label["printOffsets"]["leftOffset"].toDouble(), -2.25);
    const QJsonArray elements = label["elements"].toArray();
    ASSERT_EQ(elements.size(), 7);
    EXPECT_EQ(elements[0]["kind"].toString(), QStringLiteral("TXT"));
    EXPECT_EQ(elements[0]["text"].toString(), QStringLiteral("Prezzo € 5"));
    EXPECT_EQ(elements[0]["left"].toDouble(), 750.5);
    EXPECT_EQ(elements[3]["picture"]["width"].toInt(), 5);
    EXPECT_EQ(elements[3]["picture"]["height"].toInt(), 4);
    EXPECT_GT(elements[3]["imageSize"].toDouble(), 0);
    // The key must be there with a null value: a missing key would read as undefined, for which
    // isNull is false.
    EXPECT_TRUE(elements[0]["picture"].isNull());
}

// Beside a barcode's stored number, its symbology and the module width it prints with;
// build takes the numbers of the later symbologies back as they were.
TEST_F(VorendoLbl, DumpNamesEachBarcodesSymbology) {
    LabelDocument document = sampleDocument();
    const std::pair<qint16, const char*> symbologies[] = {
        {16, "GS1-128"}, {1071, "GS1 DataMatrix"}, {1003, "Interleaved 2 of 5"}, {55, "PDF417"}, {777, "Code 2 of 5"}};
    for (const auto& [number, name] : symbologies) {
        LabelElement barcode =
            barcodeElement(BarcodeSymbology::Code128, QStringLiteral("1234"), QRectF(0, 0, 2000, 600));
        // The symbology's number is stored in fontStrikethru. Writing it there directly lets the
        // test use numbers without going through the symbology enumeration.
        stored(barcode).fontStrikethru = number;
        document.appendElement(barcode);
    }
    // The document counts its elements from 1 and the JSON array from 0. With the sample's seven
    // elements and five barcodes the count is 12, so first is 8 and the same barcode is entry 7 of
    // the dump.
    const int first = document.elements.count() - int(std::size(symbologies)) + 1;
    // Only the first barcode is given a module width, which is why only its entry may have
    // moduleWidthOnPaperMm below. The width is set in canvas units and must come back in
    // millimetres.
    document.elements[first].setModuleWidth(static_cast<float>(0.495 * kRealSizeCanvasUnitsPerMm));
    ASSERT_FALSE(writeLabelFile(document, path("codes.lbl")));
    const ToolRun dump = vorendoLbl({"dump", path("codes.lbl")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const QJsonArray elements = QJsonDocument::fromJson(dump.out).object()["elements"].toArray();
    for (int i = 0; i < int(std::size(symbologies)); ++i) {
        const QJsonObject element = elements[first - 1 + i].toObject();
        EXPECT_EQ(element["fontStrikethru"].toInt(), symbologies[i].first);
        EXPECT_EQ(element["symbology"].toString(), QString::fromLatin1(symbologies[i].second));
        EXPECT_EQ(element.contains("moduleWidthOnPaperMm"), i == 0);
    }
    // The width went through a float on its way, so it is compared with a tolerance.
    EXPECT_NEAR(elements[first - 1]["moduleWidthOnPaperMm"].toDouble(), 0.495, 0.001);
    // The dump goes to build unchanged, with its symbology names and paper widths still in it.
    // Equal bytes show that these additions do not disturb the stored numbers.
    ASSERT_TRUE(writeFile(path("codes.json"), dump.out));
    ASSERT_EQ(vorendoLbl({"build", path("codes.json"), path("rebuilt.lbl")}).exitCode, 0);
    EXPECT_EQ(fileBytes(path("rebuilt.lbl")), fileBytes(path("codes.lbl")));
}

// Comparing with the original suits a label that this program's writer made. For the corpus
// labels, the build test below compares with what copy writes instead.
TEST_F(VorendoLbl, CopyOfOurOwnLabelIsByteForByte) {
    const QString original = writeSample();
    const ToolRun run = vorendoLbl({"copy", original, path("copy.lbl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(fileBytes(path("copy.lbl")), fileBytes(original));
}

// A write that cannot replace its target says why and leaves it as it was: a pipe stays a
// pipe, and a file-size limit gives the system's words.
TEST_F(VorendoLbl, OutputsThatCannotBeReplacedAreLeftAsTheyWere) {
    const QString sample = writeSample();
    const QString pipe = path("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Nothing reads from the pipe, so an ordinary blocking open for writing would hang until
    // runTool's wait of 120000 ms ran out. The tool has to look at the kind of file before it
    // opens it.
    const ToolRun toPipe = vorendoLbl({"copy", sample, pipe});
    EXPECT_EQ(toPipe.exitCode, 1);
    EXPECT_TRUE(toPipe.err.startsWith((pipe + ": 1004 - Not a regular file").toUtf8())) << toPipe.err.toStdString();
    // The path must still be a pipe, since a tool that writes a new file and renames it over the
    // target would have put a regular file here.
    struct stat kept {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &kept), 0);
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));

    // The sample (about 6 KB) under a limit of 2 blocks: the write is cut short, not refused.
    const ToolRun limited = runTool(
        QStringLiteral("sh"),
        {"-c", "ulimit -f 2; exec \"$0\" \"$@\"", QStringLiteral(VORENDO_LBL), "copy", sample, path("big.lbl")});
    // The shell sets the limit and then becomes the tool, which inherits it; "$0" is the tool's
    // path and "$@" its arguments. Passing the limit raises a signal that by default kills the
    // process, and runTool would give -1 for that, so status 1 shows the tool lived to report the
    // failed write.
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_TRUE(limited.err.startsWith((path("big.lbl") + ": 27 - File too large").toUtf8()))
        << limited.err.toStdString();
    // The part that fitted under the limit must not stay behind as a label.
    EXPECT_FALSE(QFile::exists(path("big.lbl")));
}

TEST_F(VorendoLbl, UnreadableFilesGiveTheReadersMessage) {
    QByteArray damaged = fileBytes(writeSample());
    // The sample is about 6 KB, so the cut falls in the middle and the reader runs out of bytes
    // after a good beginning.
    damaged.truncate(3000);
    QFile file(path("damaged.lbl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    // Each message names the file it is about.
    struct Case {
        QStringList arguments;
        // The beginning of the error output. Where the words after the number come from the
        // system, the cases leave them out.
        QString message;
    };
    // The numbers 2 and 21 are the system's own, for a missing file and for a directory. The
    // numbers from 1001 on are the program's.
    const Case cases[] = {
        {{"dump", path("missing.lbl")}, path("missing.lbl") + ": 2 - "},
        {{"dump", path("damaged.lbl")}, path("damaged.lbl") + ": 1001 - Unexpected end of file"},
        {{"copy", path("damaged.lbl"), path("out.lbl")}, path("damaged.lbl") + ": 1001 - "},
        {{"dump-job", path("damaged.lbl")}, path("damaged.lbl") + ": "},
        {{"dump", dir.path()}, dir.path() + ": 21 - "},
        // A device is refused before it is read: /dev/zero would never end.
        {{"dump-job", "/dev/zero"}, "/dev/zero: 1004 - Not a regular file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = vorendoLbl(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.message.toUtf8())) << run.err.toStdString();
    }
    // The copy failed while reading its source, so its target must not have been created.
    EXPECT_FALSE(QFile::exists(path("out.lbl")));
    EXPECT_EQ(vorendoLbl({"frobnicate"}).exitCode, 2);
}

TEST_F(VorendoLbl, DumpJobShowsThePrintJob) {
    PrintJob job;
    job.printMode = 1;
    job.startPosition = 4;
    // A float's 0.1 widened to double is about 0.100000001. The dump has to write the short
    // decimal for the exact comparison with 0.1 below to hold.
    job.originX = 0.1f;
    job.backgroundColorText = QStringLiteral("0016777215");
    ASSERT_FALSE(writePrintJob(job, path("TOLVEXVR.PRM")).has_value());
    const ToolRun run = vorendoLbl({"dump-job", path("TOLVEXVR.PRM")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject dumped = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(dumped["printMode"].toInt(), 1);
    EXPECT_EQ(dumped["startPosition"].toInt(), 4);
    EXPECT_EQ(dumped["originX"].toDouble(), 0.1);
    // This stays a text: read as a number it would lose its leading zeros.
    EXPECT_EQ(dumped["backgroundColorText"].toString(), QStringLiteral("0016777215"));
}

// What dump prints builds the label again: the bytes copy writes, for every label of
// the readers' corpus, the sample with its picture, and a damaged one whose numbers are
// no numbers; a label without a sheet format reads, but builds nothing.
TEST_F(VorendoLbl, BuildMakesTheLabelThatDumpDescribes) {
    // JSON has no notation for NaN or infinity, so dump and build need a form of their own for
    // them. The three values cover a float NaN, a negative float infinity and a double infinity.
    LabelDocument damaged = sampleDocument();
    stored(damaged.elements[1]).base = std::numeric_limits<float>::quiet_NaN();
    damaged.elements[2].setLeft(-std::numeric_limits<float>::infinity());
    damaged.printOffsets.topOffset = std::numeric_limits<double>::infinity();
    ASSERT_FALSE(writeLabelFile(damaged, path("damaged.lbl")));
    QStringList labels{writeSample(), path("damaged.lbl")};
    const QDir corpus(QStringLiteral(VORENDO_LABEL_CORPUS));
    for (const QString& name : corpus.entryList({QStringLiteral("*.lbl")}, QDir::Files))
        labels << corpus.filePath(name);
    // These counts guard the loop: a missing or empty corpus would leave just the two labels made
    // here, and the test would pass having compared almost nothing.
    int built = 0;
    int refused = 0;
    for (const QString& label : labels) {
        const ToolRun dump = vorendoLbl({"dump", label});
        if (dump.exitCode != 0) continue;  // a corpus file the reader refuses
        ASSERT_TRUE(writeFile(path("label.json"), dump.out));
        const ToolRun build = vorendoLbl({"build", path("label.json"), path("built.lbl")});
        LabelDocument read;
        ASSERT_FALSE(readLabelFile(label, read, LabelReaderMode::Designer));
        // The test reads the label itself and asks the library's own limits whether build ought to
        // refuse it, so the corpus needs no list of expected results.
        if (formatBeyondLimits(read.format)) {
            // Read as stored, but made by no builder.
            EXPECT_EQ(build.exitCode, 1) << label.toStdString();
            // The message must name a field inside the format.
            EXPECT_TRUE(build.err.contains(": format.")) << build.err.toStdString();
            ++refused;
            continue;
        }
        ASSERT_EQ(build.exitCode, 0) << label.toStdString() << ": " << build.err.toStdString();
        // The reference is what copy writes from the same label, not the label's own bytes, as a
        // corpus file need not be laid out as this writer does it. Comparing bytes also works for
        // the damaged label, where a NaN is not equal even to itself.
        ASSERT_EQ(vorendoLbl({"copy", label, path("copied.lbl")}).exitCode, 0);
        EXPECT_EQ(fileBytes(path("built.lbl")), fileBytes(path("copied.lbl"))) << label.toStdString();
        ++built;
    }
    EXPECT_GE(built, 4);
    EXPECT_GE(refused, 3);
    // Our own label comes back byte for byte.
    ASSERT_TRUE(writeFile(path("sample.json"), vorendoLbl({"dump", path("sample.lbl")}).out));
    // For the sample the comparison is with the original file, which is stricter than the one in
    // the loop.
    ASSERT_EQ(vorendoLbl({"build", path("sample.json"), path("rebuilt.lbl")}).exitCode, 0);
    EXPECT_EQ(fileBytes(path("rebuilt.lbl")), fileBytes(path("sample.lbl")));

    // A picture may be named by its file, beside the JSON.
    QJsonObject label = QJsonDocument::fromJson(vorendoLbl({"dump", path("sample.lbl")}).out).object();
    QJsonArray elements = label["elements"].toArray();
    ASSERT_TRUE(solidPicture(12, 7, Qt::red).save(path("logo.png")));
    QJsonObject picture = elements[3].toObject();
    // The new object replaces the embedded picture completely. The name is relative, and logo.png
    // was saved in the same directory as the JSON file.
    picture["picture"] = QJsonObject{{"path", "logo.png"}};
    elements[3] = picture;
    label["elements"] = elements;
    ASSERT_TRUE(writeFile(path("named.json"), QJsonDocument(label).toJson()));
    ASSERT_EQ(vorendoLbl({"build", path("named.json"), path("named.lbl")}).exitCode, 0);
    LabelDocument named;
    ASSERT_FALSE(readLabelFile(path("named.lbl"), named, LabelReaderMode::Designer));
    // Entry 3 of the JSON is element 4 of the document. The size 12 by 7 differs from the sample
    // picture's 5 by 4, so a picture left over from the dump would be noticed.
    EXPECT_EQ(named.elements[4].picture().size(), QSize(12, 7));
}

// A field that cannot be taken is named by its path, and nothing is written.
TEST_F(VorendoLbl, BuildRefusesWhatItCannotTakeByThePathOfTheField) {
    const QJsonObject label = QJsonDocument::fromJson(vorendoLbl({"dump", writeSample()}).out).object();
    // Gives the sample's JSON with one field of entry 3 changed, or removed when the value is
    // undefined. Qt's JSON objects and arrays are values, so the changed element must be put back
    // into the array and the array into the label; the captured label itself stays as it was for
    // the next case.
    const auto withElement = [&label](const char* key, const QJsonValue& value) {
        QJsonObject changed = label;
        QJsonArray elements = changed["elements"].toArray();
        QJsonObject element = elements[3].toObject();
        if (value.isUndefined()) {
            element.remove(QString::fromLatin1(key));
        } else {
            element[QString::fromLatin1(key)] = value;
        }
        elements[3] = element;
        changed["elements"] = elements;
        return QJsonDocument(changed).toJson();
    };
    // The sample has seven elements, so a count of 3 contradicts the array, which is left whole.
    QJsonObject wrongCount = label;
    wrongCount["nObj"] = 3;
    QJsonObject shortFilters = label;
    shortFilters["filters"] = QJsonArray{};
    // Each case breaks one thing in an otherwise good label, or the JSON itself. Among the ranges,
    // 40000 does not fit a signed 16-bit number, and 1e39 is an ordinary double but above the
    // largest float, about 3.4e38.
    const std::pair<QByteArray, const char*> cases[] = {
        {withElement("fontSize", QStringLiteral("big")), "elements[3].fontSize: not a number"},
        {withElement("mode", 40000), "elements[3].mode: out of range"},
        {withElement("rotation", 12.5), "elements[3].rotation: not a whole number"},
        {withElement("text", 5), "elements[3].text: not a text"},
        {withElement("color", QJsonValue::Undefined), "elements[3].color: missing"},
        {withElement("picture", QJsonObject{{"bmp", "QU5E"}}), "elements[3].picture: not a picture"},
        {withElement("picture", QJsonObject{{"path", "missing.png"}}), "elements[3].picture: cannot read"},
        {withElement("height", 1e39), "elements[3].height: out of range"},
        {QJsonDocument(wrongCount).toJson(), "nObj: not the elements' count"},
        {QJsonDocument(shortFilters).toJson(), "filters: not 10 entries"},
        {"[1, 2]", "not a JSON object"},
        {"{\"header\": ", "not a JSON object (unterminated object"},
    };
    for (const auto& [json, said] : cases) {
        ASSERT_TRUE(writeFile(path("wrong.json"), json));
        const ToolRun run = vorendoLbl({"build", path("wrong.json"), path("wrong.lbl")});
        EXPECT_EQ(run.exitCode, 1) << said;
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(said))) << run.err.toStdString();
        // All cases share one output name, so a label written by an earlier case would show up
        // here as well.
        EXPECT_FALSE(QFile::exists(path("wrong.lbl"))) << said;
    }
}
