/*
 * Checks which labels a print run has, where they fall on the sheets and what each one shows. A
 * run is composed from a document, a job and optionally a book of records; PageLoop then walks one
 * page slot by slot, handing out values and advancing them element by element. The helpers build
 * small elements, FakeRecords stands in for the book and runPage does the walk and collects the
 * results. Pages have to come out the same in whatever order they are drawn, and a failing book
 * has to be reported once while the labels are still laid out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "printing/labels_per_record.h"
#include "printing/page_composition.h"
#include "printing/progression.h"
#include "printing/run_label_values.h"
#include "printing/run_shortfall.h"
#include "printing/sheet_geometry.h"
#include "settings/window_caption.h"
#include "sheet_format_builder.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

// Eight rows of three columns give the 24 slots per sheet on which the expected numbers below
// rest.
LabelDocument sheet3x8() {
    LabelDocument document;
    document.format = SheetFormatBuilder(70, 37).grid(8, 3);
    return document;
}

// The position, row and column count from 1 and describe the same slot, so callers must keep them
// in step: position 5 on three columns is row 2, column 2.
PrintJob job(qint16 startPosition, qint16 startRow, qint16 startColumn, qint16 printCount, bool countIsLabels) {
    PrintJob j;
    j.startPosition = startPosition;
    j.startRow = startRow;
    j.startColumn = startColumn;
    j.printCount = printCount;
    j.countIsLabels = countIsLabels ? -1 : 0;
    return j;
}

LabelElement counter(const char* start, const char* end, qint32 step) {
    LabelElement e(ElementKind::Counter);
    e.setStartValue(QString::fromLatin1(start));
    e.setEndValue(QString::fromLatin1(end));
    e.setStep(step);
    stored(e).mode = 1;
    return e;
}

// The mode decides how the value advances: 0 steps through characters, 1 counts in numbers, and 2
// gives no progression. The fixed text AB goes before the value when it is printed, so A8 becomes
// ABA8.
LabelElement code39(const char* start, const char* end, qint16 mode) {
    LabelElement e(ElementKind::Barcode);
    e.setText(QStringLiteral("AB"));
    // For a barcode this field is the symbology; the value 1 is used below for an EAN, which has
    // no progression.
    stored(e).fontStrikethru = 2;
    e.setStartValue(QString::fromLatin1(start));
    e.setEndValue(QString::fromLatin1(end));
    stored(e).mode = mode;
    e.setStep(1);
    return e;
}

// The text of such an element is the name of the column to print, not words to be shown.
LabelElement field(const char* column) {
    LabelElement e(ElementKind::BookField);
    e.setText(QString::fromLatin1(column));
    return e;
}

// A book of n records whose Campo01 is "R1", "R2", ... and whose Campo04 is
// quantities; reading fails past record failsAfter when it is set.
class FakeRecords : public RunRecords {
public:
    explicit FakeRecords(qint64 n, bool reachable = true, std::optional<qint64> failsAfter = std::nullopt)
        : n_(n), reachable_(reachable), failsAfter_(failsAfter) {}
    // An empty result says that the book cannot be reached, which differs from a count of 0.
    std::optional<qint64> count() override { return reachable_ ? std::optional(n_) : std::nullopt; }
    bool open(qint64 first) override {
        ++opens;
        // Stands just before the record asked for, because next moves first and reads afterwards:
        // open(25) leaves 24, and the first next lands on 25.
        position_ = first - 1;
        return reachable_;
    }
    // The position moves even when the answer is false. With failsAfter = 2, the third call
    // reaches 3 and failed turns true, which is how a caller tells a broken read from the end of
    // the records.
    bool next() override { return ++position_ <= n_ && !failed(); }
    bool failed() const override { return failsAfter_ && position_ > *failsAfter_; }
    QVariant value(const QString& column) override {
        // A record beyond the list of quantities has no Campo04 value and falls through to a null
        // QVariant.
        if (column == QStringLiteral("Campo04") && position_ >= 1 && position_ <= quantities.size()) {
            return quantities[position_ - 1];
        }
        return column == QStringLiteral("Campo01") ? QVariant(QStringLiteral("R%1").arg(position_)) : QVariant();
    }
    std::optional<QString> columnNamed(const QString& name) override {
        const std::optional<int> column = fieldColumnNumber(name);
        return column ? std::optional(fieldColumnName(*column)) : std::nullopt;
    }
    void close() override { ++closes; }
    qint64 position() const override { return position_; }

    // Counting the calls lets a test check that each page opens the book once and closes it again.
    int opens = 0;
    int closes = 0;
    QStringList quantities;  // Campo04 of each record

private:
    qint64 n_;
    bool reachable_;
    std::optional<qint64> failsAfter_;
    qint64 position_ = 0;
};

struct Page {
    QList<QPoint> places;  // column, row
    QStringList values;    // element 1's text per label
};

// Walks one page as drawing would, but reads and advances element 1 alone. A caller that passes
// failed keeps the flag from one call to the next, so a second page can see that the book has
// already failed; without it each call starts anew.
Page runPage(const PageComposition& c, const LabelDocument& d, qint64 page, RunRecords* records = nullptr,
             bool* failed = nullptr, int* failures = nullptr) {
    Page result;
    // Declared before the loop, which holds a pointer to it.
    bool connectionFailed = false;
    PageLoop loop(c, d, page, records, failed ? failed : &connectionFailed, [failures] {
        if (failures) ++*failures;
    });
    LabelSlot slot;
    while (loop.nextSlot(slot)) {
        result.places << QPoint(slot.column, slot.row);
        // Elements are numbered from 1, so a count of at least 1 means that elements[1] exists.
        if (d.elements.count() >= 1) {
            const ElementValues values = loop.valuesFor(1);
            const LabelElement& e = d.elements[1];
            // A record without a value shows as "-", so a missing text can be told apart in the
            // lists compared below.
            result.values << (e.elementKind() == ElementKind::BookField ? values.fieldText.value_or(QStringLiteral("-"))
                              : e.elementKind() == ElementKind::Barcode ? barcodeText(e, values.currentValue)
                                                                        : values.currentValue);
            // Must come after the values are read: it moves the element on to its next label.
            loop.afterElement(1);
        }
    }
    return result;
}

}  // namespace

TEST(Progression, CharacterStepsAndNextValues) {
    // The last character moves through 0-9 and then A-Z. Past Z it returns to 0 and carries to the
    // left, so AZ becomes B0; the length stays the same, so ZZ wraps to 00.
    const std::pair<const char*, const char*> steps[] = {{"A9", "AA"}, {"AZ", "B0"}, {"Z9", "ZA"},
                                                         {"ZZ", "00"}, {"A8", "A9"}, {"09", "0A"}};
    for (const auto& [from, to] : steps) EXPECT_EQ(characterStep(QString::fromLatin1(from)), QString::fromLatin1(to));
    EXPECT_EQ(countingCharacterStep(QStringLiteral("A/")), QStringLiteral("A0"));  // from "/": no carry
    EXPECT_EQ(countingCharacterStep(QStringLiteral("Aa")), QStringLiteral("B0"));  // beyond "Z": wraps and carries

    EXPECT_EQ(nextCounterValue(code39("A8", "B1", 0), QStringLiteral("A9"), 1), QStringLiteral("AA"));
    EXPECT_EQ(nextCounterValue(code39("A8", "B1", 0), QStringLiteral("AZ"), 1), QStringLiteral("B0"));
    // The amount added is the argument, not the element's own step: the step is 1 here, yet 19
    // becomes 24.
    EXPECT_EQ(nextCounterValue(code39("1", "50", 1), QStringLiteral("19"), 5), QStringLiteral("24"));
    EXPECT_EQ(nextCounterValue(counter("1", "9", 2), QStringLiteral("2.5"), 2), QStringLiteral("4.5"));
    // A book field advances like a number, which is how the record for a later page is found: 1
    // and a page of 24 labels give 25.
    EXPECT_EQ(nextCounterValue(field("Campo01"), QStringLiteral("1"), 24), QStringLiteral("25"));
    LabelElement text(ElementKind::Text);
    EXPECT_EQ(nextCounterValue(text, QStringLiteral("1"), 1), QString());
}

TEST(Progression, CountsAndUnguardedProgressionsThatAreNoLimit) {
    struct Case {
        const char* name;
        LabelElement element;
        bool progressive;
        std::optional<qint64> count;
    };
    LabelElement text(ElementKind::Text);
    LabelElement ean = code39("1", "9", 1);
    stored(ean).fontStrikethru = 1;
    // Numbers count as (end - start) / step + 1, so 1 to 10 in steps of 2 gives 5.5 and is rounded
    // to 6. Characters stop before the end value: A8 to B1 is A8, A9, the 26 values AA to AZ, and
    // B0, which makes 29. Equal ends, once their spaces are ignored, and an end outside 0-9 and
    // A-Z set no limit, although the element still counts as progressive.
    const Case cases[] = {
        {"counter 1 to 100", counter("1", "100", 1), true, 100},
        {"counter 1 to 10 step 2: whole(5.5)", counter("1", "10", 2), true, 6},
        {"counter downwards: 10, 7, 4, 1", counter("10", "1", -3), true, 4},
        {"counter 100 down to 1", counter("100", "1", -1), true, 100},
        {"counter step 0", counter("1", "10", 0), true, std::nullopt},
        {"characters A8 to B1", code39("A8", "B1", 0), true, 29},
        {"characters equal", code39(" A8", "A8 ", 0), true, std::nullopt},
        {"characters that never reach the end", code39("0", "a", 0), true, std::nullopt},
        {"numeric barcode", code39("5", "20", 1), true, 16},
        {"numeric barcode downwards", code39("20", "5", 1), true, 16},
        {"barcode mode 2", code39("1", "5", 2), false, std::nullopt},
        {"EAN barcode", ean, false, std::nullopt},
        {"text", text, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The limit is the largest print count a qint16 can hold times the 24 slots of a sheet,
        // 786408, which still fits in an int.
        const Progression p = countProgression(c.element, 32767 * 24);
        EXPECT_EQ(p.progressive, c.progressive) << c.name;
        EXPECT_EQ(p.count, c.count) << c.name;
    }
}

TEST(Progression, OutlinesShowWhatABarcodePrints) {
    struct Case {
        LabelElement barcode;
        QStringList first;
        QString last;
        std::optional<qint64> count;
    };
    // Read in base 36, 001 is 1 and 040 is 4 x 36 = 144. As the end value itself is not printed,
    // 143 values remain and the last is 03Z, or 3 x 36 + 35.
    const Case cases[] = {
        // Characters count 0-9 then A-Z, and stop before the end value.
        {code39("001", "040", 0), {"AB001", "AB002"}, "AB03Z", 143},
        {code39("1", "3", 1), {"AB1", "AB2"}, "AB3", 3},
        {code39("7", "7", 1), {}, "", std::nullopt},             // one value: no progression
        {code39("A", "", 0), {"ABA", "ABB"}, "", std::nullopt},  // an end before the start limits nothing
    };
    for (const Case& c : cases) {
        const std::optional<ProgressionOutline> outline = outlineProgression(c.barcode, 1000);
        if (c.first.isEmpty()) {
            EXPECT_FALSE(outline.has_value()) << c.barcode.startValue().toStdString();
            continue;
        }
        ASSERT_TRUE(outline.has_value()) << c.barcode.startValue().toStdString();
        EXPECT_EQ(outline->first, c.first);
        EXPECT_EQ(outline->last, c.last);
        EXPECT_EQ(outline->count, c.count);
    }
}

TEST(PageComposition, LabelsAndPagesOfARun) {
    struct Case {
        const char* name;
        PrintJob job;
        QVector<LabelElement> elements;
        qint64 toPrint;
        QVector<qint64> labels;  // per page
    };
    // Sheets are counted from the first one, including the slots skipped on it: two sheets from
    // slot 5 give 2 x 24 - 4 = 44 labels. Without a count the run is one sheetful of 24, which
    // from slot 5 spills over as 20 and 4. The 2000 sheets make 48000 labels, more than a qint16
    // can hold.
    const Case cases[] = {
        {"2 sheets from slot 5", job(5, 2, 2, 2, false), {}, 44, {20, 24}},
        {"no count from slot 5", job(5, 2, 2, 0, false), {}, 24, {20, 4}},
        {"counter caps the run", job(1, 1, 1, 10, false), {counter("1", "100", 1)}, 100, {24, 24, 24, 24, 4}},
        {"30 labels", job(1, 1, 1, 30, true), {}, 30, {24, 6}},
        {"labels asked for, none given", job(1, 1, 1, 0, true), {}, 24, {0}},
        {"characters A8 to B1", job(1, 1, 1, 0, false), {code39("A8", "B1", 0)}, 29, {24, 5}},
        {"2000 sheets", job(1, 1, 1, 2000, false), {}, 48000, {}},
    };
    for (const Case& c : cases) {
        LabelDocument document = sheet3x8();
        for (const LabelElement& e : c.elements) document.appendElement(e);
        const PageComposition composition = PageComposition::compose(document, c.job, nullptr, [] {});
        EXPECT_EQ(composition.toPrint(), c.toPrint) << c.name;
        // A case without a list of pages checks the total alone.
        if (c.labels.isEmpty()) continue;
        ASSERT_EQ(composition.pages(), c.labels.size()) << c.name;
        qint64 before = 0;
        for (qint64 p = 1; p <= composition.pages(); ++p) {
            EXPECT_EQ(composition.labelsOnPage(p), c.labels[p - 1]) << c.name << " page " << p;
            // Any range of pages counts its pages' labels.
            before += c.labels[p - 1];
            EXPECT_EQ(composition.labelsOnPages(1, p), before) << c.name << " to " << p;
            EXPECT_EQ(composition.labelsOnPages(p, p), c.labels[p - 1]) << c.name << " page " << p;
        }
    }
}

TEST(PageComposition, FirstPageStartsAtTheChosenSlot) {
    const LabelDocument document = sheet3x8();
    const PageComposition composition = PageComposition::compose(document, job(5, 2, 2, 2, false), nullptr, [] {});
    const Page first = runPage(composition, document, 1);
    ASSERT_EQ(first.places.size(), 20);
    // Places count from 0 and run along a row before going down, so slot 5 is column 1, row 1. The
    // third label is then the first in the next row.
    EXPECT_EQ(first.places.first(), QPoint(1, 1));
    EXPECT_EQ(first.places[2], QPoint(0, 2));
    EXPECT_EQ(first.places.last(), QPoint(2, 7));
    const Page second = runPage(composition, document, 2);
    ASSERT_EQ(second.places.size(), 24);
    EXPECT_EQ(second.places.first(), QPoint(0, 0));
}

TEST(PageComposition, ValuesAdvanceLabelByLabelAndPageByPage) {
    LabelDocument document = sheet3x8();
    document.appendElement(counter("1", "1000", 2));
    const PageComposition composition = PageComposition::compose(document, job(5, 2, 2, 2, false), nullptr, [] {});
    const Page first = runPage(composition, document, 1);
    EXPECT_EQ(first.values.first(), QStringLiteral("1"));
    EXPECT_EQ(first.values.last(), QStringLiteral("39"));
    // The first page has 20 labels, so page 2 starts at 1 + 20 x 2 = 41.
    EXPECT_EQ(composition.row(2, 1).start, QStringLiteral("41"));
    EXPECT_EQ(runPage(composition, document, 2).values.first(), QStringLiteral("41"));
    // Drawing a page again repeats its values.
    EXPECT_EQ(runPage(composition, document, 1).values, first.values);

    LabelDocument characters = sheet3x8();
    characters.appendElement(code39("A8", "B1", 0));
    const PageComposition run = PageComposition::compose(characters, job(1, 1, 1, 0, false), nullptr, [] {});
    QStringList all = runPage(run, characters, 1).values + runPage(run, characters, 2).values;
    // Two sheets of 24 have room for 48 labels, but the characters end the run at 29.
    ASSERT_EQ(all.size(), 29);
    EXPECT_EQ(all.first(), QStringLiteral("ABA8"));
    EXPECT_EQ(all[2], QStringLiteral("ABAA"));
    EXPECT_EQ(all.last(), QStringLiteral("ABB0"));
}

TEST(PageComposition, BookFieldsTakeOneRecordPerLabel) {
    LabelDocument document = sheet3x8();
    document.appendElement(field("Campo01"));
    FakeRecords records(30);
    // The job names no count, so the 30 records set it. Composing asks only for the number of
    // records; the two opens counted below come from drawing the two pages.
    const PageComposition composition = PageComposition::compose(document, job(1, 1, 1, 0, false), &records, [] {});
    EXPECT_EQ(composition.toPrint(), 30);
    ASSERT_EQ(composition.pages(), 2);
    const Page first = runPage(composition, document, 1, &records);
    const Page second = runPage(composition, document, 2, &records);
    EXPECT_EQ(first.values.first(), QStringLiteral("R1"));
    EXPECT_EQ(first.values.last(), QStringLiteral("R24"));
    EXPECT_EQ(second.values, (QStringList{"R25", "R26", "R27", "R28", "R29", "R30"}));
    EXPECT_EQ(records.opens, 2);
    EXPECT_EQ(records.closes, 2);

    // A big book is not cut to one sheet by a label-count sentinel.
    FakeRecords big(100000);
    EXPECT_EQ(PageComposition::compose(document, job(1, 1, 1, 0, false), &big, [] {}).toPrint(), 100000);
}

TEST(PageComposition, RecordsRunningOutAndBooksThatFail) {
    LabelDocument document = sheet3x8();
    document.appendElement(field("Campo01"));
    FakeRecords few(3);
    // Composed without a book, so the run keeps the five labels asked for and cannot know that
    // only three records will come.
    const PageComposition composition = PageComposition::compose(document, job(1, 1, 1, 5, true), nullptr, [] {});
    const Page page = runPage(composition, document, 1, &few);
    EXPECT_EQ(page.values, (QStringList{"R1", "R2", "R3", "-", "-"}));

    FakeRecords unreachable(10, false);
    int composeFailures = 0;
    const PageComposition failing =
        PageComposition::compose(document, job(1, 1, 1, 1, false), &unreachable, [&] { ++composeFailures; });
    // The book gives no count, which is reported through the callback once and does not stop the
    // composition.
    EXPECT_EQ(composeFailures, 1);
    EXPECT_EQ(failing.toPrint(), 24);  // not progressive: the book does not limit the run
    // Shared by the two drawings below: the first sets it, and the second finds it set and reports
    // nothing more.
    bool failed = false;
    int drawFailures = 0;
    const Page drawn = runPage(failing, document, 1, &unreachable, &failed, &drawFailures);
    EXPECT_TRUE(failed);
    EXPECT_EQ(drawFailures, 1);
    // All 24 places are still laid out, just without any field text.
    EXPECT_EQ(drawn.values.size(), 24);
    EXPECT_TRUE(std::all_of(drawn.values.begin(), drawn.values.end(), [](const QString& v) { return v == "-"; }));
    // Once failed, later pages do not try again.
    runPage(failing, document, 1, &unreachable, &failed, &drawFailures);
    EXPECT_EQ(drawFailures, 1);

    // Reading that fails in the middle of a page is a failure, not the end of the records.
    FakeRecords breaking(10, true, 2);
    // The flag has to be cleared, or the loop would take this book as failed before reading it.
    failed = false;
    drawFailures = 0;
    const Page broken = runPage(composition, document, 1, &breaking, &failed, &drawFailures);
    EXPECT_EQ(broken.values, (QStringList{"R1", "R2", "-", "-", "-"}));
    EXPECT_TRUE(failed);
    EXPECT_EQ(drawFailures, 1);
}

TEST(PageComposition, ARunEndingBeforeItsRecordsIsTold) {
    struct Case {
        const char* name;
        std::vector<LabelElement> elements;
        qint16 printCount;
        qint64 toPrint;
        bool endsBeforeTheRecords;
    };
    // The run ends at the smallest limit, so 10 counter values against 30 records leave 20 records
    // unprinted. That is told whichever element comes first, but not when the person asked for the
    // smaller number.
    const Case cases[] = {
        {"counter ends first", {field("Campo01"), counter("1", "10", 1)}, 0, 10, true},
        {"counter before the field", {counter("1", "10", 1), field("Campo01")}, 0, 10, true},
        {"records end first", {field("Campo01"), counter("1", "100", 1)}, 0, 30, false},
        {"the asked count ends first", {field("Campo01"), counter("1", "100", 1)}, 5, 5, false},
        {"no book field", {counter("1", "10", 1)}, 0, 10, false},
    };
    for (const Case& c : cases) {
        LabelDocument document = sheet3x8();
        for (const LabelElement& e : c.elements) document.appendElement(e);
        FakeRecords records(30);
        const PageComposition composition =
            PageComposition::compose(document, job(1, 1, 1, c.printCount, true), &records, [] {});
        EXPECT_EQ(composition.toPrint(), c.toPrint) << c.name;
        EXPECT_EQ(composition.endsBeforeTheRecords(), c.endsBeforeTheRecords) << c.name;
    }
}

// A counter or a progression that gives fewer labels than the job asks for is named
// with its values, so that a person is told before printing.
TEST(PageComposition, ARunShorterThanAskedIsTold) {
    // From 01 to 0F without the end value there are 14 values, the last of them 0E.
    LabelElement tags = code39("01", "0F", 0);
    tags.setText(QString());
    struct Case {
        const char* name;
        std::vector<LabelElement> elements;
        qint16 printCount;
        bool countIsLabels;
        QString told;
    };
    // The message names the element that ends the run: in the first case the barcode with 14
    // values, not the counter with 40. Two sheets count as 2 x 24 = 48 labels asked for. With no
    // count asked there is nothing to fall short of, so no message is due even for five labels.
    const Case cases[] = {
        {"characters stop before their end value",
         {counter("1", "40", 1), tags},
         20,
         true,
         "Saranno stampate 14 etichette delle 20 richieste: i valori da 01 finiscono a 0E (valore finale 0F)"},
        {"a counter ends within two sheets",
         {counter("1", "30", 1)},
         2,
         false,
         "Saranno stampate 30 etichette delle 48 richieste: i valori da 1 finiscono a 30 (valore finale 30)"},
        {"a number read from letters gives one label",
         {code39("ABA001", "ABA040", 1)},
         40,
         true,
         "Saranno stampate 1 etichette delle 40 richieste: i valori da ABA001 finiscono a ABA001 "
         "(valore finale ABA040)"},
        {"enough labels", {counter("1", "40", 1)}, 40, true, ""},
        {"no count asked", {counter("1", "5", 1)}, 0, true, ""},
    };
    // An empty table makes the message use its built-in Italian text, which is what the cases
    // expect.
    const LanguageTable italian;
    for (const Case& c : cases) {
        LabelDocument document = sheet3x8();
        for (const LabelElement& e : c.elements) document.appendElement(e);
        const PageComposition composition =
            PageComposition::compose(document, job(1, 1, 1, c.printCount, c.countIsLabels), nullptr, [] {});
        EXPECT_EQ(runShortfallMessage(italian, document, composition), c.told) << c.name;
    }
}

TEST(PageComposition, CountersArePaddedByTheirEndValueOnEveryTarget) {
    LabelDocument document = sheet3x8();
    document.appendElement(counter("1", "1000", 1));
    // A run of 24 labels: padding by the run's digits would give 2.
    const PageComposition composition = PageComposition::compose(document, job(1, 1, 1, 1, false), nullptr, [] {});
    bool failed = false;
    // The loop is driven directly because runPage does not pass on the width of the counter.
    PageLoop loop(composition, document, 1, nullptr, &failed, [] {});
    LabelSlot slot;
    ASSERT_TRUE(loop.nextSlot(slot));
    EXPECT_EQ(loop.valuesFor(1).counterWidth, 4);
}

TEST(PageComposition, EmptyLabelStillHasItsPage) {
    const LabelDocument document = sheet3x8();
    const PageComposition composition = PageComposition::compose(document, job(1, 1, 1, 0, false), nullptr, [] {});
    EXPECT_EQ(composition.pages(), 1);
    EXPECT_EQ(runPage(composition, document, 1).places.size(), 24);
}

TEST(PageComposition, DamagedFormatLaysOutABoundedSheet) {
    LabelDocument document;
    document.format.columns = 1e9f;
    document.format.rows = 1e9f;
    const PageComposition composition = PageComposition::compose(document, job(1, 1, 1, 1, false), nullptr, [] {});
    // Each direction is limited separately; the product is taken in 64 bits so that it cannot
    // overflow an int.
    const qint64 most = qint64(kMostSlotsAcross) * kMostSlotsAcross;
    EXPECT_EQ(composition.toPrint(), most);
    // Walking the page also shows that the loop keeps to the limit and comes to an end.
    EXPECT_EQ(runPage(composition, document, 1).places.size(), most);
}

TEST(PreviewCaption, LanguageTextLabelNameAndFormat) {
    SheetFormat format;
    // The name is padded to 30 characters, and the caption has to drop the padding before its
    // closing bracket.
    format.formatName = QStringLiteral("A4 3x8").leftJustified(30);
    LanguageTable english;
    english.loadFromBytes("frmMain=Vorendo Preview\n");
    EXPECT_EQ(labelWindowCaption(english, QStringLiteral("C:/Etichette/Prova.lbl"), format),
              QStringLiteral("Vorendo Preview - [ C:/Etichette/Prova.lbl ] - [ A4 3x8 ]"));
    // Without a frmMain entry the leading text is empty, but the separator after it stays.
    EXPECT_EQ(labelWindowCaption(LanguageTable(), QStringLiteral("Label1.lbl"), format),
              QStringLiteral(" - [ Label1.lbl ] - [ A4 3x8 ]"));
}

// One label of the run as the page loop would draw it: a 3 × 8 sheet from its
// first slot, label 30 is the sixth of page 2, its record and counter value the 30th.
TEST(RunLabelValues, ALabelHasTheValuesItsPageGivesIt) {
    LabelDocument document = sheet3x8();
    document.appendElement(field("Campo01"));
    document.appendElement(counter("10", "9999", 5));
    FakeRecords records(40);
    RunLabelValues run(document, job(1, 1, 1, 0, false), &records, QStringLiteral("%1 di %2"));
    ASSERT_EQ(run.labels(), 40);
    // The labels include both sides of the page border, 24 and 25, and both ends of the run.
    const std::pair<qint64, const char*> cases[] = {{1, "R1"}, {24, "R24"}, {25, "R25"}, {30, "R30"}, {40, "R40"}};
    for (const auto& [label, record] : cases) {
        const QVector<ElementValues> values = run.valuesOf(label);
        // Two elements give three values: the places follow the element numbers, which start at 1.
        ASSERT_EQ(values.size(), 3) << label;
        EXPECT_EQ(values[1].fieldText, QString::fromLatin1(record)) << label;
        // Label 30 has taken 29 steps of 5 from 10, so its counter shows 155.
        EXPECT_EQ(values[2].currentValue, QString::number(10 + 5 * (label - 1))) << label;
        EXPECT_EQ(values[2].counterOfEnd, QStringLiteral("%1 di %2"));
    }
    // Labels run from 1 to 40, and a number outside that range gives an empty list.
    EXPECT_TRUE(run.valuesOf(0).isEmpty());
    EXPECT_TRUE(run.valuesOf(41).isEmpty());
}

TEST(LabelsPerRecord, CountsFromOptionsAndColumnValues) {
    // Text must be plain digits from 0 to 999; spaces around them and leading zeros are accepted,
    // a sign is not. A number from the book counts when it is whole, so 3.0 is 3 while 3.5 and NaN
    // give no count.
    const std::pair<QVariant, std::optional<int>> values[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral(" 12 "), 12},
        {QStringLiteral("007"), 7},
        {QStringLiteral("0"), 0},
        {QStringLiteral("999"), 999},
        {QStringLiteral("1000"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("2.5"), std::nullopt},
        {QStringLiteral("+2"), std::nullopt},
        {QStringLiteral("tre"), std::nullopt},
        {QString(), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(4), 4},
        {QVariant(3.0), 3},
        {QVariant(3.5), std::nullopt},
        {QVariant(qQNaN()), std::nullopt},
    };
    for (const auto& [value, labels] : values)
        EXPECT_EQ(labelsOfValue(value), labels) << value.toString().toStdString();

    EXPECT_EQ(labelsPerRecordCount(QStringLiteral("3")), (LabelsPerRecord{3, QString()}));
    // Zero is refused as a fixed count, although a column value of 0 is valid and leaves out that
    // one record.
    for (const char* refused : {"0", "1000", "x", ""}) {
        EXPECT_FALSE(labelsPerRecordCount(QString::fromLatin1(refused))) << refused;
    }
    // The name is matched without regard to case and comes back in its standard spelling.
    EXPECT_EQ(labelsPerRecordColumn(QStringLiteral("campo04")), (LabelsPerRecord{1, QStringLiteral("Campo04")}));
    EXPECT_EQ(labelsPerRecordColumn(QStringLiteral("Campo10"))->column, QStringLiteral("Campo10"));
    // Only Campo01 to Campo10 are accepted, written with two digits and with nothing after them.
    for (const char* refused : {"Campo11", "Campo4", "Campo00", "Quantità", "Campo04; DROP"}) {
        EXPECT_FALSE(labelsPerRecordColumn(QString::fromUtf8(refused))) << refused;
    }
}

// Four labels to a sheet; element 1 prints the record, element 2 counts labels.
// A label keeps its labels per record in a header field older labels leave
// blank; what else a library put there is one per record and stays.
TEST(LabelsPerRecord, KeptInTheLabel) {
    struct Case {
        const char* stored;
        LabelsPerRecord read;
    };
    // A count is stored as #N with three digits and a column as #C with two, possibly followed by
    // a space. Anything else, including a count of 0 or one with too few digits, reads as the
    // default of one label per record.
    const Case cases[] = {
        {"", {}},
        {"     ", {}},
        {"#N003", {3, QString()}},
        {"#C04 ", {1, QStringLiteral("Campo04")}},
        {"#C10", {1, QStringLiteral("Campo10")}},
        {"#C11", {}},
        {"#N000", {}},
        {"ABCDE", {}},
        {"#N3", {}},
    };
    for (const Case& c : cases) {
        LabelHeader header;
        header.reserved2 = QString::fromLatin1(c.stored);
        EXPECT_EQ(storedLabelsPerRecord(header), c.read) << c.stored;
    }
    const LabelsPerRecord kept[] = {{3, QString()}, {1, QStringLiteral("Campo07")}, {999, QString()}, {}};
    for (const LabelsPerRecord& perRecord : kept) {
        LabelHeader header;
        // Starts from an older setting, so that storing the default must clear it and not merely
        // leave the field alone.
        header.reserved2 = QStringLiteral("#N005");
        storeLabelsPerRecord(header, perRecord);
        EXPECT_LE(header.reserved2.size(), room::kReserved2);
        EXPECT_EQ(storedLabelsPerRecord(header), perRecord) << header.reserved2.toStdString();
    }
    LabelHeader library;
    library.reserved2 = QStringLiteral("ABCDE");
    // Text that is not such a setting belongs to the library, so storing the default must not
    // erase it.
    storeLabelsPerRecord(library, {});
    EXPECT_EQ(library.reserved2, QStringLiteral("ABCDE"));
}

TEST(LabelsPerRecord, EachRecordPrintsItsLabelsAndCountersCountLabels) {
    LabelDocument d;
    d.format = SheetFormatBuilder(70, 37).grid(2, 2);
    d.appendElement(field("Campo01"));
    d.appendElement(counter("1", "1000", 1));
    const auto pages = [&](RunRecords& records) {
        const PageComposition c = PageComposition::compose(d, job(1, 1, 1, 0, false), &records, [] {});
        QStringList shown;
        for (qint64 page = 1; page <= c.pages(); ++page) shown << runPage(c, d, page, &records).values.join(u' ');
        return std::pair(c.toPrint(), shown);
    };

    FakeRecords three(3);
    // The wrapper works on the book it is given, so that book is declared first and outlives it.
    RepeatedRunRecords thrice(three, {3, QString()});
    EXPECT_EQ(pages(thrice), std::pair(qint64(9), QStringList({"R1 R1 R1 R2", "R2 R2 R3 R3", "R3"})));

    // 0 skips a record; a value that is no count prints it once.
    FakeRecords stock(5);
    stock.quantities = {"2", "0", "molti", "3", ""};
    // The counts come to 2, 0, 1, 3 and 1, seven labels in all. R4 has the fourth to sixth labels,
    // so its three labels are split between the two pages.
    RepeatedRunRecords byQuantity(stock, {1, QStringLiteral("Campo04")});
    EXPECT_EQ(pages(byQuantity), std::pair(qint64(7), QStringList({"R1 R1 R3 R4", "R4 R4 R5"})));

    // A page drawn first, as the preview may, starts at its own label; counters count labels.
    FakeRecords again(5);
    again.quantities = stock.quantities;
    RepeatedRunRecords secondPage(again, {1, QStringLiteral("Campo04")});
    const PageComposition c = PageComposition::compose(d, job(1, 1, 1, 0, false), &secondPage, [] {});
    bool failed = false;
    // Page 2 starts at label 5, the second of R4's three, so the loop has to find both the record
    // and the place within it without drawing page 1.
    PageLoop loop(c, d, 2, &secondPage, &failed, [] {});
    LabelSlot slot;
    QStringList labels;
    while (loop.nextSlot(slot)) {
        // Each element is read and then advanced within the same slot. The counter thus moves with
        // each label, while the record changes only when its labels are used up.
        const ElementValues record = loop.valuesFor(1);
        loop.afterElement(1);
        const ElementValues count = loop.valuesFor(2);
        loop.afterElement(2);
        labels << record.fieldText.value_or(QString()) + u'/' + count.currentValue;
        // Marks a label whose record has a value that is no count; R5 qualifies, as its quantity
        // is blank.
        if (const std::optional<QString> unusable = secondPage.unusableLabelCount()) labels.last() += u'!' + *unusable;
    }
    EXPECT_EQ(labels, QStringList({"R4/5", "R4/6", "R5/7!"}));
    // The position is that of the record in the book, not the seventh label of the run.
    EXPECT_EQ(secondPage.position(), 5);

    FakeRecords unreadable(3, false);
    RepeatedRunRecords none(unreadable, {1, QStringLiteral("Campo04")});
    // A book that cannot be reached gives no count here either, rather than a count of 0.
    EXPECT_FALSE(none.count());
}

// A long run keeps its pages' start values at checkpoints: any page, asked for
// in any order, starts where printing page after page would have it.
TEST(PageComposition, PagesOfALongRunInAnyOrder) {
    LabelDocument d;
    d.format = SheetFormatBuilder(70, 37).grid(2, 2);
    d.appendElement(counter("1", "1000", 1));
    d.appendElement(code39("A00", "ZZZ", 0));
    const PageComposition c = PageComposition::compose(d, job(1, 1, 1, 0, false), nullptr, [] {});
    // The counter limits the run to 1000 labels, four to a page; the characters from A00 to ZZZ
    // would last far longer.
    ASSERT_EQ(c.pages(), 250);
    QStringList inOrder;
    for (qint64 page = 1; page <= c.pages(); ++page) inOrder << runPage(c, d, page).values.first();
    // Page 70 comes after 69 x 4 = 276 labels, so its counter starts at 277.
    EXPECT_EQ(inOrder[69], QStringLiteral("277"));
    // The pages jump forwards and back. Each is drawn from a new composition that has served no
    // other page and from the one that has served them all, and both must agree with the
    // page-by-page result.
    for (const qint64 page : {200, 70, 3, 129, 130, 250, 64, 65}) {
        const PageComposition fresh = PageComposition::compose(d, job(1, 1, 1, 0, false), nullptr, [] {});
        EXPECT_EQ(runPage(fresh, d, page).values.first(), inOrder[page - 1]) << page;
        EXPECT_EQ(runPage(c, d, page).values.first(), inOrder[page - 1]) << page;
        EXPECT_EQ(c.row(page, 2).start, fresh.row(page, 2).start) << page;
    }
    // 276 is 7 x 36 + 24, and the character that stands for 24 is O, counting A as 10.
    EXPECT_EQ(c.row(70, 2).start, QStringLiteral("A7O"));  // 276 steps of 36 characters from A00
}
