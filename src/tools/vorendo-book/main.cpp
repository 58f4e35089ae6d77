// vorendo-book: address books for scripts, such as a nightly refresh from an export.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <variant>

#include "books/address_book.h"
#include "books/book_assignment.h"
#include "books/book_import.h"
#include "books/delimited_text_source.h"
#include "document/file_bytes.h"
#include "document/text_routines.h"
#include "settings/command_line.h"
#include "settings/language_locale.h"
#include "settings/program_directory.h"
#include "settings/settings.h"

using namespace vorendo;

namespace {

const char kUsage[] =
    "Usage:\n"
    "  vorendo-book [--program-dir DIR] new NAME\n"
    "      a new address book DATABASE/NAME.mdb from the book template\n"
    "  vorendo-book [--program-dir DIR] import [--replace] [--first-line-names | --heading-row N]\n"
    "               [--separator , | ; | tab] [--sheet NAME | N] [--columns N,N,...] BOOK FILE\n"
    "      append the records of a .csv, .txt, .ods, .xlsx, .vcf, .dbf, .mdb or .accdb file to the book,\n"
    "      or with --replace put them in place of its records, all or none; a text's separator is\n"
    "      recognised from its first lines unless given; a spreadsheet's first ten columns are read\n"
    "      unless --columns (counted from 1) chooses others, and its only sheet with data unless\n"
    "      --sheet names one: a workbook whose several sheets hold data needs --sheet; the first line\n"
    "      (--first-line-names), or row N of a text or sheet whose heading is below a title\n"
    "      (--heading-row N), names the columns, and the rows above it are left out\n"
    "  vorendo-book [--program-dir DIR] export BOOK [FILE]\n"
    "      the book's records as UTF-8 semicolon text, into FILE or on standard output\n"
    "  vorendo-book [--program-dir DIR] count BOOK\n"
    "      the number of records in the book\n"
    "BOOK is a book's name in the DATABASE folder, with or without \".mdb\".\n";

// The exit statuses a script sees. kUnreadable also covers a book that does not exist and, for the
// new command, one that already does; kUnwritable is kept for output that cannot be written.
constexpr int kDone = 0;
constexpr int kUnreadable = 1;
constexpr int kBadArguments = 2;
constexpr int kUnwritable = 3;

// Hands back the status it was given, so that a caller reports and leaves in one return statement.
int fail(int status, const QString& message) {
    // Messages quote names and values from books.
    QTextStream(stderr) << "vorendo-book: " << escapeControlCharacters(message, true) << "\n";
    return status;
}

// A book's file in DATABASE: the name as the book chooser makes it, never a path.
std::optional<QString> bookPath(const ProgramDirectory& directory, QString name) {
    // Takes off one suffix in any case, so "Clienti", "Clienti.mdb" and "Clienti.MDB" lead to the
    // same file. A bare ".mdb" becomes empty and is refused below, as a name of spaces is.
    if (name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) name.chop(4);
    const QString file = newBookFile(name);
    if (name.trimmed().isEmpty() || !isPlainBookFileName(file)) return std::nullopt;
    return directory.database() + u'/' + file;
}

// Makes the book as a byte copy of the template. The template is read whole before the target is
// written, so a missing template leaves no half-made book behind.
int newBook(const ProgramDirectory& directory, const QString& name) {
    const std::optional<QString> path = bookPath(directory, name);
    if (!path) return fail(kBadArguments, QStringLiteral("\"%1\" is not a book name").arg(name));
    // This has to come before the write below, which would otherwise put an empty book where one
    // with records stands.
    if (QFile::exists(*path)) return fail(kUnreadable, *path + QStringLiteral(": a book of this name exists"));
    const QString templatePath = directory.database() + u'/' + QString::fromLatin1(kBookTemplateName);
    QByteArray empty;
    if (const std::optional<ErrorInfo> error = readFileBytes(templatePath, empty)) {
        return fail(kUnreadable, templatePath + QStringLiteral(": ") + error->message());
    }
    if (const std::optional<ErrorInfo> error = replaceFileBytes(*path, empty)) {
        return fail(kUnwritable, *path + QStringLiteral(": ") + error->message());
    }
    // The path goes alone to standard output, where a script can take it up; failures go to
    // standard error.
    QTextStream(stdout) << *path << "\n";
    return kDone;
}

// An existing book, or the status of the failure already reported.
std::variant<QString, int> existingBook(const ProgramDirectory& directory, const QString& name) {
    // The int alternative means that fail has already written the message, so the caller returns
    // the status without adding to it.
    const std::optional<QString> path = bookPath(directory, name);
    if (!path) return fail(kBadArguments, QStringLiteral("\"%1\" is not a book name").arg(name));
    if (!QFile::exists(*path)) return fail(kUnreadable, *path + QStringLiteral(": no such address book"));
    return *path;
}

// "1,3,4": columns counted from 1, into the import's count from 0; none for another text.
std::optional<QList<int>> columnsNamed(const QString& list) {
    QList<int> columns;
    // Empty items are kept by split, so "1,,3", a trailing comma and an empty list all fail in
    // toInt and refuse the whole text. Order and repeated numbers pass through unchanged: "3,1"
    // gives 2, 0.
    for (const QString& item : list.split(u',')) {
        bool number = false;
        const int column = item.trimmed().toInt(&number);
        if (!number || column < 1) return std::nullopt;
        columns << column - 1;
    }
    return columns;
}

// Runs one import in the order BookImport is used here: start, step until it returns false,
// finish, then error. The notices about values left out go to standard error before the first step
// and leave the exit status alone.
int importRecords(const QString& book, const QString& source, const ImportChoices& choices,
                  const LanguageTable& table) {
    const std::optional<ImportKind> kind = importKindOf(source);
    if (!kind) {
        return fail(kUnreadable,
                    source + QStringLiteral(": not a .csv, .txt, .ods, .xlsx, .vcf, .dbf, .mdb or .accdb file"));
    }
    BookImport import(table);
    // A refusal comes before any step, so no record has been taken over yet. Wrong columns, an
    // unnamed sheet and a missing heading row end with status 2, other reasons with status 1.
    if (const std::optional<ImportRefusal> refusal = import.start(*kind, source, book, choices)) {
        // Only a command line that names columns wrongly, or no sheet where it must, is the caller's mistake.
        const bool callersMistake = refusal->reason == ImportRefusal::Reason::WrongColumns ||
                                    refusal->reason == ImportRefusal::Reason::SheetNotNamed ||
                                    refusal->reason == ImportRefusal::Reason::NoHeadingRow;
        return fail(callersMistake ? kBadArguments : kUnreadable,
                    refusalText(*refusal, choices));
    }
    if (import.columnsLeftOut() > 0) {
        QTextStream(stderr) << "vorendo-book: " << source << ": " << import.columnsLeftOut()
                            << " columns with values were left out\n";
    }
    if (!import.uncalculated().isEmpty()) {
        QTextStream(stderr) << "vorendo-book: " << uncalculatedText(source, import.uncalculated()) << '\n';
    }
    if (import.fieldsLeftOut() > 0) {
        QTextStream(stderr) << "vorendo-book: " << source << ": " << import.fieldsLeftOut()
                            << " fields beyond the tenth, on " << import.linesWithFieldsLeftOut()
                            << " lines, were left out\n";
    }
    // The work is done in the condition, so the body stays empty.
    while (import.step()) {
    }
    // The count is taken before the error is looked at, because an appending import can fail and
    // still have kept records, and the message below tells how many.
    const qint64 kept = import.finish();
    if (const std::optional<ErrorInfo>& error = import.error()) {
        // Replacing is all or none, so its message gives no count. Appending that breaks off after
        // 40 kept records says "40 records imported" beside the reason.
        const QString said =
            choices.records == ImportedRecords::Replacing
                ? QStringLiteral("%1: %2; nothing imported, the book's records are as they were")
                      .arg(source, error->message())
                : QStringLiteral("%1: %2; %3 records imported").arg(source, error->message()).arg(kept);
        // Separates a source or book that cannot be read, status 1, from a book that cannot take
        // the records, status 3.
        if (!isWriteFailure(*error)) return fail(kUnreadable, said);
        // Records the disk took but the book could not: its next opening with room writes them in.
        const bool waiting = QFileInfo(book + QStringLiteral("-wal")).size() > 0;
        return fail(kUnwritable, waiting ? said + QStringLiteral(", the last of them waiting in ") + book +
                                               QStringLiteral("-wal until there is room")
                                         : said);
    }
    QTextStream(stdout) << kept << " records imported\n";
    return kDone;
}

// Gathers the whole text in memory before writing any of it, so a record that cannot be exported
// leaves an existing target file as it was. The price is that a large book is held twice, as rows
// and as text.
int exportRecords(const QString& book, const QString& target) {
    BookConnection connection;
    if (!connection.open(book, BookAccess::ReadOnly)) {
        return fail(kUnreadable, book + QStringLiteral(": ") + connection.openError().message());
    }
    QueryResult records;
    // The loop below reads the columns by position: 0 to 9 are the exported values and 10 names
    // the record in the failure message. A change to the table's column order would therefore
    // change the export. Sorting by ID keeps the order of lines the same from run to run.
    if (const std::optional<ErrorInfo> error =
            connection.query(QStringLiteral("SELECT * FROM rubrica ORDER BY ID"), records)) {
        return fail(kUnreadable, book + QStringLiteral(": ") + error->message());
    }
    QByteArray text;
    for (const QVector<QVariant>& record : records.rows) {
        QStringList values;
        // A position the row does not have yields an empty value, so each line gets ten fields.
        // The stored form is decoded first, as the text is meant for other programs.
        for (int c = 0; c < 10; ++c) values << decodeFromStore(record.value(c).toString());
        const std::optional<QByteArray> line = semicolonLine(values);
        if (!line) {
            return fail(kUnreadable, QStringLiteral("%1: record %2 holds a line break, which a "
                                                    "semicolon text cannot carry; nothing exported")
                                         .arg(book, record.value(10).toString()));
        }
        text += *line + '\n';
    }
    // An empty target means standard output. A book without records gives an empty text, which
    // counts as written in both branches.
    if (target.isEmpty()) {
        // Raw fwrite keeps the UTF-8 bytes unchanged and reports how many were taken. The flush is
        // tested too, since a full disk may show only when the buffered bytes are written out.
        if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
            std::fflush(stdout) != 0) {
            return fail(kUnwritable, QStringLiteral("standard output cannot be written"));
        }
        return kDone;
    }
    if (const std::optional<ErrorInfo> error = replaceFileBytes(target, text)) {
        return fail(kUnwritable, target + QStringLiteral(": ") + error->message());
    }
    return kDone;
}

