#pragma once

#include <QIODevice>
#include <QJsonObject>
#include <QString>

#include "document/label_document.h"
#include "printing/run_check.h"

namespace vorendo {

// A run's report for the programs that drive it: JSON Lines, one object per
// problem ("type": "problem", with a stable "code") and a last one with the
// outcome ("type": "summary"). Each line is written as soon as it is known,
// so a reader following the file sees the run as it goes.
class RunReport {
public:
    // Without a device nothing is written.
    explicit RunReport(QIODevice* out = nullptr) : out_(out) {}

    // A problem the check found on a label; recordsPrinted: the run prints a
    // book's records, so problem.record is a record's position in the selection.
    void problem(const RunProblem& problem, const LabelDocument& document, bool recordsPrinted, const QString& message);
    // A problem of the run as a whole ("nothing-to-print", "paper-not-loaded").
    void runProblem(const QString& code, const QString& message);

    struct Summary {
        qint64 labels = 0;  // the labels of the run, copies counted
        qint64 labelsPrinted = 0;
        qint64 labelsSkipped = 0;
        qint64 pages = 0;
        int status = 0;
        bool checkOnly = false;
    };
    void summary(const Summary& summary);

private:
    void write(const QJsonObject& object);

    QIODevice* out_;
};

}  // namespace vorendo
