/*
 * Checks the sources an import can read: delimited text, dBase files and Access databases. Text
 * goes through two passes: survey reads the whole file for its encoding, record count and
 * troubles, then open takes that encoding and next hands out records as UTF-8 fields. open and
 * openTable return an empty optional when they succeed and an error otherwise, while survey and
 * the preview return a value when they succeed. The dBase and Access sources also give their rows
 * through next, until it returns false.
 */
#include <gtest/gtest.h>

#include <shapefil.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include "access_fixture.h"
#include "books/access_source.h"
#include "books/dbase_source.h"
#include "books/delimited_text_source.h"
#include "file_fixture.h"

using namespace vorendo;

namespace {

QStringList texts(const QList<QByteArray>& utf8) {
    QStringList list;
    for (const QByteArray& field : utf8) list << QString::fromUtf8(field);
    return list;
}

// The survey comes first because open has to be told the encoding. The same list is passed to next
// each time, so its texts are copied out before the following call.
QList<QStringList> readAll(const QString& path, Separator separator = Separator::Semicolon) {
    const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, separator);
    EXPECT_TRUE(survey.has_value());
    DelimitedTextSource source;
    EXPECT_FALSE(source.open(path, survey->encoding, separator).has_value());
    QList<QStringList> lines;
    QList<QByteArray> fields;
    while (source.next(fields)) lines << texts(fields);
    return lines;
}

}  // namespace

TEST(SemicolonText, LinesSplitAtSemicolons) {
    // One separator at the end of a line closes the last field and adds none, so ';' gives one
    // empty field and ';;' two. Blanks are cut at the ends of the line but kept inside it, except
    // around a quoted value. Double quotes count only at the start of a field, where a doubled one
    // inside stands for a quote; an unclosed one takes the rest of the line.
    const std::pair<const char*, QStringList> cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"a;b;c;", {"a", "b", "c"}},
        {"a;;c", {"a", "", "c"}},
        {"", {""}},
        {";", {""}},
        {";;", {"", ""}},
        {"  Rossi;Mario;Via Roma 1  ", {"Rossi", "Mario", "Via Roma 1"}},
        {"\"Rossi\";'Mario'; inner  blanks ", {"Rossi", "'Mario'", " inner  blanks"}},
        {"Pasticceria \"La Dolce\";x", {"Pasticceria \"La Dolce\"", "x"}},
        {"a; \"b;c\" ;\"\"\"q\"\"\";", {"a", "b;c", "\"q\""}},
        {"\"open;end", {"open;end"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(texts(splitDelimitedLine(line)), fields) << line;
}

TEST(SemicolonText, FilesInEveryEncodingLineByLine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        qint64 lines;
        // Empty where only the number of records is compared.
        QList<QStringList> read;
    };
    // The first case has four records: a blank line counts as one with an empty field, and a last
    // line without a line end counts too. Of its twelve fields the third record keeps ten. The
    // byte 0x81, which Windows-1252 leaves unassigned, comes through as U+0081. A byte-order mark
    // settles the encoding, so a broken byte there becomes U+FFFD instead of turning the file into
    // Windows-1252.
    const Case cases[] = {
        {"windows-1252",
         "Societ\xE0;Citt\xE0\r\n\r\n1;2;3;4;5;6;7;8;9;10;11;12\r\nlast\x81",
         TextEncoding::Windows1252,
         4,
         {{"Società", "Città"}, {""}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"last\u0081"}}},
        // What spreadsheets and Linux editors write: no byte-order mark.
        {"utf-8",
         "Societ\xC3\xA0 Niccol\xC3\xB2;\xD0\x9C\xD0\xB8\xD1\x80\nRossi;Via Po\n",
         TextEncoding::Utf8,
         2,
         {{"Società Niccolò", "Мир"}, {"Rossi", "Via Po"}}},
        {"utf-8 with a byte-order mark",
         "\xEF\xBB\xBFSociet\xC3\xA0;\xD0\x9C\xD0\xB8\xD1\x80;bad \xC3\n",
         TextEncoding::Utf8WithByteOrderMark,
         1,
         {{"Società", "Мир", "bad \uFFFD"}}},
        // One byte that cannot be UTF-8, late in the file, makes the whole file Windows-1252.
        {"mostly utf-8",
         "Citt\xC3\xA0\n" + QByteArray("Rossi\n").repeated(20000) + "Citt\xE0\n",
         TextEncoding::Windows1252,
         20002,
         {}},
        {"ascii", "Rossi;Mario\n", TextEncoding::Utf8, 1, {{"Rossi", "Mario"}}},
        {"empty", "", TextEncoding::Utf8, 0, {}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // The case names become file names, and the checks after the loop open some of them again
        // by name.
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, Separator::Semicolon);
        ASSERT_TRUE(survey.has_value()) << c.name;
        EXPECT_EQ(survey->encoding, c.encoding) << c.name;
        EXPECT_EQ(survey->lines, c.lines) << c.name;
        const QList<QStringList> lines = readAll(path);
        EXPECT_EQ(lines.size(), c.lines) << c.name;
        if (!c.read.isEmpty()) {
            EXPECT_EQ(lines, c.read) << c.name;
        }
    }
    const QString mostly = dir.filePath(QStringLiteral("mostly utf-8.csv"));
    // The price of one encoding for the whole file: the bytes C3 A0 of a well-formed à are read as
    // two Windows-1252 characters, and the second, a no-break space, is not cut from the end of
    // the line.
    EXPECT_EQ(readAll(mostly).first(), QStringList{QStringLiteral("Citt\u00C3\u00A0")});
    EXPECT_EQ(readAll(mostly).last(), QStringList{QStringLiteral("Città")});

    const std::optional<TextPreview> preview = previewDelimitedText(mostly, 3);
    ASSERT_TRUE(preview.has_value());
    // The deciding byte stands in the last of 20002 lines, so the preview's encoding rests on the
    // whole file and not on the three lines shown.
    EXPECT_EQ(preview->survey.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(preview->lines.size(), 3);

    EXPECT_FALSE(
        DelimitedTextSource::survey(dir.filePath(QStringLiteral("none.csv")), Separator::Semicolon).has_value());
    DelimitedTextSource missing;
    EXPECT_TRUE(
        missing.open(dir.filePath(QStringLiteral("none.csv")), TextEncoding::Utf8, Separator::Semicolon).has_value());
}

