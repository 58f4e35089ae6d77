#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace vorendo {

// Runs a command-line tool of the program directory, with input on its standard
// input (closed after it), and collects what it says.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

}  // namespace vorendo
