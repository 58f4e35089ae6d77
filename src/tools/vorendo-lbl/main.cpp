// vorendo-lbl: label files and print jobs for users and scripts.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <cmath>
#include <csignal>
#include <memory>

#include "document/document_from_json.h"
#include "document/document_json.h"
#include "document/element_kinds.h"
#include "document/file_bytes.h"
#include "document/json_duplicate_keys.h"
#include "document/label_file.h"
#include "document/print_job.h"
#include "document/symbology_traits.h"
#include "document/units.h"
#include "glabels/glabels_import.h"
#include "printing/format_limits.h"
#include "printing/glabels_library_cache.h"
#include "printing/sheet_geometry.h"
#include "settings/command_line.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/program_directory.h"
#include "settings/settings.h"

using namespace vorendo;

namespace {

const char kUsage[] =
    "Usage:\n"
    "  vorendo-lbl dump FILE.lbl       print the whole label as JSON\n"
    "  vorendo-lbl copy IN.lbl OUT.lbl read a label and write it again\n"
    "  vorendo-lbl build FILE.json OUT.lbl\n"
    "                                  write the label that JSON as dump prints describes\n"
    "  vorendo-lbl dump-job FILE.PRM   print a print job as JSON\n"
    "  vorendo-lbl import-glabels [--program-dir DIR] [--book NAME] FILE.glabels OUT.lbl\n"
    "                                  convert a gLabels label; its merge file becomes a new book\n"
    "                                  of DIR/DATABASE; what could not be held goes to standard error\n";

// import-glabels: converted whole, converted with losses, not converted.
constexpr int kConverted = 0;
// Shares its number with what fail returns, so 1 means failure for each command. Status 4 is not
// zero although the label was written; a script that treats nonzero as failure has to allow for
// it.
constexpr int kNotConverted = 1;
constexpr int kConvertedWithLosses = 4;

int fail(const QString& path, const ErrorInfo& error) {
    QTextStream(stderr) << path << ": " << error.message() << "\n";
    return 1;
}

void printJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The label as stored, and beside each text's stored size the size it prints
// at, beside each barcode's number its symbology and the module width it
// prints with, which build leaves aside.
QJsonObject labelDump(const LabelDocument& document) {
    // Starts from the JSON that labelDocumentJson makes and adds the paper sizes to it. The width
    // component of the paper scale serves as the one factor for module widths and font sizes
    // alike.
    QJsonObject dump = labelDocumentJson(document);
    const double factor =
        paperScale(document.header, document.format, QSizeF(document.referenceWidth, document.referenceHeight)).width();
    QJsonArray elements = dump.value(QStringLiteral("elements")).toArray();
    // The document counts its elements from 1 and the JSON array from 0, hence the i - 1 below;
    // both are in the same order.
    for (int i = 1; i <= document.elements.count(); ++i) {
        const LabelElement& e = document.elements[i];
        QJsonObject element = elements[i - 1].toObject();
        if (e.elementKind() == ElementKind::Barcode) {
            element.insert(QStringLiteral("symbology"), QString::fromLatin1(symbologyTraits(e.symbology()).caption));
            // The stored width is in twips and is scaled to the paper before it becomes
            // millimetres. Rounding keeps three decimals: 0.52917 becomes 529.17, then 529, then
            // 0.529.
            const double module = e.moduleWidth() * factor / kTwipsPerMm;
            // JSON has no infinity or NaN, so such a width is left out, as is zero or less. NaN
            // already fails the first comparison.
            if (module > 0 && std::isfinite(module)) {
                element.insert(QStringLiteral("moduleWidthOnPaperMm"), std::round(module * 1000) / 1000);
            }
        } else if (kindTraits(e).text && std::isfinite(e.fontSize() * factor)) {
            // Two decimals are kept here: 11.338 becomes 1134 hundredths and is written as 11.34.
            element.insert(QStringLiteral("fontSizeOnPaper"), std::round(e.fontSize() * factor * 100) / 100);
        }
        // toObject gave a copy, so the changed element has to be put back into the array, and the
        // array into the dump after the loop.
        elements[i - 1] = element;
    }
    dump.insert(QStringLiteral("elements"), elements);
    return dump;
}

// The label a dump describes; a field that cannot be taken is named by its path.
int build(const QString& jsonPath, const QString& out) {
    // The output is written in the last step, after every check has passed, so JSON that is
    // refused leaves an existing OUT untouched.
    QByteArray bytes;
    if (auto error = readFileBytes(jsonPath, bytes)) return fail(jsonPath, *error);
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parsed);
    // A valid array or an empty one parses without error but is no object; the message then
    // carries no reason and no byte position.
    if (parsed.error != QJsonParseError::NoError || !json.isObject()) {
        QTextStream(stderr) << jsonPath << ": not a JSON object"
                            << (parsed.error != QJsonParseError::NoError
                                    ? QStringLiteral(" (%1 at byte %2)").arg(parsed.errorString()).arg(parsed.offset)
                                    : QString())
                            << "\n";
        return 1;
    }
    // Looked for in the raw bytes, because a parsed QJsonObject holds one value per key and no
    // longer shows that another was given.
    if (const std::optional<QString> twice = firstDuplicateKey(bytes)) {
        QTextStream(stderr) << jsonPath << ": " << *twice << ": given twice\n";
        return 1;
    }
    LabelDocument document;
    // The folder passed on is that of the JSON file, made absolute, not the folder the tool was
    // started in.
    if (auto problem = labelDocumentFromJson(json.object(), QFileInfo(jsonPath).absolutePath(), document)) {
        QTextStream(stderr) << jsonPath << ": " << *problem << "\n";
        return 1;
    }
    // The page check runs only when the format itself is within its limits, so one problem is
    // reported at a time.
    std::optional<FormatLimitProblem> format = formatBeyondLimits(document.format);
    if (!format) format = labelsBeyondPage(document.header, document.format);
    if (format) {
        QTextStream(stderr) << jsonPath << ": format." << format->field << ": " << format->why << "\n";
        return 1;
    }
    if (auto error = writeLabelFile(document, out)) return fail(out, *error);
    return 0;
}

