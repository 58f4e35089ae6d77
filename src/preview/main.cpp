#include <QCoreApplication>
#include <QTextStream>

#include "command_line.h"
#include "program_directory.h"

namespace {

const char kUsage[] =
    "Usage: VorendoPreview [--program-dir DIR] [CAPTION]\n"
    "\n"
    "The Vorendo print program: prints or previews the run that the designer\n"
    "wrote to TEMP/TOLVEXVR.LBL and TEMP/TOLVEXVR.PRM. CAPTION is the label's\n"
    "name, shown in the preview window's caption.\n"
    "\n"
    "  --program-dir DIR  use DIR as the program directory (default: the\n"
    "                     directory of this executable)\n"
    "  --help             show this text\n"
    "\n"
    "This build resolves the program directory and exits: printing and the\n"
    "preview window are not part of it yet.\n";

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const ProgramArguments arguments = parseProgramArguments(app.arguments());
    if (!arguments.error.isEmpty()) {
        err << "VorendoPreview: " << arguments.error << "\n\n" << kUsage;
        return 2;
    }
    if (arguments.helpRequested) {
        out << kUsage;
        return 0;
    }

    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    out << "VorendoPreview: program directory " << directory.path() << ".\n";
    return 0;
}
