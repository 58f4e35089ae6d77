#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <limits>

#include "a4_run.h"
#include "book_fixture.h"
#include "books/book_records.h"
#include "books/book_statements.h"
#include "printing/run_check.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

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
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", street})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    document.appendElement(at("RUB", "Campo02", 40, 10));
    document.appendElement(at("TXT", "Spett.le", -5, 2));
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
    ASSERT_EQ(check.problems.size(), 4);
    EXPECT_EQ(check.problemCount, 4);

    const RunProblem& left = check.problems[0];
    EXPECT_EQ(left.record, 1);
    EXPECT_EQ(left.edge, RunProblem::Edge::Left);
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
        EXPECT_GT(street.pastMm, 5);
        EXPECT_LT(street.pastMm, 40);
    }
    const LanguageTable italian;
    const QRegularExpression line(
        QStringLiteral("^Record 2, Campo02 'Corso Vittorio Emanuele 5': \\d+,\\d mm oltre il bordo destro$"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_TRUE(line.match(runProblemText(italian, check.problems[2])).hasMatch())
        << runProblemText(italian, check.problems[2]).toStdString();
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
    const std::pair<const char*, const char*> records[] = {
        {"Roma", "2"}, {"Corso Vittorio Emanuele 5", "3"}, {"Ancona", "molti"}, {"Via Po", "0"}};
    for (const auto& [street, quantity] : records) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", street, quantity})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    document.appendElement(at("RUB", "Campo02", 40, 10));
    RunBook run(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                     QStringLiteral("SELECT * FROM rubrica")},
                LabelsPerRecord{1, QStringLiteral("Campo03")});
    const RunCheck check = checkRun(document, jobFrom(document), run.records(), QString());
    EXPECT_EQ(check.labels, 6);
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
    for (const char* code : {"400638133393", "12AB", "", "800123400017"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", "Roma", code})));
    }
    book.close();
    LabelDocument document = a4Sheet3x8();
    LabelElement ean = at("BRC", "", 5, 5);
    ean.setWidth(2000);
    ean.setHeight(1000);
    ean.setModuleWidth(0);
    ean.setSymbology(BarcodeSymbology::Ean13);
    ean.setComputesCheckDigit(true);
    ean.setCodeColumn(QStringLiteral("Campo03"));
    document.appendElement(ean);
    BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                QStringLiteral("SELECT * FROM rubrica")});
    const RunCheck check = checkRun(document, jobFrom(document), &records, QString());
    EXPECT_EQ(check.labels, 4);
    ASSERT_EQ(check.problems.size(), 1);
    const RunProblem& problem = check.problems[0];
    EXPECT_EQ(problem.kind, RunProblem::Kind::Barcode);
    EXPECT_EQ(problem.record, 2);
    EXPECT_EQ(problem.column, QStringLiteral("Campo03"));
    EXPECT_TRUE(runProblemText(LanguageTable(), problem)
                    .startsWith(QStringLiteral("Record 2, codice a barre Campo03 '12AB': ")))
        << runProblemText(LanguageTable(), problem).toStdString();
}

// The check says why in the program's language: the rule GS1 data breaks, with
// the month by its name, and an element whose stored size is no number.
TEST(RunCheck, ReasonsInTheProgramsLanguage) {
    LabelDocument document = a4Sheet3x8();
    LabelElement gs1 = at("BRC", "(01)09501101530003(17)270231", 5, 5);
    gs1.setWidth(3000);
    gs1.setHeight(800);
    gs1.setModuleWidth(0);
    gs1.setSymbology(BarcodeSymbology::Gs1_128);
    document.appendElement(gs1);
    LabelElement broken = at("TXT", "Spett.le", 5, 20);
    broken.setWidth(std::numeric_limits<float>::quiet_NaN());
    document.appendElement(broken);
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
        if (*c.code) {
            ASSERT_TRUE(table.load(QStringLiteral(VORENDO_LANGUAGES), QLatin1String(c.code), QString()));
        }
        EXPECT_EQ(runProblemText(table, check.problems[0]), QString::fromUtf8(c.barcode)) << c.code;
        EXPECT_EQ(runProblemText(table, check.problems[1]), QString::fromUtf8(c.element)) << c.code;
    }
}

// Bars under 0.19 mm are too fine for common scanners: a code squeezed into a
// narrow box, or set finer than that, is said once with its width; a code
// joining columns is checked record by record.
TEST(RunCheck, BarsTooFineToScan) {
    BookFixture fixture;
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    for (const char* code : {"A1", "A-0000000001", "A2"}) {
        ASSERT_FALSE(book.execute(sql::insertRecord({"Rossi", "Roma", code})));
    }
    book.close();
    struct Case {
        double boxMm;
        double moduleMm;  // 0: fills its box
        QList<qint64> records;
        double lastWidth;
    };
    // "${Campo03}/${Campo02}" in Code 128: 112 modules for A1/Roma, 189 for the long one.
    const Case cases[] = {
        {30, 0.33, {2}, 0.16},
        {60, 0, {}, 0},
        {60, 0.15, {1, 2, 3}, 0.15},
        {20, 0, {1, 2, 3}, 0.18},
    };
    for (const Case& c : cases) {
        LabelDocument document = a4Sheet3x8();
        LabelElement code = at("BRC", "${Campo03}/${Campo02}", 5, 5);
        code.setSymbology(BarcodeSymbology::Code128);
        code.setWidth(static_cast<float>(c.boxMm * kRealSizeCanvasUnitsPerMm));
        code.setHeight(static_cast<float>(10 * kRealSizeCanvasUnitsPerMm));
        code.setModuleWidth(static_cast<float>(c.moduleMm * kRealSizeCanvasUnitsPerMm));
        document.appendElement(code);
        BookRunRecords records(AddressBookSelection{fixture.dir.path(), QStringLiteral("Clienti.mdb"), false,
                                                    QStringLiteral("SELECT * FROM rubrica")});
        const RunCheck check = checkRun(document, jobFrom(document), &records, QString());
        QList<qint64> listed;
        for (const RunProblem& problem : check.problems) {
            EXPECT_EQ(problem.kind, RunProblem::Kind::FineModules);
            listed << problem.record;
        }
        EXPECT_EQ(listed, c.records) << c.boxMm << " mm, module " << c.moduleMm;
        if (!check.problems.isEmpty()) {
            EXPECT_EQ(runProblemText(LanguageTable(), check.problems.back()).section(u':', 1).trimmed(),
                      QStringLiteral("moduli di %1 mm, troppo fini per i lettori")
                          .arg(QLocale().toString(c.lastWidth, 'f', 2)));
        }
    }
}