// Texts as spreadsheets export them: the separator recognised, quoted values
// taken whole, a quote that never closes found by its line; a semicolon text
// without quotes reads as it always did.
TEST(DelimitedText, SpreadsheetExports) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Separator separator;
        QList<QStringList> records;
        // Counted from 1; 0 means that each quote closes.
        qint64 unclosedQuoteLine = 0;
        qint64 fieldsBeyondTheTenth = 0;
    };
    const QByteArray manyLines = QByteArray("a;b\n").repeated(20000);
    // An empty field after the last comma is dropped, as after a semicolon. A line break inside
    // quotes becomes one blank, even when it is two characters. Without any separator the
    // semicolon is assumed. The case of quoted separators has eleven fields, the first holding ten
    // commas, so one lies beyond the tenth.
    const Case cases[] = {
        {"commas",
         "Ragione sociale,Citt\xC3\xA0,Note\r\n\"Rossi, Mario & C.\",Osimo,\"fattura elettronica; PEC\"\r\n"
         "\"Pasticceria \"\"La Dolce Vita\"\"\",Ancona,\r\n",
         Separator::Comma,
         {{"Ragione sociale", "Città", "Note"},
          {"Rossi, Mario & C.", "Osimo", "fattura elettronica; PEC"},
          {"Pasticceria \"La Dolce Vita\"", "Ancona"}}},
        {"semicolons with decimal commas",
         "\"Rossi; Mario\";12,50;Via Roma, 1\nBianchi;3,00;Via Po\n",
         Separator::Semicolon,
         {{"Rossi; Mario", "12,50", "Via Roma, 1"}, {"Bianchi", "3,00", "Via Po"}}},
        {"tabs",
         "Nome\tCitt\xC3\xA0\nRossi, Mario\tOsimo\n",
         Separator::Tab,
         {{"Nome", "Città"}, {"Rossi, Mario", "Osimo"}}},
        {"a line break in quotes",
         "Nome,Indirizzo\n\"Rossi\",\"Via Roma 1\r\n60027 Osimo\"\nVerdi,Ancona\n",
         Separator::Comma,
         {{"Nome", "Indirizzo"}, {"Rossi", "Via Roma 1 60027 Osimo"}, {"Verdi", "Ancona"}}},
        {"a quote that never closes", "a,b\nc,d\n\"e,f\ng,h\n", Separator::Comma, {}, 3},
        {"quoted separators are no fields",
         "\"1,2,3,4,5,6,7,8,9,10,11\",2,3,4,5,6,7,8,9,10,11\n",
         Separator::Comma,
         {{"1,2,3,4,5,6,7,8,9,10,11", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
         0,
         1},
        {"today's semicolon text",
         "Rossi;Mario;Via Roma 1\nBianchi;Anna;Corso Italia, 5;\n",
         Separator::Semicolon,
         {{"Rossi", "Mario", "Via Roma 1"}, {"Bianchi", "Anna", "Corso Italia, 5"}}},
        {"one column", "Rossi\nBianchi\n", Separator::Semicolon, {{"Rossi"}, {"Bianchi"}}},
        // The first quote comes after the first read of the survey.
        {"a quote late in the file", manyLines + "\"x;y\";z\n", Separator::Semicolon, {}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        EXPECT_EQ(recognisedSeparator(path), c.separator) << c.name;
        const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, c.separator);
        ASSERT_TRUE(survey.has_value()) << c.name;
        EXPECT_EQ(survey->unclosedQuoteLine, c.unclosedQuoteLine) << c.name;
        EXPECT_EQ(survey->fieldsBeyondTheTenth, c.fieldsBeyondTheTenth) << c.name;
        const QList<QStringList> records = readAll(path, c.separator);
        // The unclosed quote has no expected records, but survey and reader must still agree on
        // how many there are.
        EXPECT_EQ(survey->lines, records.size()) << c.name;
        if (!c.records.isEmpty()) {
            EXPECT_EQ(records, c.records) << c.name;
        }
    }
    const QList<QStringList> late = readAll(dir.filePath(QStringLiteral("a quote late in the file.csv")));
    ASSERT_EQ(late.size(), 20001);
    EXPECT_EQ(late.last(), (QStringList{"x;y", "z"}));

    // The same file read at another separator, as the import window offers it.
    const std::optional<TextPreview> asSemicolons =
        previewDelimitedText(dir.filePath(QStringLiteral("commas.csv")), 2, Separator::Semicolon);
    ASSERT_TRUE(asSemicolons.has_value());
    EXPECT_EQ(asSemicolons->separator, Separator::Semicolon);
    // Read at semicolons, the quotes that open the field are removed, but the text after the
    // closing one is kept as written, with its own quote, which no longer shields the semicolon in
    // 'fattura elettronica; PEC'.
    EXPECT_EQ(asSemicolons->lines[1], (QStringList{"Rossi, Mario & C.,Osimo,\"fattura elettronica", " PEC\""}));
    EXPECT_EQ(previewDelimitedText(dir.filePath(QStringLiteral("tabs.csv")), 2)->separator, Separator::Tab);

    // A quoted value too long for a run is found as in a line without quotes.
    const QString longQuoted = dir.filePath(QStringLiteral("long.csv"));
    ASSERT_TRUE(writeFile(longQuoted, "a,b\n\"" + QByteArray(70000, 'x') + "\",c\n"));
    EXPECT_EQ(DelimitedTextSource::survey(longQuoted, Separator::Comma)->firstTooLongLine, 2);
}

// The survey counts the records the reader gives, whatever quotes, separators
// and line ends a text mixes: the import's progress and count rest on it.
TEST(DelimitedText, TheSurveyCountsTheRecordsRead) {
    // The double quote stands twice and so comes up twice as often; the list has no closing zero,
    // so sizeof counts just its nine characters.
    const char alphabet[] = {'a', ';', ',', '"', '"', '\n', '\r', ' ', '\t'};
    // A fixed seed, and numbers the standard defines for mt19937, give the same 300 files on each
    // run, so a failure can be repeated.
    std::mt19937 random(40);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed.csv"));
    for (int file = 0; file < 300; ++file) {
        QByteArray bytes;
        const int size = static_cast<int>(random() % 120);
        for (int i = 0; i < size; ++i) bytes += alphabet[random() % sizeof alphabet];
        ASSERT_TRUE(writeFile(path, bytes));
        for (const Separator separator : {Separator::Semicolon, Separator::Comma, Separator::Tab}) {
            const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, separator);
            ASSERT_TRUE(survey.has_value());
            EXPECT_EQ(readAll(path, separator).size(), survey->lines) << bytes.toStdString();
        }
    }
}

