#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorendo {

// The arguments both programs take: --program-dir DIR (or --program-dir=DIR),
// --help, --version, the program's own options with a value and without one
// (flags), and the rest as the program's own text.
struct ProgramArguments {
    std::optional<QString> programDirectory;
    QMap<QString, QString> options;  // by name without the dashes
    QStringList flags;               // the flags given, by name without the dashes
    QStringList positional;
    bool helpRequested = false;
    bool versionRequested = false;
    QString error;  // set for an unknown option or a missing value
};

ProgramArguments parseProgramArguments(const QStringList& arguments, const QStringList& valueOptions = {},
                                       const QStringList& flagOptions = {});

// The single command-line text the programs were designed for: the arguments
// after the options, joined by blanks.
QString commandLineText(const ProgramArguments& arguments);

// What the designer keeps of its command line.
struct DesignerCommandLine {
    bool commandLineLabel = false;  // a label still to be opened
    QString currentLabelFile;
};

// A text of blanks names no label; double quotes around the path, if any
// survived the shell, are removed.
DesignerCommandLine designerCommandLine(const QString& commandLineText);

}  // namespace vorendo
