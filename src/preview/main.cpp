#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTextStream>

#include <csignal>

#include "document/label_file.h"
#include "headless_print.h"
#include "preview_window.h"
#include "settings/command_line.h"
#include "settings/language_table.h"
#include "settings/program_directory.h"
#include "settings/settings.h"
#include "settings/window_caption.h"

namespace {

constexpr int kMostCopies = 999;

const char kUsage[] =
    "Usage: VorendoPreview [--label FILE.lbl] [--job FILE.PRM] [--program-dir DIR] [CAPTION]\n"
    "       VorendoPreview --pdf OUT.pdf | --printer NAME [--label FILE.lbl] [--job FILE.PRM]\n"
    "                      [--pages A-B] [--copies N] [--program-dir DIR]\n"
    "\n"
    "The Vorendo print program: prints the run that the designer wrote to\n"
    "TEMP/TOLVEXVR.LBL and TEMP/TOLVEXVR.PRM. CAPTION is the label's name.\n"
    "\n"
    "  --pdf OUT.pdf      print into a PDF file, without any window\n"
    "  --printer NAME     print on an installed printer, without any window\n"
    "  --label FILE.lbl   the label to print (default: the hand-off label); without\n"
    "                     --job it prints every record of its address book, or one\n"
    "                     sheet, from the first slot\n"
    "  --job FILE.PRM     the print job (default: the hand-off job); without\n"
    "                     --label it prints the .LBL of the same name beside it\n"
    "                     when there is one\n"
    "  --pages A-B        the pages to print (default: all)\n"
    "  --copies N         copies of each page, printed together, 1 to 999\n"
    "                     (default: 1)\n"
    "  --program-dir DIR  use DIR as the program directory (default: the\n"
    "                     directory of this executable)\n"
    "  --help             show this text\n"
    "\n"
    "A job in registration-sheet mode prints the registration sheet instead.\n"
    "Without --pdf and --printer the job's mode decides: 1 shows the preview\n"
    "window, 0 prints through the printer dialog, 2 prints the registration\n"
    "sheet. With them, messages go to standard error and the exit status is 0\n"
    "when anything was printed.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes writes fail, reported, instead of ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Printing to a file or a named printer needs no display.
    const bool headlessRequested = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return qstrncmp(a, "--pdf", 5) == 0 || qstrncmp(a, "--printer", 9) == 0;
    });
    if (headlessRequested && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vorendo.VorendoPreview"));
    QTextStream err(stderr);
    const auto report = [&err](const QString& message) { err << "VorendoPreview: " << message << Qt::endl; };

    const ProgramArguments arguments =
        parseProgramArguments(app.arguments(), {"pdf", "printer", "label", "job", "pages", "copies"});
    if (!arguments.error.isEmpty()) {
        err << "VorendoPreview: " << arguments.error << "\n\n" << kUsage;
        return 2;
    }
    if (arguments.helpRequested) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    const LanguageCodes codes =
        startLanguageCodes(directory.settingsFile(), directory.language(), QLocale::system().uiLanguages());
    LanguageTable table;
    table.load(directory.language(), codes.currentCode, codes.defaultCode);

    HeadlessOptions options;
    options.pdf = arguments.options.value("pdf");
    options.printer = arguments.options.value("printer");
    options.pages = arguments.options.value("pages");
    bool whole = false;
    options.copies = arguments.options.value("copies", "1").toInt(&whole);
    // A run of a billion copies would fill the disk before anyone noticed.
    if (!whole || options.copies < 1 || options.copies > kMostCopies) {
        err << "VorendoPreview: --copies takes a whole number from 1 to " << kMostCopies << ".\n";
        return 2;
    }
    if (!options.pdf.isEmpty() && !options.printer.isEmpty()) {
        err << "VorendoPreview: give --pdf or --printer, not both.\n";
        return 2;
    }

    QString labelPath = arguments.options.value("label");
    if (labelPath.isEmpty() && arguments.options.contains("job")) labelPath = labelBesideJob(arguments.options["job"]);
    if (labelPath.isEmpty()) labelPath = directory.handOffLabel();
    // Print queues show the job by the label's name.
    const QString caption = commandLineText(arguments);
    options.documentName = QFileInfo(caption.isEmpty() ? labelPath : caption).completeBaseName();
    LabelDocument document;
    if (auto error = readLabelFile(labelPath, document, LabelReaderMode::Preview)) report(error->message());

    PrintJob job;
    if (arguments.options.contains("job") || !arguments.options.contains("label")) {
        if (auto error = readPrintJob(arguments.options.value("job", directory.handOffJob()), job)) {
            report(error->message());
        }
    } else {
        // The reference size follows the pictures, which the print reader leaves unread.
        LabelDocument saved;
        readLabelFile(labelPath, saved, LabelReaderMode::Designer);
        job = jobForLabel(document, saved.referenceWidth, saved.referenceHeight);
    }
    // A missing or damaged job holds zeros: the run then starts at the first slot.
    job.startPosition = qMax<qint16>(job.startPosition, 1);
    job.startRow = qMax<qint16>(job.startRow, 1);
    job.startColumn = qMax<qint16>(job.startColumn, 1);

    if (!options.pdf.isEmpty() || !options.printer.isEmpty()) {
        const bool printed =
            printHeadless(document, job, directory, options, table.message(msg::bookCannotBeOpenedFullStop), report);
        return printed ? 0 : 1;
    }

    // The hand-off from the designer: preview, print or the registration sheet, with windows.
    PreviewWindow preview(document, job, directory, table);
    preview.setDocumentName(options.documentName);
    switch (job.mode()) {
        case PrintMode::Preview:
            preview.setWindowTitle(labelWindowCaption(table, commandLineText(arguments), document.format));
            // Without a window manager "maximised" means nothing; the screen's size does.
            preview.setGeometry(preview.screen()->availableGeometry());
            preview.showKeptMaximised();
            return app.exec();
        case PrintMode::Print:
        case PrintMode::RegistrationSheet:
            return preview.printWithWaitWindow() ? 0 : 1;
        case PrintMode::None:
            break;
    }
    return 0;
}
