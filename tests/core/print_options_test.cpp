/*
 * Runs a table of command lines through the two stages that turn arguments into print options and
 * checks what comes out of the second. parseProgramArguments first splits a command line by the
 * value and flag options it is given; printOptionsOf then weighs the combination and returns
 * either the options or a sentence refusing it. A refused row is compared by its exact words, a
 * taken one by the values it yields. A last check outside the table covers the column that gives
 * the labels per record.
 */
#include <gtest/gtest.h>

#include "printing/print_options.h"

using namespace vorendo;

// Every rule of the print program's command line: what each combination asks
// for, or the words that refuse it.
TEST(PrintOptions, EachCombinationIsTakenOrRefusedInWords) {
    // On a refused row the fields after the refusal are not compared, since the loop goes on to
    // the next row before reaching them.
    struct Case {
        QStringList arguments;
        const char* refusal;  // empty: taken
        // Among the taken rows it is true for those with --pdf, --printer or --check.
        bool headless;
        // Only the start of the range is compared: --pages 2-3 gives 2, and --pages 5 gives 5.
        qint64 firstPage;  // 0: every page
        int copies;
        int perRecord;
    };
    // clang-format off
    const Case cases[] = {
        {{}, "", false, 0, 1, 1},
        {{"Etichetta"}, "", false, 0, 1, 1},
        {{"Etichetta", "altro"}, "unexpected argument altro", false, 0, 1, 1},
        {{"--pdf", "o.pdf"}, "", true, 0, 1, 1},
        {{"--pdf", "o.pdf", "Etichetta"}, "unexpected argument Etichetta", true, 0, 1, 1},
        {{"--printer", "Ufficio", "--pages", "2-3", "--copies", "4"}, "", true, 2, 4, 1},
        {{"--pdf", "o.pdf", "--pages", "5"}, "", true, 5, 1, 1},
        {{"--pdf", "o.pdf", "--printer", "Ufficio"}, "give --pdf or --printer, not both", true, 0, 1, 1},
        {{"--pages", "1-2"}, "--pages needs --pdf or --printer", false, 0, 1, 1},
        {{"--copies", "2"}, "--copies needs --pdf or --printer", false, 0, 1, 1},
        {{"--pdf", "o.pdf", "--pages", "0-1"}, "--pages takes A-B or A, pages counted from 1, not 0-1", true, 0, 1, 1},
        {{"--pdf", "o.pdf", "--pages", "abc"}, "--pages takes A-B or A, pages counted from 1, not abc", true, 0, 1, 1},
        {{"--pdf", "o.pdf", "--copies", "1000"}, "--copies takes a whole number from 1 to 999, not 1000", true, 0, 1, 1},
        {{"--pdf", "o.pdf", "--copies", "due"}, "--copies takes a whole number from 1 to 999, not due", true, 0, 1, 1},
        {{"--check"}, "", true, 0, 1, 1},
        {{"--check", "--pdf", "o.pdf"}, "--check prints nothing: --pdf has no use with it", true, 0, 1, 1},
        {{"--check", "--pages", "1"}, "--check prints nothing: --pages has no use with it", true, 0, 1, 1},
        {{"--check", "--copies", "2"}, "--check prints nothing: --copies has no use with it", true, 0, 1, 1},
        {{"--check", "--labels-per-record", "3"}, "", true, 0, 1, 3},
        {{"--labels-per-record", "0"}, "--labels-per-record takes a whole number from 1 to 999, not 0", false, 0, 1, 1},
        {{"--labels-per-record", "2", "--labels-per-record-from", "Campo04"},
         "give --labels-per-record or --labels-per-record-from, not both", false, 0, 1, 1},
        {{"--labels-per-record-from", " "},
         "--labels-per-record-from takes a column, Campo01 to Campo10 or its caption", false, 0, 1, 1},
        {{"--labels-per-record-from", "Quantità"}, "", false, 0, 1, 1},
        {{"--pdf", "o.pdf", "--strict", "--report", "-", "--report-key", "SSCC"}, "", true, 0, 1, 1},
        {{"--printer", "Zebra", "--leave-off", "--any-paper"}, "", true, 0, 1, 1},
        {{"--pdf", "o.pdf", "--strict", "--leave-off"}, "give --strict or --leave-off, not both", true, 0, 1, 1},
        {{"--check", "--strict"}, "--strict needs --pdf or --printer", true, 0, 1, 1},
        {{"--leave-off"}, "--leave-off needs --pdf or --printer", false, 0, 1, 1},
        {{"--pdf", "o.pdf", "--any-paper"}, "--any-paper needs --printer", true, 0, 1, 1},
        {{"--report", "r.jsonl"}, "--report needs --pdf, --printer or --check", false, 0, 1, 1},
        {{"--check", "--report-key", "SSCC"}, "--report-key needs --report", true, 0, 1, 1},
        {{"--check", "--report", " "}, "--report needs a value", true, 0, 1, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string trace = c.arguments.join(u' ').toStdString();
        // The rows leave out the program's name, so it is put in front here, where a command line
        // has it.
        const ProgramArguments arguments =
            parseProgramArguments(QStringList{"VorendoPreview"} + c.arguments, printValueOptions(), printFlagOptions());
        // Refused rows must pass this stage too: "--pages abc" parses as an option with a value,
        // and only printOptionsOf turns it down.
        ASSERT_TRUE(arguments.error.isEmpty()) << trace;
        const std::variant<PrintOptions, QString> parsed = printOptionsOf(arguments);
        // Tests the first character, so a taken row needs an empty string here, not a null
        // pointer.
        if (*c.refusal) {
            ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << trace;
            EXPECT_EQ(std::get<QString>(parsed), QString::fromUtf8(c.refusal)) << trace;
            continue;
        }
        // The refusal is read only when the assertion fails, which is when the variant holds a
        // QString; read at any other time, std::get would throw.
        ASSERT_TRUE(std::holds_alternative<PrintOptions>(parsed))
            << trace << ": " << std::get<QString>(parsed).toStdString();
        const PrintOptions& options = std::get<PrintOptions>(parsed);
        EXPECT_EQ(options.headless(), c.headless) << trace;
        // 0 can stand for no range because pages count from 1 and "0-1" is refused.
        EXPECT_EQ(options.pages ? options.pages->first : 0, c.firstPage) << trace;
        EXPECT_EQ(options.copies, c.copies) << trace;
        EXPECT_EQ(options.perRecord.count, c.perRecord) << trace;
    }
    // The same arguments are taken in the table, which has no field for the column's name; a
    // refusal here would make std::get throw and fail the test.
    const PrintOptions fromColumn = std::get<PrintOptions>(printOptionsOf(parseProgramArguments(
        {"VorendoPreview", "--labels-per-record-from", "Quantità"}, printValueOptions(), printFlagOptions())));
    EXPECT_EQ(fromColumn.countColumn, QStringLiteral("Quantità"));
}