// Lines and fields longer than the reads that take them in: what the survey
// counts, and the fields read back whole.
TEST(SemicolonText, LongLinesAcrossReads) {
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        // Line numbers count from 1, and 0 means there is none.
        qint64 lines, linesBeyondTenFields, fieldsBeyondTheTenth, firstNulLine, firstTooLongLine;
    };
    const QByteArray longField(70000, 'x');
    // The first file has one peculiarity in each line: a field of 70000 bytes, twelve fields of
    // which two are beyond the tenth (the closing semicolon adds none), a NUL byte, and an end
    // without a line break. The length 4 is given since the text would otherwise stop at the NUL.
    const Case cases[] = {
        {"utf-8", "a;" + longField + ";b\n1;2;3;4;5;6;7;8;9;10;11;12;\n" + QByteArray("n\0l\n", 4) + "end",
         TextEncoding::Utf8, 4, 1, 2, 3, 1},
        // 30,000 letters beyond ASCII are 90,000 bytes once in UTF-8.
        {"windows-1252", "short\n" + QByteArray(30000, '\xE0') + "\n", TextEncoding::Windows1252, 2, 0, 0, 0, 2},
        {"fits", "a;b\n" + QByteArray(60000, 'y') + "\n", TextEncoding::Utf8, 2, 0, 0, 0, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, Separator::Semicolon);
        ASSERT_TRUE(survey.has_value()) << c.name;
        EXPECT_EQ(survey->encoding, c.encoding) << c.name;
        EXPECT_EQ(survey->lines, c.lines) << c.name;
        EXPECT_EQ(survey->linesBeyondTenFields, c.linesBeyondTenFields) << c.name;
        EXPECT_EQ(survey->fieldsBeyondTheTenth, c.fieldsBeyondTheTenth) << c.name;
        EXPECT_EQ(survey->firstNulLine, c.firstNulLine) << c.name;
        EXPECT_EQ(survey->firstTooLongLine, c.firstTooLongLine) << c.name;
    }
    const QList<QStringList> lines = readAll(dir.filePath(QStringLiteral("utf-8.csv")));
    ASSERT_EQ(lines.size(), 4);
    // Being too long for the survey does not shorten a field in the reader.
    EXPECT_EQ(lines[0], (QStringList{"a", QString::fromLatin1(longField), "b"}));
    EXPECT_EQ(lines[1].size(), 10);
    EXPECT_EQ(lines[3], QStringList{"end"});
}

