/*
 * Keeps the run of a label's bound records and the values of the one label being shown. follow
 * reduces its inputs to a key and rebuilds the run only when that key differs, then show limits
 * the label number to the run and fetches its values. reread clears the key, which forces a
 * rebuild at the next follow. recordText reads those values beside the document copy, as both use
 * the same element indexes.
 */
#include "canvas/shown_run_label.h"

#include <QDataStream>
#include <QIODevice>

#include "canvas/print_hand_off.h"
#include "document/element_kinds.h"

namespace vorendo {

namespace {

// What the run depends on: the selection, the sheet and every element's
// kind, text and progression. Positions and looks do not change it.
QByteArray runKeyOf(const LabelDocument& document, const AddressBookSelection& selection) {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << selection.bookDirectory << selection.bookFile << selection.filterActive << selection.selectionText
        << document.format.rows << document.format.columns << document.elements.count();
    for (int i = 1; i <= document.elements.count(); ++i) {
        const LabelElement& e = document.elements[i];
        // A missing book column is written as -1, so that gaining or losing one changes the key.
        out << int(e.elementKind()) << e.text() << e.startValue() << e.endValue() << e.step() << int(e.stepping())
            << int(e.counterStyle()) << e.bookColumn().value_or(-1) << e.bold();
    }
    return key;
}

}  // namespace

ShownRunLabel::ShownRunLabel() = default;
ShownRunLabel::~ShownRunLabel() = default;

void ShownRunLabel::follow(const LabelDocument& document, const AddressBookSelection& selection,
                           const CanvasLayout& layout, const QString& counterOfEnd) {
    const QByteArray key = runKeyOf(document, selection) + counterOfEnd.toUtf8();
    if (run_ && key == runKey_) return;
    runKey_ = key;
    document_ = document;
    // The run was given a raw pointer to the records, so it is destroyed before they are replaced.
    run_.reset();
    records_ = std::make_unique<BookRunRecords>(selection);
    run_ = std::make_unique<RunLabelValues>(document_, wholeRunJob(document_, layout), records_.get(), counterOfEnd);
    // With no label shown yet it starts at the first; otherwise show brings the old number within
    // the new run.
    show(current_ == 0 ? 1 : current_);
}

qint64 ShownRunLabel::labels() const {
    return run_ ? run_->labels() : 0;
}

void ShownRunLabel::show(qint64 label) {
    // In a run of 5 labels, 9 becomes 5 and 0 becomes 1.
    current_ = labels() == 0 ? 0 : qBound<qint64>(1, label, labels());
    values_ = run_ && current_ > 0 ? run_->valuesOf(current_) : QVector<ElementValues>();
    // Comes last, once values_ has been filled.
    if (records_) records_->release();
}

void ShownRunLabel::reread() {
    runKey_.clear();
}

QString ShownRunLabel::recordText() const {
    QStringList fields;
    for (int i = 1; i < values_.size() && i <= document_.elements.count(); ++i) {
        if (document_.elements[i].elementKind() != ElementKind::BookField &&
            !(document_.elements[i].elementKind() == ElementKind::Text && document_.elements[i].readsBook())) {
            continue;
        }
        const QString value = values_[i].fieldText.value_or(QString()).simplified();
        // Blank values are left out, so no stray commas appear.
        if (!value.isEmpty()) fields << value;
    }
    return fields.join(QStringLiteral(", "));
}

}  // namespace vorendo
