// vorendo-lib: sheet libraries from and to readable text, and from gLabels templates.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <csignal>

#include "document/document_json.h"
#include "document/file_bytes.h"
#include "library_source.h"
#include "printing/glabels_templates.h"

using namespace vorendo;

namespace {

// Runs one of three commands and turns its outcome into the process exit code. main picks the
// command by name and argument count; build and importGlabels end in saveSheetLibrary, while dump
// reads a library back and only prints it. Results go to stdout and problems to stderr, so
// redirected output holds no error text. The exit code is 0 for success, 1 when a command fails
// and 2 when the arguments fit no command.
const char kUsage[] =
    "Usage:\n"
    "  vorendo-lib build SOURCE OUT.lib        build a library from its text source\n"
    "  vorendo-lib dump [--json] FILE.lib      print a library as text source (or JSON)\n"
    "  vorendo-lib import-glabels TEMPLATES... OUTDIR\n"
    "                                          convert gLabels sheet templates (files or\n"
    "                                          directories of *-templates.xml) into one\n"
    "                                          library per brand and paper size\n";

// Returns the exit code as well as printing, so a command can report and stop in one return
// statement.
int fail(const QString& message) {
    QTextStream(stderr) << message << "\n";
    return 1;
}

int build(const QString& sourcePath, const QString& outPath) {
    QByteArray source;
    if (auto error = readFileBytes(sourcePath, source))
        return fail(sourcePath + QStringLiteral(": ") + error->message());
    SheetLibrary library;
    if (auto error = parseLibrarySource(QString::fromUtf8(source), library)) {
        // Gives the place as path:line: message, for example "a4.txt:12: ...", a form many editors
        // can jump to.
        return fail(QStringLiteral("%1:%2: %3").arg(sourcePath).arg(error->line).arg(error->message));
    }
    // Reached only when the whole source has parsed, so a source with an error leaves an existing
    // output file untouched.
    if (auto error = saveSheetLibrary(library, outPath)) return fail(outPath + QStringLiteral(": ") + error->message());
    return 0;
}

int dump(const QString& path, bool json) {
    QByteArray bytes;
    if (auto error = readFileBytes(path, bytes)) return fail(path + QStringLiteral(": ") + error->message());
    // The check has to come first: sheetLibraryFromBytes returns a plain library, with no error
    // beside it to test.
    if (auto problem = sheetLibraryProblem(bytes)) {
        return fail(path + QStringLiteral(": not a sheet library: ") + *problem);
    }
    const SheetLibrary library = sheetLibraryFromBytes(bytes);
    QTextStream out(stdout);
    if (!json) {
        out << libraryToSource(library);
        return 0;
    }
    // Written by hand around the two parts, since a JSON object would sort "formats" before "header".
    QJsonArray formats;
    for (const SheetFormat& format : library.formats) formats.append(sheetFormatJson(format));
    // toJson ends its indented text with a newline, so the comma starts a line of its own, which
    // JSON allows.
    out << "{\n\"header\": " << QJsonDocument(labelHeaderJson(library.header)).toJson(QJsonDocument::Indented)
        << ",\n\"formats\": " << QJsonDocument(formats).toJson(QJsonDocument::Indented) << "}\n";
    return 0;
}

// Gathers the template files, converts them in one call and saves each resulting library under its
// own file name. A directory is expanded by glabelsTemplateFiles; any other input is taken as a
// file, whatever its name.
int importGlabels(const QStringList& inputs, const QString& outDirectory) {
    QStringList files;
    QString paperSizes;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            files << glabelsTemplateFiles(input);
        } else {
            files << input;
        }
        // Looks inside a directory input but beside a file input. The first match serves all
        // inputs: with a/x-templates.xml and then b, a/paper-sizes.xml wins over
        // b/paper-sizes.xml.
        const QString candidate = (info.isDir() ? QDir(input) : info.dir()).filePath(QStringLiteral("paper-sizes.xml"));
        if (paperSizes.isEmpty() && QFileInfo::exists(candidate)) paperSizes = candidate;
    }
    if (paperSizes.isEmpty()) return fail(QStringLiteral("paper-sizes.xml not found beside the templates"));
    // mkpath also succeeds when the directory already exists, so an import can be repeated into
    // the same place.
    if (!QDir().mkpath(outDirectory)) return fail(outDirectory + QStringLiteral(": cannot create the directory"));

    const GlabelsImport result = importGlabelsTemplates(files, paperSizes);
    for (const ImportedLibrary& imported : result.libraries) {
        // The first failed save ends the run; libraries saved before it stay on disk.
        if (auto error = saveSheetLibrary(imported.library, QDir(outDirectory).filePath(imported.fileName))) {
            return fail(imported.fileName + QStringLiteral(": ") + error->message());
        }
    }
    QTextStream out(stdout);
    int skipped = 0;
    // The counts are kept by a text key: counts of 3 and 2 give "5 templates skipped", then one
    // line for each key.
    for (int count : result.skipped) skipped += count;
    out << result.converted << " formats in " << result.libraries.size() << " libraries written to " << outDirectory
        << "; " << skipped << " templates skipped\n";
    for (auto it = result.skipped.cbegin(); it != result.skipped.cend(); ++it) {
        out << "  " << it.value() << ": " << it.key() << "\n";
    }
    // The files that could be read are imported; the others are named, and the run fails.
    for (const QString& failure : result.failedFiles) QTextStream(stderr) << failure << "\n";
    return result.failedFiles.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes writes fail, reported, instead of ending the tool half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, where args[0] would be out of
    // range. It matches no command, so the usage is printed.
    const QString command = args.value(0);
    if (command == QStringLiteral("build") && args.size() == 3) return build(args[1], args[2]);
    if (command == QStringLiteral("dump") && args.size() == 2) return dump(args[1], false);
    if (command == QStringLiteral("dump") && args.size() == 3 && args[1] == QStringLiteral("--json")) {
        return dump(args[2], true);
    }
    if (command == QStringLiteral("import-glabels") && args.size() >= 3) {
        // Everything between the command and the last argument is input: for import-glabels a b
        // out, the size is 4, mid(1, 2) gives a and b, and last() gives out.
        return importGlabels(args.mid(1, args.size() - 2), args.last());
    }
    const bool help = command == QStringLiteral("--help");
    QTextStream(help ? stdout : stderr) << kUsage;
    return help ? 0 : 2;
}
