#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

#include <sys/stat.h>

#include <unistd.h>

#include "a4_run.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/column_captions.h"
#include "books/print_selection.h"
#include "document/file_bytes.h"
#include "document/label_file.h"
#include "document/print_job.h"
#include "driver_queue.h"
#include "driver_raster.h"
#include "file_fixture.h"
#include "print_run_fixture.h"
#include "printing/turned_label.h"
#include "screenshot.h"
#include "settings/profile_file.h"
#include "settings/program_directory.h"
#include "sheet_library_fixture.h"
#include "stored_fields.h"
#include "tape_fixture.h"
#include "tool_run.h"
#include "zbar_scan.h"

using namespace vorendo;

namespace {

const QString kCounter = QStringLiteral("(\\d+) di \\d+");

}  // namespace

TEST_F(PrintRunTest, TwoSheetsFromSlotFive) {
    addCounter("1", "1000", 1);
    job.startPosition = 5;
    job.startRow = 2;
    job.startColumn = 2;
    job.printCount = 2;
    ASSERT_EQ(print(), 0) << errors.toStdString();
    ASSERT_EQ(pages(), 2);
    EXPECT_EQ(values(1, kCounter), range(1, 20));
    EXPECT_EQ(values(2, kCounter), range(21, 44));
}

// A counter of the "1 of 100" form prints in the language of the program printing it.
TEST_F(PrintRunTest, TheCounterOfItsEndPrintsInTheProgramsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "(\\d+) di 100"},  // no language file: the built-in Italian
        {"IT", "(\\d+) di 100"}, {"EN", "(\\d+) of 100"}, {"DE", "(\\d+) von 100"}, {"RU", "(\\d+) из 100"},
    };
    addCounter("1", "100", 1);
    for (const auto& [code, pattern] : cases) {
        QDir(directory.language()).removeRecursively();
        QDir().mkpath(directory.language());
        QFile::remove(directory.settingsFile());
        if (*code) {
            const QString file = QStringLiteral("/LNG_") + QLatin1String(code) + QStringLiteral(".Lng");
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE") + file, directory.language() + file));
            writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), QLatin1String(code),
                         directory.settingsFile());
        }
        ASSERT_EQ(print(), 0) << code << errors.toStdString();
        EXPECT_EQ(values(1, QString::fromUtf8(pattern)), range(1, 24)) << code;
    }
}

TEST_F(PrintRunTest, CountsAndCaps) {
    struct Case {
        const char* name;
        qint16 printCount;
        bool countIsLabels;
        const char* start;
        const char* end;
        qint32 step;
        QList<QStringList> pages;
    };
    const Case cases[] = {
        {"a counter caps the run at 100",
         10,
         false,
         "1",
         "100",
         1,
         {range(1, 24), range(25, 48), range(49, 72), range(73, 96), range(97, 100)}},
        {"step 2: page 2 starts at 49", 2, false, "1", "1000", 2, {range(1, 47, 2), range(49, 95, 2)}},
        {"1 to 10 step 2: six labels", 0, false, "1", "10", 2, {range(1, 11, 2)}},
        // Nothing is printed, and no empty page either.
        {"labels asked for, none given", 0, true, "1", "10", 1, {}},
    };
    for (const Case& c : cases) {
        document.elements.clear();
        addCounter(c.start, c.end, c.step);
        job.printCount = c.printCount;
        job.countIsLabels = c.countIsLabels ? -1 : 0;
        if (!pdf.isEmpty()) QFile::remove(pdf);
        ASSERT_EQ(print(), c.pages.isEmpty() ? 3 : 0) << c.name << errors.toStdString();
        if (c.pages.isEmpty()) {
            EXPECT_FALSE(QFile::exists(pdf)) << c.name;
            continue;
        }
        ASSERT_EQ(pages(), c.pages.size()) << c.name;
        for (int p = 1; p <= c.pages.size(); ++p) EXPECT_EQ(values(p, kCounter), c.pages[p - 1]) << c.name;
    }
}

TEST_F(PrintRunTest, ABookOfThirtyRecordsOverTwoPages) {
    addBook(QStringLiteral("Clienti.mdb"), 30);
    document.bookLink.filterActive = 0;
    document.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo02 = 'odd'");
    ASSERT_EQ(print(), 0) << errors.toStdString();
    ASSERT_EQ(pages(), 2);
    QStringList first;
    for (int i = 1; i <= 24; ++i) first << QStringLiteral("R%1").arg(i, 2, 10, QChar(u'0'));
    EXPECT_EQ(values(1, QStringLiteral("(R\\d\\d)")), first);
    EXPECT_EQ(values(2, QStringLiteral("(R\\d\\d)")), (QStringList{"R25", "R26", "R27", "R28", "R29", "R30"}));
    EXPECT_FALSE(errors.contains(QStringLiteral("VorendoPreview:"))) << errors.toStdString();

    // With the filter active, its selection picks and orders the records.
    document.bookLink.filterActive = -1;
    document.bookLink.selectionSql =
        QStringLiteral("SELECT * FROM rubrica WHERE Campo02 = 'odd' ORDER BY Campo01 DESC");
    ASSERT_EQ(print(), 0);
    ASSERT_EQ(pages(), 1);
    EXPECT_EQ(values(1, QStringLiteral("(R\\d\\d)")).mid(0, 3), (QStringList{"R29", "R27", "R25"}));
}

// An address block in one text: the book's captions name its columns, a line
// whose columns are all empty is left out, and the run's date prints without a book.
TEST_F(PrintRunTest, AnAddressBlockJoinsColumnsByTheirCaptions) {
    const QString path = bindBook({{"Rossi S.r.l.", "Ufficio acquisti", "Via Roma 1", "60027", "Osimo", "AN"},
                                   {"Bianchi Anna", "", "Corso Italia 5", "60100", "Ancona", "AN"}});
    {
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        const ColumnCaptions captions = {QStringLiteral("Ragione sociale"), QStringLiteral("Presso"),
                                         QStringLiteral("Indirizzo"),       QStringLiteral("CAP"),
                                         QStringLiteral("Città"),           QStringLiteral("Provincia")};
        ASSERT_FALSE(writeColumnCaptions(book, captions));
    }
    document.elements.clear();
    LabelElement block = valueElement("TXT");
    block.setText(
        QStringLiteral("${Ragione sociale}\r\nc/o ${Presso}\r\n${Indirizzo}\r\n${CAP} ${Città} (${Provincia})"));
    document.appendElement(block);
    ASSERT_EQ(print(), 0) << errors.toStdString();
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).out);
    EXPECT_EQ(text.split(u'\n', Qt::SkipEmptyParts).mid(0, 7),
              (QStringList{"Rossi S.r.l.", "c/o Ufficio acquisti", "Via Roma 1", "60027 Osimo (AN)", "Bianchi Anna",
                           "Corso Italia 5", "60100 Ancona (AN)"}))
        << text.toStdString();

    document.elements.clear();
    document.bookLink.bookName.clear();
    block.setText(QStringLiteral("Stampato il ${date}"));
    document.appendElement(block);
    ASSERT_EQ(print(), 0) << errors.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).out)
            .contains(QStringLiteral("Stampato il ") +
                      QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate(), QLocale::ShortFormat)));
}

