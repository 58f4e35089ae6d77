#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace vorendo {

// How a child read ended: its exit status, none when it ended otherwise or
// ran past its time; or the errno that kept it from starting. answer holds
// what the child handed back, whole only when it exited.
struct ChildReadEnd {
    std::optional<int> status;
    int startError = 0;
    QByteArray answer;
};

// Runs read in a child process, so that a library that crashes, hangs or
// takes all memory on a hostile file does it there and not in a program with
// a person's unsaved work: read's result is the child's exit status, and what
// it puts in its answer reaches the parent, so that nothing is read twice.
ChildReadEnd childRead(const std::function<int(QByteArray& answer)>& read, qint64 mostMilliseconds);

// Within a child read: allows the process this much more address space than
// it has now, so that an allocation beyond fails instead of exhausting the machine.
void limitChildMemory(qint64 moreBytes);

}  // namespace vorendo
