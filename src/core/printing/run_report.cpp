/*
 * Builds a flat JSON object for a problem or the outcome and hands it to one writer, which puts it
 * on the device as a line of its own. Element, column and value are left out when they have
 * nothing to tell, while record is written for a label's problem even then, as null.
 */
#include "printing/run_report.h"

#include <QJsonDocument>

namespace vorendo {

void RunReport::problem(const RunProblem& problem, const LabelDocument& document, bool recordsPrinted,
                        const QString& message) {
    QJsonObject line{{"type", "problem"},
                     {"code", runProblemCode(problem)},
                     {"label", problem.label},
                     {"leavesLabelOut", problem.leavesLabelOut()},
                     {"message", message}};
    line.insert("record", recordsPrinted ? QJsonValue(problem.record) : QJsonValue());
    // An empty key that is not null is a key too and is written.
    if (recordsPrinted && !problem.key.isNull()) line.insert("key", problem.key);
    if (problem.element > 0) {
        line.insert("element", problem.element);
        // Elements count from 1, so a number equal to count() is still valid; one beyond it keeps
        // its element entry but gets no kind.
        if (problem.element <= document.elements.count()) {
            line.insert("kind", elementKindName(document.elements[problem.element].elementKind()));
        }
    }
    if (!problem.column.isEmpty()) line.insert("column", problem.column);
    if (!problem.value.isEmpty()) line.insert("value", problem.value);
    write(line);
}

void RunReport::runProblem(const QString& code, const QString& message) {
    write({{"type", "problem"}, {"code", code}, {"message", message}});
}

void RunReport::summary(const Summary& summary) {
    QJsonObject line{{"type", "summary"},
                     {"labels", summary.labels},
                     {"labelsPrinted", summary.labelsPrinted},
                     {"labelsSkipped", summary.labelsSkipped},
                     {"pages", summary.pages},
                     {"status", summary.status}};
    if (summary.checkOnly) line.insert("check", true);
    write(line);
}

void RunReport::write(const QJsonObject& object) {
    if (!out_) return;
    // Compact JSON holds no line break of its own, so the newline ends exactly one object.
    out_->write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace vorendo
