#include <gtest/gtest.h>

#include <QThread>

#include <csignal>

#include "books/child_read.h"

using namespace vorendo;

// What the child hands back reaches the parent whole, also when it is more than a pipe holds at once.
TEST(ChildRead, TheAnswerReachesTheParentWithTheStatus) {
    struct Case {
        const char* name;
        QByteArray answer;
        int status;
    };
    const Case cases[] = {
        {"no answer", {}, 0},
        {"a short answer", "Rossi;Bari", 0},
        {"an answer of megabytes", QByteArray(8 << 20, 'x'), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildReadEnd end = childRead(
            [&](QByteArray& answer) {
                answer = c.answer;
                return c.status;
            },
            60'000);
        EXPECT_EQ(end.startError, 0);
        EXPECT_EQ(end.status, c.status);
        EXPECT_EQ(end.answer, c.answer);
    }
}

// A child that crashes or runs past its time has no status, whatever it handed back.
TEST(ChildRead, ACrashOrAnOverrunHasNoStatus) {
    const ChildReadEnd crashed = childRead([](QByteArray&) { return std::raise(SIGKILL); }, 60'000);
    EXPECT_FALSE(crashed.status);
    const ChildReadEnd overran = childRead(
        [](QByteArray& answer) {
            answer = "late";
            QThread::sleep(30);
            return 0;
        },
        200);
    EXPECT_FALSE(overran.status);
}