// A data file's rows print in place of the book's records, through the label's
// filter and order and its book's captions, or the captions of the data's own
// heading; the book they pass through is gone afterwards.
TEST_F(PrintRunTest, ADataFilePrintsInPlaceOfTheBooksRecords) {
    const QString path = bindBook({{"Vecchio", "Roma"}});
    {
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        ASSERT_FALSE(writeColumnCaptions(book, {QStringLiteral("Ragione sociale"), QStringLiteral("Città")}));
    }
    document.bookLink.filterActive = -1;
    document.bookLink.selectionSql =
        QStringLiteral("SELECT * FROM rubrica WHERE Campo02 <> 'Nessuna' ORDER BY Campo01");
    LabelElement block = valueElement("TXT");
    block.setText(QStringLiteral("${Ragione sociale} (${Città})"));
    document.appendElement(block);
    const QStringList before = QDir(directory.database()).entryList(QDir::Files);
    // "Name (City)" of every label, in slot order.
    const auto printed = [this] {
        QStringList labels;
        auto it = QRegularExpression(QStringLiteral("(\\S[^()\\n]*\\([^)]*\\))"))
                      .globalMatch(QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).out));
        while (it.hasNext()) labels << it.next().captured(1);
        return labels;
    };

    ASSERT_EQ(print({"--data", "-"}, "Zeta S.p.A.;Milano\n\"Rossi, Bianchi & C.\";Jesi\nAltrove;Nessuna\n"), 0)
        << errors.toStdString();
    EXPECT_EQ(printed(), (QStringList{"Rossi, Bianchi & C. (Jesi)", "Zeta S.p.A. (Milano)"}));

    ASSERT_EQ(print({"--data", QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti.ods"), "--sheet", "Clienti",
                     "--first-line-names"}),
              0)
        << errors.toStdString();
    EXPECT_EQ(printed(), (QStringList{"Caffè Né Più Né Meno (Bologna)", "Emporio \"Il Faro\" (Genova)",
                                      "Rossi, Bianchi & C. (Milano)"}));
    EXPECT_EQ(QDir(directory.database()).entryList(QDir::Files), before);
    EXPECT_EQ(QDir(directory.temp()).entryList({QStringLiteral("data-*")}, QDir::Files), QStringList());

    struct Refused {
        QStringList arguments;
        int status;
        const char* said;
    };
    const Refused refusals[] = {
        {{"--data", root.filePath(QStringLiteral("none.csv"))}, 1, "none.csv: il file o la cartella non esiste"},
        {{"--data", "-", "--separator", "|"}, 2, "--separator takes , or ; or tab, not '|'"},
        {{"--sheet", "Clienti"}, 2, "--sheet needs --data"},
        {{"--data", QStringLiteral(VORENDO_FIXTURES "/spreadsheets/clienti.xlsx"), "--sheet", "Altro"},
         1,
         "clienti.xlsx: nessun foglio \"Altro\"; i suoi fogli sono \"Clienti\", \"Magazzino\", \"Listino\""},
    };
    for (const Refused& r : refusals) {
        EXPECT_EQ(print(r.arguments), r.status) << r.arguments.join(u' ').toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(r.said))) << errors.toStdString();
    }
    EXPECT_EQ(QDir(directory.database()).entryList(QDir::Files), before);
}

// Each record prints its labels together, counters counting every label; a
// quantity column gives each record its own number, 0 skipping it.
TEST_F(PrintRunTest, LabelsPerRecord) {
    addBook(QStringLiteral("Clienti.mdb"), 5);
    addCounter("1", "1000", 1);
    document.elements[2].setTop(20 * kRealSizeCanvasUnitsPerMm);
    const auto repeated = [](QStringList names, const QList<int>& times) {
        QStringList labels;
        for (int i = 0; i < names.size(); ++i) {
            for (int n = 0; n < times[i]; ++n) labels << names[i];
        }
        return labels;
    };
    const QStringList names{"R01", "R02", "R03", "R04", "R05"};
    ASSERT_EQ(print({"--labels-per-record", "3"}), 0) << errors.toStdString();
    ASSERT_EQ(pages(), 1);
    EXPECT_EQ(values(1, QStringLiteral("(R\\d\\d)")), repeated(names, {3, 3, 3, 3, 3}));
    EXPECT_EQ(values(1, kCounter), range(1, 15));

    {
        BookConnection book;
        ASSERT_TRUE(book.open(directory.database() + QStringLiteral("/Clienti.mdb")));
        ASSERT_FALSE(
            book.execute(QStringLiteral("UPDATE rubrica SET Campo03 = CASE Campo01 WHEN 'R01' THEN '2' "
                                        "WHEN 'R02' THEN '0' WHEN 'R03' THEN 'molti' WHEN 'R04' THEN ' 1 ' "
                                        "ELSE '30' END")));
    }
    // The check before printing names the record whose count it cannot use.
    ASSERT_EQ(print({"--labels-per-record-from", "Campo03"}), 4) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Record 3: ")) && errors.contains(QStringLiteral("'molti'")))
        << errors.toStdString();
    ASSERT_EQ(pages(), 2);
    const QStringList all = repeated({"R01", "R03", "R04", "R05"}, {2, 1, 1, 30});
    EXPECT_EQ(values(1, QStringLiteral("(R\\d\\d)")), all.mid(0, 24));
    EXPECT_EQ(values(2, QStringLiteral("(R\\d\\d)")), all.mid(24));
    EXPECT_EQ(values(2, kCounter), range(25, 34));

    labelPath = directory.handOffLabel();
    const ToolRun check = runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--check",
                                                                    "--labels-per-record-from", "campo03"});
    EXPECT_EQ(check.exitCode, 4) << check.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(check.out),
              QStringLiteral("Record 3: etichette per record 'molti' non è un numero intero da 0 a 999; "
                             "stampato una volta\n"));

    // The column by its caption in the book.
    {
        BookConnection book;
        ASSERT_TRUE(book.open(directory.database() + QStringLiteral("/Clienti.mdb")));
        ColumnCaptions captions;
        captions[2] = QStringLiteral("Quantità");
        ASSERT_FALSE(writeColumnCaptions(book, captions));
    }
    QFile::remove(pdf);
    ASSERT_EQ(print({"--labels-per-record-from", "Quantità"}), 4) << errors.toStdString();
    EXPECT_EQ(values(1, QStringLiteral("(R\\d\\d)")), all.mid(0, 24));

    const QStringList refused[] = {
        {"--labels-per-record", "0"},           {"--labels-per-record", "1000"},
        {"--labels-per-record", "tre"},         {"--labels-per-record-from", "Campo11"},
        {"--labels-per-record-from", "Prezzo"}, {"--labels-per-record", "2", "--labels-per-record-from", "Campo03"}};
    for (const QStringList& options : refused) {
        QFile::remove(pdf);
        EXPECT_EQ(print(options), 2) << options.join(u' ').toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("--labels-per-record"))) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// The product sample: each product as many times as its quantity, which the
