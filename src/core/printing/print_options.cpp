/*
 * Turns the program's parsed arguments into PrintOptions, or into an English sentence saying why
 * they cannot be used together. The two lists name the options that take a value and those that
 * are plain flags; printOptionsOf() looks up the same names and leaves the page range to
 * parsePagesOption(). Its checks run in a fixed order and the first that fails gives the answer,
 * so of several mistakes one is told at a time.
 */
#include "printing/print_options.h"

#include <QRegularExpression>

namespace vorendo {

// Names stand without their dashes, as they are looked up in the options map; the messages add the
// dashes.
QStringList printValueOptions() {
    return {"pdf",  "printer", "label",    "job", "pages", "copies", "labels-per-record", "labels-per-record-from",
            "data", "sheet",   "separator", "report", "report-key"};
}

QStringList printFlagOptions() {
    return {"check", "first-line-names", "strict", "leave-off", "any-paper"};
}

std::optional<PageRange> parsePagesOption(const QString& text) {
    // At most 18 digits, so that each number fits a qint64 and toLongLong() cannot overflow.
    static const QRegularExpression range(QStringLiteral(R"(^\s*(\d{1,18})\s*(?:-\s*(\d{1,18})\s*)?$)"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const qint64 first = match.captured(1).toLongLong();
    // A single number is a range of one page: "5" gives 5 to 5, while "3 - 7" gives 3 to 7.
    const qint64 last = match.hasCaptured(2) ? match.captured(2).toLongLong() : first;
    if (first < 1 || last < 1) return std::nullopt;
    return PageRange{first, last};
}

std::variant<PrintOptions, QString> printOptionsOf(const ProgramArguments& arguments) {
    const QMap<QString, QString>& given = arguments.options;
    PrintOptions options;
    // An option that is missing reads as empty text, so where the difference matters the checks
    // below ask given.contains() instead.
    options.pdf = given.value("pdf");
    options.printer = given.value("printer");
    options.checking = arguments.flags.contains(QStringLiteral("check"));
    // Asked only once pdf, printer and checking are filled in, the three that the messages below
    // name as the ways to run without windows.
    const bool headless = options.headless();
    if (!options.pdf.isEmpty() && !options.printer.isEmpty()) {
        return QStringLiteral("give --pdf or --printer, not both");
    }
    if (options.checking) {
        for (const char* option : {"pdf", "printer", "pages", "copies"}) {
            if (given.contains(QLatin1String(option))) {
                return QStringLiteral("--check prints nothing: --%1 has no use with it").arg(QLatin1String(option));
            }
        }
    }
    // Without windows nothing takes a caption; with them, the designer passes one.
    if (arguments.positional.size() > (headless ? 0 : 1)) {
        // The first argument beyond those allowed is named: number 0 without windows, number 1
        // with them.
        return QStringLiteral("unexpected argument ") + arguments.positional.value(headless ? 0 : 1);
    }
    for (const char* option : {"pages", "copies"}) {
        if (!headless && given.contains(QLatin1String(option))) {
            return QStringLiteral("--%1 needs --pdf or --printer").arg(QLatin1String(option));
        }
    }
    if (given.contains("pages")) {
        options.pages = parsePagesOption(given.value("pages"));
        if (!options.pages)
            return QStringLiteral("--pages takes A-B or A, pages counted from 1, not ") + given.value("pages");
    }
    bool whole = false;
    // A missing option counts as "1". An empty text, "2.5" or a number too large for an int leaves
    // whole false and is refused along with 0.
    options.copies = given.value("copies", "1").toInt(&whole);
    if (!whole || options.copies < 1 || options.copies > kMostCopies) {
        return QStringLiteral("--copies takes a whole number from 1 to %1, not %2")
            .arg(kMostCopies)
            .arg(given.value("copies"));
    }
    if (given.contains("labels-per-record") && given.contains("labels-per-record-from")) {
        return QStringLiteral("give --labels-per-record or --labels-per-record-from, not both");
    }
    if (given.contains("labels-per-record")) {
        const QString count = given.value("labels-per-record");
        const std::optional<LabelsPerRecord> perRecord = labelsPerRecordCount(count);
        if (!perRecord) {
            return QStringLiteral("--labels-per-record takes a whole number from 1 to %1, not %2")
                .arg(LabelsPerRecord::kMost)
                .arg(count);
        }
        options.perRecord = *perRecord;
    }
    if (given.contains("data")) {
        if (!headless) return QStringLiteral("--data needs --pdf, --printer or --check");
        options.data = DataFileOptions{given.value("data"), given.value("sheet"), given.value("separator"),
                                       arguments.flags.contains(QStringLiteral("first-line-names"))};
    } else {
        // Two of these are value options and one is a flag, so each name is looked for in both
        // places.
        for (const char* option : {"sheet", "separator", "first-line-names"}) {
            if (given.contains(QLatin1String(option)) || arguments.flags.contains(QLatin1String(option))) {
                return QStringLiteral("--%1 needs --data").arg(QLatin1String(option));
            }
        }
    }
    options.strict = arguments.flags.contains(QStringLiteral("strict"));
    if (arguments.flags.contains(QStringLiteral("leave-off"))) options.incomplete = IncompleteLabels::PrintedWithout;
    options.anyPaper = arguments.flags.contains(QStringLiteral("any-paper"));
    options.report = given.value("report");
    options.reportKey = given.value("report-key");
    if (options.strict && options.incomplete == IncompleteLabels::PrintedWithout) {
        return QStringLiteral("give --strict or --leave-off, not both");
    }
    for (const char* flag : {"strict", "leave-off"}) {
        // Checking also runs without windows, so testing headless alone would let these flags
        // through with --check.
        if (arguments.flags.contains(QLatin1String(flag)) && (options.checking || !headless)) {
            return QStringLiteral("--%1 needs --pdf or --printer").arg(QLatin1String(flag));
        }
    }
    if (options.anyPaper && options.printer.isEmpty()) return QStringLiteral("--any-paper needs --printer");
    for (const char* option : {"report", "report-key"}) {
        // Refuses an option that was given but is blank; one that was not given passes.
        if (given.contains(QLatin1String(option)) && given.value(QLatin1String(option)).trimmed().isEmpty()) {
            return QStringLiteral("--%1 needs a value").arg(QLatin1String(option));
        }
    }
    if (!headless && given.contains("report")) return QStringLiteral("--report needs --pdf, --printer or --check");
    if (given.contains("report-key") && !given.contains("report")) return QStringLiteral("--report-key needs --report");
    options.countColumn = given.value("labels-per-record-from");
    // Spaces are trimmed only for this test; the column is handed on as it was typed.
    if (given.contains("labels-per-record-from") && options.countColumn.trimmed().isEmpty()) {
        return QStringLiteral("--labels-per-record-from takes a column, Campo01 to Campo10 or its caption");
    }
    return options;
}

}  // namespace vorendo
