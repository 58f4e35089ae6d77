#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorendo {

// Window tests drive modal dialogs from a timer, since exec() blocks the test.
// A timer that fires once can fire before the dialog is up (a run may show
// other windows and let events run first), so these poll until a modal window
// of type T is active. A dialog that never comes fails at the test's ctest
// timeout instead of hanging.

// Runs act once on the first modal window of type T, as soon as ready says
// the window is ready for it. A window that loads its content from a timer is
// driven once it has loaded: an act that waited for it could run inside the
// window's own handler and wait for itself.
template <typename T>
void whenModal(std::function<bool(T*)> ready, std::function<void(T*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, ready, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && ready(dialog)) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(20);
}

template <typename T>
void whenModal(std::function<void(T*)> act) {
    whenModal<T>([](T*) { return true; }, std::move(act));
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

// The text of the next message box, answered with button (closed when it has none).
inline void readMessage(QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
    whenModal<QMessageBox>([&text, button](QMessageBox* box) {
        text = box->text();
        if (QAbstractButton* answer = box->button(button)) {
            answer->click();
        } else {
            box->accept();
        }
    });
}

// Types a path into the next file dialog, as a person would, and confirms it;
// offered gets the directory and the name the dialog offered.
inline void chooseFile(const QString& path, QString* offered = nullptr) {
    whenModal<QFileDialog>([path, offered](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (offered) *offered = dialog->directory().absolutePath() + u'/' + edit->text();
        edit->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace vorendo