// label keeps, every QR Code and EAN-13 scanning to the stock list's code and EAN.
TEST_F(PrintRunTest, TheProductSamplePrintsEachProductAsOftenAsItsQuantity) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/DATABASE/Magazzino.mdb"),
                            directory.database() + QStringLiteral("/Magazzino.mdb")));
    QStringList expectedCodes;
    QStringList expectedEans;
    {
        PrintSelection stock;
        ASSERT_FALSE(
            stock.open(directory.database(), QStringLiteral("Magazzino.mdb"), QStringLiteral("SELECT * FROM rubrica")));
        while (stock.next()) {
            for (int n = 0; n < stock.value(stock.columnOf(QStringLiteral("Campo04"))).toString().toInt(); ++n) {
                expectedCodes << stock.value(stock.columnOf(QStringLiteral("Campo01"))).toString();
                expectedEans << stock.value(stock.columnOf(QStringLiteral("Campo05"))).toString();
            }
        }
    }
    ASSERT_GT(expectedCodes.size(), 24);
    const QStringList options{"--program-dir", directory.path(), "--label", VORENDO_PROGRAM_DIR "/LABEL/Prodotti.lbl"};
    const ToolRun check = runTool(QStringLiteral(VORENDO_PREVIEW), options + QStringList{"--check"});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    pdf = root.filePath(QStringLiteral("products.pdf"));
    const ToolRun run = runTool(QStringLiteral(VORENDO_PREVIEW), options + QStringList{"--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(pages(), int(expectedCodes.size() + 23) / 24);

    runTool(QStringLiteral("pdftoppm"), {"-r", "300", "-png", pdf, root.filePath(QStringLiteral("page"))});
    // Slot by slot, in print order: 70 x 37 mm labels from 0.5 mm below the sheet's top.
    QStringList codes;
    QStringList eans;
    const double pixelsPerMm = 300 / 25.4;
    for (const QFileInfo& page : QDir(root.path()).entryInfoList({"page*.png"}, QDir::Files, QDir::Name)) {
        const QImage sheet(page.filePath());
        for (int slot = 0; slot < 24; ++slot) {
            const QRectF mm((slot % 3) * 70, 0.5 + (slot / 3) * 37, 70, 37);
            const QImage label = sheet.copy(QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm).toRect());
            for (const Scan& found : scan(label)) {
                if (found.type == zbar::ZBAR_QRCODE) codes << found.data;
                if (found.type == zbar::ZBAR_EAN13) eans << found.data;
            }
        }
    }
    EXPECT_EQ(codes, expectedCodes);
    EXPECT_EQ(eans, expectedEans);

    // The command line still has the last word.
    ASSERT_EQ(runTool(QStringLiteral(VORENDO_PREVIEW), options + QStringList{"--labels-per-record", "1", "--pdf", pdf})
                  .exitCode,
              0);
    PrintSelection stock;
    ASSERT_FALSE(
        stock.open(directory.database(), QStringLiteral("Magazzino.mdb"), QStringLiteral("SELECT * FROM rubrica")));
    qint64 products = 0;
    while (stock.next()) ++products;
    EXPECT_EQ(pages(), int(products + 23) / 24);
}

// QR Code and Data Matrix printed upright and turned with modules of 0.25 mm,
// three dots of a 300 dpi printer, scan from the page.
TEST_F(PrintRunTest, SmallMatrixCodesScanUprightAndTurned) {
    const double moduleMm = 0.25;
    struct Symbol {
        BarcodeSymbology symbology;
        int modules;  // across, quiet zone included: version 1 of QR, 12 x 12 Data Matrix
        int rotation;
        double leftMm;
    };
    const Symbol symbols[] = {{BarcodeSymbology::QrCode, 21 + 8, 0, 2},
                              {BarcodeSymbology::QrCode, 21 + 8, 900, 12},
                              {BarcodeSymbology::DataMatrix, 12 + 2, 0, 22},
                              {BarcodeSymbology::DataMatrix, 12 + 2, 900, 32}};
    for (const Symbol& symbol : symbols) {
        LabelElement e(ElementKind::Barcode);
        e.setSymbology(symbol.symbology);
        e.setText(QStringLiteral("VOR-0042"));
        e.setTurn(symbol.rotation);
        e.setLeft(static_cast<float>(symbol.leftMm * kRealSizeCanvasUnitsPerMm));
        e.setTop(static_cast<float>(2 * kRealSizeCanvasUnitsPerMm));
        e.setWidth(static_cast<float>(symbol.modules * moduleMm * kRealSizeCanvasUnitsPerMm));
        e.setHeight(static_cast<float>(symbol.modules * moduleMm * kRealSizeCanvasUnitsPerMm));
        document.appendElement(e);
    }
    job.printCount = 1;
    ASSERT_EQ(print(), 0) << errors.toStdString();
    runTool(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-f", "1", "-l", "1", pdf, root.filePath("page")});
    const QImage page(root.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(page.isNull());
    const double pixelsPerMm = 300 / 25.4;
    for (const Symbol& symbol : symbols) {
        // The symbol's box with a margin, in the first slot (0.5 mm below the sheet's top).
        const QRectF mm(symbol.leftMm - 1, 0.5 + 2 - 1, symbol.modules * moduleMm + 2, symbol.modules * moduleMm + 2);
        const QImage crop = page.copy(QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm).toRect());
        if (symbol.symbology == BarcodeSymbology::QrCode) {
            const QList<Scan> found = scan(crop);
            ASSERT_EQ(found.size(), 1) << "QR at " << symbol.rotation;
            EXPECT_EQ(found[0].data, QStringLiteral("VOR-0042"));
        } else {
            const QString path = root.filePath(QStringLiteral("matrix%1.png").arg(symbol.rotation));
            ASSERT_TRUE(crop.save(path));
            // Told the symbols are square, as a scanner set for them is: turned, three dots a module are its limit.
            const ToolRun read = runTool(QStringLiteral("dmtxread"), {"-N1", "-s", "s", "-m", "20000", path});
            EXPECT_EQ(QString::fromUtf8(read.out), QStringLiteral("VOR-0042")) << "Data Matrix at " << symbol.rotation;
        }
    }
}

TEST_F(PrintRunTest, LabelsWithoutABookOrWithABadOne) {
    addCounter("1", "1000", 1);
    LabelElement field = valueElement("RUB");
    field.setText(QStringLiteral("Campo01"));
    field.setTop(20 * kRealSizeCanvasUnitsPerMm);
    document.appendElement(field);
    job.printCount = 1;
    ASSERT_EQ(print(), 0);
    EXPECT_EQ(values(1, kCounter), range(1, 24));
    EXPECT_FALSE(errors.contains(QStringLiteral("VorendoPreview:"))) << errors.toStdString();

    // A hostile selection is refused, and the run with it: the book cannot be read.
    QFile::remove(pdf);
    addBook(QStringLiteral("Clienti.mdb"), 3);
    document.bookLink.filterActive = -1;
    document.bookLink.selectionSql = QStringLiteral("DELETE FROM rubrica");
    ASSERT_EQ(print(), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("Clienti.mdb"))) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// The sample's name field is bold: paper must carry the bold face the canvas shows.
TEST_F(PrintRunTest, TheShippedSamplePrintsItsNameInABoldFace) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/DATABASE/Esempio.mdb"),
                            directory.database() + QStringLiteral("/Esempio.mdb")));
    pdf = root.filePath(QStringLiteral("sample.pdf"));
    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--pdf", pdf, "--label",
                                                  QStringLiteral(VORENDO_PROGRAM_DIR "/LABEL/Esempio.lbl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString fonts = QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {pdf}).out);
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans-Bold\\s")))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\s")))) << fonts.toStdString();
}

TEST_F(PrintRunTest, EmptyLabelPagesCopiesAndRanges) {
    ASSERT_EQ(print(), 0);
    EXPECT_EQ(pages(), 1);

    addCounter("1", "1000", 1);
    job.printCount = 3;
    ASSERT_EQ(print({"--copies", "2"}), 0);
    ASSERT_EQ(pages(), 6);
    EXPECT_EQ(values(2, kCounter), range(1, 24));  // copies of a page together
    EXPECT_EQ(values(3, kCounter), range(25, 48));
    ASSERT_EQ(print({"--pages", "2-3"}), 0);
    ASSERT_EQ(pages(), 2);
    EXPECT_EQ(values(1, kCounter), range(25, 48));
    ASSERT_EQ(print({"--pages", "3-2"}), 0);  // a reversed range is the whole run
    EXPECT_EQ(pages(), 3);
}

