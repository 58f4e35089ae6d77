/*
 * Fixes how a program's arguments are sorted into options, flags and file names, and how a text
 * naming a label is read. parseProgramArguments passes over the first entry, the program's name,
 * and reports a bad argument in its error text. commandLineText joins the positional arguments
 * into one text, while designerCommandLine strips the quotes from a text and tells whether it
 * names a label.
 */
#include <gtest/gtest.h>

#include "settings/command_line.h"

using namespace vorendo;

TEST(CommandLine, OptionsAndPositionalArguments) {
    struct Case {
        QStringList arguments;
        std::optional<QString> programDirectory;
        QStringList positional;
        bool help;
        bool error;
    };
    // Two leading dashes make an option, so "-x.lbl" with one dash is a file name, and a bare "--"
    // turns what follows into file names, even "--odd.lbl".
    const Case cases[] = {
        {{"Vorendo"}, std::nullopt, {}, false, false},
        {{"Vorendo", "a b.lbl"}, std::nullopt, {"a b.lbl"}, false, false},
        {{"Vorendo", "--program-dir", "/opt/v", "x.lbl"}, QStringLiteral("/opt/v"), {"x.lbl"}, false, false},
        {{"Vorendo", "--program-dir=/opt/v"}, QStringLiteral("/opt/v"), {}, false, false},
        {{"Vorendo", "--help"}, std::nullopt, {}, true, false},
        {{"Vorendo", "--version", "x.lbl"}, std::nullopt, {"x.lbl"}, false, false},
        {{"Vorendo", "--", "--odd.lbl"}, std::nullopt, {"--odd.lbl"}, false, false},
        {{"Vorendo", "-x.lbl"}, std::nullopt, {"-x.lbl"}, false, false},
        {{"Vorendo", "--program-dir"}, std::nullopt, {}, false, true},
        {{"Vorendo", "--verbose"}, std::nullopt, {}, false, true},
    };
    for (const Case& c : cases) {
        const ProgramArguments parsed = parseProgramArguments(c.arguments);
        const std::string trace = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.programDirectory, c.programDirectory) << trace;
        EXPECT_EQ(parsed.positional, c.positional) << trace;
        EXPECT_EQ(parsed.helpRequested, c.help) << trace;
        // The table has no column for this because the arguments themselves tell it; that holds as
        // long as no row puts "--version" behind a bare "--".
        EXPECT_EQ(parsed.versionRequested, c.arguments.contains("--version")) << trace;
        EXPECT_EQ(!parsed.error.isEmpty(), c.error) << trace;
    }
}

TEST(CommandLine, ProgramsOwnOptionsTakeAValue) {
    // The program's own options are listed without dashes, and each takes its value either from
    // the next argument or behind "=".
    const QStringList options{"pdf", "copies"};
    const ProgramArguments parsed = parseProgramArguments(
        {"VorendoPreview", "--pdf", "out.pdf", "--copies=2", "Prova.lbl", "--program-dir", "/opt/v"}, options);
    EXPECT_TRUE(parsed.error.isEmpty());
    EXPECT_EQ(parsed.options.value("pdf"), QStringLiteral("out.pdf"));
    EXPECT_EQ(parsed.options.value("copies"), QStringLiteral("2"));
    EXPECT_EQ(parsed.positional, QStringList{"Prova.lbl"});
    EXPECT_EQ(parsed.programDirectory, QStringLiteral("/opt/v"));
    EXPECT_FALSE(parseProgramArguments({"VorendoPreview", "--pdf"}, options).error.isEmpty());
    // An empty value is refused like a missing one, whether it follows as its own argument or
    // after "=".
    EXPECT_EQ(parseProgramArguments({"VorendoPreview", "--pdf", ""}, options).error,
              QStringLiteral("--pdf needs a value"));
    EXPECT_FALSE(parseProgramArguments({"VorendoPreview", "--copies="}, options).error.isEmpty());
    EXPECT_FALSE(parseProgramArguments({"VorendoPreview", "--program-dir", ""}, options).error.isEmpty());
    EXPECT_FALSE(parseProgramArguments({"VorendoPreview", "--pages", "1"}, options).error.isEmpty());

    // A flag takes no value: what follows it is the next argument.
    const ProgramArguments checked =
        parseProgramArguments({"VorendoPreview", "--check", "Prova.lbl", "--pdf", "out.pdf"}, options, {"check"});
    EXPECT_TRUE(checked.error.isEmpty());
    EXPECT_EQ(checked.flags, QStringList{"check"});
    EXPECT_EQ(checked.positional, QStringList{"Prova.lbl"});
    // Here "check" is not passed as a flag, so the same argument is unknown and refused.
    EXPECT_FALSE(parseProgramArguments({"VorendoPreview", "--check"}, options).error.isEmpty());
}

TEST(CommandLine, DesignerLabel) {
    struct Case {
        const char* text;
        bool commandLineLabel;
        const char* currentLabelFile;
    };
    // A surrounding pair of quotes is removed and blanks within the path stay. Blanks alone mean
    // no label, while a single quote has no partner and is kept as text.
    const Case cases[] = {
        {"\"/home/anna/Etichette/Prova.lbl\"", true, "/home/anna/Etichette/Prova.lbl"},
        {"/home/anna/Etichette/Prova.lbl", true, "/home/anna/Etichette/Prova.lbl"},
        {"/home/anna/a b.lbl", true, "/home/anna/a b.lbl"},
        {"   ", false, ""},
        {"", false, ""},
        {"\"", true, "\""},
    };
    for (const Case& c : cases) {
        const DesignerCommandLine result = designerCommandLine(QString::fromUtf8(c.text));
        EXPECT_EQ(result.commandLineLabel, c.commandLineLabel) << c.text;
        EXPECT_EQ(result.currentLabelFile, QString::fromUtf8(c.currentLabelFile)) << c.text;
    }
}

TEST(CommandLine, TextIsTheArgumentsJoinedByBlanks) {
    ProgramArguments arguments;
    arguments.positional = QStringList{"/tmp/a", "b.lbl"};
    // A path split at its blank into "/tmp/a" and "b.lbl" comes back together as one.
    EXPECT_EQ(commandLineText(arguments), QStringLiteral("/tmp/a b.lbl"));
}
