#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class QWidget;

namespace vorendo {

class LanguageTable;
class ProgramDirectory;

// A run of the print program that sits beside this one, on the hand-off files
// of the program directory, caption naming the label. Its caller is hidden
// while it runs and comes back when it ends; the wait is the caller's own
// event loop, told by the process's signals, never a loop of its own. A
// program that cannot start or that crashes is reported.
class PrintProgramRun : public QObject {
    Q_OBJECT
public:
    // options go on its command line before the caption.
    PrintProgramRun(const ProgramDirectory& directory, const QStringList& options, const QString& caption,
                    QWidget* caller, const LanguageTable& table);

    // False, reported, when the program cannot start; the caller stays then.
    bool start();

signals:
    // The caller is back; false when the program stopped unexpectedly.
    void ended(bool completed);

private:
    void finish();

    QProcess program_;
    QWidget* caller_;
    const LanguageTable& table_;
};

}  // namespace vorendo
