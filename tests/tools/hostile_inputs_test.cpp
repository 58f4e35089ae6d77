/*
 * Runs the label, library, preview and address-book tools on damaged or extreme input and checks
 * how they end. The fixture fills a temporary folder with labels, books, templates and JSON, many
 * of them a good document with one value spoilt. A table pairs command lines with the exit status,
 * message and file effects expected, and one loop runs it, hashing files before and after a
 * command to show they were left alone. The cases share that folder and run in table order, so
 * what one writes is there for the next; just out.pdf is removed in between.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <memory>

#include "a4_run.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "document/document_json.h"
#include "document/label_file.h"
#include "file_fixture.h"
#include "label_fixture.h"
#include "settings/program_directory.h"
#include "stored_fields.h"
#include "tool_run.h"

using namespace vorendo;

namespace {

// A file's kind and content, to tell that a command left it as it was.
QByteArray fingerprint(const QString& path) {
    // The kind is settled before the content is read, because reading a FIFO that nobody writes to
    // would wait for ever. QFileInfo follows symbolic links, so a link is judged by what it points
    // to.
    const QFileInfo info(path);
    if (!info.exists()) return "missing";
    if (!info.isFile()) return "not a regular file";
    // The raw digest is 32 bytes long, so it cannot equal the markers above, of 7 and 18
    // characters: a regular file that vanishes or turns into another kind compares as changed.
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256);
}

// The shipped sample's fixed records, then a count and that many zeroed elements.
QByteArray labelWithElementCount(const QByteArray& sample, quint16 count, int elements) {
    // The count is given apart from the number of elements, so that a label can claim more than it
    // holds: beyond.lbl claims 0x8000 and carries none. The sample must be longer than
    // kElementCountOffset, which SetUp asserts, or left would return a shorter head and the count
    // would land too early.
    QByteArray bytes = sample.left(kElementCountOffset);
    // Low byte first: 0x7FFF is stored as FF 7F and 0x8000 as 00 80, which read as a signed 16-bit
    // number is -32768.
    bytes.append(static_cast<char>(count & 0xFF));
    bytes.append(static_cast<char>(count >> 8));
    bytes.append(QByteArray(elements * kMinimumElementBytes, '\0'));
    bytes.append(QByteArray(40, '\0'));
    return bytes;
}

// One command against damaged or hostile input: how it ends, what it says, and
// which files it must leave as they were or never make.
struct Case {
    // Printed by SCOPED_TRACE with a failed check, so it has to tell the case apart from its
    // neighbours.
    const char* name;
    QString program;
    QStringList arguments;  // "{dir}" stands for the fixture's folder
    // Compared exactly, so a command that fails for another kind of reason than the one meant does
    // not pass.
    int exitCode;
    const char* message;  // a pattern what it says (standard output and error) must match once; none when empty
    // Names relative to the fixture's folder, fingerprinted before and after the run. A name that
    // does not exist gives "missing" both times and compares as equal, so the spelling matters.
    QStringList unchanged;
    // Also relative to the folder, and looked up after the run. Apart from out.pdf nothing is
    // cleared between cases, so a name listed here must not be the output of an earlier case that
    // succeeds.
    QStringList absent;
    // Bash counts in blocks of 1024 bytes: 16 stops a file at 16384 bytes, 64 at 65536 and 256 at
    // 262144.
    int fileSizeLimitKb;  // ulimit -f while the command runs; 0 for none
    // The lock is taken just before the command starts and kept until the checks of the case are
    // over. It concerns the fixture's book, Clienti.mdb.
    bool bookLocked;      // another program holds the address book meanwhile
};

// A label of one picture element whose stored bytes are replaced by picture.
QByteArray labelWithPictureBytes(const QByteArray& picture) {
    // A valid label is serialised first and its bytes are then patched, so the foreign picture
    // gets into the file without passing through the code that stores pictures. The appended
    // picture is elements[1] of the document.
    LabelDocument document = a4Sheet3x8();
    document.appendElement(imageElement(solidPicture(4, 4, Qt::red)));
    QByteArray bytes = labelFileBytes(document);
    // The length of the original picture has to be kept: it tells both where the stored picture
    // begins and how many bytes to cut out, whatever the length of the new one.
    const auto storedSize = static_cast<qsizetype>(stored(document.elements[1]).imageSize);
    const float oldSize = stored(document.elements[1]).imageSize;
    // The size is stored as a 32-bit float, so both the search pattern and its replacement are the
    // four bytes of a float as they lie in memory, not those of an integer.
    const float newSize = static_cast<float>(picture.size());
    const QByteArray oldField(reinterpret_cast<const char*>(&oldSize), sizeof oldSize);
    // The search starts at the element count, so that the same four bytes in the fixed records
    // before it are not taken for the size field. The first match after that point is the one
    // changed.
    const qsizetype field = bytes.indexOf(oldField, kElementCountOffset);
    // Four bytes replace four, so nothing moves and the picture can still be found by counting
    // back from the end. In a file of 1000 bytes with a picture of 70, it begins at 1000 - 8 - 70
    // = 922.
    bytes.replace(field, oldField.size(), QByteArray(reinterpret_cast<const char*>(&newSize), sizeof newSize));
    // The pictures come last, before the two 32-bit reference sizes.
    bytes.replace(bytes.size() - 8 - storedSize, storedSize, picture);
    return bytes;
}

// Builds the whole folder anew for a test and removes it afterwards. Later files are made from
// earlier ones, so the order of the steps in SetUp matters. A failed ASSERT, also one inside
// writeBuildJson, keeps GoogleTest from running the test body, so the cases do not start on a
// half-built folder.
class HostileInputs : public ::testing::Test {
protected:
    void SetUp() override {
        // QFile::copy creates no folders, so these must exist before the language file and the
        // books are copied into them.
        ASSERT_TRUE(QDir().mkpath(directory.database()));
        ASSERT_TRUE(QDir().mkpath(directory.temp()));
        ASSERT_TRUE(QDir().mkpath(directory.language()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE/LNG_EN.Lng"),
                                directory.language() + QStringLiteral("/LNG_EN.Lng")));
        // Clienti.mdb and Controlli.mdb start as copies of this template, so it has to be written
        // before them.
        createBookTemplate(directory.database() + QStringLiteral("/rubrica.xdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/DATABASE/Esempio.mdb"),
                                directory.database() + QStringLiteral("/Esempio.mdb")));
        // Kept in the fixture because lockBook needs the path later, while the cases run.
        book = directory.database() + QStringLiteral("/Clienti.mdb");
        QFile::copy(directory.database() + QStringLiteral("/rubrica.xdb"), book);
        {
            // The block destroys the appender and then the connection before the file is copied to
            // Lungo.mdb further down. The book calls return something that tests true on an error,
            // hence ASSERT_FALSE for a success.
            BookConnection connection;
            ASSERT_TRUE(connection.open(book));
            BookAppender appender(connection);
            // The number and order of the names carry into the expectations: Bianchi is record 2
            // in the message about the value too long to read, and three records make the joins of
            // cross-joins.lbl grow by powers of three.
            for (const char* name : {"Rossi", "Bianchi", "Verdi"})
                ASSERT_FALSE(appender.append(QList<QByteArray>{name}));
            ASSERT_FALSE(appender.finish());
        }

        // A value of terminal controls, too long for its label.
        QFile::copy(directory.database() + QStringLiteral("/rubrica.xdb"),
                    directory.database() + QStringLiteral("/Controlli.mdb"));
        {
            BookConnection connection;
            ASSERT_TRUE(connection.open(directory.database() + QStringLiteral("/Controlli.mdb")));
            BookAppender appender(connection);
            // An escape sequence of four bytes, a bell and 80 letters: 85 bytes. The check must
            // quote the value with \x1b and \x07 spelt out, and the loop rejects output in which
            // the raw bytes appear.
            ASSERT_FALSE(appender.append(QList<QByteArray>{QByteArray("\x1b[2J\x07") + QByteArray(80, 'x')}));
            ASSERT_FALSE(appender.finish());
        }
        // Records enough to outgrow a small file-size limit.
        QByteArray records;
        // A line is 29 characters plus the digits of its number, which makes 668890 bytes in all,
        // well above the 262144 that the import case allows a file to reach.
        for (int i = 0; i < 20000; ++i) records += "Rossi " + QByteArray::number(i) + ";Via Roma;Ancona;60100\n";
        ASSERT_TRUE(writeFile(path("many.csv"), records));
        // A book another program wrote a value of a megabyte into, in its second record.
        QFile::copy(book, directory.database() + QStringLiteral("/Lungo.mdb"));
        {
            BookConnection connection;
            ASSERT_TRUE(connection.open(directory.database() + QStringLiteral("/Lungo.mdb")));
            // The long value goes into Campo03 while the label prints Campo01. The refusal is
            // still expected and names Campo03, because SELECT * fetches that column too.
            ASSERT_FALSE(connection.execute(
                QStringLiteral("UPDATE rubrica SET Campo03 = printf('%.*c', 1000000, 'x') WHERE Campo01 = 'Bianchi'")));
        }

        // The sample's head is reused for the two labels below, so it must reach beyond the fixed
        // records.
        const QByteArray sample = fileBytes(QStringLiteral(VORENDO_PROGRAM_DIR "/LABEL/Esempio.lbl"));
        ASSERT_GT(sample.size(), kElementCountOffset);
        // 0x7FFF is 32767, the largest count the tools are expected to read, write and print, and
        // here that many elements really follow.
        ASSERT_TRUE(writeFile(path("largest.lbl"), labelWithElementCount(sample, 0x7FFF, 0x7FFF)));
        // One more than the largest count, with no elements behind it: the refusal expected is the
        // reader's error 1002.
        ASSERT_TRUE(writeFile(path("beyond.lbl"), labelWithElementCount(sample, 0x8000, 0)));
        // A good label inside the folder, where cases can fingerprint it and name it with {dir}.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LABEL/Esempio.lbl"), path("sample.lbl")));
        // Targets that exist before a command writes to them. The text is neither a PDF, a label
        // nor a library, so a failed write that had touched the file would show in its
        // fingerprint.
        for (const char* name : {"previous.pdf", "previous.lbl", "previous.lib"}) {
            ASSERT_TRUE(writeFile(path(name), "the previous file"));
        }
        // Nothing opens the other end, so a plain open for reading or for writing would wait for
        // ever. A tool has to look at the kind of file first to end with a message.
        ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        // The target is relative, so it is resolved from the folder of the link and means the
        // previous.lbl beside it.
        ASSERT_TRUE(QFile::link(QStringLiteral("previous.lbl"), path("link.lbl")));

        // The line is 27 bytes long, so the file has 1080: ten records of 100 bytes and 80 left
        // over, which is what the message about whole records rests on.
        ASSERT_TRUE(writeFile(path("not-a-library.lib"), QByteArray("a text file, not a library\n").repeated(40)));
        // The numbers are written as nan, inf and -inf, which the library tool is expected to
        // accept: its case ends with status 0.
        ASSERT_TRUE(writeFile(path("odd.txt"),
                              "description = Odd values\npage = 210 x 297\ncontinuous = 0\n"
                              "Odd | 70 x 37 | nan | inf | 8 | 3 | -inf | 0 | -nan | 0 | 0 | 0\n"));
        // This folder serves twice: as the source of the malformed import and, in
        // directory-picture.json, as a picture path that names a directory.
        ASSERT_TRUE(QDir().mkpath(path("glabels")));
        ASSERT_TRUE(writeFile(path("glabels/paper-sizes.xml"),
                              "<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" "
                              "height=\"297mm\"/></Glabels-paper-sizes>"));
        // The third line closes an element that was not opened while two others are still open, so
        // parsing fails, and the case expects the file name followed by a line number.
        ASSERT_TRUE(writeFile(path("glabels/broken-templates.xml"),
                              "<Glabels-templates>\n<Template brand=\"X\" part=\"1\" size=\"A4\">\n"
                              "</Label-rectangle>\n"));

        // Templates of sizes no sheet has, beside one that is whole.
        ASSERT_TRUE(QDir().mkpath(path("absurd-glabels")));
        // With A4 defined here as well, the templates are told apart by their own measures and not
        // by an unknown paper size.
        ASSERT_TRUE(QFile::copy(path("glabels/paper-sizes.xml"), path("absurd-glabels/paper-sizes.xml")));
        // Builds one template whose height is fixed at 37 mm; layout is the bare attribute text of
        // its Layout element, so a case can spoil the width or the layout and leave the rest
        // whole.
        const auto templateOf = [](const char* part, const char* width, const char* layout) {
            return QByteArray("<Template brand=\"X\" part=\"") + part +
                   "\" size=\"A4\"><Label-rectangle id=\"0\" width=\"" + width + "\" height=\"37mm\"><Layout " +
                   layout + "/></Label-rectangle></Template>\n";
        };
        // Three columns of 70 mm fill the 210 mm of the page, and eight rows of 37 mm take 296 of
        // its 297.
        const QByteArray fits = R"(nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm")";
        // One template is imported and five are skipped. Both 400 nines and 1000000000 mm fail as
        // labelWidth, and 100000 rows pass the limit of 1000. The start at -5 mm fails as
        // leftMargin. A step of 30 mm under a width of 70 leaves a gap of -40 mm, below the -7 mm
        // that a tenth of the label allows. The summary in the case counts these reasons, so a
        // template added here changes it.
        ASSERT_TRUE(
            writeFile(path("absurd-glabels/absurd-templates.xml"),
                      "<Glabels-templates>\n" + templateOf("whole", "70mm", fits) +
                          templateOf("digits", QByteArray(400, '9').append("mm").constData(), fits) +
                          templateOf("huge", "1000000000mm", fits) +
                          templateOf("many", "70mm", R"(nx="100000" ny="100000" x0="0" y0="0" dx="70mm" dy="37mm")") +
                          templateOf("negative", "70mm", R"(nx="3" ny="8" x0="-5mm" y0="0" dx="70mm" dy="37mm")") +
                          templateOf("overlapping", "70mm", R"(nx="3" ny="8" x0="0" y0="0" dx="30mm" dy="37mm")") +
                          "</Glabels-templates>\n"));

        // Stored floats that no drawing can take.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        // The variable is used for several labels; assigning a fresh sheet before the next one
        // drops the elements and measures of the last.
        LabelDocument odd = a4Sheet3x8();
        LabelElement picture = imageElement(solidPicture(4, 4, Qt::red));
        picture.setTop(nan);
        odd.appendElement(picture);
        ASSERT_FALSE(writeLabelFile(odd, path("nan-picture.lbl")));
        odd = a4Sheet3x8();
        // The order of appending gives the numbers that the messages use: the text with a NaN font
        // size is element 1, the box at infinity 2, the one with the huge base 3 and the ordinary
        // box 4.
        LabelElement text = filledBox();
        text.setKind(ElementKind::Text);
        text.setText(QStringLiteral("Testo"));
        text.setFontName(QStringLiteral("Arial"));
        text.setFontSize(nan);
        odd.appendElement(text);
        LabelElement box = filledBox();
        box.setLeft(infinity);
        odd.appendElement(box);
        // The left edge goes back to a finite value, so that the next box is out of range through
        // its base alone. 1e30 is a finite float, which a test for NaN and infinity would let
        // through.
        box.setLeft(100);
        stored(box).base = 1e30f;
        odd.appendElement(box);
        // An ordinary element after the odd ones, so that the run also has something it can draw.
        odd.appendElement(filledBox());
        ASSERT_FALSE(writeLabelFile(odd, path("nan-elements.lbl")));
        // Vector pictures that draw other files of the machine, or wait on a FIFO.
        ASSERT_TRUE(solidPicture(4, 4, Qt::green).save(path("private.png")));
        // {file} is a placeholder for an absolute path. A reader that drew this as SVG would open
        // the file named, so the cases expect the picture to be refused as damaged instead.
        const QByteArray svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"4\" height=\"4\"><image xlink:href=\"{file}\" width=\"4\" height=\"4\"/></svg>";
        // The picture it refers to really exists, so a reader that followed the reference would
        // find something to draw.
        ASSERT_TRUE(writeFile(path("svg-private.lbl"), labelWithPictureBytes(QByteArray(svg).replace(
                                                           "{file}", QFile::encodeName(path("private.png"))))));
        // Following this reference would open the FIFO and wait, so a wrong reader shows up as a
        // hang.
        ASSERT_TRUE(writeFile(path("svg-fifo.lbl"), labelWithPictureBytes(QByteArray(svg).replace(
                                                        "{file}", QFile::encodeName(path("fifo"))))));
        // A picture of noise, which no compression makes small: its PDF outgrows 64 KB in one write.
        odd = a4Sheet3x8();
        // Three colour bytes for each of 160000 pixels make 480000 bytes of noise, far above the
        // 65536 that the case allows.
        QImage noise(400, 400, QImage::Format_RGB32);
        // The fixed seed makes the same picture in every run, so the size of the PDF does not vary
        // with chance.
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate());
        }
        odd.appendElement(imageElement(noise));
        ASSERT_FALSE(writeLabelFile(odd, path("noise.lbl")));
        // The box is ordinary here; what is spoilt are measures of the sheet and the page height.
        // The case expects printing to end with status 0 all the same.
        odd = a4Sheet3x8();
        odd.appendElement(filledBox());
        odd.format.labelWidth = nan;
        odd.format.leftMargin = infinity;
        odd.format.verticalGap = -infinity;
        odd.header.pageHeight = nan;
        ASSERT_FALSE(writeLabelFile(odd, path("nan-sheet.lbl")));

        // Labels for the builder, each with one field it must refuse.
        const auto format = [](const char* key, double value) {
            // Returns a change for writeBuildJson. The key is captured as a pointer, so it has to
            // be a string that outlives the call, such as the literals used below.
            return [key, value](QJsonObject& label, QJsonObject&) {
                // toObject returns a copy, so the nested object has to be put back into the label
                // after the change.
                QJsonObject changed = label[QStringLiteral("format")].toObject();
                changed[QString::fromLatin1(key)] = value;
                label[QStringLiteral("format")] = changed;
            };
        };
        const auto element = [](const char* key, const QJsonValue& value) {
            // Sets a field of the text element and leaves the label alone; the value is captured
            // by copy.
            return [key, value](QJsonObject&, QJsonObject& text) { text[QString::fromLatin1(key)] = value; };
        };
        writeBuildJson("fifo-picture.json", element("picture", QJsonObject{{"path", "fifo"}}));
        writeBuildJson("directory-picture.json", element("picture", QJsonObject{{"path", "glabels"}}));
        // 40000 characters against the 32767 that the message gives as the most the file holds.
        writeBuildJson("long-text.json", element("text", QString(40000, u'x')));
        // The message counts characters from 1, so U+202E after three letters is character 4.
        writeBuildJson("unencodable.json", element("text", QStringLiteral("abc\u202Edef")));
        writeBuildJson("no-columns.json", format("columns", 0));
        // With labels 70 mm wide, the fortieth column starts at 39 x 70 = 2730 mm, the number the
        // message must give.
        writeBuildJson("forty-columns.json", format("columns", 40));
        writeBuildJson("negative-width.json", format("labelWidth", -70));
        writeBuildJson("unknown-kind.json", element("kind", QStringLiteral("XYZ")));
        // Kind and text change together, because a column name matters for a book field, while a
        // plain text may say Campo42.
        writeBuildJson("unknown-field.json", [](QJsonObject&, QJsonObject& text) {
            text[QStringLiteral("kind")] = QStringLiteral("RUB");
            text[QStringLiteral("text")] = QStringLiteral("Campo42");
        });
        // A QJsonObject cannot hold a key twice, so the file is written unchanged and the second
        // key is put into its bytes afterwards. The replacement relies on the space after the
        // colon in the indented form of toJson.
        writeBuildJson("twice.json", [](QJsonObject&, QJsonObject&) {});
        ASSERT_TRUE(writeFile(
            path("twice.json"),
            fileBytes(path("twice.json")).replace("\"kind\": \"TXT\"", "\"kind\": \"TXT\", \"kind\": \"IMG\"")));

        // The numbers lead to the messages. In long-text.lbl the text doubles from one letter:
        // record 17 has 65536 bytes and still passes, record 18 has 131072 and is refused.
        // cross-joins.lbl joins 21 copies of three records, over ten thousand million rows, and is
        // interrupted. endless-but-one-million.lbl gives 1000000 records, so 11 copies ask for
        // 11000000 labels, above the 10000000 a run prints. Statements that call zeroblob, hex or
        // printf are refused by the function's name.
        const std::pair<const char*, const char*> selections[] = {
            {"blob.lbl", "SELECT *, zeroblob(1000000000) AS Blob FROM rubrica"},
            {"long-text.lbl",
             "SELECT x AS Campo01 FROM (WITH RECURSIVE s(x) AS (SELECT 'x' UNION ALL SELECT x || x FROM s "
             "WHERE length(x) < 100000) SELECT x FROM s)"},
            {"never-ending.lbl",
             "SELECT * FROM rubrica WHERE (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
             "WHERE x < 2000000000) SELECT max(x) FROM c) = 0"},
            {"cross-joins.lbl",
             "SELECT count(*) AS Campo01 FROM rubrica a, rubrica b, rubrica c, rubrica d, rubrica e, rubrica f, "
             "rubrica g, rubrica h, rubrica i, rubrica j, rubrica k, rubrica l, rubrica m, rubrica n, rubrica o, "
             "rubrica p, rubrica q, rubrica r, rubrica s, rubrica t, rubrica u"},
            {"temporary-tables.lbl", "SELECT DISTINCT hex(randomblob(20000)) AS Campo01 FROM rubrica"},
            {"printf.lbl", "SELECT printf('%.*c', 2000000000, 'x') AS Campo01 FROM rubrica"},
            {"tokenizer.lbl", "SELECT hex(fts3_tokenizer('simple')) AS Campo01 FROM rubrica"},
            {"endless.lbl",
             "SELECT x AS Campo01 FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
             "SELECT x FROM c)"},
            {"syntax.lbl", "SELECT * FROM rubrica WHERE"},
            {"locked.lbl", "SELECT * FROM rubrica"},
            {"controls.lbl", "SELECT * FROM rubrica"},
            {"long-value.lbl", "SELECT * FROM rubrica ORDER BY ID"},
            {"endless-but-one-million.lbl",
             "SELECT x AS Campo01 FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < "
             "1000000) SELECT x FROM c)"},
        };
        for (const auto& [name, statement] : selections) {
            LabelDocument document = a4Sheet3x8();
            // Labels not named here are linked to Clienti.mdb, whose three records the joins count
            // on.
            const QHash<QString, QString> otherBooks{{"controls.lbl", "Controlli.mdb"},
                                                     {"long-value.lbl", "Lungo.mdb"}};
            document.bookLink.bookName = otherBooks.value(QString::fromLatin1(name), QStringLiteral("Clienti.mdb"));
            document.bookLink.filterActive = -1;
            document.bookLink.selectionSql = QString::fromLatin1(statement);
            // The one element prints Campo01, which is why the statements that make up their own
            // column name it AS Campo01.
            LabelElement field(ElementKind::BookField);
            field.setText(QStringLiteral("Campo01"));
            field.setFontName(QStringLiteral("Arial"));
            field.setFontSize(10);
            field.setWidth(500);
            field.setHeight(500);
            document.appendElement(field);
            ASSERT_FALSE(writeLabelFile(document, path(name)));
        }
    }

    QString path(const char* name) const { return root.filePath(QString::fromLatin1(name)); }

    // A label of one text for the builder, changed by change.
    void writeBuildJson(const char* name, const std::function<void(QJsonObject& label, QJsonObject& text)>& change) {
        // The label starts as a document the tools can take and is turned into JSON before the
        // change, so the field that a case spoils is the one thing wrong with it.
        LabelDocument document = a4Sheet3x8();
        LabelElement text = filledBox();
        text.setKind(ElementKind::Text);
        text.setText(QStringLiteral("Testo"));
        text.setFontName(QStringLiteral("Arial"));
        text.setFontSize(10);
        document.appendElement(text);
        QJsonObject label = labelDocumentJson(document);
        QJsonArray elements = label[QStringLiteral("elements")].toArray();
        // In the JSON the text is element 0, and the builder's messages say elements[0]
        // accordingly, whereas the messages of printing count from 1.
        QJsonObject element = elements[0].toObject();
        change(label, element);
        // Element and array are copies, so both have to be written back. This happens after the
        // change, which means that whatever a change does to the label's own elements list is
        // overwritten.
        elements[0] = element;
        label[QStringLiteral("elements")] = elements;
        ASSERT_TRUE(writeFile(path(name), QJsonDocument(label).toJson()));
    }

    // Removes the folder with its contents when the fixture is destroyed.
    QTemporaryDir root;
    // Initialised from root, so it must stay declared after it: members are built in the order of
    // their declaration.
    ProgramDirectory directory{root.filePath(QStringLiteral("program"))};
    QString book;
};

// Holds the book in an exclusive transaction, as another program writing it would.
std::shared_ptr<void> lockBook(const QString& book) {
    // The caller gets a shared_ptr<void> because it needs just the lifetime: the lock lasts as
    // long as the pointer, and make_shared remembers how to destroy the connection behind it.
    auto holder = std::make_shared<BookConnection>();
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(holder->open(book));
    EXPECT_FALSE(holder->execute(QStringLiteral("BEGIN EXCLUSIVE")));
    // Nothing commits this. SQLite rolls back an open transaction when its connection closes, so
    // the value 'held' does not stay in the book.
    EXPECT_FALSE(holder->execute(QStringLiteral("UPDATE rubrica SET Campo02 = 'held'")));
    return holder;
}

}  // namespace

// Damaged and hostile inputs end with a status and a message that say what
// failed, and leave every input and every existing target as it was.
TEST_F(HostileInputs, EndInAClearFailureAndChangeNothing) {
    const QString lbl = QStringLiteral(VORENDO_LBL);
    const QString lib = QStringLiteral(VORENDO_LIB);
    // The cases expect these statuses of it: 1 for a label or book that cannot be read, 2 for a
    // wrong command line, 3 for a PDF that cannot be written or too many labels, and 4 when
    // something is left out or the check finds a problem.
    const QString preview = QStringLiteral(VORENDO_PREVIEW);
    const QString books = QStringLiteral(VORENDO_BOOK);
    // Points a tool at the fixture's own program folder, so that it finds the books made in SetUp.
    const QStringList program{"--program-dir", directory.path()};
    // Ends with --label, so the first argument that a case adds must be the label's path; further
    // options come after it.
    const QStringList printing = program + QStringList{"--pdf", "{dir}/out.pdf", "--label"};
    // clang-format off
    const Case cases[] = {
        // The largest element count reads, writes and prints; one beyond is the reader's failure.
        {"dump the largest count", lbl, {"dump", "{dir}/largest.lbl"}, 0, "", {"largest.lbl"}, {}, 0, false},
        {"copy the largest count", lbl, {"copy", "{dir}/largest.lbl", "{dir}/copy.lbl"}, 0, "",
         {"largest.lbl"}, {}, 0, false},
        {"print the largest count", preview, printing + QStringList{"{dir}/largest.lbl"}, 0, "",
         {"largest.lbl"}, {}, 0, false},
        {"dump beyond the largest count", lbl, {"dump", "{dir}/beyond.lbl"}, 1, "beyond\\.lbl: 1002",
         {"beyond.lbl"}, {}, 0, false},
        {"print beyond the largest count", preview, printing + QStringList{"{dir}/beyond.lbl"}, 1,
         "Cannot read .*beyond\\.lbl: it is not a label file, or it is damaged", {"beyond.lbl"}, {"out.pdf"}, 0, false},
        // Values no drawing can take: the element is left out and said once, the run says so.
        {"dump a NaN picture", lbl, {"dump", "{dir}/nan-picture.lbl"}, 0, "", {"nan-picture.lbl"}, {}, 0, false},
        {"print a NaN picture", preview, printing + QStringList{"{dir}/nan-picture.lbl"}, 4,
         "Element 1 not drawn: a position or size is no number within a page", {"nan-picture.lbl"}, {}, 0, false},
        {"print NaN and infinite elements", preview, printing + QStringList{"{dir}/nan-elements.lbl"}, 4,
         "Element 3 not drawn", {"nan-elements.lbl"}, {}, 0, false},
        {"print a NaN sheet", preview, printing + QStringList{"{dir}/nan-sheet.lbl"}, 0, "", {"nan-sheet.lbl"},
         {}, 0, false},
        // Stored pictures are raster pictures: a vector one is a damaged file, read nowhere.
        {"dump an SVG drawing a private picture", lbl, {"dump", "{dir}/svg-private.lbl"}, 1,
         "svg-private\\.lbl: 1003 - Invalid picture", {"svg-private.lbl", "private.png"}, {}, 0, false},
        {"print an SVG drawing a private picture", preview, printing + QStringList{"{dir}/svg-private.lbl"}, 1,
         "svg-private\\.lbl: a picture it holds cannot be read: it is damaged", {"svg-private.lbl"}, {"out.pdf"}, 0, false},
        {"dump an SVG reading a FIFO", lbl, {"dump", "{dir}/svg-fifo.lbl"}, 1, "Invalid picture", {"svg-fifo.lbl"},
         {}, 0, false},
        // Writes that fail say why and leave the previous file.
        {"a PDF beyond the file-size limit", preview,
         program + QStringList{"--pdf", "{dir}/previous.pdf", "--label", "{dir}/sample.lbl"}, 3,
         "previous\\.pdf: the file passes the largest size allowed", {"previous.pdf", "sample.lbl"}, {}, 16, false},
        {"a PDF cut short in one write", preview,
         program + QStringList{"--pdf", "{dir}/previous.pdf", "--label", "{dir}/noise.lbl"}, 3,
         "previous\\.pdf: the file passes the largest size allowed", {"previous.pdf", "noise.lbl"}, {}, 64, false},
        {"a copy beyond the file-size limit", lbl, {"copy", "{dir}/largest.lbl", "{dir}/previous.lbl"}, 1,
         "previous\\.lbl: 27 - File too large", {"previous.lbl", "largest.lbl"}, {}, 64, false},
        {"a copy through a symbolic link", lbl, {"copy", "{dir}/sample.lbl", "{dir}/link.lbl"}, 0, "",
         {"sample.lbl"}, {}, 0, false},
        {"a copy onto a FIFO", lbl, {"copy", "{dir}/sample.lbl", "{dir}/fifo"}, 1, "Not a regular file",
         {"fifo", "sample.lbl"}, {}, 0, false},
        {"a library built onto a FIFO", lib, {"build", "{dir}/odd.txt", "{dir}/fifo"}, 1, "Not a regular file",
         {"fifo", "odd.txt"}, {}, 0, false},
        {"a PDF onto a FIFO", preview, program + QStringList{"--pdf", "{dir}/fifo", "--label", "{dir}/sample.lbl"},
         3, "fifo", {"fifo"}, {}, 0, false},
        // An empty option value is no value.
        {"an empty PDF name", preview, program + QStringList{"--pdf", ""}, 2, "--pdf needs a value", {}, {}, 0,
         false},
        // Selections are bounded, and their failures named.
        {"a selection of huge blobs", preview, printing + QStringList{"{dir}/blob.lbl"}, 1,
         "record selection of the address book .*Clienti\\.mdb failed: not authorized to use function: zeroblob \\(error 1\\)",
         {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection that never ends", preview, printing + QStringList{"{dir}/never-ending.lbl"}, 1,
         "Clienti\\.mdb failed: interrupted \\(error 9\\)", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection of many joins", preview, printing + QStringList{"{dir}/cross-joins.lbl"}, 1,
         "Clienti\\.mdb failed: interrupted \\(error 9\\)", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection of huge temporary tables", preview, printing + QStringList{"{dir}/temporary-tables.lbl"}, 1,
         "Clienti\\.mdb failed: not authorized to use function: hex \\(error 1\\)", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection formatting without end", preview, printing + QStringList{"{dir}/printf.lbl"}, 1,
         "Clienti\\.mdb failed: not authorized to use function: printf \\(error 1\\)", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection reading SQLite's tokenizer", preview, printing + QStringList{"{dir}/tokenizer.lbl"}, 1,
         "Clienti\\.mdb failed: not authorized to use function: (hex|fts3_tokenizer) \\(error 1\\)", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection of long texts", preview, printing + QStringList{"{dir}/long-text.lbl"}, 1,
         "Clienti\\.mdb failed: record 18, Campo01: a value of 131072 bytes, more than the 65536 a run reads \\(error 18\\)",
         {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a stored value too long to read", preview, printing + QStringList{"{dir}/long-value.lbl"}, 1,
         "Lungo\\.mdb failed: record 2, Campo03: a value of 1000000 bytes, more than the 65536 a run reads \\(error 18\\)",
         {"program/DATABASE/Lungo.mdb"}, {"out.pdf"}, 0, false},
        {"a selection without end", preview, printing + QStringList{"{dir}/endless.lbl"}, 3,
         "a run prints at most 10000000", {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a selection with a syntax error", preview, printing + QStringList{"{dir}/syntax.lbl"}, 1,
         "record selection of the address book .*Clienti\\.mdb failed: incomplete input \\(error 1\\)",
         {"program/DATABASE/Clienti.mdb"}, {"out.pdf"}, 0, false},
        {"a locked book", preview, printing + QStringList{"{dir}/locked.lbl"}, 1,
         "address book .*Clienti\\.mdb is locked by another program", {}, {"out.pdf"}, 0, true},
        {"copies beyond the most labels", preview,
         printing + QStringList{"{dir}/endless-but-one-million.lbl", "--copies", "11"}, 3,
         "The run has 11000000 labels; a run prints at most 10000000", {}, {"out.pdf"}, 0, false},
        // A run's size is known, and one too large refused, before any page is worked out.
        {"labels per record beyond the most labels", preview,
         printing + QStringList{"{dir}/endless-but-one-million.lbl", "--labels-per-record", "999"}, 3,
         "The run has 999000000 labels; a run prints at most 10000000", {}, {"out.pdf"}, 0, false},
        {"a check beyond the most labels", preview,
         program + QStringList{"--check", "--label", "{dir}/endless-but-one-million.lbl", "--labels-per-record", "999"},
         3, "The run has 999000000 labels; a run prints at most 10000000", {}, {}, 0, false},
        // Values are quoted with their control characters shown, never sent to the terminal.
        {"a check quoting terminal controls", preview, program + QStringList{"--check", "--label", "{dir}/controls.lbl"},
         4, "Record 1, Campo01 '\\\\x1b\\[2J\\\\x07x+': ", {}, {}, 0, false},
        // The check says what printing leaves out.
        {"a check of NaN and infinite elements", preview,
         program + QStringList{"--check", "--label", "{dir}/nan-elements.lbl"}, 4,
         "Element 3 not drawn: a position or size is no number within a page", {"nan-elements.lbl"}, {}, 0, false},
        {"copies without end", preview, printing + QStringList{"{dir}/sample.lbl", "--copies", "999999999"}, 2,
         "--copies takes a whole number from 1 to 999", {"sample.lbl"}, {"out.pdf"}, 0, false},
        // A library tool that keeps its promises and refuses what is no library.
        {"a library of NaN and infinities", lib, {"build", "{dir}/odd.txt", "{dir}/odd.lib"}, 0, "",
         {"odd.txt"}, {}, 0, false},
        {"a text file dumped as a library", lib, {"dump", "{dir}/not-a-library.lib"}, 1,
         "not-a-library\\.lib.*not a whole number of 100-byte records", {"not-a-library.lib"}, {}, 0, false},
        {"malformed gLabels templates", lib, {"import-glabels", "{dir}/glabels", "{dir}/imported"}, 1,
         "broken-templates\\.xml:\\d+: ", {"glabels/broken-templates.xml"}, {}, 0, false},
        {"templates of absurd sizes", lib, {"import-glabels", "{dir}/absurd-glabels", "{dir}/imported"}, 0,
         "1 formats in 1 libraries written to .*; 5 templates skipped\n"
         "  1: horizontalGap not a length from minus a tenth of the label to 10 m\n"
         "  2: labelWidth not a length above 0 and within 10 m\n"
         "  1: leftMargin not a length from 0 to 10 m\n"
         "  1: rows not a whole number from 1 to 1000\n",
         {"absurd-glabels/absurd-templates.xml"}, {}, 0, false},
        // Books refuse names that reach no book, and an import the disk cannot take says so.
        {"a book of dots alone", books, program + QStringList{"new", ".."}, 2, "\"\\.\\.\" is not a book name", {},
         {"program/DATABASE/...mdb"}, 0, false},
        {"an import beyond the file-size limit", books, program + QStringList{"import", "Clienti", "{dir}/many.csv"}, 3,
         "many\\.csv: \\d+ - .*; \\d+ records imported", {"many.csv"}, {}, 256, false},
        // The builder takes what a label file holds and a drawing knows, and names the field it cannot take.
        {"a picture from a FIFO", lbl, {"build", "{dir}/fifo-picture.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.picture: cannot read .*fifo", {"fifo"}, {"built.lbl"}, 0, false},
        {"a picture from a directory", lbl, {"build", "{dir}/directory-picture.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.picture: cannot read .*glabels", {}, {"built.lbl"}, 0, false},
        {"a text longer than the file holds", lbl, {"build", "{dir}/long-text.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.text: 40000 characters, more than the 32767 the file holds", {}, {"built.lbl"}, 0, false},
        {"a character beyond the code page", lbl, {"build", "{dir}/unencodable.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.text: character 4 \\(U\\+202E\\) has no byte", {}, {"built.lbl"}, 0, false},
        {"a key given twice", lbl, {"build", "{dir}/twice.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.kind: given twice", {}, {"built.lbl"}, 0, false},
        {"a sheet of no columns", lbl, {"build", "{dir}/no-columns.json", "{dir}/built.lbl"}, 1,
         "format\\.columns: not a whole number from 1 to 1000", {}, {"built.lbl"}, 0, false},
        {"columns beyond the page", lbl, {"build", "{dir}/forty-columns.json", "{dir}/built.lbl"}, 1,
         "format\\.columns: the last label starts 2730\\.0 mm across, beyond a page of 210\\.0 mm", {},
         {"built.lbl"}, 0, false},
        {"a negative label width", lbl, {"build", "{dir}/negative-width.json", "{dir}/built.lbl"}, 1,
         "format\\.labelWidth: not a length above 0", {}, {"built.lbl"}, 0, false},
        {"an unknown element kind", lbl, {"build", "{dir}/unknown-kind.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.kind: not an element kind \\(TXT, IMG, BRC, FGR, CNT, RUB\\)", {}, {"built.lbl"}, 0,
         false},
        {"a field of no book column", lbl, {"build", "{dir}/unknown-field.json", "{dir}/built.lbl"}, 1,
         "elements\\[0\\]\\.text: not a book column", {}, {"built.lbl"}, 0, false},
    };
    // clang-format on
    const QStringList kOutputs{"copy.lbl", "odd.lib", "imported", "out.pdf"};
    // The order of the table counts. The copy through the link rewrites previous.lbl, so it stands
    // after the case that needs the previous text there, and the import that may add records to
    // Clienti.mdb stands after the selections that read it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier print that succeeded leaves its PDF, which would make a later case that lists
        // out.pdf as absent fail.
        QFile::remove(path("out.pdf"));
        QStringList arguments;
        for (const QString& argument : c.arguments) {
            // replace works in place, so it is given a copy and the table keeps its placeholder.
            arguments << QString(argument).replace(QStringLiteral("{dir}"), root.path());
        }
        // Taken before the run to tell new entries from old ones. Hidden names are included, since
        // a temporary file may begin with a dot.
        const QStringList entriesBefore =
            QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QHash<QString, QByteArray> before;
        for (const QString& name : c.unchanged) before[name] = fingerprint(root.filePath(name));

        // Declared in the loop body, so the lock is held through the run and its checks and let go
        // before the next case.
        const std::shared_ptr<void> held = c.bookLocked ? lockBook(book) : nullptr;
        // Bash hands the first argument after the script to it as $0, here the limit, and the rest
        // as "$@", the tool with its arguments. exec puts the tool in the place of the shell, so
        // the exit status is the tool's own. A write past the limit raises SIGXFSZ, which ends a
        // process by default; a tool has to ignore or handle it to give the status and message
        // expected.
        const ToolRun run = c.fileSizeLimitKb ? runTool(QStringLiteral("bash"),
                                                        QStringList{"-c", "ulimit -f $0; exec \"$@\"",
                                                                    QString::number(c.fileSizeLimitKb), c.program} +
                                                            arguments)
                                              : runTool(c.program, arguments);
        // Both streams are joined, so a message said once on each of them counts as two.
        const QString errors = QString::fromUtf8(run.out + run.err);
        // Tab and line feed, 09 and 0A, are let through; the other control characters up to 1F and
        // DEL are not, so a raw escape from a book's value fails the case.
        static const QRegularExpression terminalControl(QStringLiteral("[\\x00-\\x08\\x0b-\\x1f\\x7f]"));
        EXPECT_FALSE(errors.contains(terminalControl)) << errors.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << errors.toStdString();
        // An empty pattern would match at each position of the text, so an empty message has to
        // skip the count.
        if (*c.message) {
            const QRegularExpression pattern(QString::fromUtf8(c.message));
            // QString::count also counts matches that overlap, one for each position where a match
            // can begin. A pattern should therefore start with fixed text: one that starts with
            // \d+ would count twice at the number 12.
            EXPECT_EQ(errors.count(pattern), 1) << errors.toStdString();
        }
        for (const QString& name : c.unchanged)
            EXPECT_EQ(fingerprint(root.filePath(name)), before[name]) << name.toStdString();
        for (const QString& name : c.absent) EXPECT_FALSE(QFileInfo::exists(root.filePath(name))) << name.toStdString();
        // Nothing half-written is left beside the targets: only the outputs of runs that succeed appear.
        for (const QString& name :
             QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // A name passes if it was there before or is a known output. built.lbl is not among
            // those, so a builder that wrote a label after an error fails here too.
            EXPECT_TRUE(entriesBefore.contains(name) || kOutputs.contains(name)) << name.toStdString();
        }
    }
    // The copy through the link replaced the file it points to, and the link stayed.
    EXPECT_TRUE(QFileInfo(path("link.lbl")).isSymLink());
    // previous.lbl began as a few words of text, so equal fixed records show that the copy reached
    // it through the link. The comparison stops at the element count and says nothing of the
    // elements.
    EXPECT_EQ(fileBytes(path("previous.lbl")).left(kElementCountOffset),
              fileBytes(path("sample.lbl")).left(kElementCountOffset));
}
