// The designer's undo history on a label of 5,000 elements (or as many as
// the argument says, to see that a step's memory does not follow the label's
// size): 1,000 nudges,
// each its own step (they alternate between two elements, so none joins the
// one before), then the memory the steps hold, the time of an undo and a redo
// per step, and that undoing them all gives the saved label's bytes back.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>

#include "canvas/document_history.h"
#include "document/label_file.h"
#include "mixed_label.h"

using namespace vorendo;

namespace {

constexpr int kNudges = 1000;

// The resident memory of this process, in kilobytes.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

LabelDocument labelOf(int elements) {
    LabelDocument document = a4SheetOfMixedLabels();
    const QVector<LabelElement> label = mixedLabel();
    for (int i = 0; i < elements; ++i) document.appendElement(label[i % label.size()]);
    return document;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const int elements = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 2, int(kMaxElements)) : 5000;
    LabelDocument document = labelOf(elements);
    const QByteArray saved = labelFileBytes(document);
    DocumentHistory history(document);

    const long before = residentKilobytes();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kNudges; ++i) {
        const int element = 1 + i % 2;
        history.editElement(
            QStringLiteral("key"), element, [](LabelElement& e) { e.setLeft(e.left() + 15); }, DocumentHistory::Joining::KeyedMove);
    }
    const double editMs = clock.nsecsElapsed() / 1e6 / kNudges;
    const long grown = residentKilobytes() - before;

    clock.restart();
    while (history.canUndo()) history.undo();
    const double undoMs = clock.nsecsElapsed() / 1e6 / kNudges;
    const bool restored = labelFileBytes(document) == saved;
    clock.restart();
    while (history.canRedo()) history.redo();
    const double redoMs = clock.nsecsElapsed() / 1e6 / kNudges;

    out << "Undo history, " << elements << " elements, " << kNudges << " nudges as " << history.steps() << " steps:\n"
        << "  memory the steps hold: " << grown << " KB (" << QString::number(grown / double(kNudges), 'f', 2)
        << " KB a step)\n"
        << "  per step: edit " << QString::number(editMs, 'f', 3) << " ms, undo " << QString::number(undoMs, 'f', 3)
        << " ms, redo " << QString::number(redoMs, 'f', 3) << " ms\n"
        << "  undoing every step gives the saved bytes back: " << (restored ? "yes" : "NO") << "\n";
    return restored ? 0 : 1;
}
