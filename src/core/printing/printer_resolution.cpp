/*
 * Learns a print queue's default resolution from CUPS. queueResolution runs lpoptions and hands
 * its output to listedResolution, which only reads text and so works without a printer.
 */
#include "printing/printer_resolution.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace vorendo {

namespace {

// lpoptions asks the scheduler on this machine: it answers at once or not at all.
constexpr int kOptionsWaitMs = 5000;

}  // namespace

std::optional<int> listedResolution(const QString& options) {
    // Takes "*300dpi" and "*300x300dpi" as 300; "*300x600dpi" matches too, but its unequal numbers
    // end the search with none.
    static const QRegularExpression starred(QStringLiteral("^\\*(\\d+)(?:x(\\d+))?dpi$"));
    for (const QString& line : options.split(u'\n')) {
        if (line.section(u'/', 0, 0) != QLatin1String("Resolution")) continue;
        for (const QString& choice : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = starred.match(choice);
            if (!match.hasMatch()) continue;
            const int across = match.captured(1).toInt();
            if (match.hasCaptured(2) && match.captured(2).toInt() != across) return std::nullopt;
            return across > 0 ? std::optional<int>(across) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> queueResolution(const QString& queue) {
    // No queue is no printer, not the default one.
    if (queue.isEmpty()) return std::nullopt;
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue, QStringLiteral("-l")});
    // False as well when lpoptions could not be started or ran out of time. It is then killed and
    // waited for, so that the QProcess is not destroyed with its program still running.
    if (!lpoptions.waitForFinished(kOptionsWaitMs) || lpoptions.exitStatus() != QProcess::NormalExit ||
        lpoptions.exitCode() != 0) {
        lpoptions.kill();
        lpoptions.waitForFinished();
        return std::nullopt;
    }
    return listedResolution(QString::fromUtf8(lpoptions.readAllStandardOutput()));
}

}  // namespace vorendo
