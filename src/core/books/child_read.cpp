/*
 * Forks a child to do a risky read and brings its answer back over a pipe. The parent drains the
 * pipe until it closes or the time is up, then collects the exit status, and one clock bounds both
 * waits. limitChildMemory changes the calling process itself, so it belongs inside the function
 * given to childRead.
 */
#include "books/child_read.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorendo {

namespace {

void writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) _exit(127);
        next += written;
        left -= written;
    }
}

}  // namespace

ChildReadEnd childRead(const std::function<int(QByteArray& answer)>& read, qint64 mostMilliseconds) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return {std::nullopt, errno, {}};
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(channel[0]);
        close(channel[1]);
        return {std::nullopt, error, {}};
    }
    if (child == 0) {
        close(channel[0]);
        QByteArray answer;
        const int status = read(answer);
        writeAll(channel[1], answer);
        // _exit skips the exit handlers and static destructors copied from the parent, which would
        // otherwise run a second time here.
        _exit(status);
    }
    // While the parent held this end too, its read would never report the end of the answer.
    close(channel[1]);
    QElapsedTimer elapsed;
    elapsed.start();
    ChildReadEnd end;
    // The answer is drained as it comes, or a child with more to say than the pipe holds would wait forever.
    char buffer[65536];
    bool open = true;
    while (open) {
        const qint64 left = mostMilliseconds - elapsed.elapsed();
        if (left <= 0) break;
        pollfd waiting{channel[0], POLLIN, 0};
        // Waits at most a second a turn: 2500 ms left gives 1000, 1000 and 500. The cap also keeps
        // the cast to int in range.
        const int ready = poll(&waiting, 1, int(qMin<qint64>(left, 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got > 0) {
            end.answer.append(buffer, got);
        } else if (got == 0 || errno != EINTR) {
            open = false;
        }
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (elapsed.hasExpired(mostMilliseconds)) {
            kill(child, SIGKILL);
            // The killed child is still waited for, or it would stay behind as a zombie.
            waitpid(child, &status, 0);
            return {};
        }
        usleep(2000);
    }
    if (!WIFEXITED(status)) return {};
    end.status = WEXITSTATUS(status);
    return end;
}

void limitChildMemory(qint64 moreBytes) {
    // The first figure of statm is the address space in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    qint64 pages = 0;
    if (statm.open(QIODevice::ReadOnly)) pages = statm.readLine().split(' ').value(0).toLongLong();
    const rlim_t most = rlim_t(pages * sysconf(_SC_PAGESIZE) + moreBytes);
    // Soft and hard limit alike, so that an unprivileged process cannot raise it again.
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace vorendo
