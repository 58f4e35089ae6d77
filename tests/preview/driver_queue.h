#pragma once

// Real label printer queues for the tests: CUPS queues on the printers' own
// drivers, whose output the tests read back.

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "file_fixture.h"
#include "tool_run.h"

namespace vorendo {

// What a label printer's driver was told of each page, in millimetres.
using DriverPages = QList<QSizeF>;

// A Brother raster stream gives each page its print information (ESC i z):
// media width and length in millimetres; on tape, which has no length of its
// own, the page's raster lines at 300 dpi instead.
inline DriverPages brotherPages(const QByteArray& stream) {
    DriverPages pages;
    const QByteArray command("\x1b\x69\x7a", 3);
    for (qsizetype at = stream.indexOf(command); at >= 0 && at + 13 <= stream.size();
         at = stream.indexOf(command, at + 13)) {
        const auto byte = [&](int offset) { return quint32(quint8(stream[at + offset])); };
        const quint32 lines = byte(7) | byte(8) << 8 | byte(9) << 16 | byte(10) << 24;
        pages.append(QSizeF(byte(5), byte(6) != 0 ? byte(6) : std::round(lines / 300.0 * 25.4)));
    }
    return pages;
}

// A DYMO LabelWriter stream sets each label's length in 300 dpi lines (ESC L,
// high byte first); the width is the roll's, not said.
inline DriverPages dymoPages(const QByteArray& stream) {
    DriverPages pages;
    const QByteArray command("\x1bL", 2);
    for (qsizetype at = stream.indexOf(command); at >= 0 && at + 4 <= stream.size();
         at = stream.indexOf(command, at + 4)) {
        const int lines = quint8(stream[at + 2]) << 8 | quint8(stream[at + 3]);
        pages.append(QSizeF(0, std::round(lines / 300.0 * 25.4)));
    }
    return pages;
}

struct LabelPrinter {
    const char* driver;  // under /usr/lib/cups/driver; empty: CUPS's own sample drivers
    const char* model;   // as the driver lists it; for CUPS's own, its drv:/// name
    const char* options;
    DriverPages (*pages)(const QByteArray&);
};

// Loaded with die-cut labels, as its owner tells the driver: else it takes every page for tape.
inline const LabelPrinter kBrotherQl570{"ptouch", "QL-570", "MediaType=Labels", brotherPages};
inline const LabelPrinter kBrotherQl570Tape{"ptouch", "QL-570", "MediaType=Tape", brotherPages};
inline const LabelPrinter kDymoLabelWriter450{"dymo", "LabelWriter 450\"", "", dymoPages};

// What CUPS's own ZPL driver sent: its label formats (^XA), two a page.
inline DriverPages zplPages(const QByteArray& stream) {
    return DriverPages(stream.count("^XA"), QSizeF());
}
inline const LabelPrinter kZebraZpl{"", "drv:///sample.drv/zebra.ppd", "", zplPages};
// Loaded with 4 × 6 in shipping labels, printing at 203 dpi.
inline const LabelPrinter kZebraZpl4x6{"", "drv:///sample.drv/zebra.ppd", "PageSize=w288h432 Resolution=203dpi",
                                       zplPages};

// Printing through the label printers' drivers needs CUPS run as root, and the drivers.
inline std::optional<std::string> labelPrintersMissing() {
    const ToolRun running = runTool(QStringLiteral("lpstat"), {"-r"});
    if (geteuid() != 0 || !running.out.contains("is running")) {
        return "needs root and a running CUPS (scripts/test-printer.sh start)";
    }
    for (const char* driver : {"ptouch", "dymo"}) {
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/driver/") + QLatin1String(driver)))
            return std::string("the ") + driver + " driver is not installed";
    }
    return std::nullopt;
}

// A CUPS queue for a label printer from its real driver, whose output the test
// reads: the queue writes into a pipe that a reader empties into one stream, as
// a printer takes job after job (a file would keep only the last job).
class DriverQueue {
public:
    // A test binary that may run beside another gives its queue a name of its own.
    explicit DriverQueue(const LabelPrinter& printer, const QString& queueName = QStringLiteral("VorendoLabelPrinter"))
        : name(queueName), printer_(printer) {
        const bool ownDriver = !*printer.driver;
        const QString driver = ownDriver ? QStringLiteral("/usr/lib/cups/daemon/cups-driverd")
                                         : QStringLiteral("/usr/lib/cups/driver/") + QLatin1String(printer.driver);
        const QString model = ownDriver ? QString::fromLatin1(printer.model)
                                        : QString::fromUtf8(runTool(driver, {"list"}).out)
                                              .split(u'\n')
                                              .filter(QLatin1String(printer.model))
                                              .value(0)
                                              .section(u'"', 1, 1);
        if (model.isEmpty()) {
            error = driver + QStringLiteral(" offers no ") + QLatin1String(printer.model);
            return;
        }
        // The file backend writes as CUPS's own user.
        QFile(spool_.path())
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString ppd = spool_.filePath(QStringLiteral("printer.ppd"));
        writeFile(ppd, runTool(driver, {"cat", model}).out);
        pipe_ = spool_.filePath(QStringLiteral("printer.pipe"));
        if (mkfifo(QFile::encodeName(pipe_).constData(), 0666) != 0) {
            error = QStringLiteral("cannot make ") + pipe_;
            return;
        }
        chmod(QFile::encodeName(pipe_).constData(), 0666);
        reader_ = std::thread([this] {
            while (!stop_) {
                QFile end(pipe_);
                if (!end.open(QIODevice::ReadOnly)) return;
                const QByteArray bytes = end.readAll();
                const std::lock_guard lock(mutex_);
                received_ += bytes;
            }
        });
        QStringList add{"-p", name, "-E", "-v", QStringLiteral("file://") + pipe_, "-P", ppd};
        if (*printer.options) add << "-o" << QLatin1String(printer.options);
        const ToolRun added = runTool(QStringLiteral("lpadmin"), add);
        if (added.exitCode != 0) error = QString::fromUtf8(added.err);
    }

    ~DriverQueue() {
        runTool(QStringLiteral("lpadmin"), {"-x", name});
        if (!reader_.joinable()) return;
        stop_ = true;
        // Opening the pipe for writing lets the reader's open return.
        QFile wake(pipe_);
        wake.open(QIODevice::WriteOnly);
        wake.close();
        reader_.join();
    }

    // The pages the driver was told of, once the queue is empty and at least
    // `expected` came (or after 30 seconds).
    DriverPages pages(int expected) { return printer_.pages(stream(expected)); }

    // All the driver sent, once the queue is empty and at least `expected`
    // pages came (or after 30 seconds).
    QByteArray stream(int expected) {
        QByteArray sent;
        for (int i = 0; i < 300 && printer_.pages(sent).size() < expected; ++i) {
            QThread::msleep(100);
            if (!runTool(QStringLiteral("lpstat"), {"-o", name}).out.trimmed().isEmpty()) continue;
            const std::lock_guard lock(mutex_);
            sent = received_;
        }
        return sent;
    }

    const QString name;
    QString error;

private:
    LabelPrinter printer_;
    QTemporaryDir spool_;
    QString pipe_;
    std::thread reader_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    QByteArray received_;
};

}  // namespace vorendo
