/*
 * Starts the print program: it settles the command line, loads the language, the label, the job
 * and any data file, then hands the run to the headless check, headless printing or the preview
 * window. The order matters: options are judged before QApplication exists, so help, version and
 * most bad command lines need no display, and the message handler and platform must be chosen
 * before it is built. A failure to read the input is kept in unreadable instead of ending the
 * program at once, so that each path can tell it in its own way, through the report or in a
 * message box.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QTextStream>

#include <csignal>
#include <variant>

#include "application_icon.h"
#include "book_question.h"
#include "books/delimited_text_source.h"
#include "data_book.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "headless_check.h"
#include "headless_print.h"
#include "message_box.h"
#include "preview_window.h"
#include "printing/labels_per_record.h"
#include "printing/print_options.h"
#include "printing/run_report.h"
#include "qt_translations.h"
#include "settings/command_line.h"
#include "settings/error_text.h"
#include "settings/language_locale.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/program_directory.h"
#include "settings/settings.h"
#include "settings/window_caption.h"

using namespace vorendo;

namespace {

// Kept apart from the details because a refused command line prints these lines alone, on standard
// error, while --help prints both on standard output.
const char kUsageLines[] =
    "Usage: VorendoPreview [--label FILE.lbl] [--job FILE.PRM] [RECORD OPTION] [--program-dir DIR] [CAPTION]\n"
    "       VorendoPreview --pdf OUT.pdf | --printer NAME [--label FILE.lbl] [--job FILE.PRM]\n"
    "                      [RECORD OPTION] [--pages A-B] [--copies N] [--strict | --leave-off]\n"
    "                      [--any-paper] [REPORT OPTION] [--program-dir DIR]\n"
    "       VorendoPreview --check [--label FILE.lbl] [--job FILE.PRM] [RECORD OPTION] [REPORT OPTION]\n"
    "                      [--program-dir DIR]\n"
    "RECORD OPTION: --labels-per-record N | --labels-per-record-from COLUMN\n"
    "REPORT OPTION: --report FILE | - [--report-key COLUMN]\n"
    "DATA OPTION (with --pdf, --printer or --check):\n"
    "       --data FILE | - [--sheet NAME | N] [--first-line-names] [--separator , | ; | tab]\n";

// The exit numbers, limits, defaults and file types here are plain text that nothing ties to the
// code, so a change to any of them has to be made here as well.
const char kUsageDetails[] =
    "\n"
    "The Vorendo print program: prints the run that the designer wrote to\n"
    "TEMP/TOLVEXVR.LBL and TEMP/TOLVEXVR.PRM. CAPTION is the label's name.\n"
    "\n"
    "  --pdf OUT.pdf      print into a PDF file, without any window\n"
    "  --printer NAME     print on an installed printer, without any window\n"
    "  --check            check every label of the run without printing: each text,\n"
    "                     field or counter past the label's edges, each barcode\n"
    "                     that cannot be drawn and each element printing leaves\n"
    "                     out is a line on standard output. --pdf and --printer\n"
    "                     check first too, the lines going to standard error,\n"
    "                     and print only whole labels: a label with an element\n"
    "                     that cannot be drawn is not printed\n"
    "  --strict           print nothing when the check finds any problem\n"
    "  --leave-off        print a label without an element that cannot be drawn,\n"
    "                     instead of leaving the label out\n"
    "  --any-paper        with --printer: print even when the printer has no\n"
    "                     paper of the label's page (refused otherwise)\n"
    "  --report FILE | -  write the run's problems and its outcome as JSON Lines\n"
    "                     into FILE (- : standard output)\n"
    "  --report-key COLUMN\n"
    "                     each reported problem carries its record's value of\n"
    "                     COLUMN (Campo01 to Campo10, or its caption)\n"
    "  --label FILE.lbl   the label to print (default: the hand-off label); without\n"
    "                     --job it prints every record of its address book, or one\n"
    "                     sheet, from the first slot\n"
    "  --job FILE.PRM     the print job (default: the hand-off job); without\n"
    "                     --label it prints the .LBL of the same name beside it\n"
    "                     when there is one\n"
    "  --labels-per-record N\n"
    "                     print N labels of every record of the address book,\n"
    "                     1 to 999 (default: 1); counters advance on every label\n"
    "  --labels-per-record-from COLUMN\n"
    "                     print as many labels of each record as its COLUMN\n"
    "                     (Campo01 to Campo10, or the column's caption in the\n"
    "                     book, such as Quantità) says, 0 to 999; 0 skips the\n"
    "                     record, any other value prints it once (--check\n"
    "                     lists those records)\n"
    "  --data FILE        print the rows of FILE (.csv, .txt, .ods, .xlsx, .vcf,\n"
    "                     .dbf, .mdb, .accdb) in place of the records of the\n"
    "                     label's address book; the label's filter and order\n"
    "                     apply by column. - reads delimited text from\n"
    "                     standard input\n"
    "  --sheet NAME | N   the sheet of a spreadsheet --data (default: its only sheet\n"
    "                     with data; needed when several hold data)\n"
    "  --first-line-names the first line of --data names its columns\n"
    "  --separator , | ; | tab\n"
    "                     the separator of a text --data (default: recognised)\n"
    "  --pages A-B        the pages to print (default: all)\n"
    "  --copies N         copies of each page, printed together, 1 to 999\n"
    "                     (default: 1)\n"
    "  --program-dir DIR  use DIR as the program directory (default: the\n"
    "                     directory of this executable)\n"
    "  --help             show this text\n"
    "  --version          show the version\n"
    "\n"
    "A job in registration-sheet mode prints the registration sheet instead.\n"
    "Without --pdf and --printer the job's mode decides: 1 shows the preview\n"
    "window, 0 prints through the printer dialog, 2 prints the registration\n"
    "sheet. With them, messages go to standard error.\n"
    "\n"
    "Exit status: 0 printed (with --check: every label fits); 1 a label, job or\n"
    "address book that cannot be read; 2 a command line it cannot take; 3 the\n"
    "output cannot be written, the printer has no such paper, or there is nothing\n"
    "to print; 4 printed, but the check found a problem or labels were left out\n"
    "(with --check: something does not fit); 5 --strict and the check found a\n"
    "problem: nothing was printed.\n";

// The handler that was in place before keepQtNoticesOut. It is a global because Qt takes a plain
// function as its handler, which cannot carry state of its own. It is null until the installing
// call has returned, hence the test before it is used.
QtMessageHandler qtHandler = nullptr;

// A run without windows speaks to a script: Qt's notices about the session it
// runs in (no runtime directory under cron, a platform plugin's limits) are
// not the run's, and its standard error holds the run's messages alone.
void keepQtNoticesOut(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Critical and fatal messages still pass through to the earlier handler.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes writes fail, reported, instead of ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QTextStream err(stderr);
    // Messages quote names and values from books and labels.
    const auto report = [&err](const QString& message) {
        // Qt::endl flushes, so each message is out at once and keeps its place among lines written
        // to other streams.
        err << "VorendoPreview: " << escapeControlCharacters(message, true) << Qt::endl;
    };

    // The command line is settled before any window system is needed.
    QStringList given;
    // QApplication is not built yet and has taken none of its own options out of argv, so the
    // parser sees every word, the program's name included. The words are decoded by the locale's
    // encoding.
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    const ProgramArguments arguments = parseProgramArguments(given, printValueOptions(), printFlagOptions());
    // Also used further down, after the input is read, for options that can only be judged against
    // the document, such as a column name.
    const auto refuse = [&](const QString& problem) {
        report(problem);
        err << kUsageLines << "Try 'VorendoPreview --help' for more.\n";
        return kBadArguments;
    };
    if (!arguments.error.isEmpty()) return refuse(arguments.error);
    if (arguments.helpRequested) {
        QTextStream(stdout) << kUsageLines << kUsageDetails;
        return kPrinted;
    }
    if (arguments.versionRequested) {
        QTextStream(stdout) << "VorendoPreview " VORENDO_VERSION "\n";
        return kPrinted;
    }

    // Holds either the options or the text of what is wrong with them. The text is tested first,
    // so std::get below cannot meet the wrong alternative.
    const std::variant<PrintOptions, QString> parsed = printOptionsOf(arguments);
    if (const QString* problem = std::get_if<QString>(&parsed)) return refuse(*problem);
    HeadlessOptions options;
    // Fills the inherited part only; documentName is set later, when the label's path is known.
    static_cast<PrintOptions&>(options) = std::get<PrintOptions>(parsed);
    const bool headless = options.headless();

    // Installed before QApplication is built, since building it can already bring up notices about
    // the session.
    if (headless) qtHandler = qInstallMessageHandler(keepQtNoticesOut);
    // Printing to a file or a named printer needs no display.
    if (headless && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt reads this variable while QApplication is built, so setting it later would have no
        // effect. It replaces a value already in the environment, but only when neither display
        // variable is set.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vorendo.VorendoPreview"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QApplication::setWindowIcon(applicationIcon(QStringLiteral("org.vorendo.VorendoPreview")));

    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    const LanguageCodes codes =
        startLanguageCodes(directory.settingsFile(), directory.language(), QLocale::system().uiLanguages());
    LanguageTable table;
    table.load(directory.language(), codes.currentCode, codes.defaultCode);
    // Both calls follow the load because they take the code that the table itself reports.
    speakQtIn(table.code());
    useLanguageFormats(table.code());
    // Tested before the label and its book are read, so a target that cannot be written ends the
    // run early. The report is not open yet: this failure is only said.
    if (!options.pdf.isEmpty()) {
        if (auto problem = checkWritableTarget(options.pdf)) {
            report(table.message(msg::cannotWriteFile, {options.pdf, errorText(table, *problem)}));
            return kPrintingFailed;
        }
    }

    // Three sources in order: --label, then the label beside the file given by --job, then the
    // hand-off label. With --job alone, an empty answer from labelBesideJob falls through to the
    // hand-off label.
    QString labelPath = arguments.options.value("label");
    if (labelPath.isEmpty() && arguments.options.contains("job")) labelPath = labelBesideJob(arguments.options["job"]);
    if (labelPath.isEmpty()) labelPath = directory.handOffLabel();
    // Print queues show the job by the label's name.
    const QString caption = commandLineText(arguments);
    // completeBaseName drops the directory and the last suffix only: without a caption, a label at
    // /labels/Shop.v2.lbl is queued as Shop.v2.
    options.documentName = QFileInfo(caption.isEmpty() ? labelPath : caption).completeBaseName();
    std::optional<QString> jobPath;
    // --label on its own leaves jobPath empty, so no job file is named to readRunInput. With
    // --job, alone or beside --label, that file is used, and with neither option the hand-off job
    // is.
    if (arguments.options.contains("job") || !arguments.options.contains("label")) {
        jobPath = arguments.options.value("job", directory.handOffJob());
    }
    RunInput input;
    std::optional<QString> unreadable = readRunInput(labelPath, jobPath, table, input);
    // Declared at this level, not inside the branch that binds it, so that it lives through the
    // whole run.
    DataBook dataBook;
    if (!unreadable && options.data) {
        // A wrong separator is a fault of the command line and ends with the usage lines, not as
        // input that cannot be read. An empty one passes, since the separator is then recognised
        // from the data.
        if (!options.data->separator.isEmpty() && !separatorNamed(options.data->separator)) {
            return refuse(QStringLiteral("--separator takes , or ; or tab, not '%1'").arg(options.data->separator));
        }
        unreadable = dataBook.bind(*options.data, input.document, directory, table);
    }
    // Without an option, the labels per record the label keeps.
    const bool perRecordGiven =
        arguments.options.contains(QStringLiteral("labels-per-record")) || !options.countColumn.isEmpty();
    // The number stored in the label counts only when neither a number nor a column was given on
    // the command line.
    if (!unreadable && !perRecordGiven) options.perRecord = storedLabelsPerRecord(input.document.header);
    if (!unreadable && !options.countColumn.isEmpty()) {
        // Needs a document that was read, and comes after --data has been bound to it, so the
        // column is looked up in the book the run will use.
        const std::optional<LabelsPerRecord> perRecord =
            labelsPerRecordColumn(options.countColumn, input.document, directory);
        if (!perRecord) {
            return refuse(
                QStringLiteral("--labels-per-record-from takes a column, Campo01 to Campo10 or its caption, not ") +
                options.countColumn);
        }
        options.perRecord = *perRecord;
    }

    if (headless) {
        // Opened before anything prints, so that a report that cannot be written stops the run.
        QFile reportFile;
        if (options.report == QStringLiteral("-")) {
            // Opening an existing stream this way leaves it open when the QFile is closed.
            // Unbuffered, as with a named file below, so report lines do not wait in QFile's
            // buffer.
            reportFile.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
        } else if (!options.report.isEmpty()) {
            reportFile.setFileName(options.report);
            if (!reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                report(QStringLiteral("Cannot write ") + options.report + QStringLiteral(": ") +
                       reportFile.errorString());
                return kPrintingFailed;
            }
        }
        // Without a report the writer gets a null device, so the code after this makes the same
        // calls either way. reportFile is declared first because runReport keeps using it, and
        // outcome in turn refers to runReport.
        RunReport runReport(reportFile.isOpen() ? &reportFile : nullptr);
        HeadlessOutcome outcome(report, runReport);
        // Set before the first possible refusal, so that the summary for unreadable input also
        // tells a check from a print.
        outcome.summary.checkOnly = options.checking;
        // The reading failure was held back until now so that it reaches the report as well as
        // standard error.
        if (unreadable) return outcome.refuse(QStringLiteral("input-unreadable"), *unreadable, kUnreadableInput);
        // Comes after the test for unreadable input, because the column can only be looked up in a
        // document that was read.
        if (!options.reportKey.isEmpty() && !reportKeyNamesColumn(options.reportKey, input.document, directory)) {
            return refuse(QStringLiteral("--report-key takes a column of the label's book, Campo01 to Campo10 or its "
                                         "caption, not ") +
                          options.reportKey);
        }
        if (options.checking) {
            // Standard output holds the report's lines alone when it is the report.
            QTextStream out(options.report == QStringLiteral("-") ? stderr : stdout);
            return checkHeadless(input.document, input.job, options.perRecord, options.reportKey, directory, table, out,
                                 outcome);
        }
        return printHeadless(input.document, input.job, directory, options, table, outcome);
    }

    const QString title = labelWindowCaption(table, caption, input.document.format);
    if (unreadable) {
        showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Vorendo"), *unreadable);
        return kUnreadableInput;
    }
    // The registration sheet goes on without this question. For the other modes the user may
    // choose to print without the book.
    if (input.job.mode() != PrintMode::RegistrationSheet) {
        if (auto problem = unreadableBook(input.document, directory, table)) {
            if (!askToPrintWithoutBook(*problem, title, table)) return kUnreadableInput;
            // The link is cleared before PreviewWindow is given the document, so the window starts
            // with a label that has no book instead of meeting the same failure again.
            input.document.bookLink.bookName.clear();
        }
    }

    // The hand-off from the designer: preview, print or the registration sheet, with windows.
    PreviewWindow preview(input.document, input.job, directory, table);
    preview.setDocumentName(options.documentName);
    preview.setLabelsPerRecord(options.perRecord);
    // Asked only after the labels per record are set, because they can decide the answer: a count
    // column holding 0 in each record leaves nothing to print.
    if (input.job.mode() != PrintMode::RegistrationSheet && !preview.printsLabels()) {
        showMessage(nullptr, QMessageBox::Information, title, table.message(msg::nothingToPrint));
        return kPrintingFailed;
    }
    switch (input.job.mode()) {
        case PrintMode::Preview:
            preview.setWindowTitle(title);
            // Without a window manager "maximised" means nothing; the screen's size does.
            preview.setGeometry(preview.screen()->availableGeometry());
            preview.showKeptMaximised();
            // The status is whatever the event loop returns, not one of the print statuses chosen
            // elsewhere in this function.
            return app.exec();
        case PrintMode::Print:
        case PrintMode::RegistrationSheet:
            // The preview itself is not shown in these modes. Only two results come back, so
            // kElementsNotDrawn is not among the statuses of a run with windows.
            return preview.printWithWaitWindow() ? kPrinted : kPrintingFailed;
        // A job with no mode opens no window and prints nothing, and the program ends with the
        // status below.
        case PrintMode::None:
            break;
    }
    return kPrinted;
}
