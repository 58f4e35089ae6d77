#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Window tests drive modal dialogs from a timer, since exec() blocks the test.
// A timer that fires once can fire before the dialog is up (a run may show
// other windows and let events run first), so these poll until a modal window
// of type T is active. A dialog that never comes fails at the test's ctest
// timeout instead of hanging.

// Runs act once on the first modal window of type T.
template <typename T>
void whenModal(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(20);
}

// Runs act on every modal window of type T that comes up while the returned
// watcher lives; act must close it.
template <typename T>
std::unique_ptr<QTimer> everyModal(std::function<void(T*)> act) {
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) act(dialog);
    });
    poll->start(5);
    return poll;
}