// Expects the full argument list with the program name in front, unlike the other commands, which
// work from the shortened list in main.
int importGlabels(const QStringList& arguments) {
    const ProgramArguments parsed = parseProgramArguments(arguments, {"book"});
    // main comes here when the word stands anywhere on the command line. "copy import-glabels
    // OUT.lbl" has the right number of words but another command in front, so it gets the usage
    // and status 2.
    if (!parsed.error.isEmpty() || parsed.positional.size() != 3 ||
        parsed.positional[0] != QStringLiteral("import-glabels")) {
        if (!parsed.error.isEmpty()) QTextStream(stderr) << "vorendo-lbl: " << parsed.error << "\n";
        QTextStream(stderr) << kUsage;
        return 2;
    }
    const QString source = parsed.positional[1];
    const QString out = parsed.positional[2];
    const ProgramDirectory directory = resolveProgramDirectory(parsed.programDirectory);
    // The report is in the program's language, as the designer gives it.
    const LanguageCodes codes =
        startLanguageCodes(directory.settingsFile(), directory.language(), QLocale::system().uiLanguages());
    LanguageTable table;
    table.load(directory.language(), codes.currentCode, codes.defaultCode);
    const GlabelsImportPlace place{directory.database(), installedGlabelsTemplates(), parsed.options.value("book"),
                                   table};
    auto imported = importGlabelsLabel(source, place);
    // The result holds either the reason for a refusal or the converted label; the std::get below
    // relies on this return.
    if (const QString* reason = std::get_if<QString>(&imported)) {
        QTextStream(stderr) << source << ": " << *reason << "\n";
        return kNotConverted;
    }
    GlabelsLabelImport& label = std::get<GlabelsLabelImport>(imported);
    // The import has made the book by now. If the label cannot be written, the book is removed
    // again, so that a failed run leaves no book without its label and can be repeated. An empty
    // bookFile means that no book was made.
    if (auto error = writeLabelFile(label.document, out)) {
        if (!label.bookFile.isEmpty()) QFile::remove(directory.database() + u'/' + label.bookFile);
        QTextStream(stderr) << table.message(msg::cannotWriteFile, {out, errorText(table, *error)}) << "\n";
        return kNotConverted;
    }
    QTextStream err(stderr);
    for (const QString& loss : label.losses) err << source << ": " << loss << "\n";
    if (!label.bookFile.isEmpty()) {
        // chopped(4) drops the extension, so "Clienti.mdb" is reported as "Clienti". It needs a
        // name of at least four characters.
        err << source << ": "
            << table.message(msg::glabelsBookMade, {label.bookFile.chopped(4), QString::number(label.bookRecords)})
            << "\n";
    }
    return label.losses.isEmpty() ? kConverted : kConvertedWithLosses;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes writes fail, reported, instead of ending the tool half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Converting a gLabels label measures its texts, which takes the fonts of a GUI application.
    bool importing = false;
    // Reads argv directly, because the kind of application object depends on the answer and Qt's
    // argument list needs that object first.
    for (int i = 1; i < argc; ++i) importing = importing || qstrcmp(argv[i], "import-glabels") == 0;
    // Without a display a GUI application could not start, so scripts get Qt's offscreen platform.
    // The variable has to be set before the application is constructed, as the platform is chosen
    // there.
    if (importing && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The object is owned until main returns, so it outlives the commands that need its fonts and
    // arguments.
    const std::unique_ptr<QCoreApplication> app =
        importing ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = app->arguments().mid(1);
    const QString command = args.value(0);
    if (importing) return importGlabels(app->arguments());

    if (command == QStringLiteral("dump") && args.size() == 2) {
        LabelDocument document;
        // The label as stored: the reader's designer mode without the rescale to a screen.
        if (auto error = readLabelFile(args[1], document, LabelReaderMode::Designer)) return fail(args[1], *error);
        printJson(labelDump(document));
        return 0;
    }
    // The label is read completely before OUT is written, so an unreadable input leaves OUT as it
    // was. The same reader mode as for dump keeps the stored values from being rescaled.
    if (command == QStringLiteral("copy") && args.size() == 3) {
        LabelDocument document;
        if (auto error = readLabelFile(args[1], document, LabelReaderMode::Designer)) return fail(args[1], *error);
        if (auto error = writeLabelFile(document, args[2])) return fail(args[2], *error);
        return 0;
    }
    if (command == QStringLiteral("build") && args.size() == 3) return build(args[1], args[2]);
    if (command == QStringLiteral("dump-job") && args.size() == 2) {
        PrintJob job;
        if (auto error = readPrintJob(args[1], job)) return fail(args[1], *error);
        printJson(printJobJson(job));
        return 0;
    }
    // Reached by an unknown command, by a known one with the wrong number of words and by no words
    // at all, each with status 2. A leading --help gives the same text on standard output and 0.
    QTextStream(command == QStringLiteral("--help") ? stdout : stderr) << kUsage;
    return command == QStringLiteral("--help") ? 0 : 2;
}
