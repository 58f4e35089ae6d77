#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "printing/page_composition.h"

namespace vorendo {

// How many labels each record of a run prints: one number for every record,
// or the value of one of the book's columns (a stock list's quantity).
struct LabelsPerRecord {
    int count = 1;
    QString column;  // Campo01 to Campo10; empty: count for every record

    bool repeats() const { return count != 1 || !column.isEmpty(); }
    bool operator==(const LabelsPerRecord&) const = default;

    static constexpr int kMost = 999;
};

// "3": that number for every record; none for a text that is not a whole number from 1 to 999.
std::optional<LabelsPerRecord> labelsPerRecordCount(const QString& text);
// "Campo04": that column's value; none for any other name.
std::optional<LabelsPerRecord> labelsPerRecordColumn(const QString& name);

// What a label keeps of its labels per record, in its header's reserved2,
// which older labels leave blank: "#N003" three of every record, "#C04" as
// many as column 4 says. Anything else there is one per record, and is kept
// when the label asks for one per record.
LabelsPerRecord storedLabelsPerRecord(const LabelHeader& header);
void storeLabelsPerRecord(LabelHeader& header, const LabelsPerRecord& perRecord);

// A column's value as a record's labels: a whole number from 0 to 999 (0
// skips the record); none for anything else.
std::optional<int> labelsOfValue(const QVariant& value);

// A run's records, each handed out as many times as it has labels: to the
// page composition and the page loop a label is a record, so counts, pages
// and the run's ceiling are in labels. A record whose column gives no usable
// count prints once; a record of 0 labels is passed over.
class RepeatedRunRecords : public RunRecords {
public:
    RepeatedRunRecords(RunRecords& records, LabelsPerRecord perRecord);

    std::optional<qint64> count() override;
    bool open(qint64 first) override;
    bool next() override;
    bool failed() const override { return records_.failed(); }
    QVariant value(const QString& column) override { return records_.value(column); }
    std::optional<QString> columnNamed(const QString& name) override { return records_.columnNamed(name); }
    void close() override { records_.close(); }
    qint64 position() const override { return records_.position(); }
    std::optional<QString> unusableLabelCount() override;
    QString folder() const override { return records_.folder(); }

private:
    // The current record's labels, and whether its value gave them.
    std::pair<int, bool> labelsOfCurrent();

    RunRecords& records_;
    LabelsPerRecord perRecord_;
    bool counted_ = false;
    std::optional<qint64> labels_;
    // Taken from a column: the run's labels before each record, read once by count().
    std::vector<qint64> labelsBefore_;
    qint64 copiesLeft_ = 0;  // of the current record, after its current label
    qint64 skipCopies_ = 0;  // of the record open() lands on, printed on earlier pages
};

}  // namespace vorendo