// Headless there is no one to ask: a run shorter than asked is said, and printed.
TEST_F(PrintRunTest, ARunShorterThanAskedSaysSoAndPrints) {
    addCounter("1", "30", 1);
    job.printCount = 40;
    job.countIsLabels = -1;
    ASSERT_EQ(print(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Saranno stampate 30 etichette delle 40 richieste")))
        << errors.toStdString();
    EXPECT_EQ(values(1, kCounter), range(1, 24));
    EXPECT_EQ(values(2, kCounter), range(25, 30));
}

TEST_F(PrintRunTest, DamagedStartsAreTakenAsTheFirstSlot) {
    addCounter("1", "1000", 1);
    job.startPosition = job.startRow = job.startColumn = 0;
    job.printCount = 1;
    ASSERT_EQ(print(), 0);
    EXPECT_EQ(values(1, kCounter), range(1, 24));
}

// A run that cannot print ends before it prints, with the exit status of its
// kind, a message that names what it could not take, and no PDF; none of
// this needs a display.
TEST_F(PrintRunTest, RunsThatCannotPrintSayWhyAndLeaveNoPdf) {
    addCounter("1", "1000", 1);
    job.printCount = 2;
    ASSERT_EQ(print(), 0);
    ASSERT_EQ(pages(), 2);
    const QString handOffLabel = directory.handOffLabel();
    const QString garbage = root.filePath(QStringLiteral("garbage.PRM"));
    ASSERT_TRUE(writeFile(garbage, "not a print job"));
    const QString library = root.filePath(QStringLiteral("A4.lib"));
    ASSERT_FALSE(saveSheetLibrary(sheetLibrary(QStringLiteral("A4"), {sheetFormat("3 x 8", 70, 37, 8, 3)}), library));
    LabelDocument withBook = document;
    withBook.bookLink.bookName = QStringLiteral("Gone.mdb");
    LabelElement field = valueElement("RUB");
    field.setText(QStringLiteral("Campo01"));
    withBook.appendElement(field);
    const QString bookLabel = root.filePath(QStringLiteral("book.lbl"));
    ASSERT_FALSE(writeLabelFile(withBook, bookLabel));

    struct Case {
        QStringList arguments;  // after --program-dir DIR
        int exitCode;
        QString named;  // in the message
        bool emptyTemp = false;
    };
    const QString out = root.filePath(QStringLiteral("failed.pdf"));
    const QString pdfOut[] = {"--pdf", out};
    const auto pdfRun = [&](QStringList more) { return QStringList(std::begin(pdfOut), std::end(pdfOut)) + more; };
    const Case cases[] = {
        {pdfRun({"--label", root.filePath(QStringLiteral("nofile.lbl"))}), 1, "nofile.lbl"},
        {pdfRun({"--label", library}), 1, library},
        {pdfRun({"--label", handOffLabel, "--job", garbage}), 1, garbage},
        {pdfRun({"--label", bookLabel}), 1, "Gone.mdb"},
        {pdfRun({"--pages", "9-12"}), 2, "--pages 9-12"},
        {pdfRun({"--pages", "abc"}), 2, "--pages"},
        {pdfRun({"--pages", "0-1"}), 2, "--pages"},
        {pdfRun({"--copies", "0"}), 2, "--copies"},
        {pdfRun({"--colour"}), 2, "--colour"},
        {pdfRun({"extra.lbl"}), 2, "extra.lbl"},
        {{"--pdf", root.filePath(QStringLiteral("nowhere/out.pdf"))},
         3,
         root.filePath(QStringLiteral("nowhere/out.pdf"))},
        {{"--help"}, 0, "--pages A-B"},
        {{"--version"}, 0, "VorendoPreview 0."},
        {pdfRun({}), 1, handOffLabel, true},
    };
    for (const Case& c : cases) {
        if (c.emptyTemp) QDir(directory.temp()).removeRecursively(), QDir().mkpath(directory.temp());
        const ToolRun run = runTool(QStringLiteral("env"),
                                    QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                                VORENDO_PREVIEW, "--program-dir", directory.path()} +
                                        c.arguments);
        const std::string trace = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << trace << "\n" << run.err.toStdString();
        EXPECT_TRUE((run.err + run.out).contains(c.named.toUtf8())) << trace << "\n" << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << trace;
        EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("nowhere")))) << trace;
    }
}

// Copies are a whole number from 1 to 999; anything else is refused before printing.
TEST_F(PrintRunTest, CopiesOutsideTheirRangeAreRefused) {
    addCounter("1", "1000", 1);
    for (const char* copies : {"0", "-3", "abc", "2.5", "1000", "999999999"}) {
        EXPECT_EQ(print({"--copies", copies}), 2) << copies;
        EXPECT_TRUE(errors.contains(QStringLiteral("--copies takes a whole number from 1 to 999"))) << copies;
        EXPECT_FALSE(QFile::exists(pdf)) << copies;
    }
}

TEST_F(PrintRunTest, ARunBeyondTheMostLabelsIsRefusedBeforePrinting) {
    addCounter("1", "99999999", 1);
    document.format.rows = 100;
    document.format.columns = 100;
    job = jobFrom(document);
    job.printCount = 1001;  // sheets of 10,000 labels
    EXPECT_EQ(print(), 3);
    // In the program's language, as the preview window says it.
    EXPECT_TRUE(
        errors.contains(QStringLiteral("La stampa ha 10010000 etichette; una stampa ne ha al massimo 10000000")))
        << errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// A PDF that cannot be written whole is reported, exits 3 and leaves the path as it was:
// a folder that is not there, a file-size limit (a full disk fails the same way).
TEST_F(PrintRunTest, APdfThatCannotBeWrittenIsReportedAndLeavesNothingHalfWritten) {
    addCounter("1", "1000", 1);
    job.printCount = 20;
    ASSERT_EQ(print(), 0);
    const QString missing = root.filePath(QStringLiteral("nowhere/out.pdf"));
    const ToolRun noFolder =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--pdf", missing});
    EXPECT_EQ(noFolder.exitCode, 3);
    EXPECT_TRUE(
        noFolder.err.contains("Impossibile scrivere " + missing.toUtf8() + ": il file o la cartella non esiste"))
        << noFolder.err.toStdString();

    const QString kept = root.filePath(QStringLiteral("kept.pdf"));
    ASSERT_TRUE(writeFile(kept, "an earlier file"));
    const ToolRun limited =
        runTool(QStringLiteral("sh"), {"-c", "ulimit -f 16; exec \"$0\" \"$@\"", QStringLiteral(VORENDO_PREVIEW),
                                       "--program-dir", directory.path(), "--pdf", kept});
    EXPECT_EQ(limited.exitCode, 3);
    EXPECT_TRUE(limited.err.contains("Impossibile scrivere " + kept.toUtf8() +
                                     ": il file supera la dimensione massima consentita"))
        << limited.err.toStdString();
    QByteArray bytes;
    ASSERT_FALSE(readFileBytes(kept, bytes));
    EXPECT_EQ(bytes, QByteArray("an earlier file"));
    EXPECT_EQ(QDir(root.path()).entryList({QStringLiteral("kept.pdf.*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A printer queue that is not installed is named, in the program's language, and nothing is printed.
TEST_F(PrintRunTest, APrinterThatIsNotInstalledIsNamed) {
    addCounter("1", "1000", 1);
    ASSERT_EQ(print(), 0);
    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", "Nessuna-Coda"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("Nessuna stampante installata si chiama Nessuna-Coda")) << run.err.toStdString();
}

// A picture whose file a column names: each record prints its own, by a name
// relative to the book's folder or absolute; one that cannot be read (missing,
// a FIFO) is left off its label and named by the check, an empty name prints none.
TEST_F(PrintRunTest, EachRecordPrintsThePictureItsColumnNames) {
    const auto writePicture = [](const QString& path, Qt::GlobalColor colour) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path, "PNG");
    };
    ASSERT_TRUE(writePicture(directory.database() + QStringLiteral("/rosso.png"), Qt::red));
    const QString blue = root.filePath(QStringLiteral("blu.png"));
    ASSERT_TRUE(writePicture(blue, Qt::blue));
    ASSERT_EQ(mkfifo(QFile::encodeName(directory.database() + QStringLiteral("/fifo.png")).constData(), 0600), 0);
    bindBook({{"R1", "rosso.png"}, {"R2", blue.toUtf8()}, {"R3", "mancante.png"}, {"R4", ""}, {"R5", "fifo.png"}});
    LabelElement picture(ElementKind::Image);
    picture.setLeft(5 * kRealSizeCanvasUnitsPerMm);
    picture.setTop(5 * kRealSizeCanvasUnitsPerMm);
    picture.setWidth(20 * kRealSizeCanvasUnitsPerMm);
    picture.setHeight(20 * kRealSizeCanvasUnitsPerMm);
    QImage placeholder(10, 10, QImage::Format_RGB32);
    placeholder.fill(Qt::green);
    picture.setPicture(placeholder);
    picture.setCodeColumn(QStringLiteral("Campo02"));
    document.appendElement(picture);

    // The run prints the rest and says what it left out, in the check's words.
    ASSERT_EQ(print(), 4) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Record 3, immagine Campo02 'mancante.png': non si può leggere")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Record 5, immagine Campo02 'fifo.png'"))) << errors.toStdString();
    runTool(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-f", "1", "-l", "1", pdf, root.filePath("page")});
    const QImage page(root.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(page.isNull());
    const double pixelsPerMm = 50 / 25.4;
    // The colour at the middle of each label's picture, as far as the PDF's rendering keeps it.
    QStringList printed;
    for (int slot = 0; slot < 5; ++slot) {
        const QPointF centreMm((slot % 3) * 70 + 15, (slot / 3) * 37 + 15);
        const QColor c = page.pixelColor((centreMm * pixelsPerMm).toPoint());
        const auto high = [](int channel) { return channel > 200; };
        printed << (high(c.red()) && high(c.green()) && high(c.blue()) ? "white"
                    : high(c.red())                                    ? "red"
                    : high(c.blue())                                   ? "blue"
                    : high(c.green())                                  ? "green"
                                                                       : "dark");
    }
    EXPECT_EQ(printed, (QStringList{"red", "blue", "white", "white", "white"}));

    const ToolRun check = runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--check"});
    EXPECT_EQ(check.exitCode, 4);
    const QStringList lines = QString::fromUtf8(check.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(QStringLiteral("mancante.png")).size(), 1) << check.out.toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("fifo.png")).size(), 1) << check.out.toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("rosso.png")).size(), 0) << check.out.toStdString();
}

