/*
 * Splits an argument list into options and positional texts, and separately turns a joined command
 * line into the path of a label file.
 */
#include "command_line.h"

namespace {

const QString kProgramDirOption = QStringLiteral("--program-dir");

}  // namespace

ProgramArguments parseProgramArguments(const QStringList& arguments) {
    ProgramArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After a lone "--" each argument is positional, so a file named --a.lbl can still be
        // given.
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            parsed.positional << argument;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--help")) {
            parsed.helpRequested = true;
        } else if (argument == kProgramDirOption) {
            if (i + 1 >= arguments.size()) {
                parsed.error = kProgramDirOption + QStringLiteral(" needs a directory");
                return parsed;
            }
            // The directory is taken as it stands, even if it begins with "--"; ++i keeps the loop
            // from reading it again.
            parsed.programDirectory = arguments[++i];
        } else if (argument.startsWith(kProgramDirOption + u'=')) {
            parsed.programDirectory = argument.mid(kProgramDirOption.size() + 1);
        } else {
            parsed.error = QStringLiteral("unknown option ") + argument;
            return parsed;
        }
    }
    return parsed;
}

QString commandLineText(const ProgramArguments& arguments) {
    return arguments.positional.join(u' ');
}

DesignerCommandLine designerCommandLine(const QString& commandLineText) {
    DesignerCommandLine result;
    if (commandLineText.trimmed().isEmpty()) return result;
    QString path = commandLineText;
    // A single quote mark both starts and ends the text, so the size test keeps it from counting
    // as a pair. Quotes inside the path stay.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) path = path.mid(1, path.size() - 2);
    result.commandLineLabel = true;
    result.currentLabelFile = path;
    return result;
}
