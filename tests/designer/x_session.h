#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <initializer_list>

namespace vorendo {

// A real X server with a window manager for one test, driven through xdotool
// as a person drives it: the keys and the pointer reach the program as a
// display server sends them.
class XSession {
public:
    // The first of the programs a session needs (and the others named) that is
    // not installed; empty when all are.
    static QString missingProgram(std::initializer_list<const char*> others = {}) {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "import"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
        }
        for (const char* tool : others) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
        }
        return QString();
    }

    ~XSession() {
        for (QProcess* process : {&windowManager_, &server_}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // Starts the server and its window manager; the environment takes the
    // display, in English, for the programs the test starts. False when the
    // server did not start.
    bool start(QProcessEnvironment& environment) {
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        // Xvfb names its display on the descriptor once it takes connections.
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            server_.waitForReadyRead(100);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n')) return false;
        environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(number.trimmed()));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment_ = environment;
        windowManager_.setProcessEnvironment(environment_);
        windowManager_.start(QStringLiteral("openbox"), {});
        QThread::msleep(1000);
        return true;
    }

    QByteArray x(const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return tool.readAllStandardOutput();
    }

    // The keys as xdotool names them ("ctrl+s", "Tab"), then time for the program to take them.
    void press(const QString& keys) const {
        x({"key", "--clearmodifiers", keys});
        QThread::msleep(500);
    }

    // The first visible window whose title holds the text, once it shows; empty when none shows.
    QString waitForWindow(const QString& title) const {
        for (int i = 0; i < 100; ++i) {
            const QByteArray found = x({"search", "--onlyvisible", "--name", title}).trimmed();
            if (!found.isEmpty()) return QString::fromLatin1(found.split('\n').first());
            QThread::msleep(200);
        }
        return QString();
    }

    QImage screenshot() const {
        QProcess shot;
        shot.setProcessEnvironment(environment_);
        shot.start(QStringLiteral("import"), {"-window", "root", "png:-"});
        shot.waitForFinished(20000);
        return QImage::fromData(shot.readAllStandardOutput(), "PNG");
    }

private:
    QProcessEnvironment environment_;
    QProcess server_;
    QProcess windowManager_;
};

}  // namespace vorendo
