#include <QCoreApplication>
#include <QTextStream>

#include "settings/command_line.h"
#include "settings/program_directory.h"

namespace {

const char kUsage[] =
    "Usage: Vorendo [--program-dir DIR] [LABEL.lbl]\n"
    "\n"
    "The Vorendo label designer.\n"
    "\n"
    "  --program-dir DIR  use DIR as the program directory (default: the\n"
    "                     directory of this executable)\n"
    "  --help             show this text\n"
    "\n"
    "This build resolves the program directory, prepares its working\n"
    "directories (LIBRARY, LABEL, TEMP, DATABASE, LANGUAGE) and exits:\n"
    "the designer window is not part of it yet.\n";

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const ProgramArguments arguments = parseProgramArguments(app.arguments());
    if (!arguments.error.isEmpty()) {
        err << "Vorendo: " << arguments.error << "\n\n" << kUsage;
        return 2;
    }
    if (arguments.helpRequested) {
        out << kUsage;
        return 0;
    }

    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    const DesignerCommandLine commandLine = designerCommandLine(commandLineText(arguments));
    const bool prepared = prepareWorkingDirectories(directory);

    out << "Vorendo: program directory " << directory.path()
        << (prepared ? " is ready" : " could not be fully prepared") << ".\n";
    if (commandLine.commandLineLabel) {
        out << "Vorendo: " << commandLine.currentLabelFile << " will open once the designer window exists.\n";
    }
    return 0;
}
