#include "books/column_captions.h"
#include "document/symbology_traits.h"
#include "print_run_fixture.h"
#include "printed_page.h"
#include "settings/profile_file.h"
#include "zxing_scan.h"

using namespace vorendo;

// Every symbology the dialog offers, printed to PDF, scans to what it encodes:
// check digits computed, GS1 data as its element string (a variable field
// ended by the group separator), text as UTF-8, turned ones too.
TEST_F(PrintRunTest, EverySymbologyScansFromThePrintedPdf) {
    struct Case {
        BarcodeSymbology symbology;
        const char* code;
        bool computed;
        int turn;
        const char* format;
        const char* scanned;
        bool gs1;
    };
    const Case cases[] = {
        {BarcodeSymbology::Ean13, "400638133393", true, 0, "EAN-13", "4006381333931", false},
        {BarcodeSymbology::Ean8, "96385074", false, 0, "EAN-8", "96385074", false},
        {BarcodeSymbology::UpcA, "03600029145", true, 0, "UPC-A", "036000291452", false},
        {BarcodeSymbology::UpcE, "0123456", true, 0, "UPC-E", "01234565", false},
        {BarcodeSymbology::Gs1_128, "(01)09501101530003(10)AB-12(17)270131", false, 0, "Code128",
         "0109501101530003"
         "10AB-12\x1d"
         "17270131",
         true},
        {BarcodeSymbology::Gs1_128, "(00)106141411234567897", false, 900, "Code128", "00106141411234567897", true},
        {BarcodeSymbology::Itf14, "1540014128876", true, 0, "ITF", "15400141288763", false},
        {BarcodeSymbology::Code128, "Vor-0042/b", false, 0, "Code128", "Vor-0042/b", false},
        {BarcodeSymbology::Code39, "VOR-42", false, 0, "Code39", "VOR-42", false},
        {BarcodeSymbology::Gs1DataMatrix, "(01)09501101530003(17)270131(10)AB-12", false, 0, "DataMatrix",
         "010950110153000317270131"
         "10AB-12",
         true},
        {BarcodeSymbology::Gs1QrCode, "(01)09501101530003(21)12345", false, 900, "QRCode",
         "0109501101530003"
         "2112345",
         true},
        {BarcodeSymbology::QrCode, "Città — 5 €", false, 0, "QRCode", "Città — 5 €", false},
        {BarcodeSymbology::DataMatrix, "ART-00042", false, 0, "DataMatrix", "ART-00042", false},
        {BarcodeSymbology::Pdf417, "Spedizione 42 / Milano", false, 0, "PDF417", "Spedizione 42 / Milano", false},
        {BarcodeSymbology::Aztec, "AZTEC-0042", false, 0, "Aztec", "AZTEC-0042", false},
        {BarcodeSymbology::Code93, "CODE-93 X", false, 0, "Code93", "CODE-93 X", false},
        {BarcodeSymbology::Codabar, "A40156B", false, 0, "Codabar", "A40156B", false},
        {BarcodeSymbology::Interleaved25, "12345670", false, 900, "ITF", "12345670", false},
    };
    // One label the size of the page.
    document.format = SheetFormatBuilder(200, 287).grid(1, 1).margins(5, 5).shape(QStringLiteral("0"));
    job = jobFrom(document);
    job.printCount = 1;
    // Linear symbols lie in their cell of 95 x 30 mm; turned ones stand in its left part.
    const auto box = [&cases](int i) {
        const QSizeF size = isTwoDimensional(cases[i].symbology) ? QSizeF(26, 26)
                            : cases[i].turn                      ? QSizeF(12, 28)
                                                                 : QSizeF(90, 20);
        return QRectF(QPointF((i % 2) * 100 + 2, (i / 2) * 31 + 1), size);
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        LabelElement e = barcodeAt(c.symbology, QString::fromUtf8(c.code), box(i));
        e.setComputesCheckDigit(c.computed);
        e.setTurn(c.turn);
        document.appendElement(e);
    }
    // Packed this close, the check finds quiet zones the cells cut and bars finer than they should be,
    // which zbar reads all the same; no label is left out.
    const QString report = root.filePath(QStringLiteral("report.jsonl"));
    ASSERT_EQ(print({"--report", report}), 4) << errors.toStdString();
    QFile lines(report);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    const QList<QByteArray> objects = lines.readAll().trimmed().split('\n');
    EXPECT_TRUE(objects.last().contains("\"labelsSkipped\":0")) << objects.last().toStdString();
    const QImage page = firstPage(pdf, root.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const QList<Reading> found = readArea(page, box(i).translated(5, 5).adjusted(-2, -1, 2, 1));
        ASSERT_EQ(found.size(), 1) << c.code;
        EXPECT_EQ(found[0].format, QString::fromLatin1(c.format)) << c.code;
        EXPECT_EQ(found[0].data, QString::fromUtf8(c.scanned)) << c.code;
        EXPECT_EQ(found[0].gs1, c.gs1) << c.code;
    }
    // GS1-128's line of text shows the identifiers in brackets.
    EXPECT_TRUE(QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).out)
                    .contains(QStringLiteral("(01)09501101530003(10)AB-12(17)270131")));
}

