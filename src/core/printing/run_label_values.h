#pragma once

#include <QString>
#include <QVector>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"

namespace vorendo {

// The values every element takes on one label of a run, as the page loop
// hands them to the preview and to paper: the label's record's fields, and
// where its counters and progressive barcodes stand. The designer shows a
// label of the run with them.
class RunLabelValues {
public:
    // records may be none: a label without a book. counterOfEnd is the "1 of
    // 100" form of the program's language.
    RunLabelValues(const LabelDocument& document, const PrintJob& job, RunRecords* records, QString counterOfEnd);

    // The labels the run prints.
    qint64 labels() const { return composition_.toPrint(); }
    // Indexed by element (from 1, as the document's); empty for a label outside the run.
    QVector<ElementValues> valuesOf(qint64 label);

private:
    LabelDocument document_;
    RunRecords* records_;
    QString counterOfEnd_;
    PageComposition composition_;
};

}  // namespace vorendo