// The bounding box of the ink on a page, in millimetres, rendered at 10 pixels per mm.
QRectF inkMm(const QString& pdf, int page) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {"-r", "254", "-gray", "-f", QString::number(page), "-l", QString::number(page), "-png", pdf, prefix});
    const QStringList images = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    if (images.isEmpty()) return {};
    const QImage image(dir.filePath(images.first()));
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(box.x() / 10.0, box.y() / 10.0, box.width() / 10.0, box.height() / 10.0);
}

TEST_F(PrintRunTest, RegistrationSheetOutlinesEverySlotWithTheOffsets) {
    document.printOffsets = {1, 1, -1, -0.5};  // top, left, horizontal, vertical
    job.setMode(PrintMode::RegistrationSheet);
    ASSERT_EQ(print({"--copies", "2"}), 0) << errors.toStdString();
    ASSERT_EQ(pages(), 2);
    const QRectF ink = inkMm(pdf, 1);
    // 3 × 8 slots of 70 × 37 mm from (1, 1), each column 1 mm and each row 0.5 mm closer.
    EXPECT_NEAR(ink.left(), 1, 0.3);
    EXPECT_NEAR(ink.top(), 1, 0.3);
    EXPECT_NEAR(ink.width(), 3 * 70 - 2, 0.5);
    EXPECT_NEAR(ink.height(), 8 * 37 - 7 * 0.5, 0.5);
}