int countRecords(const QString& book) {
    BookConnection connection;
    if (!connection.open(book, BookAccess::ReadOnly)) {
        return fail(kUnreadable, book + QStringLiteral(": ") + connection.openError().message());
    }
    QueryResult count;
    if (const std::optional<ErrorInfo> error =
            connection.query(QStringLiteral("SELECT COUNT(*) FROM rubrica"), count)) {
        return fail(kUnreadable, book + QStringLiteral(": ") + error->message());
    }
    // A result without a row would read as 0, through the default values of both lookups.
    QTextStream(stdout) << count.rows.value(0).value(0).toLongLong() << "\n";
    return kDone;
}

}  // namespace

// Works in stages: all options are read and their errors gathered, then help is answered, then the
// command line is judged, and only then are the program directory and the book looked at. A wrong
// command line therefore ends before any book is opened.
int main(int argc, char* argv[]) {
    // A file-size limit makes writes fail, reported, instead of ending the tool half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    // The first list holds the options that take a value, found later in options; the second holds
    // the bare switches, found in flags.
    const ProgramArguments arguments = parseProgramArguments(
        app.arguments(), {"separator", "sheet", "columns", "heading-row"}, {"first-line-names", "replace"});
    const bool firstLineNames = arguments.flags.contains(QStringLiteral("first-line-names"));
    const bool replace = arguments.flags.contains(QStringLiteral("replace"));
    const std::optional<QString> sheet =
        arguments.options.contains("sheet") ? std::optional(arguments.options["sheet"]) : std::nullopt;
    // Errors are collected instead of returned at once, so that one run names several wrong
    // options and --help can still win over them.
    QStringList optionErrors;
    std::optional<QList<int>> columns;
    if (arguments.options.contains("columns")) {
        columns = columnsNamed(arguments.options["columns"]);
        if (!columns) {
            optionErrors << QStringLiteral("--columns takes column numbers from 1, as 1,3,4, not '%1'")
                                .arg(arguments.options["columns"]);
        }
    }
    // Row 1 is also what --first-line-names uses when no heading row is given. Text that is not a
    // number sets number to false, and 0 or a negative row is refused with it.
    qint64 headingRow = 1;
    if (arguments.options.contains("heading-row")) {
        bool number = false;
        headingRow = arguments.options["heading-row"].toLongLong(&number);
        if (!number || headingRow < 1) {
            optionErrors << QStringLiteral("--heading-row takes a row number from 1, not '%1'")
                                .arg(arguments.options["heading-row"]);
        }
    }
    std::optional<Separator> separator;
    // The single equals sign is meant: the parsed separator is stored, and an empty result makes
    // the condition true and records the error.
    if (arguments.options.contains("separator") && !(separator = separatorNamed(arguments.options["separator"]))) {
        optionErrors << QStringLiteral("--separator takes , or ; or tab, not '%1'").arg(arguments.options["separator"]);
    }
    // Comes before the errors are judged, so --help beside a wrong option still prints the usage
    // on standard output and returns 0.
    if (arguments.helpRequested) {
        QTextStream(stdout) << kUsage;
        return kDone;
    }
    const QStringList& words = arguments.positional;
    // Without any word this is an empty string, which matches no command and leads to the usage
    // with status 2.
    const QString command = words.value(0);
    const qsizetype count = words.size();
    const bool known = (command == QStringLiteral("new") && count == 2) ||
                       (command == QStringLiteral("import") && count == 3) ||
                       (command == QStringLiteral("export") && (count == 2 || count == 3)) ||
                       (command == QStringLiteral("count") && count == 2);
    const bool headingNamed = arguments.options.contains("heading-row");
    // Counts whether an option was given, not what it holds. Thus "count --replace Clienti" is
    // refused with status 2 instead of quietly ignoring the switch.
    const bool importOnly = firstLineNames || headingNamed || replace || sheet ||
                            arguments.options.contains("separator") || arguments.options.contains("columns");
    // The parser's own error goes first, ahead of those found in the option values.
    if (!arguments.error.isEmpty()) optionErrors.prepend(arguments.error);
    if (!optionErrors.isEmpty() || !known || (importOnly && command != QStringLiteral("import"))) {
        for (const QString& error : optionErrors) QTextStream(stderr) << "vorendo-book: " << error << "\n";
        QTextStream(stderr) << kUsage;
        return kBadArguments;
    }
    const ProgramDirectory directory = resolveProgramDirectory(arguments.programDirectory);
    const LanguageCodes codes =
        startLanguageCodes(directory.settingsFile(), directory.language(), QLocale::system().uiLanguages());
    useLanguageFormats(codes.currentCode);
    // Handled ahead of existingBook, since this command needs the book to be absent and the others
    // need it to be there.
    if (command == QStringLiteral("new")) return newBook(directory, words[1]);

    const std::variant<QString, int> book = existingBook(directory, words[1]);
    if (const int* status = std::get_if<int>(&book)) return *status;
    const QString& path = std::get<QString>(book);
    if (command == QStringLiteral("import")) {
        // --heading-row implies column names: "--heading-row 3" alone gives ColumnNames with row
        // 3. An empty sheet name and an empty column list stand for options that were not given.
        const ImportChoices choices{firstLineNames || headingNamed ? FirstLine::ColumnNames : FirstLine::Record,
                                    separator,
                                    sheet.value_or(QString()),
                                    columns.value_or(QList<int>()),
                                    replace ? ImportedRecords::Replacing : ImportedRecords::Appended,
                                    true,
                                    headingRow};
        // Contacts' columns are named in the program's language, as the designer names them.
        LanguageTable table;
        table.load(directory.language(), codes.currentCode, codes.defaultCode);
        return importRecords(path, words[2], choices, table);
    }
    // Without a FILE word the second argument is empty, which exportRecords takes as standard
    // output.
    if (command == QStringLiteral("export")) return exportRecords(path, words.value(2));
    return countRecords(path);
}