// A carton label: GS1-128 and GS1 DataMatrix built from a book's columns by
// their captions, and the case's ITF-14. A date that does not exist and a
// wrong check digit are stopped by the check with their record, and printing
// leaves those labels out whole with the same words.
TEST_F(PrintRunTest, ACartonLabelScansItsRecordsAndStopsWrongData) {
    const QString path = bindBook({{"09501101530003", "270131", "ABC123"},
                                   {"05012345678900", "261231", "L-7"},
                                   {"09501101530003", "270231", "X1"},
                                   {"09501101530004", "270131", "X2"}});
    {
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        ASSERT_FALSE(
            writeColumnCaptions(book, {QStringLiteral("GTIN"), QStringLiteral("Scadenza"), QStringLiteral("Lotto")}));
    }
    document.format = SheetFormatBuilder(100, 140).grid(2, 2).margins(5, 5).shape(QStringLiteral("0"));
    job = jobFrom(document);
    job.printCount = 1;
    const QString data = QStringLiteral("(01)${GTIN}(17)${Scadenza}(10)${Lotto}");
    // 88 mm at the logistic label's 0.495 mm: the batch would not fit the label.
    document.appendElement(
        barcodeAt(BarcodeSymbology::Gs1_128, QStringLiteral("(01)${GTIN}(17)${Scadenza}"), QRectF(5, 5, 90, 25)));
    LabelElement itf = barcodeAt(BarcodeSymbology::Itf14, QStringLiteral("${GTIN}"), QRectF(5, 45, 90, 35));
    itf.setComputesCheckDigit(true);
    document.appendElement(itf);
    document.appendElement(barcodeAt(BarcodeSymbology::Gs1DataMatrix, data, QRectF(5, 95, 30, 30)));
    // A code naming a column is the record's: a range does not step it.
    LabelElement batch = barcodeAt(BarcodeSymbology::Code39, QStringLiteral("${Lotto}"), QRectF(45, 95, 50, 20));
    batch.setStartValue(QStringLiteral("1"));
    batch.setEndValue(QStringLiteral("9"));
    document.appendElement(batch);

    const QString wrongDate = QStringLiteral("(01)09501101530003(17)270231(10)X1");
    const QString wrongDigit = QStringLiteral("(01)09501101530004(17)270131(10)X2");
    const QString wrongDate128 = QStringLiteral("(01)09501101530003(17)270231");
    const QString wrongDigit128 = QStringLiteral("(01)09501101530004(17)270131");
    // Printing says what the check says, and leaves the two labels out whole.
    ASSERT_EQ(print(), 4) << errors.toStdString();
    EXPECT_TRUE(errors.contains(
        QStringLiteral("Record 3, codice a barre '%1': (17) 270231: non esiste il 31 febbraio").arg(wrongDate)))
        << errors.toStdString();
    // The check and printing speak the program's language, the built-in Italian or the one chosen.
    const struct {
        const char* language;  // empty: the built-in Italian
        QString barcode;
        QString wrongDate;
        QString wrongDigit;
    } languages[] = {
        {"", QStringLiteral("codice a barre"), QStringLiteral("(17) 270231: non esiste il 31 febbraio"),
         QStringLiteral("la cifra di controllo è 4, dovrebbe essere 3")},
        {"EN", QStringLiteral("barcode"), QStringLiteral("(17) 270231: there is no 31 February"),
         QStringLiteral("check digit 4, expected 3")},
        {"DE", QStringLiteral("Strichcode"), QStringLiteral("(17) 270231: den 31. Februar gibt es nicht"),
         QStringLiteral("Prüfziffer 4, erwartet 3")},
    };
    for (const auto& language : languages) {
        if (*language.language) {
            const QString file = QStringLiteral("/LNG_") + QLatin1String(language.language) + QStringLiteral(".Lng");
            QDir().mkpath(directory.language());
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE") + file, directory.language() + file));
            writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), QLatin1String(language.language),
                         directory.settingsFile());
        }
        const ToolRun check = runTool(QStringLiteral(VORENDO_PREVIEW), {"--program-dir", directory.path(), "--check"});
        EXPECT_EQ(check.exitCode, 4);
        const QString listed = QString::fromUtf8(check.out);
        const QString record = *language.language == 'D' ? QStringLiteral("Datensatz") : QStringLiteral("Record");
        // GS1-128 and the Data Matrix each say it of their record, with their own code.
        const std::pair<QString, int> lines[] = {
            {QStringLiteral("%1 3, %2 '%3': %4").arg(record, language.barcode, wrongDate, language.wrongDate), 1},
            {QStringLiteral("%1 3, %2 '%3': %4").arg(record, language.barcode, wrongDate128, language.wrongDate), 1},
            {QStringLiteral("%1 4, %2 '%3': (01) 09501101530004: %4")
                 .arg(record, language.barcode, wrongDigit, language.wrongDigit),
             1},
            {QStringLiteral("%1 4, %2 '%3': (01) 09501101530004: %4")
                 .arg(record, language.barcode, wrongDigit128, language.wrongDigit),
             1},
            {QStringLiteral("%1 4, %2 '09501101530004': %3").arg(record, language.barcode, language.wrongDigit), 1},
        };
        for (const auto& [line, times] : lines) {
            EXPECT_EQ(listed.count(line), times) << line.toStdString() << "\n" << listed.toStdString();
        }
        EXPECT_FALSE(listed.contains(record + QStringLiteral(" 1,"))) << listed.toStdString();
        EXPECT_FALSE(listed.contains(record + QStringLiteral(" 2,"))) << listed.toStdString();
    }

    const QImage page = firstPage(pdf, root.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    struct Expected {
        QString gs1128;
        QString itf14;
        QString dataMatrix;
    };
    const Expected expected[] = {
        {"010950110153000317270131", "09501101530003",
         "010950110153000317270131"
         "10ABC123"},
        {"010501234567890017261231", "05012345678900",
         "010501234567890017261231"
         "10L-7"},
        {"", "", ""},
        {"", "", ""},
    };
    for (int slot = 0; slot < 4; ++slot) {
        const QPointF label(5 + (slot % 2) * 100, 5 + (slot / 2) * 140);
        const auto scanned = [&](const QRectF& area) {
            const QList<Reading> found = readArea(page, area.translated(label));
            return found.isEmpty() ? QString() : found[0].data;
        };
        EXPECT_EQ(scanned(QRectF(2, 2, 96, 31)), expected[slot].gs1128) << "slot " << slot;
        EXPECT_EQ(scanned(QRectF(2, 42, 96, 41)), expected[slot].itf14) << "slot " << slot;
        EXPECT_EQ(scanned(QRectF(2, 92, 36, 36)), expected[slot].dataMatrix) << "slot " << slot;
        EXPECT_EQ(scanned(QRectF(42, 92, 56, 26)), QStringList({"ABC123", "L-7", "", ""})[slot]) << "slot " << slot;
    }
}