TEST(DbaseSource, ColumnsRowsAndValuesWithoutDeletedRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clienti.dbf"));
    {
        DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
        ASSERT_NE(dbf, nullptr);
        // Ten text columns come first, so AMOUNT is column 10 counting from 0. Columns 2 to 9 are
        // left unwritten, and one of them is checked below to read as empty.
        for (int i = 1; i <= 10; ++i) {
            DBFAddField(dbf, QStringLiteral("TOLVEX%1").arg(i, 2, 10, QChar(u'0')).toLatin1().constData(), FTString, 40,
                        0);
        }
        DBFAddField(dbf, "AMOUNT", FTInteger, 8, 0);
        const char* names[] = {"Rossi", "Cancellato", "Societ\xE0"};
        for (int r = 0; r < 3; ++r) {
            DBFWriteStringAttribute(dbf, r, 0, names[r]);
            DBFWriteStringAttribute(dbf, r, 1, "Milano");
            DBFWriteIntegerAttribute(dbf, r, 10, 100 + r);
        }
        // This only sets the record's deletion mark: three records stay in the file, while the
        // source counts and returns two.
        DBFMarkRecordDeleted(dbf, 1, 1);
        DBFClose(dbf);
    }
    DbaseSource source;
    ASSERT_FALSE(source.open(path).has_value());
    ASSERT_EQ(source.columnNames().size(), 11);
    EXPECT_EQ(source.columnNames().first(), QStringLiteral("TOLVEX01"));
    EXPECT_EQ(source.columnNames()[9], QStringLiteral("TOLVEX10"));
    EXPECT_EQ(source.rowCount(), 2);
    QVector<QVariant> values;
    ASSERT_TRUE(source.next(values));
    EXPECT_EQ(values[0].toString(), QStringLiteral("Rossi"));
    EXPECT_EQ(values[1].toString(), QStringLiteral("Milano"));
    EXPECT_EQ(values[2].toString(), QString());
    // The number is kept as text in a field eight characters wide, so padding is trimmed.
    EXPECT_EQ(values[10].toString().trimmed(), QStringLiteral("100"));
    ASSERT_TRUE(source.next(values));
    EXPECT_EQ(values[0].toString(), QStringLiteral("Società"));
    EXPECT_FALSE(source.next(values));

    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("text.dbf")), "not a dBase file at all"));
    EXPECT_TRUE(DbaseSource().open(dir.filePath(QStringLiteral("text.dbf"))).has_value());
    EXPECT_EQ(DbaseSource().open(dir.filePath(QStringLiteral("none.dbf")))->number, ENOENT);

    // A damaged header counting two billion records: the three the file holds are read.
    QFile damaged(path);
    // ReadWrite keeps the contents, where WriteOnly alone would empty the file.
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // A dBase header holds its record count in four bytes from offset 4, lowest first, so ff ff ff
    // 7f is 2147483647.
    damaged.seek(4);
    damaged.write(QByteArray::fromHex("ffffff7f"));
    damaged.close();
    DbaseSource counted;
    ASSERT_FALSE(counted.open(path).has_value());
    EXPECT_EQ(counted.rowCount(), 2);
    int rows = 0;
    while (counted.next(values)) ++rows;
    EXPECT_EQ(rows, 2);
}

