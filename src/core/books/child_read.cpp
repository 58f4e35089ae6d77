/*
 * Forks the process to run a function apart from the caller, then polls for its end every 2
 * milliseconds until a time limit. The memory limit applies to the process that sets it, so it
 * belongs inside the function being run.
 */
#include "books/child_read.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorendo {

ChildReadEnd childRead(const std::function<int()>& read, qint64 mostMilliseconds) {
    const pid_t child = fork();
    if (child < 0) return {std::nullopt, errno};
    // _exit skips the exit handlers and stdio buffers copied from the parent. Only the low 8 bits
    // of the result arrive: 256 is seen as 0.
    if (child == 0) _exit(read());
    QElapsedTimer elapsed;
    elapsed.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (elapsed.hasExpired(mostMilliseconds)) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            return {};
        }
        QThread::msleep(2);
    }
    if (!WIFEXITED(status)) return {};
    return {WEXITSTATUS(status)};
}

void limitChildMemory(qint64 moreBytes) {
    // The first figure of statm is the address space in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    qint64 pages = 0;
    if (statm.open(QIODevice::ReadOnly)) pages = statm.readLine().split(' ').value(0).toLongLong();
    const rlim_t most = rlim_t(pages * sysconf(_SC_PAGESIZE) + moreBytes);
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace vorendo