TEST_F(PrintRunTest, ContinuousFormsPrintElementsAtRealSizeInTheirSlots) {
    // Two across, 80 × 36 mm, left margin 5, gap 3: the canvas sheet is 189 mm wide with both strips.
    document.header.continuousForm = -1;
    document.format = SheetFormatBuilder(80, 36).grid(1, 2).margins(5, 2).gaps(3, 0).shape(QStringLiteral("0"));
    const double sheetWidth = 189;
    const double sheetHeight = 40;
    document.referenceWidth = qRound(sheetWidth * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(sheetHeight * kRealSizeCanvasUnitsPerMm);
    job.canvasWidth = document.referenceWidth;
    job.canvasHeight = document.referenceHeight;
    job.originX = 5 * kRealSizeCanvasUnitsPerMm;
    job.originY = 2 * kRealSizeCanvasUnitsPerMm;
    job.printCount = 1;
    job.countIsLabels = -1;
    // A filled box 10 × 5 mm, 6 mm into the first slot (whose canvas corner is strip 8 + margin 5 across).
    LabelElement box(ElementKind::Figure);
    stored(box).mode = 3;
    box.setLeft((8 + 5 + 6) * kRealSizeCanvasUnitsPerMm);
    box.setTop((2 + 4) * kRealSizeCanvasUnitsPerMm);
    stored(box).base = 10 * kRealSizeCanvasUnitsPerMm;
    stored(box).extentHeight = 5 * kRealSizeCanvasUnitsPerMm;
    document.appendElement(box);
    ASSERT_EQ(print(), 0) << errors.toStdString();
    const QRectF ink = inkMm(pdf, 1);
    // On paper the slot starts at the left margin, 5 mm from the edge.
    EXPECT_NEAR(ink.left(), 5 + 6, 0.3);
    EXPECT_NEAR(ink.top(), 2 + 4, 0.3);
    EXPECT_NEAR(ink.width(), 10, 0.3);
    EXPECT_NEAR(ink.height(), 5, 0.3);
}

// A 29 x 90 mm roll label designed lying (90 x 29) prints on its standing
// page: the label's top edge along the page's right edge, its left edge leading.
TEST_F(PrintRunTest, ATurnedLabelPrintsOnItsStandingPage) {
    document.header.pageWidth = 29;
    document.header.pageHeight = 90;
    document.format = SheetFormatBuilder(29, 90).grid(1, 1).shape(QStringLiteral("0"));
    turnForDesign(document.header, document.format);
    document.referenceWidth = qRound(90 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(29 * kRealSizeCanvasUnitsPerMm);
    job = jobFrom(document);
    job.printCount = 1;
    // A filled box 20 x 6 mm, 5 mm from the lying label's left and 3 mm from its top.
    LabelElement box(ElementKind::Figure);
    stored(box).mode = 3;
    box.setLeft(5 * kRealSizeCanvasUnitsPerMm);
    box.setTop(3 * kRealSizeCanvasUnitsPerMm);
    box.setFigureSize(QSizeF(20, 6) * kRealSizeCanvasUnitsPerMm);
    document.appendElement(box);
    struct Case {
        const char* name;
        PrintMode mode;
        QRectF inkMm;
    };
    const Case cases[] = {
        {"the label", PrintMode::Print, QRectF(29 - 3 - 6, 5, 6, 20)},
        {"the registration sheet", PrintMode::RegistrationSheet, QRectF(0, 0, 29, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        job.setMode(c.mode);
        ASSERT_EQ(print(), 0) << errors.toStdString();
        EXPECT_EQ(pages(), 1);
        const QSizeF points = pdfPageSize(pdf);
        EXPECT_NEAR(points.width(), 29 / 25.4 * 72, 0.5);
        EXPECT_NEAR(points.height(), 90 / 25.4 * 72, 0.5);
        const QRectF ink = inkMm(pdf, 1);
        EXPECT_NEAR(ink.left(), c.inkMm.left(), 0.3);
        EXPECT_NEAR(ink.top(), c.inkMm.top(), 0.3);
        EXPECT_NEAR(ink.width(), c.inkMm.width(), 0.3);
        EXPECT_NEAR(ink.height(), c.inkMm.height(), 0.3);
    }
}

namespace {

// Every page's size in millimetres, as pdfinfo gives them.
QList<QSizeF> pdfPageSizesMm(const QString& path) {
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "1000", path});
    QList<QSizeF> sizes;
    auto it = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                  .globalMatch(QString::fromUtf8(info.out));
    while (it.hasNext()) {
        const auto match = it.next();
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * 25.4 / 72;
    }
    return sizes;
}

}  // namespace

// A 62 mm tape label designed lying, with a name from the book: each label is
// as long as its name needs, at least 25 mm, and prints standing, 62 mm wide;
// the check finds no name past the tape's end, which has none.
TEST_F(PrintRunTest, LabelsOnTapeAreAsLongAsTheirNames) {
    namesOnTape();
    ASSERT_EQ(print(), 0) << errors.toStdString();
    const QList<QSizeF> sizes = pdfPageSizesMm(pdf);
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_NEAR(sizes[0].height(), 25, 0.1);
    EXPECT_GT(sizes[1].height(), 40);
    EXPECT_GT(sizes[2].height(), sizes[1].height() + 40);
    for (int page = 1; page <= 3; ++page) {
        const QSizeF size = sizes[page - 1];
        EXPECT_NEAR(size.width(), 62, 0.1);
        // The name, 5 mm from the leading edge, ends before the 2 mm trailing margin.
        const QRectF ink = inkMm(pdf, page);
        EXPECT_GT(ink.top(), 5 - 0.3) << page;
        EXPECT_LT(ink.bottom(), size.height() - 2 + 0.3) << page;
    }
    const ToolRun check =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--check", "--label", labelPath});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
}

// A name of 60,000 characters would make its label on tape hundreds of metres
// long: the check names its record and length once, printing leaves that
// label out, copies of it too, and prints the others, and the run ends as one
// that left a label out.
TEST_F(PrintRunTest, ATapeLabelLongerThanAFormatMayBeIsLeftOut) {
    namesOnTape({{"Li"}, {QByteArray(60000, 'W')}, {"Rossi Mario"}});
    const QRegularExpression said(
        QStringLiteral("Record 2: sul nastro l'etichetta sarebbe lunga (\\d+),\\d\\d m, "
                       "oltre i 10 m: non è stampata"));
    const struct {
        QStringList options;
        int printed;
        int skipped;
    } cases[] = {{{}, 2, 1}, {{"--labels-per-record", "2"}, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const QString report = root.filePath(QStringLiteral("report.jsonl"));
        ASSERT_EQ(print(c.options + QStringList{"--report", report}), 4) << errors.toStdString();
        const QRegularExpressionMatch match = said.match(errors);
        ASSERT_TRUE(match.hasMatch()) << errors.toStdString();
        EXPECT_GT(match.captured(1).toInt(), 100);
        EXPECT_EQ(errors.count(QStringLiteral("sul nastro")), 1) << errors.toStdString();
        const QList<QSizeF> sizes = pdfPageSizesMm(pdf);
        ASSERT_EQ(sizes.size(), c.printed);
        for (const QSizeF& size : sizes) EXPECT_LT(size.height(), 60);
        QFile lines(report);
        ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
        const QByteArray written = lines.readAll();
        EXPECT_EQ(written.count("\"code\":\"tape-too-long\""), 1) << written.toStdString();
        EXPECT_TRUE(written.contains("\"labelsSkipped\":" + QByteArray::number(c.skipped))) << written.toStdString();
        EXPECT_TRUE(written.contains("\"labelsPrinted\":" + QByteArray::number(c.printed))) << written.toStdString();
    }
}

TEST_F(PrintRunTest, PreviewWindowUnderARealXServerShowsTheComposedPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
        GTEST_SKIP() << "xvfb-run and import (Debian packages xvfb, imagemagick) are needed";
    }
    // The box in every slot of the first page.
    document.appendElement(filledBox());
    job.setMode(PrintMode::Preview);
    job.printCount = 1;
    ASSERT_FALSE(writeLabelFile(document, directory.handOffLabel()));
    ASSERT_FALSE(writePrintJob(job, directory.handOffJob()));
    const QString shot = root.filePath(QStringLiteral("shot.png"));
    // The tests run offscreen; the window must go to the X server.
    const QString script = QStringLiteral(
        "unset QT_QPA_PLATFORM; \"$0\" --program-dir \"$1\" Prova.lbl 2>/dev/null & pid=$!; sleep 5; "
        "import -window root \"$2\"; kill $pid");
    runTool(QStringLiteral("xvfb-run"), {"-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script,
                                         QStringLiteral(VORENDO_PREVIEW), directory.path(), shot});
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    // The page: the white area along a line below the tool bar.
    const int probeY = 120;
    const WhiteRun white = whiteRun(image, probeY);
    const int pageLeft = white.left;
    const int pageRight = white.right;
    ASSERT_GT(pageRight - pageLeft, 400) << "no page on screen";
    const double pxPerMm = (pageRight - pageLeft + 1) / 210.0;
    int pageTop = probeY;
    while (pageTop > 0 && image.pixelColor(pageLeft + 2, pageTop - 1) == QColor(Qt::white)) --pageTop;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = pageLeft + qRound((column * 70 + 25) * pxPerMm);
            const int inside = pageTop + qRound((row * 37 + 17.5) * pxPerMm);
            const int outside = pageTop + qRound((row * 37 + 30) * pxPerMm);
            EXPECT_LT(qGray(image.pixel(x, inside)), 80) << "no box in slot " << row << "," << column;
            EXPECT_GT(qGray(image.pixel(x, outside)), 200) << "ink below the box in slot " << row << "," << column;
        }
    }
}

// The queue is asked for the label's page: an A4 sheet, a label printer's
// 29 × 90 mm die-cut label on a page of its own size.
TEST_F(PrintRunTest, PrintsOnARealCupsQueueInTheLabelsPageSize) {
    const ToolRun status = runTool(QStringLiteral("lpstat"), {"-a", "PDF"});
    if (status.exitCode != 0 || !status.out.contains("accepting")) {
        GTEST_SKIP() << "no CUPS queue named PDF (scripts/test-printer.sh start, as root, sets it up)";
    }
    addCounter("1", "1000", 1);
    job.printCount = 2;
    struct Case {
        const char* name;
        QSizeF pageMm;
        SheetFormat format;
        int pages;
    };
    // Two sheets: an A4 sheet of 24, a page of one label.
    const Case cases[] = {
        {"A4 sheet of 24", {210, 297}, document.format, 2},
        {"29 x 90 die-cut label", {29, 90}, SheetFormatBuilder(29, 90).grid(1, 1).shape(QStringLiteral("0")), 2}};
    for (const Case& c : cases) {
        document.header.pageWidth = static_cast<float>(c.pageMm.width());
        document.header.pageHeight = static_cast<float>(c.pageMm.height());
        document.format = c.format;
        writeLabelFile(document, directory.handOffLabel());
        writePrintJob(job, directory.handOffJob());
        const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
        // Other tests print on the queue too: this job is the one named after the hand-off label.
        const QStringList mine{QStringLiteral("TOLVEXVR*.pdf")};
        const QStringList before = out.entryList(mine, QDir::Files);
        const ToolRun run =
            runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", "PDF"});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.err.toStdString();
        QString written;
        for (int i = 0; i < 300 && written.isEmpty(); ++i) {
            QThread::msleep(100);
            const ToolRun queue = runTool(QStringLiteral("lpstat"), {"-o", "PDF"});
            for (const QString& name : out.entryList(mine, QDir::Files)) {
                if (!before.contains(name) && queue.out.trimmed().isEmpty()) written = out.filePath(name);
            }
        }
        ASSERT_FALSE(written.isEmpty()) << c.name << ": cups-pdf wrote nothing into " << out.path().toStdString();
        EXPECT_EQ(pdfPages(written), c.pages) << c.name;
        const QSizeF points = pdfPageSize(written);
        EXPECT_NEAR(points.width(), c.pageMm.width() / 25.4 * 72, 1.5) << c.name;
        EXPECT_NEAR(points.height(), c.pageMm.height() / 25.4 * 72, 1.5) << c.name;
        QFile::remove(written);
    }
}

