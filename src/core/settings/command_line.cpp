/*
 * Sorts a program's arguments into flags, options with values and positional texts, and turns the
 * positional ones into the label file the designer is to open. parseProgramArguments stops at the
 * first error, so its other fields then hold only what came before: look at error first.
 * commandLineText joins the positional arguments, and designerCommandLine reads that text.
 */
#include "settings/command_line.h"

namespace vorendo {

namespace {

const QString kProgramDirOption = QStringLiteral("--program-dir");

}  // namespace

ProgramArguments parseProgramArguments(const QStringList& arguments, const QStringList& valueOptions,
                                       const QStringList& flagOptions) {
    ProgramArguments parsed;
    bool optionsEnded = false;
    // The first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After a bare "--" everything is positional, even texts with dashes in front.
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            parsed.positional << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QStringLiteral("--help")) {
            parsed.helpRequested = true;
            continue;
        }
        if (argument == QStringLiteral("--version")) {
            parsed.versionRequested = true;
            continue;
        }
        // Compared with the whole argument, so a flag written with "=" does not match here.
        if (flagOptions.contains(argument.mid(2))) {
            parsed.flags << argument.mid(2);
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        // In "--pdf=out.pdf" the sign is at 5, so three characters from 2 on give "pdf"; without a
        // sign, -1 takes the rest.
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        if (name != kProgramDirOption.mid(2) && !valueOptions.contains(name)) {
            parsed.error = QStringLiteral("unknown option ") + argument;
            return parsed;
        }
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, and the loop then passes over it.
            value = arguments[++i];
        }
        // An empty value names nothing: taken as no option, "--pdf ''" would print through windows.
        if (value.isEmpty()) {
            parsed.error = QStringLiteral("--") + name + QStringLiteral(" needs a value");
            return parsed;
        }
        if (name == kProgramDirOption.mid(2)) {
            parsed.programDirectory = value;
        } else {
            // An option given twice keeps its last value.
            parsed.options.insert(name, value);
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
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"')) path = path.mid(1, path.size() - 2);
    result.commandLineLabel = true;
    result.currentLabelFile = path;
    return result;
}

}  // namespace vorendo
