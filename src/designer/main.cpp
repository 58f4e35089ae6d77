/*
 * Starts the designer: answers the command line, sets up the directories and the language, and
 * shows the splash window while the main window is built behind it. The main window is not shown
 * here but when the splash window reports that it has closed. A label named on the command line is
 * only noted at this point, and opens after the main window is up.
 */
#include <QApplication>
#include <QScreen>
#include <QTextStream>

#include "application_icon.h"
#include "main_window.h"
#include "settings/command_line.h"
#include "settings/program_directory.h"
#include "settings/settings.h"
#include "splash_window.h"

using namespace vorendo;

namespace {

const char kUsage[] =
    "Usage: Vorendo [--program-dir DIR] [LABEL.lbl | LABEL.glabels]\n"
    "\n"
    "The Vorendo label designer; LABEL.lbl opens once its window is up, a gLabels\n"
    "label is converted into a new label.\n"
    "\n"
    "  --program-dir DIR  use DIR as the program directory (default: the\n"
    "                     directory of this executable)\n"
    "  --help             show this text\n"
    "  --version          show the version\n";

}  // namespace

int main(int argc, char* argv[]) {
    // A wrong command line or --help is answered before any window system is needed.
    QStringList given;
    // The program's own name, argument 0, is passed on with the rest.
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    const ProgramArguments arguments = parseProgramArguments(given);
    if (!arguments.error.isEmpty()) {
        // A wrong command line goes to stderr with exit code 2, while the texts asked for go to
        // stdout with 0, so a script can tell them apart.
        QTextStream(stderr) << "Vorendo: " << arguments.error << "\n\n" << kUsage;
        return 2;
    }
    if (arguments.helpRequested) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    if (arguments.versionRequested) {
        QTextStream(stdout) << "Vorendo " VORENDO_VERSION "\n";
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorendo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorendo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vorendo.Vorendo"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QApplication::setWindowIcon(applicationIcon(QStringLiteral("org.vorendo.Vorendo")));

    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    const DesignerCommandLine commandLine = designerCommandLine(commandLineText(arguments));
    const PrintOffsets offsets = loadOffsets(directory.settingsFile());

    prepareWorkingDirectories(directory);
    LanguageSession language = startDesignerLanguage(directory);

    // Declared after the language whose table it uses, as is the window below: locals are
    // destroyed in reverse order, so both go before the language does.
    SplashWindow splash(language.table);
    splash.showForItsTime();
    // Painted before the main window is built behind it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    MainWindow window(directory, language, offsets);
    if (commandLine.commandLineLabel) window.openOnFirstActivation(commandLine.currentLabelFile);
    // The window is the connection's context object, so the lambda cannot run once the window is
    // destroyed.
    QObject::connect(&splash, &SplashWindow::closedForGood, &window, [&window] {
        // Without a window manager "maximised" means nothing; the screen's size does.
        if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    });
    return app.exec();
}