// Printing without windows on a printer that has no paper of the label's page
// prints nothing and names the page, as the window asks first; --any-paper prints.
TEST_F(PrintRunTest, APrinterWithoutTheLabelsPaperPrintsNothing) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    DriverQueue queue(kZebraZpl);
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    addCounter("1", "3", 1);
    job.printCount = 3;
    job.countIsLabels = -1;
    writeLabelFile(document, directory.handOffLabel());
    writePrintJob(job, directory.handOffJob());
    const QStringList options{"--program-dir", directory.path(), "--printer", queue.name};
    const ToolRun refused = runTool(QStringLiteral(VORENDO_PREVIEW), options);
    EXPECT_EQ(refused.exitCode, 3) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("non ha carta A4")) << refused.err.toStdString();
    EXPECT_EQ(queue.pages(0).size(), 0);
    const ToolRun anyway = runTool(QStringLiteral(VORENDO_PREVIEW), options + QStringList{"--any-paper"});
    EXPECT_EQ(anyway.exitCode, 0) << anyway.err.toStdString();
    // Its one page is two label formats: the graphic stored, then printed. Waiting for both
    // lets the job end before the queue is taken away.
    EXPECT_EQ(queue.pages(2).size(), 2);
}

// Die-cut labels printed through real label printer drivers, a Brother QL-570
// and a DYMO LabelWriter 450: one page of the label's size per label, as the
// driver's commands for each page say, whether the label was designed
// standing or lying, with counters or with labels per record.
TEST_F(PrintRunTest, LabelPrintersGetOnePageOfTheLabelsSizePerLabel) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    struct Case {
        const char* name;
        LabelPrinter printer;
        QSizeF standing;  // the label as its roll describes it
        bool turned;
        QStringList options;
        int pages;
        QSizeF driverPage;
    };
    const Case cases[] = {
        {"QL-570, 29 x 90 standing, 3 counters", kBrotherQl570, {29, 90}, false, {}, 3, {29, 90}},
        {"QL-570, 29 x 90 address lying, 3 records x 2",
         kBrotherQl570,
         {29, 90},
         true,
         {"--labels-per-record", "2"},
         6,
         {29, 90}},
        {"QL-570, 62 x 29", kBrotherQl570, {62, 29}, false, {}, 3, {62, 29}},
        {"LabelWriter 450, 28 x 89 address lying, 3 records", kDymoLabelWriter450, {28, 89}, true, {}, 3, {0, 89}},
    };
    bindBook({{"Rossi"}, {"Bianchi"}, {"Verdi"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverQueue queue(c.printer);
        ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
        document.header.pageWidth = static_cast<float>(c.standing.width());
        document.header.pageHeight = static_cast<float>(c.standing.height());
        document.format = SheetFormatBuilder(document.header.pageWidth, document.header.pageHeight)
                              .grid(1, 1)
                              .shape(QStringLiteral("0"));
        document.elements.clear();
        if (c.turned) turnForDesign(document.header, document.format);
        const QSizeF designed(document.header.pageWidth, document.header.pageHeight);
        document.referenceWidth = qRound(designed.width() * kRealSizeCanvasUnitsPerMm);
        document.referenceHeight = qRound(designed.height() * kRealSizeCanvasUnitsPerMm);
        job = jobFrom(document);
        if (c.options.isEmpty() && !c.turned) {
            document.bookLink.bookName.clear();
            addCounter("1", "1000", 1);
            job.printCount = 3;
        } else {
            document.bookLink.bookName = QStringLiteral("Clienti.mdb");
            LabelElement field = valueElement("RUB");
            field.setText(QStringLiteral("Campo01"));
            // Clear of the drivers' unprintable bands, which the check would say.
            field.setLeft(8 * kRealSizeCanvasUnitsPerMm);
            field.setTop(4 * kRealSizeCanvasUnitsPerMm);
            document.appendElement(field);
        }
        writeLabelFile(document, directory.handOffLabel());
        writePrintJob(job, directory.handOffJob());
        const ToolRun run =
            runTool(QStringLiteral(VORENDO_PREVIEW),
                    QStringList{"--program-dir", directory.path(), "--printer", queue.name} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const DriverPages pages = queue.pages(c.pages);
        EXPECT_EQ(pages.size(), c.pages);
        for (const QSizeF& page : pages) EXPECT_EQ(page, c.driverPage);
    }
}

// Three names on 62 mm tape through the QL-570's driver: three labels, each as
// long as its name, each a job of its own (a job has one paper size).
TEST_F(PrintRunTest, ALabelPrinterGetsTapeLabelsAsLongAsTheirNames) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    DriverQueue queue(kBrotherQl570Tape);
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    namesOnTape();
    writeLabelFile(document, directory.handOffLabel());
    writePrintJob(job, directory.handOffJob());
    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", queue.name});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const DriverPages pages = queue.pages(3);
    ASSERT_EQ(pages.size(), 3);
    for (const QSizeF& page : pages) EXPECT_EQ(page.width(), 62);
    EXPECT_LT(pages[0].height(), pages[1].height());
    EXPECT_LT(pages[1].height() + 40, pages[2].height());
}

// The names on 62 mm tape as the QL-570's driver sends them, decoded: it
// leaves 2.96 mm (35 lines) unprinted at each end, which the labels grow by,
// so each name, 2 mm from its label's end, is inked whole, its last raster
// lines blank, and as long as the PDF of the same run draws it.
TEST_F(PrintRunTest, TapeNamesReachTheBrotherDriverWhole) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    DriverQueue queue(kBrotherQl570Tape);
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    namesOnTape();
    ASSERT_EQ(print(), 0) << errors.toStdString();
    // Printed into a PDF, for no printer: without the feed.
    const QList<QSizeF> sizes = pdfPageSizesMm(pdf);
    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", queue.name});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
    const QList<QImage> pages = brotherRaster(queue.stream(3));
    ASSERT_EQ(pages.size(), 3);
    constexpr double kMmPerLine = 25.4 / 300;
    constexpr int kFeedLines = 35;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        const QImage& label = pages[page];
        // The driver rounds the page to whole points.
        EXPECT_NEAR(label.height() * kMmPerLine, sizes[page].height() + 2 * kFeedLines * kMmPerLine, 0.5);
        const QRect ink = inkedRect(label);
        ASSERT_FALSE(ink.isEmpty());
        // The tape's own 2 mm stay blank before the feed at each end.
        EXPECT_GT(ink.top(), kFeedLines + 20);
        EXPECT_LT(ink.bottom(), label.height() - kFeedLines - 20);
        EXPECT_NEAR(ink.height() * kMmPerLine, inkMm(pdf, page + 1).height(), 0.3);
    }
}