TEST(AccessSource, TablesAndRowsOfRealFiles) {
    QTemporaryDir dir;
    AccessSource nwind;
    ASSERT_FALSE(nwind.open(accessFixture(dir, "nwind.mdb")).has_value());
    const QStringList tables = nwind.tables();
    EXPECT_TRUE(tables.contains(QStringLiteral("Customers")));
    EXPECT_TRUE(tables.contains(QStringLiteral("Umsätze")));
    EXPECT_FALSE(tables.contains(QStringLiteral("Rubrica"), Qt::CaseInsensitive));
    // MSys tables are Access's own system tables, which the list must leave out.
    EXPECT_FALSE(std::any_of(tables.begin(), tables.end(), [](const QString& t) { return t.startsWith("MSys"); }));

    AccessSource wide;
    ASSERT_FALSE(wide.open(accessFixture(dir, "rubrica-wide.mdb")).has_value());
    ASSERT_TRUE(wide.tables().contains(QStringLiteral("Rubrica")));
    // Columns and rows belong to the table opened here, so this comes before asking for them.
    ASSERT_FALSE(wide.openTable(QStringLiteral("Rubrica")).has_value());
    EXPECT_EQ(wide.columnCount(), 14);
    EXPECT_EQ(wide.columnNames().size(), 14);
    int rows = 0;
    QStringList values;
    while (wide.next(values)) {
        ASSERT_EQ(values.size(), 14);
        ++rows;
    }
    EXPECT_EQ(rows, 830);

    AccessSource dates;
    ASSERT_FALSE(dates.open(accessFixture(dir, "date-test-jet4.mdb")).has_value());
    EXPECT_EQ(dates.tables(), QStringList{"DateTest"});
    ASSERT_FALSE(dates.openTable(QStringLiteral("DateTest")).has_value());
    EXPECT_EQ(dates.columnCount(), 6);
    ASSERT_TRUE(dates.next(values));
    // Asks only for some text in the row, without fixing how a date is written.
    EXPECT_FALSE(values.join(QString()).isEmpty());
    EXPECT_TRUE(dates.openTable(QStringLiteral("NoSuchTable")).has_value());
}

TEST(AccessSource, FilesThatAreNoDatabaseAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("empty.mdb")), ""));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("text.mdb")), QByteArray(8192, 'x')));
    // The three names cover a file without bytes, one with the wrong bytes and no file at all.
    for (const char* name : {"empty.mdb", "text.mdb", "none.mdb"}) {
        AccessSource source;
        EXPECT_TRUE(source.open(dir.filePath(QString::fromLatin1(name))).has_value()) << name;
        // After a failed open the source can still be asked: it has no tables, and next gives no
        // row.
        EXPECT_TRUE(source.tables().isEmpty());
        QStringList values;
        EXPECT_FALSE(source.next(values));
    }
}