// A workbook's date and decimal cells written as GS1 wants them: a best-before
// date cell as YYMMDD and kilograms with decimals as six digits of grams. The
// carton whose best-before is no date is left out, named with its record and
// why by the check and by printing alike.
TEST_F(PrintRunTest, AWorkbooksDateAndWeightScanAsGs1ElementStrings) {
    const QString workbook = root.filePath(QStringLiteral("cartoni-gs1.xlsx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_FIXTURES "/spreadsheets/cartoni-gs1.xlsx"), workbook));
    document.format = SheetFormatBuilder(100, 60).grid(2, 2).margins(5, 5).shape(QStringLiteral("0"));
    job = jobFrom(document);
    job.printCount = 1;
    document.appendElement(barcodeAt(BarcodeSymbology::Gs1_128,
                                     QStringLiteral("(17)${Scadenza:yyMMdd}(3103)${Peso:000000/1000}"),
                                     QRectF(5, 5, 90, 25)));
    LabelElement text = valueElement("TXT");
    text.setText(QStringLiteral("[${Scadenza:dd.MM.yyyy} ${Peso:0,000} kg]"));
    text.setTop(static_cast<float>(40 * kRealSizeCanvasUnitsPerMm));
    document.appendElement(text);

    const QStringList data{"--data", workbook, "--first-line-names"};
    ASSERT_EQ(print(data), 4) << errors.toStdString();
    for (const char* line : {"Record 3, Scadenza 'n/a': non è una data per yyMMdd",
                             "Record 3, Scadenza 'n/a': non è una data per dd.MM.yyyy"}) {
        EXPECT_EQ(errors.count(QString::fromUtf8(line)), 1) << line << "\n" << errors.toStdString();
    }
    EXPECT_FALSE(errors.contains(QStringLiteral("Record 1,"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Record 2,"))) << errors.toStdString();
    EXPECT_EQ(values(1, QStringLiteral("\\[([^\\]]*)\\]")),
              QStringList({QStringLiteral("31.01.2027 12,500 kg"), QStringLiteral("31.12.2026 0,750 kg")}));

    const QImage page = firstPage(pdf, root.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    const QString expected[] = {QStringLiteral("172701313103012500"), QStringLiteral("172612313103000750"), QString()};
    for (int slot = 0; slot < 3; ++slot) {
        const QPointF label(5 + (slot % 2) * 100, 5 + (slot / 2) * 60);
        const QList<Reading> found = readArea(page, QRectF(2, 2, 96, 31).translated(label));
        EXPECT_EQ(found.isEmpty() ? QString() : found[0].data, expected[slot]) << "slot " << slot;
        if (!found.isEmpty()) {
            EXPECT_TRUE(found[0].gs1) << "slot " << slot;
        }
    }
}