// A DYMO 99012 address label (36 × 89) lying, through the LabelWriter 450's
// driver, which sends only the label's printable area (from 16.08 points below
// its leading edge): every line inked whole where it was designed. A line
// begun inside that band is what the check says, and printing goes on with status 4.
TEST_F(PrintRunTest, AddressLinesReachTheDymoDriverWhole) {
    if (const auto missing = labelPrintersMissing()) GTEST_SKIP() << *missing;
    DriverQueue queue(kDymoLabelWriter450);
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    const auto design = [this](double leftMm) {
        document.header.pageWidth = 36;
        document.header.pageHeight = 89;
        document.format = SheetFormatBuilder(36, 89).grid(1, 1).shape(QStringLiteral("0"));
        turnForDesign(document.header, document.format);
        document.referenceWidth = qRound(89 * kRealSizeCanvasUnitsPerMm);
        document.referenceHeight = qRound(36 * kRealSizeCanvasUnitsPerMm);
        document.bookLink.bookName.clear();
        document.elements.clear();
        for (const auto& [line, topMm] :
             {std::pair{"Bianchi Giovanni", 6.0}, std::pair{"Via Roma 1", 14.0}, std::pair{"20121 Milano MI", 22.0}}) {
            LabelElement text = valueElement("TXT");
            text.setText(QString::fromLatin1(line));
            text.setFontSize(14);
            text.setLeft(static_cast<float>(leftMm * kRealSizeCanvasUnitsPerMm));
            text.setTop(static_cast<float>(topMm * kRealSizeCanvasUnitsPerMm));
            document.appendElement(text);
        }
        job = jobFrom(document);
    };
    constexpr double kMmPerDot = 25.4 / 300;
    // Its paper is 251.04 points long, printable to 234.96 points from its far end.
    constexpr double kLeadingBandMm = (251.04 - 234.96) * 25.4 / 72;
    design(8);
    ASSERT_EQ(print(), 0) << errors.toStdString();
    const QRectF designed = inkMm(pdf, 1);
    const ToolRun run =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", queue.name});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
    const QList<QImage> pages = dymoRaster(queue.stream(1));
    ASSERT_EQ(pages.size(), 1);
    const QRect ink = inkedRect(pages[0]);
    ASSERT_FALSE(ink.isEmpty());
    // Standing as the printer feeds it: the lines run down the page from its leading edge.
    EXPECT_NEAR(kLeadingBandMm + ink.top() * kMmPerDot, designed.top(), 0.3);
    EXPECT_NEAR(ink.height() * kMmPerDot, designed.height(), 0.3);
    EXPECT_NEAR(ink.width() * kMmPerDot, designed.width(), 0.3);

    design(2);
    writeLabelFile(document, directory.handOffLabel());
    writePrintJob(job, directory.handOffJob());
    const ToolRun inBand =
        runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--printer", queue.name});
    EXPECT_EQ(inBand.exitCode, 4);
    EXPECT_EQ(
        QString::fromUtf8(inBand.out + inBand.err).count(QStringLiteral("nel margine che la stampante non stampa")), 3)
        << inBand.out.toStdString() << inBand.err.toStdString();
}

// "--check" lists exactly the labels whose street runs past the label's right
// edge, in the program's words, with status 4; marked to shrink, those streets
// print inside their labels; a run that fits says nothing.
TEST_F(PrintRunTest, TheCheckListsWhatDoesNotFit) {
    const QString path = bindBook({{"Rossi", "Via Roma 1"},
                                   {"Rossi", "Corso Vittorio Emanuele 5"},
                                   {"Rossi", "Via Po 3"},
                                   {"Rossi", "Piazza della Repubblica 12"}});
    LabelElement street = valueElement("RUB");
    street.setText(QStringLiteral("Campo02"));
    street.setLeft(45 * kRealSizeCanvasUnitsPerMm);
    document.appendElement(street);
    labelPath = directory.handOffLabel();
    ASSERT_FALSE(writeLabelFile(document, labelPath));
    const auto check = [this] {
        return runTool(QStringLiteral(VORENDO_PREVIEW),
                       {"--program-dir", directory.path(), "--check", "--label", labelPath});
    };
    const ToolRun listed = check();
    EXPECT_EQ(listed.exitCode, 4) << listed.err.toStdString();
    const QStringList lines = QString::fromUtf8(listed.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << listed.out.toStdString();
    const QRegularExpression line(
        QStringLiteral("^Record (\\d), Campo02 '(.*)': \\d+[.,]\\d mm oltre il bordo destro$"));
    const QRegularExpressionMatch second = line.match(lines[0]);
    const QRegularExpressionMatch fourth = line.match(lines[1]);
    ASSERT_TRUE(second.hasMatch() && fourth.hasMatch()) << listed.out.toStdString();
    EXPECT_EQ(second.captured(1), QStringLiteral("2"));
    EXPECT_EQ(second.captured(2), QStringLiteral("Corso Vittorio Emanuele 5"));
    EXPECT_EQ(fourth.captured(1), QStringLiteral("4"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("out.pdf"))));
    // A column with a caption is named by it.
    {
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        ColumnCaptions captions;
        captions[1] = QStringLiteral("Indirizzo");
        ASSERT_FALSE(writeColumnCaptions(book, captions));
    }
    EXPECT_TRUE(QString::fromUtf8(check().out).startsWith(QStringLiteral("Record 2, Indirizzo 'Corso Vittorio")));

    // Marked to shrink, the same streets print inside their labels and the check is clean.
    document.elements[1].setShrinksToFit(true);
    ASSERT_FALSE(writeLabelFile(document, labelPath));
    const ToolRun shrunk = check();
    EXPECT_EQ(shrunk.exitCode, 0) << shrunk.out.toStdString();
    EXPECT_TRUE(shrunk.out.isEmpty()) << shrunk.out.toStdString();
    job.printCount = 1;
    ASSERT_EQ(print(), 0) << errors.toStdString();
    // Each street's last word ends inside its label's column (70 mm wide, from the sheet's edge).
    const ToolRun boxes = runTool(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    int ends = 0;
    for (auto it = word.globalMatch(QString::fromUtf8(boxes.out)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) != QStringLiteral("5") && m.captured(3) != QStringLiteral("12")) continue;
        const double pointsPerMm = 72 / 25.4;
        const double columnRight = (std::floor(m.captured(1).toDouble() / (70 * pointsPerMm)) + 1) * 70 * pointsPerMm;
        EXPECT_LE(m.captured(2).toDouble(), columnRight + 0.5) << m.captured(3).toStdString();
        ++ends;
    }
    EXPECT_EQ(ends, 2);

    // Twice too long, the street is cut at half its size: the check still says so.
    QFile::remove(pdf);
    {
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        ASSERT_FALSE(book.execute(QStringLiteral(
            "UPDATE rubrica SET Campo02 = 'Lungotevere dei Mellini e Passeggiata di Ripetta 100' WHERE ID = 3")));
    }
    const ToolRun cut = check();
    EXPECT_EQ(cut.exitCode, 4);
    EXPECT_TRUE(QString::fromUtf8(cut.out).startsWith(QStringLiteral("Record 3, Indirizzo 'Lungotevere")))
        << cut.out.toStdString();

    // From the label's left, every street fits, the long one shrunk.
    document.elements[1].setLeft(5 * kRealSizeCanvasUnitsPerMm);
    ASSERT_FALSE(writeLabelFile(document, labelPath));
    const ToolRun fits = check();
    EXPECT_EQ(fits.exitCode, 0) << fits.err.toStdString();
    EXPECT_TRUE(fits.out.isEmpty()) << fits.out.toStdString();
}
