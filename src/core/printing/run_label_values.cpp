/*
 * Finds the page a label falls on and replays that page up to it, because counters reach their
 * values only by stepping through the labels before.
 */
#include "printing/run_label_values.h"

namespace vorendo {

// The composition is built from the document_ member, which must therefore stay declared before
// it. records is not owned and must outlive this object.
RunLabelValues::RunLabelValues(const LabelDocument& document, const PrintJob& job, RunRecords* records,
                               QString counterOfEnd)
    : document_(document),
      records_(records),
      counterOfEnd_(std::move(counterOfEnd)),
      composition_(PageComposition::compose(document_, job, records, [] {})) {}

QVector<ElementValues> RunLabelValues::valuesOf(qint64 label) {
    if (label < 1 || label > labels()) return {};
    // Its page, then the labels before it on that page, as a page is drawn.
    const qint64 onFirst = composition_.labelsOnPage(1);
    qint64 page = 1;
    qint64 before = label - 1;
    if (label > onFirst) {
        // With 10 labels on the first page and 24 on later ones, label 40 gives page 2 + 29 / 24 =
        // 3, with 29 % 24 = 5 labels before it.
        page = 2 + (label - onFirst - 1) / composition_.perPage();
        before = (label - onFirst - 1) % composition_.perPage();
    }
    bool failed = false;
    PageLoop loop(composition_, document_, page, records_, &failed, [] {});
    QVector<ElementValues> values(document_.elements.count() + 1);
    LabelSlot slot;
    for (qint64 n = 0; n <= before && loop.nextSlot(slot); ++n) {
        for (int i = 1; i <= document_.elements.count(); ++i) {
            ElementValues current = loop.valuesFor(i);
            current.counterOfEnd = counterOfEnd_;
            if (n == before) values[i] = current;
            loop.afterElement(i);
        }
    }
    return values;
}

}  // namespace vorendo
