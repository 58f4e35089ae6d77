/*
 * Runs the check of a print run over small label documents built in code and compares the problems
 * it lists, their order and their wording with expected ones. A test places elements with at(), or
 * on a ready document from the fixtures, turns the document into a job with jobFrom(), and hands
 * both to checkRun(), with records read from a temporary address book or with none. The problems
 * come back as data, and runProblemText() and runProblemCode() turn them into words or a code
 * afterwards. Positions are given in millimetres and stored in canvas units, and labels, records
 * and elements count from 1. The default QLocale is shared by the whole process, so a test that
 * changes it puts one back before it ends.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <limits>
#include <optional>
#include <utility>

#include "a4_run.h"
#include "book_fixture.h"
#include "books/book_records.h"
#include "books/book_statements.h"
#include "document/rgb_value.h"
#include "printing/printable_area.h"
#include "printing/run_check.h"
#include "printing/turned_label.h"
#include "rendering/element_renderer.h"
#include "stored_fields.h"
#include "tape_fixture.h"

using namespace vorendo;

namespace {

// Builds a 10 point element at a place in millimetres. The kind goes straight into the stored
// fields, so a test picks it by its stored name, "TXT", "RUB" or "BRC". Kind and text are read as
// Latin-1, so a text outside Latin-1 has to be set by the caller afterwards. Width and height stay
// at their defaults, which is why the barcodes below set both.
LabelElement at(const char* kind, const char* text, double leftMm, double topMm) {
    LabelElement e;
    stored(e).kind = QString::fromLatin1(kind);
    e.setText(QString::fromLatin1(text));
    e.setFontName(QStringLiteral("Liberation Sans"));
    e.setFontSize(10);
    e.setLeft(static_cast<float>(leftMm * kRealSizeCanvasUnitsPerMm));
    e.setTop(static_cast<float>(topMm * kRealSizeCanvasUnitsPerMm));
    return e;
}

}  // namespace

// A street field 40 mm into a 70 mm label: the long streets run past the right
// edge on their labels, the short ones fit; a fixed text past the left edge and a
// code the symbology cannot take are said once.
TEST(RunCheck, FindsWhatRunsPastTheLabelLabelByLabel) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    for (const char* street : {"Roma", "Corso Vittorio Emanuele 5", "Ancona", "Via della Repubblica Italiana 120"}) {
        // A true result from execute means the insert failed, so the assertion is on false. The
        // fields fill the columns in order: the street is the second, read below as Campo02.
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", street})));
    }
    // The run is given the folder and the file name, not this connection, so the inserts are
    // finished and the book closed before it is read.
    book.close();
    LabelDocument document = a4Sheet3x8();
    document.appendElement(at("RUB", "Campo02", 40, 10));
    document.appendElement(at("TXT", "Spett.le", -5, 2));
    // "ABC" holds no digit, so the EAN-13 fails by its digit count whatever the size of its box.
    LabelElement ean = at("BRC", "ABC", 5, 20);
    ean.setWidth(1000);
    ean.setHeight(1000);
    ean.setSymbology(BarcodeSymbology::Ean13);
    document.appendElement(ean);
    BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                QStringLiteral("SELECT * FROM rubrica")});
    const RunCheck check = checkRun(document, jobFrom(document), &records, QStringLiteral("%1 di %2"));
    EXPECT_EQ(check.labels, 4);
    EXPECT_FALSE(check.bookFailed);
    // The list follows the records, and within a record the elements. The fixed text and the fixed
    // code fail on record 1 and are not repeated for records 2 to 4; the streets of records 2 and
    // 4 follow. An assertion, because the lines below index the list.
    ASSERT_EQ(check.problems.size(), 4);
    EXPECT_EQ(check.problemCount, 4);

    const RunProblem& left = check.problems[0];
    EXPECT_EQ(left.record, 1);
    EXPECT_EQ(left.edge, RunProblem::Edge::Left);
    // The text starts at -5 mm, so 5 mm of it lie past the left edge. This distance comes from the
    // position alone, which allows a narrow tolerance.
    EXPECT_NEAR(left.pastMm, 5, 0.01);
    EXPECT_EQ(check.problems[1].kind, RunProblem::Kind::Barcode);
    EXPECT_EQ(check.problems[1].record, 1);
    EXPECT_EQ(check.problems[1].reason.kind, DrawProblem::Kind::Barcode);
    EXPECT_EQ(check.problems[1].reason.barcode.kind, BarcodeProblem::Kind::DigitCount);
    for (int i : {2, 3}) {
        const RunProblem& street = check.problems[i];
        EXPECT_EQ(street.record, i == 2 ? 2 : 4);
        EXPECT_EQ(street.column, QStringLiteral("Campo02"));
        EXPECT_EQ(street.edge, RunProblem::Edge::Right);
        // How far a street runs past the edge depends on the measured width of its font, so a
        // range is checked instead of a value.
        EXPECT_GT(street.pastMm, 5);
        EXPECT_LT(street.pastMm, 40);
    }
    const LanguageTable italian;
    // The pattern leaves the figure open, since it depends on the font, but insists on one decimal
    // after a comma. The comma comes from the default locale set below, not from the language
    // table.
    const QRegularExpression line(
        QStringLiteral("^Record 2, Campo02 'Corso Vittorio Emanuele 5': \\d+,\\d mm oltre il bordo destro$"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_TRUE(line.match(runProblemText(italian, check.problems[2])).hasMatch())
        << runProblemText(italian, check.problems[2]).toStdString();
    // Later tests expect figures with a decimal point, such as "0.265 mm", so the Italian locale
    // must not outlast this one. The checks since it was set are EXPECTs, which go on after a
    // failure and so still reach this line.
    QLocale::setDefault(QLocale::c());

    // A book that cannot be read ends the pass and says so.
    BookRunRecords missing(AddressBookSelection{fixture.dir.path(), QStringLiteral("Altro.mdb"), false,
                                                QStringLiteral("SELECT * FROM rubrica")});
    EXPECT_TRUE(checkRun(document, jobFrom(document), &missing, QString()).bookFailed);
}

// Labels per record from a column: a record's fields are checked once for all
// its labels, and a value that gives no count is said for its record.
TEST(RunCheck, RecordsPrintingSeveralLabels) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // The second value is the number of labels for the record: two valid counts, a word that is no
    // count, and a zero, which is a valid count and prints nothing.
    const std::pair<const char*, const char*> records[] = {
        {"Roma", "2"}, {"Corso Vittorio Emanuele 5", "3"}, {"Ancona", "molti"}, {"Via Po", "0"}};
    for (const auto& [street, quantity] : records) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", street, quantity})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    document.appendElement(at("RUB", "Campo02", 40, 10));
    // RunBook joins the selection with the column that says how many labels a record gets. The
    // check takes its records from run.records(), so they arrive with their counts.
    RunBook run(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                     QStringLiteral("SELECT * FROM rubrica")},
                LabelsPerRecord{1, QStringLiteral("Campo03")});
    const RunCheck check = checkRun(document, jobFrom(document), run.records(), QString());
    // 2 for Roma, 3 for the long street, 1 for "molti", which falls back to a single label, and 0
    // for Via Po make 6.
    EXPECT_EQ(check.labels, 6);
    // The long street is past the edge on all three labels of record 2 but is said once. Via Po
    // adds nothing, because a count of 0 is in range.
    ASSERT_EQ(check.problems.size(), 2);
    EXPECT_EQ(check.problems[0].record, 2);
    EXPECT_EQ(check.problems[0].kind, RunProblem::Kind::PastEdge);
    EXPECT_EQ(check.problems[1].record, 3);
    EXPECT_EQ(check.problems[1].kind, RunProblem::Kind::LabelCount);
    EXPECT_EQ(
        runProblemText(LanguageTable(), check.problems[1]),
        QStringLiteral("Record 3: etichette per record 'molti' non è un numero intero da 0 a 999; stampato una volta"));
}

// An EAN-13 read from a column, its check digit computed per record: a value
// that cannot be encoded is said with its record and column, an empty one is not.
TEST(RunCheck, BarcodesReadFromAColumn) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // Twelve digits are what an EAN-13 needs when its check digit is computed: 400638133393 gets 1
    // and 800123400017 gets 2. "12AB" has too few digits, and the empty string stands for a record
    // without a code.
    for (const char* code : {"400638133393", "12AB", "", "800123400017"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", "Roma", code})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    LabelElement ean = at("BRC", "", 5, 5);
    ean.setWidth(2000);
    ean.setHeight(1000);
    // A module width of 0 lets the bars fill their box, so no set width can be missed and no
    // problem about narrowed bars joins the one under test.
    ean.setModuleWidth(0);
    ean.setSymbology(BarcodeSymbology::Ean13);
    ean.setComputesCheckDigit(true);
    ean.setCodeColumn(QStringLiteral("Campo03"));
    document.appendElement(ean);
    BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                QStringLiteral("SELECT * FROM rubrica")});
    const RunCheck check = checkRun(document, jobFrom(document), &records, QString());
    // The record with the empty code still counts as a label; it just brings no problem.
    EXPECT_EQ(check.labels, 4);
    ASSERT_EQ(check.problems.size(), 1);
    const RunProblem& problem = check.problems[0];
    EXPECT_EQ(problem.kind, RunProblem::Kind::Barcode);
    EXPECT_EQ(problem.record, 2);
    EXPECT_EQ(problem.column, QStringLiteral("Campo03"));
    // Only the start of the sentence is compared: record, column and value. The reason after the
    // colon is left open here.
    EXPECT_TRUE(runProblemText(LanguageTable(), problem)
                    .startsWith(QStringLiteral("Record 2, codice a barre Campo03 '12AB': ")))
        << runProblemText(LanguageTable(), problem).toStdString();
}

// A label whose code cannot be drawn does not print: the check counts it with
// every copy of its record, names the record by the key column asked for, and
// a fixed code that cannot be drawn leaves every label out.
TEST(RunCheck, LabelsLeftOutAreCountedWithTheirCopies) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    // Key, number of labels and code. The counts differ from record to record, so a total tells
    // which record's labels were left out: 3 can be R2 alone.
    const std::array<const char*, 3> records[] = {
        {"R1", "2", "400638133393"}, {"R2", "3", "12AB"}, {"R3", "1", "800123400017"}};
    for (const auto& [key, quantity, code] : records) {
        ASSERT_FALSE(book.execute(sql::insertRecord({key, quantity, code})));
    }
    book.close();
    struct Case {
        const char* name;
        const char* fixedCode;  // empty: the record's, from Campo03
        // Labels left out, counted with their copies. With the record's code only R2 fails, so its
        // 3 labels are out; with the fixed code all 2 + 3 + 1 = 6 are.
        qint64 leftOut;
        // R1 takes labels 1 and 2, so R2's first label is number 3. The fixed code fails from
        // label 1 on.
        qint64 firstLabel;
        QString key;
    };
    const Case cases[] = {
        {"a record's code", "", 3, 3, QStringLiteral("R2")},
        {"a fixed code", "not digits", 6, 1, QStringLiteral("R1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelDocument document = a4Sheet3x8();
        document.appendElement(at("RUB", "Campo01", 5, 20));
        LabelElement ean = at("BRC", c.fixedCode, 5, 5);
        ean.setWidth(2000);
        ean.setHeight(1000);
        ean.setModuleWidth(0);
        ean.setSymbology(BarcodeSymbology::Ean13);
        ean.setComputesCheckDigit(true);
        // The element takes its code either from its own text or from the column, so the column is
        // set only when the case gives no fixed code.
        if (!*c.fixedCode) ean.setCodeColumn(QStringLiteral("Campo03"));
        document.appendElement(ean);
        RunBook run(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                         QStringLiteral("SELECT * FROM rubrica")},
                    LabelsPerRecord{1, QStringLiteral("Campo02")});
        // The last argument names the column whose value identifies a record in the problems. Here
        // it is Campo01, which holds R1 to R3.
        const RunCheck check =
            checkRun(document, jobFrom(document), run.records(), QString(), QStringLiteral("Campo01"));
        // Labels left out stay in the total, so 6 is right in both cases and the number that
        // prints is labels less labelsLeftOut.
        EXPECT_EQ(check.labels, 6);
        EXPECT_EQ(check.labelsLeftOut, c.leftOut);
        // Problems that let the label print are set aside, so the count below is about those that
        // hold a label back.
        QVector<RunProblem> leaving;
        for (const RunProblem& problem : check.problems) {
            if (problem.leavesLabelOut()) leaving << problem;
        }
        // One problem stands for all the labels concerned, even when a fixed code takes out all 6.
        // How many there are is told by labelsLeftOut, not by the length of the list.
        ASSERT_EQ(leaving.size(), 1);
        EXPECT_EQ(leaving[0].label, c.firstLabel);
        EXPECT_EQ(leaving[0].key, c.key);
        // "12AB" and "not digits" share one code, because both fail on the number of digits. The
        // code does not depend on the language of the text.
        EXPECT_EQ(runProblemCode(leaving[0]), QStringLiteral("digit-count-wrong"));
    }
}

// A value its format cannot take leaves its label out: the check names the
// record, the column (by its caption where the book gives one), the value and
// the format; an empty value is no such value.
TEST(RunCheck, ValuesTheirFormatCannotTake) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    const std::array<const char*, 3> records[] = {
        {"R1", "31/01/27", "12,5"}, {"R2", "n/a", "1"}, {"R3", "2027-02-01", "abc"}, {"R4", "", ""}};
    for (const auto& [key, date, weight] : records) {
        ASSERT_FALSE(book.execute(sql::insertRecord({key, date, weight})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    // Element 1 formats the date and element 2 the number, in the order they are appended. The
    // expected rows below refer to them by these numbers.
    document.appendElement(at("TXT", "Scade il ${Campo02:dd.MM.yyyy}", 5, 5));
    LabelElement code = at("BRC", "${Campo03:000000/1000}", 15, 15);
    code.setWidth(2000);
    code.setHeight(800);
    code.setModuleWidth(0);
    code.setSymbology(BarcodeSymbology::Code128);
    document.appendElement(code);
    BookRunRecords run(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                            QStringLiteral("SELECT * FROM rubrica")});
    // The program's language reads the decimal comma.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const RunCheck check = checkRun(document, jobFrom(document), &run, QString());
    // Put back before anything can end the test: an ASSERT returns at once, and the Italian locale
    // would then stay set for the tests after this one.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(check.labels, 4);
    // R2 and R3 are left out. R4 prints with both values empty.
    EXPECT_EQ(check.labelsLeftOut, 2);
    ASSERT_EQ(check.problems.size(), 2);
    // Captions are indexed from 0 by column, so entry 1 belongs to Campo02. The others are empty,
    // and a column without a caption is called by its own name, as Campo03 is in the expected
    // texts.
    std::array<QString, 10> captions;
    captions[1] = QStringLiteral("Scadenza");
    LanguageTable english;
    ASSERT_TRUE(english.load(QStringLiteral(VORENDO_LANGUAGES), QStringLiteral("EN"), QString()));
    const struct {
        qint64 record;
        int element;
        const char* column;
        const char* italian;
        const char* english;
    } expected[] = {
        {2, 1, "Campo02", "Record 2, Scadenza 'n/a': non è una data per dd.MM.yyyy",
         "Record 2, Scadenza 'n/a': not a date for dd.MM.yyyy"},
        {3, 2, "Campo03", "Record 3, Campo03 'abc': non è un numero per 000000/1000",
         "Record 3, Campo03 'abc': not a number for 000000/1000"},
    };
    for (int i = 0; i < 2; ++i) {
        const RunProblem& problem = check.problems[i];
        EXPECT_EQ(problem.kind, RunProblem::Kind::Unwritten);
        EXPECT_TRUE(problem.leavesLabelOut());
        EXPECT_EQ(runProblemCode(problem), QStringLiteral("value-not-formattable"));
        EXPECT_EQ(problem.record, expected[i].record);
        EXPECT_EQ(problem.element, expected[i].element);
        EXPECT_EQ(problem.column, QString::fromLatin1(expected[i].column));
        // The expected texts hold accented letters and are read as UTF-8, while the column names
        // are plain Latin-1. The same problem is worded twice, so the caption and the format must
        // come out alike in both languages.
        EXPECT_EQ(runProblemText(LanguageTable(), problem, captions), QString::fromUtf8(expected[i].italian));
        EXPECT_EQ(runProblemText(english, problem, captions), QString::fromUtf8(expected[i].english));
    }
}

// The check says why in the program's language: the rule GS1 data breaks, with
// the month by its name, and an element whose stored size is no number.
TEST(RunCheck, ReasonsInTheProgramsLanguage) {
    LabelDocument document = a4Sheet3x8();
    // The date field (17) reads 27 02 31: year 27, month 2, day 31. Its six digits are well
    // formed, so the field fails as a date, not by its length.
    LabelElement gs1 = at("BRC", "(01)09501101530003(17)270231", 5, 5);
    gs1.setWidth(3000);
    gs1.setHeight(800);
    gs1.setModuleWidth(0);
    gs1.setSymbology(BarcodeSymbology::Gs1_128);
    document.appendElement(gs1);
    LabelElement broken = at("TXT", "Spett.le", 5, 20);
    // NaN stands for a size damaged in the file. It compares false with every number, so a plain
    // test for too large or too small would let it through.
    broken.setWidth(std::numeric_limits<float>::quiet_NaN());
    document.appendElement(broken);
    // Without a book the records are null and the labels are checked as one record, which the
    // texts call record 1. The check runs once, before any language is chosen, because a problem
    // keeps its reason as data.
    const RunCheck check = checkRun(document, jobFrom(document), nullptr, QString());
    ASSERT_EQ(check.problems.size(), 2);
    const struct {
        const char* code;  // empty: the built-in Italian
        const char* barcode;
        const char* element;
    } cases[] = {
        {"", "Record 1, codice a barre '(01)09501101530003(17)270231': (17) 270231: non esiste il 31 febbraio",
         "Elemento 2 non disegnato: una posizione o una dimensione non è un numero entro una pagina: il file è "
         "danneggiato"},
        {"EN", "Record 1, barcode '(01)09501101530003(17)270231': (17) 270231: there is no 31 February",
         "Element 2 not drawn: a position or size is no number within a page: the file is damaged"},
        {"DE", "Datensatz 1, Strichcode '(01)09501101530003(17)270231': (17) 270231: den 31. Februar gibt es nicht",
         "Element 2 nicht gezeichnet: eine Position oder Größe ist keine Zahl innerhalb einer Seite: die Datei ist "
         "beschädigt"},
        {"RU", "Запись 1, штрихкод '(01)09501101530003(17)270231': (17) 270231: 31 февраля не бывает",
         "Элемент 2 не нарисован: положение или размер не являются числом в пределах страницы: файл повреждён"},
    };
    for (const auto& c : cases) {
        LanguageTable table;
        // A table that loads nothing keeps the built-in Italian, so the empty code must skip the
        // load.
        if (*c.code) {
            ASSERT_TRUE(table.load(QStringLiteral(VORENDO_LANGUAGES), QLatin1String(c.code), QString()));
        }
        EXPECT_EQ(runProblemText(table, check.problems[0]), QString::fromUtf8(c.barcode)) << c.code;
        // An element that cannot be drawn is named by its number alone, with no record, in all
        // four languages.
        EXPECT_EQ(runProblemText(table, check.problems[1]), QString::fromUtf8(c.element)) << c.code;
    }
}

// Bars finer than their symbology allows (0.19 mm for Code 128), or narrowed
// by a box too short for the width set, are said with their widths; a code
// joining columns is checked record by record.
// On a printer's dots a Code 128 fitted at 0.33 mm prints at whole dots, never
// narrower: at 203 dpi 0.375 mm, 13 % longer, which takes its bars past an edge
// 4 mm away; at 300 dpi 0.339 mm, which leaves less than its quiet zone there.
TEST(RunCheck, BarsAreMeasuredOnThePrintersDots) {
    using K = RunProblem::Kind;
    // The set module is 0.33 mm. At 203 dpi that is 2.64 dots, so it prints at 3 dots or 0.375 mm;
    // at 300 dpi it is 3.90 dots, so it prints at 4 dots or 0.339 mm. With no resolution given it
    // stays as set.
    const struct {
        std::optional<int> dots;
        std::optional<K> kind;
        double moduleMm;
    } cases[] = {{std::nullopt, std::nullopt, 0.33},
                 {203, K::BarcodePastEdge, 3 * 25.4 / 203},
                 {300, K::QuietZoneCut, 4 * 25.4 / 300}};
    LabelDocument document = a4Sheet3x8();
    // Four rows of one column: with no label to the right, bars that run over are past the edge
    // and not on a neighbour.
    document.format = SheetFormatBuilder(105, 74).grid(4, 1).shape(QStringLiteral("0"));
    LabelElement code = at("BRC", "", 0, 10);
    code.setSymbology(BarcodeSymbology::Code128);
    code.setText(QStringLiteral("VOR-2026-000123"));
    code.setModuleWidth(static_cast<float>(0.33 * kRealSizeCanvasUnitsPerMm));
    code.setHeight(static_cast<float>(20 * kRealSizeCanvasUnitsPerMm));
    // The fitted length is worked out from the symbology, the text and the module, so these are
    // set first. The box then fits the bars exactly at 0.33 mm, and any wider module makes them
    // longer than the box.
    code.setWidth(static_cast<float>(*fittedBarcodeLength(code)));
    // The bars end at 101 mm on a label 105 mm wide, which leaves 4 mm on the right. The ten
    // modules of quiet zone need 3.3 mm at 0.33 mm, so the code has no problem until the dots
    // widen it.
    code.setLeft(static_cast<float>(101 * kRealSizeCanvasUnitsPerMm) - code.width());
    document.appendElement(code);
    const double lengthMm = code.width() / kRealSizeCanvasUnitsPerMm;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dots.value_or(0));
        const RunCheck check = checkRun(document, jobFrom(document), nullptr, QString(), {}, {}, c.dots);
        if (!c.kind) {
            // value(0) gives a default problem on an empty list, where an index would be out of
            // range.
            EXPECT_TRUE(check.problems.isEmpty()) << runProblemText(LanguageTable(), check.problems.value(0)).toStdString();
            continue;
        }
        ASSERT_EQ(check.problems.size(), 1);
        EXPECT_EQ(check.problems[0].kind, *c.kind) << runProblemText(LanguageTable(), check.problems[0]).toStdString();
        EXPECT_NEAR(check.problems[0].moduleMm, c.moduleMm, 0.001);
        if (c.kind == K::BarcodePastEdge) {
            // The length grows with the module while the left end stays put. The growth is
            // lengthMm * 0.375 / 0.33 - lengthMm, and the first 4 mm of it are taken up by the
            // room before the edge.
            EXPECT_NEAR(check.problems[0].pastMm, lengthMm * c.moduleMm / 0.33 - lengthMm - 4, 0.3);
        }
    }
}

// Two faults of a code's bars are told apart: narrowed, when the box cannot hold the width set,
// and fine, when the width they end up with is below the least the symbology allows. A code can
// have both, and then narrowed comes first.
TEST(RunCheck, BarsTooFineOrNarrowed) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    for (const char* code : {"A1", "A-0000000001", "A2"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", "Roma", code})));
    }
    book.close();
    using K = RunProblem::Kind;
    struct Case {
        double boxMm;
        double moduleMm;  // 0: fills its box
        // Kind and record in the order they must be listed, so the comparison covers the order as
        // well as the contents.
        QList<std::pair<K, qint64>> problems;
        const char* lastText;
    };
    // "${Campo03}/${Campo02}" in Code 128: 112 modules for A1/Roma, 189 for the long one.
    const Case cases[] = {
        {50,
         0.33,
         {{K::NarrowedModules, 2}},
         "moduli di 0.265 mm invece dei 0.330 mm impostati: servono 62.4 mm, il riquadro ne ha 50.0"},
        {50, 0, {}, ""},
        {50,
         0.15,
         {{K::FineModules, 1}, {K::FineModules, 2}, {K::FineModules, 3}},
         "moduli di 0.150 mm, sotto i 0.19 mm che il simbolo richiede"},
        {20,
         0,
         {{K::FineModules, 1}, {K::FineModules, 2}, {K::FineModules, 3}},
         "moduli di 0.179 mm, sotto i 0.19 mm che il simbolo richiede"},
        // Set finer than allowed and narrowed too: both are said.
        {20,
         0.18,
         {{K::NarrowedModules, 1},
          {K::FineModules, 1},
          {K::NarrowedModules, 2},
          {K::FineModules, 2},
          {K::NarrowedModules, 3},
          {K::FineModules, 3}},
         "moduli di 0.179 mm, sotto i 0.19 mm che il simbolo richiede"},
    };
    for (const Case& c : cases) {
        LabelDocument document = a4Sheet3x8();
        LabelElement code = at("BRC", "${Campo03}/${Campo02}", 10, 5);
        code.setSymbology(BarcodeSymbology::Code128);
        code.setWidth(static_cast<float>(c.boxMm * kRealSizeCanvasUnitsPerMm));
        code.setHeight(static_cast<float>(10 * kRealSizeCanvasUnitsPerMm));
        code.setModuleWidth(static_cast<float>(c.moduleMm * kRealSizeCanvasUnitsPerMm));
        document.appendElement(code);
        BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                    QStringLiteral("SELECT * FROM rubrica")});
        const RunCheck check = checkRun(document, jobFrom(document), &records, QString());
        QList<std::pair<K, qint64>> listed;
        for (const RunProblem& problem : check.problems) listed.append({problem.kind, problem.record});
        EXPECT_EQ(listed, c.problems) << c.boxMm << " mm, module " << c.moduleMm;
        if (!check.problems.isEmpty()) {
            // section() drops everything up to the first colon, the part that names the record and
            // the code, and leaves the reason. Only the last problem's text is compared, so in the
            // 20 mm cases it is that of record 3, with 112 modules.
            EXPECT_EQ(runProblemText(LanguageTable(), check.problems.back()).section(u':', 1).trimmed(),
                      QString::fromUtf8(c.lastText));
        }
    }
}

// A GS1-128 on labels of 105 × 74 mm, two across: bars past the label's edge
// are said, onto the next label where one lies within their reach; a quiet
// zone the edge cuts or another element covers is said; the GS1 logistic
// label's least module holds for GS1-128 and ITF-14, an EAN has its own.
TEST(RunCheck, BarcodesOnTheirLabel) {
    using K = RunProblem::Kind;
    // 233 modules, 115 mm at 0.495 mm; 156 for the SSCC alone.
    const QString batch = QStringLiteral("(00)095011015300000003(10)AB12");
    // Used where the code has to end inside the label: 156 modules at 0.495 mm are 77 mm, so from
    // 2 mm it ends near 79 of the 105 mm and only its left side is short of room.
    const QString sscc = QStringLiteral("(00)095011015300000003");
    struct Case {
        const char* what;
        int columns;
        float gapMm;
        BarcodeSymbology symbology;
        double leftMm;
        double lengthMm;  // 0: as long as its code needs at its module
        double moduleMm;
        int turns;
        const char* other;  // "": none; "text", "frame" or "filled" 1 mm right of the bars
        K kind;
        RunProblem::Edge edge;
    };
    // Borrowed as a marker: the loop takes a row with this kind as one without problems, so no row
    // can expect PastEdge itself.
    const K none = K::PastEdge;  // no problem expected
    // The batch code starts at 10 mm and runs 115 mm, so it ends about 20 mm past the 105 mm
    // label. With no gap that is on the next label; a gap of 40 mm takes it up. The turned code
    // starts 10 mm down and runs 80 mm, past the 74 mm height onto the row below.
    const Case cases[] = {
        {"onto the next label", 2, 0, BarcodeSymbology::Gs1_128, 10, 0, 0.495, 0, "", K::BarcodeIntoNeighbour,
         RunProblem::Edge::Right},
        {"no label beside it", 1, 0, BarcodeSymbology::Gs1_128, 10, 0, 0.495, 0, "", K::BarcodePastEdge,
         RunProblem::Edge::Right},
        {"within the gap", 2, 40, BarcodeSymbology::Gs1_128, 10, 0, 0.495, 0, "", K::BarcodePastEdge,
         RunProblem::Edge::Right},
        {"turned, onto the label below", 1, 0, BarcodeSymbology::Code128, 10, 80, 0, 1, "", K::BarcodeIntoNeighbour,
         RunProblem::Edge::Bottom},
        {"quiet zone at the left edge", 2, 0, BarcodeSymbology::Gs1_128, 2, 0, 0.495, 0, "", K::QuietZoneCut,
         RunProblem::Edge::Left},
        {"quiet zone under a text", 2, 0, BarcodeSymbology::Code128, 10, 40, 0, 0, "text", K::QuietZoneCovered,
         RunProblem::Edge::Right},
        {"quiet zone under a filled box", 2, 0, BarcodeSymbology::Code128, 10, 40, 0, 0, "filled", K::QuietZoneCovered,
         RunProblem::Edge::Right},
        {"framed by an outline", 2, 0, BarcodeSymbology::Code128, 10, 40, 0, 0, "frame", none, RunProblem::Edge::Right},
        {"ITF-14 at 0.33 mm", 2, 0, BarcodeSymbology::Itf14, 10, 0, 0.33, 0, "", K::FineModules,
         RunProblem::Edge::Right},
        {"EAN-13 at 0.33 mm", 2, 0, BarcodeSymbology::Ean13, 10, 0, 0.33, 0, "", none, RunProblem::Edge::Right},
    };
    for (const Case& c : cases) {
        LabelDocument document = a4Sheet3x8();
        document.format = SheetFormatBuilder(105, 74).grid(4, c.columns).gaps(c.gapMm, 0).shape(QStringLiteral("0"));
        LabelElement code = at("BRC", "", c.leftMm, 10);
        code.setSymbology(c.symbology);
        // ITF-14 gets 13 digits and EAN-13 gets 12, one short of the full code, because the check
        // digit is computed. The long batch code goes to the rows at 10 mm whose length follows
        // from the code; the others take the shorter one.
        code.setText(c.symbology == BarcodeSymbology::Itf14   ? QStringLiteral("1234567890123")
                     : c.symbology == BarcodeSymbology::Ean13 ? QStringLiteral("400638133393")
                     : c.leftMm == 10 && c.lengthMm == 0      ? batch
                                                              : sscc);
        code.setComputesCheckDigit(true);
        // Turns are counted in quarters and stored in tenths of a degree, so one turn is 900.
        code.setTurn(900 * c.turns);
        code.setModuleWidth(static_cast<float>(c.moduleMm * kRealSizeCanvasUnitsPerMm));
        code.setWidth(static_cast<float>(30 * kRealSizeCanvasUnitsPerMm));
        code.setHeight(static_cast<float>(30 * kRealSizeCanvasUnitsPerMm));
        // The length runs along the bars' row: it becomes the width of an upright code and the
        // height of one turned by an odd number of quarters. The other side keeps its 30 mm.
        const float length = c.lengthMm > 0 ? static_cast<float>(c.lengthMm * kRealSizeCanvasUnitsPerMm)
                                            : static_cast<float>(fittedBarcodeLength(code).value_or(0));
        (c.turns % 2 == 0 ? code.setWidth(length) : code.setHeight(length));
        document.appendElement(code);
        // Where an unturned code ends. A turned one has its length in the height, so this value is
        // not used for it.
        const double barsEnd = c.leftMm + code.width() / kRealSizeCanvasUnitsPerMm;
        // Wrapped in a QByteArray to compare the characters; two const char pointers would compare
        // addresses.
        if (QByteArray(c.other) == "text") {
            document.appendElement(at("TXT", "Lotto", barsEnd + 1, 15));
        } else if (QByteArray(c.other) != "") {
            // The filled box starts 1 mm right of the bars and is 5 mm wide, so it lies in the
            // quiet zone. The outline runs from 1 mm to 104 mm and encloses code and quiet zone;
            // the space inside it is not drawn on and so covers nothing.
            LabelElement box = filledBox();
            stored(box).mode = QByteArray(c.other) == "filled" ? 3 : 2;
            box.setLeft(static_cast<float>(QByteArray(c.other) == "filled" ? (barsEnd + 1) * kRealSizeCanvasUnitsPerMm
                                                                           : kRealSizeCanvasUnitsPerMm));
            box.setTop(static_cast<float>(kRealSizeCanvasUnitsPerMm));
            stored(box).base = static_cast<float>(QByteArray(c.other) == "filled" ? 5 * kRealSizeCanvasUnitsPerMm
                                                                                  : 103 * kRealSizeCanvasUnitsPerMm);
            stored(box).extentHeight = static_cast<float>(72 * kRealSizeCanvasUnitsPerMm);
            stored(box).extentWidth = 20;
            document.appendElement(box);
        }
        const RunCheck check = checkRun(document, jobFrom(document), nullptr, QString());
        if (c.kind == none) {
            // The message indexes the list without a check. That holds because it is built only
            // when the expectation fails, and then there is at least one problem.
            EXPECT_TRUE(check.problems.isEmpty())
                << c.what << ": " << runProblemText(LanguageTable(), check.problems[0]).toStdString();
            continue;
        }
        // One problem per code: bars that leave the label have no quiet zone there either, but
        // this is not said as well.
        ASSERT_EQ(check.problems.size(), 1) << c.what;
        const RunProblem& problem = check.problems[0];
        EXPECT_EQ(problem.kind, c.kind) << c.what << ": " << runProblemText(LanguageTable(), problem).toStdString();
        EXPECT_EQ(problem.element, 1) << c.what;
        // The edge is compared for the kinds that lie at an edge. The other rows fill the field
        // in, but nothing reads it.
        if (c.kind == K::BarcodePastEdge || c.kind == K::BarcodeIntoNeighbour || c.kind == K::QuietZoneCut) {
            EXPECT_EQ(problem.edge, c.edge) << c.what;
        }
        if (c.kind == K::QuietZoneCovered) {
            EXPECT_EQ(problem.coveringElement, 2) << c.what;
        }
        if (c.kind == K::QuietZoneCut) {
            // The code starts 2 mm from the left edge, which is all the room there is, while ten
            // modules of 0.495 mm need 4.95 mm.
            EXPECT_NEAR(problem.roomMm, 2, 0.01);
            EXPECT_NEAR(problem.neededMm, 10 * problem.moduleMm, 0.01);
        }
        if (c.kind == K::FineModules) {
            EXPECT_DOUBLE_EQ(problem.wantedModuleMm, 0.495);
        }
        if (c.kind == K::BarcodeIntoNeighbour && c.turns == 0) {
            EXPECT_NEAR(problem.pastMm, barsEnd - 105, 0.01);
            EXPECT_TRUE(runProblemText(LanguageTable(), problem)
                            .endsWith(QStringLiteral(" mm oltre il bordo destro, fin sull'etichetta accanto")))
                << runProblemText(LanguageTable(), problem).toStdString();
        }
    }
}

// A filled panel under a code is its background when it is light, as paper
// is; a dark one, or any panel drawn over the code, covers its quiet zone.
TEST(RunCheck, APanelUnderACodeCoversItOnlyWhenDarkOrAbove) {
    const struct {
        const char* name;
        QRgb colour;
        bool above;
        bool covered;
    } cases[] = {
        {"a light panel under it", qRgb(255, 240, 192), false, false},
        {"a dark panel under it", qRgb(40, 40, 40), false, true},
        {"a light panel over it", qRgb(255, 240, 192), true, true},
    };
    for (const auto& c : cases) {
        LabelDocument document = a4Sheet3x8();
        LabelElement panel(ElementKind::Figure);
        panel.setFigureKind(FigureKind::FilledRectangle);
        panel.setLeft(static_cast<float>(2 * kRealSizeCanvasUnitsPerMm));
        panel.setTop(static_cast<float>(2 * kRealSizeCanvasUnitsPerMm));
        // The panel reaches from 2 to 62 mm across and from 2 to 32 mm down. The code at 20 mm, 20
        // mm wide, lies inside it with its quiet zones, so colour and order alone decide the
        // outcome.
        panel.setFigureSize(QSizeF(60, 30) * kRealSizeCanvasUnitsPerMm);
        panel.setColor(rgbValueOf(QColor(c.colour)));
        LabelElement code = at("BRC", "B7", 20, 8);
        code.setSymbology(BarcodeSymbology::Code128);
        code.setWidth(static_cast<float>(20 * kRealSizeCanvasUnitsPerMm));
        code.setHeight(static_cast<float>(10 * kRealSizeCanvasUnitsPerMm));
        code.setModuleWidth(static_cast<float>(0.3 * kRealSizeCanvasUnitsPerMm));
        // Elements are drawn in the order they are appended, so the order here decides which of
        // the two lies on top.
        document.appendElement(c.above ? code : panel);
        document.appendElement(c.above ? panel : code);
        const RunCheck check = checkRun(document, jobFrom(document), nullptr, QString());
        // Looks for this one kind, so that another problem on the label would not count as a
        // covered zone.
        const bool covered = std::any_of(check.problems.begin(), check.problems.end(), [](const RunProblem& p) {
            return p.kind == RunProblem::Kind::QuietZoneCovered;
        });
        EXPECT_EQ(covered, c.covered) << c.name;
    }
}

// A record's text that grows into a fixed code's quiet zone is said on the
// first label it does, once; a record's code is said on each record.
TEST(RunCheck, QuietZonesCoveredByARecordsText) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    for (const char* street : {"Roma", "Corso Vittorio Emanuele 5", "Ancona", "Via della Repubblica Italiana 120"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", street, "B7"})));
    }
    book.close();
    for (const bool fixed : {true, false}) {
        LabelDocument document = a4Sheet3x8();
        document.appendElement(at("RUB", "Campo02", 2, 10));
        // At 0.3 mm the quiet zone takes the 3 mm before the code, from 37 to 40 mm. The text
        // starts at 2 mm: Roma and Ancona end well short of that, the two long streets reach it.
        LabelElement code = at("BRC", fixed ? "B7" : "${Campo03}", 40, 8);
        code.setSymbology(BarcodeSymbology::Code128);
        code.setWidth(static_cast<float>(20 * kRealSizeCanvasUnitsPerMm));
        code.setHeight(static_cast<float>(10 * kRealSizeCanvasUnitsPerMm));
        code.setModuleWidth(static_cast<float>(0.3 * kRealSizeCanvasUnitsPerMm));
        document.appendElement(code);
        BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                    QStringLiteral("SELECT * FROM rubrica")});
        const RunCheck check = checkRun(document, jobFrom(document), &records, QString());
        QList<qint64> covered;
        for (const RunProblem& problem : check.problems) {
            if (problem.kind != RunProblem::Kind::QuietZoneCovered) continue;
            EXPECT_EQ(problem.element, 2);
            EXPECT_EQ(problem.coveringElement, 1);
            // The value is the code as printed, so it is B7 for the column too and not the
            // placeholder.
            EXPECT_EQ(problem.value, QStringLiteral("B7"));
            covered << problem.record;
        }
        // The fixed code is the same on every label, so record 2 speaks for record 4 as well. A
        // code from a column belongs to its record, and both are listed.
        EXPECT_EQ(covered, fixed ? QList<qint64>{2} : QList<qint64>({2, 4})) << (fixed ? "fixed" : "from a column");
        EXPECT_EQ(runProblemText(LanguageTable(), check.problems[0]).section(u':', 1).trimmed(),
                  QStringLiteral("zona di rispetto coperta dall'elemento 1"));
    }
}

namespace {

// A die-cut 29 × 90 mm label of a roll, designed lying on its own page, saved at real size.
LabelDocument dieCut29x90Lying() {
    LabelDocument document = a4Sheet3x8();
    document.header.pageWidth = 29;
    document.header.pageHeight = 90;
    document.format = SheetFormatBuilder(29, 90).grid(1, 1).shape(QStringLiteral("0"));
    document.referenceWidth = qRound(29 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(90 * kRealSizeCanvasUnitsPerMm);
    // Turns the page and the format from standing to lying. The reference size is not passed to
    // it, so the next line swaps the two sides by hand; without that the saved size would still
    // describe the standing page.
    turnForDesign(document.header, document.format);
    std::swap(document.referenceWidth, document.referenceHeight);
    return document;
}

}  // namespace

// The QL-570's band on its 29 × 90 labels and on its tape, as its driver states
// it for the standing page (1.52 mm across, 2.96 mm at each end): a text in it is
// said on a die-cut label, not at a tape's ends (printing grows the tape by them),
// and a text past the label's edge is said as that alone.
TEST(RunCheck, TextsIntoThePrintersUnprintableBand) {
    // Given in points for the standing page and turned with the label: the 8.4 at the ends become
    // 2.96 mm at the left and right, the 4.32 across become 1.52 mm at the top and bottom.
    const PrintableArea ql570 = designedPrintableArea(QMarginsF(4.32, 8.4, 4.32, 8.4), true);
    struct Case {
        const char* name;
        LabelDocument document;
        double leftMm;
        double topMm;
        std::optional<RunProblem::Kind> kind;
        RunProblem::Edge edge;
        double mm;
    };
    // A text 1 mm from the left is 1.96 mm inside the 2.96 mm band, and one 0.5 mm from the top is
    // 1.02 mm inside the 1.52 mm band. At -1 mm the text is in the band too, but only the 1 mm
    // past the edge is said.
    const Case cases[] = {
        {"die-cut, at the leading end", dieCut29x90Lying(), 1, 10, RunProblem::Kind::UnprintableMargin,
         RunProblem::Edge::Left, 8.4 * 25.4 / 72 - 1},
        {"die-cut, along its top", dieCut29x90Lying(), 20, 0.5, RunProblem::Kind::UnprintableMargin,
         RunProblem::Edge::Top, 4.32 * 25.4 / 72 - 0.5},
        {"die-cut, within the printable area", dieCut29x90Lying(), 10, 10, std::nullopt, {}, 0},
        {"die-cut, past the left edge", dieCut29x90Lying(), -1, 10, RunProblem::Kind::PastEdge, RunProblem::Edge::Left,
         1},
        {"tape, at its leading end", tape62Lying(), 0.5, 20, std::nullopt, {}, 0},
        {"tape, along its top", tape62Lying(), 20, 0.5, RunProblem::Kind::UnprintableMargin, RunProblem::Edge::Top,
         4.32 * 25.4 / 72 - 0.5},
    };
    for (const Case& c : cases) {
        // The cases are const, so the text is added to a copy.
        LabelDocument document = c.document;
        document.appendElement(at("TXT", "Bianchi", c.leftMm, c.topMm));
        const RunCheck check = checkRun(document, jobFrom(document), nullptr, QStringLiteral("%1 di %2"), {}, ql570);
        if (!c.kind) {
            EXPECT_TRUE(check.problems.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(check.problems.size(), 1) << c.name;
        EXPECT_EQ(check.problems[0].kind, *c.kind) << c.name;
        EXPECT_EQ(check.problems[0].edge, c.edge) << c.name;
        EXPECT_NEAR(check.problems[0].pastMm, c.mm, 0.01) << c.name;
    }
}

// A text in the band is a warning: its label still prints, unlike one whose code cannot be drawn.
// At 1.5 mm from the left it is 2.96 - 1.5 = 1.46 mm inside the band, which the text rounds to
// 1,5.
TEST(RunCheck, TheUnprintableBandSaidByCodeAndInWords) {
    LabelDocument document = dieCut29x90Lying();
    document.appendElement(at("TXT", "Bianchi", 1.5, 10));
    const PrintableArea ql570 = designedPrintableArea(QMarginsF(4.32, 8.4, 4.32, 8.4), true);
    const RunCheck check = checkRun(document, jobFrom(document), nullptr, QStringLiteral("%1 di %2"), {}, ql570);
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_EQ(runProblemCode(check.problems[0]), QStringLiteral("unprintable-margin"));
    EXPECT_FALSE(check.problems[0].leavesLabelOut());
    // A default-constructed QLocale is a copy of the current default, so it must be taken before
    // the default is changed.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(runProblemText(LanguageTable(), check.problems[0]),
              QStringLiteral("Record 1, 'Bianchi': 1,5 mm nel margine che la stampante non stampa"));
    QLocale::setDefault(before);
}

// The margins a driver states for the standing page it receives, as a label is designed.
TEST(PrintableArea, FromTheDriversMarginsAsTheLabelIsDesigned) {
    // Millimetres in a point: the driver states its margins in points and the area holds
    // millimetres.
    constexpr double mm = 25.4 / 72;
    struct Case {
        const char* name;
        QMarginsF printedPt;  // left, top, right, bottom
        bool turned;
        PrintableArea designed;
    };
    // A standing label keeps its margins side for side. On a lying one they move on by a quarter
    // turn: the printed top becomes the left and the printed right becomes the top, so 16.08 and
    // 2.88 change places in the list.
    const Case cases[] = {
        {"QL-570 62 mm tape, standing", {4.32, 8.4, 4.32, 8.4}, false, {4.32 * mm, 8.4 * mm, 4.32 * mm, 8.4 * mm}},
        {"DYMO 99012, lying: the leading edge is the label's left",
         {4.32, 16.08, 2.88, 4.32},
         true,
         {16.08 * mm, 2.88 * mm, 4.32 * mm, 4.32 * mm}},
        {"a printer to the edge", {}, true, {}},
    };
    for (const Case& c : cases) {
        const PrintableArea area = designedPrintableArea(c.printedPt, c.turned);
        EXPECT_NEAR(area.left, c.designed.left, 1e-9) << c.name;
        EXPECT_NEAR(area.top, c.designed.top, 1e-9) << c.name;
        EXPECT_NEAR(area.right, c.designed.right, 1e-9) << c.name;
        EXPECT_NEAR(area.bottom, c.designed.bottom, 1e-9) << c.name;
        // The area is empty exactly when the driver states no margin at all, whether the label is
        // turned or not.
        EXPECT_EQ(area.isEmpty(), c.printedPt.isNull()) << c.name;
    }
    const PrintableArea tape = designedPrintableArea(QMarginsF(4.32, 8.4, 4.32, 8.4), true);
    EXPECT_EQ(tape.leadingFeed(true), 8.4 * mm);
    // Across a tape the band at the leading end is dropped, because the tape is fed further by
    // that much, the 8.4 points of leadingFeed. The bands along its sides stay.
    EXPECT_EQ(tape.acrossTape(true).left, 0);
    EXPECT_EQ(tape.acrossTape(true).top, 4.32 * mm);
    // The margins come off both ends: 2 * 8.4 = 16.8 points off the 90 mm length and 2 * 4.32 =
    // 8.64 points off the 29 mm width.
    EXPECT_EQ(tape.printableRect(QSizeF(90, 29)), QRectF(8.4 * mm, 4.32 * mm, 90 - 16.8 * mm, 29 - 8.64 * mm));
}
