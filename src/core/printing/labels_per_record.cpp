/*
 * Converts a labels-per-record setting from and to text and the label header, and stretches a
 * run's records so that each is handed out once per label. RepeatedRunRecords wraps another
 * RunRecords: open() turns a label number into a record and a number of copies to pass over, and
 * next() repeats the record until its copies are used up. With a column, open() depends on the
 * running totals that count() collects, so it calls count() itself. The record's values are read
 * straight from the wrapped records between two calls of next().
 */
#include "printing/labels_per_record.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "printing/printing.h"

namespace vorendo {

std::optional<LabelsPerRecord> labelsPerRecordCount(const QString& text) {
    const std::optional<int> count = labelsOfValue(text);
    // A column's value may be 0 to pass a record over, but a number set for every record may not,
    // so "0" is refused here.
    if (!count || *count < 1) return std::nullopt;
    return LabelsPerRecord{*count, QString()};
}

std::optional<LabelsPerRecord> labelsPerRecordColumn(const QString& name) {
    const std::optional<int> column = fieldColumnNumber(name);
    // A command line's value as given: blanks around it name no column.
    if (!column || fieldColumnName(*column).compare(name, Qt::CaseInsensitive) != 0) return std::nullopt;
    return LabelsPerRecord{1, fieldColumnName(*column)};
}

namespace {

const QRegularExpression& storedPerRecordPattern() {
    // "#N003" fills the first group and "#C04" the second, which is how the reader tells them
    // apart; trailing blanks are accepted.
    static const QRegularExpression pattern(QStringLiteral("^#(?:N(\\d{3})|C(\\d{2})) *$"));
    return pattern;
}

}  // namespace

LabelsPerRecord storedLabelsPerRecord(const LabelHeader& header) {
    const QRegularExpressionMatch stored = storedPerRecordPattern().match(header.reserved2);
    if (!stored.hasMatch()) return {};
    if (stored.hasCaptured(1)) {
        // "#N000" fits the pattern but is no usable count, so it reads as one per record.
        const int count = stored.captured(1).toInt();
        return count >= 1 ? LabelsPerRecord{count, QString()} : LabelsPerRecord{};
    }
    const std::optional<LabelsPerRecord> column = labelsPerRecordColumn(QStringLiteral("Campo") + stored.captured(2));
    return column.value_or(LabelsPerRecord{});
}

void storeLabelsPerRecord(LabelHeader& header, const LabelsPerRecord& perRecord) {
    // A column wins over a count when both are set.
    if (!perRecord.column.isEmpty()) {
        header.reserved2 =
            QStringLiteral("#C%1").arg(fieldColumnNumber(perRecord.column).value_or(1), 2, 10, QChar(u'0'));
    } else if (perRecord.count != 1) {
        // The clamp keeps the number to three digits, which the pattern needs to read it back.
        header.reserved2 =
            QStringLiteral("#N%1").arg(std::clamp(perRecord.count, 1, LabelsPerRecord::kMost), 3, 10, QChar(u'0'));
    } else if (storedPerRecordPattern().match(header.reserved2).hasMatch()) {
        header.reserved2.clear();
    }
}

std::optional<int> labelsOfValue(const QVariant& value) {
    double number = 0;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            number = value.toDouble();
            break;
        case QMetaType::QString: {
            // Text must be plain digits: "007" gives 7, while "3.0" and "-1" are refused, though
            // the number 3.0 is accepted.
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
            const QString text = value.toString().trimmed();
            if (!digits.match(text).hasMatch()) return std::nullopt;
            number = text.toDouble();
            break;
        }
        default:
            return std::nullopt;
    }
    // Written as a negation so that NaN, which fails both comparisons, is refused before the cast.
    if (!(number >= 0 && number <= LabelsPerRecord::kMost) || std::floor(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

RepeatedRunRecords::RepeatedRunRecords(RunRecords& records, LabelsPerRecord perRecord)
    : records_(records), perRecord_(std::move(perRecord)) {
    // open() divides by the count, so it must be at least 1.
    perRecord_.count = std::clamp(perRecord_.count, 1, LabelsPerRecord::kMost);
}

std::pair<int, bool> RepeatedRunRecords::labelsOfCurrent() {
    if (perRecord_.column.isEmpty()) return {perRecord_.count, true};
    const std::optional<int> labels = labelsOfValue(records_.value(perRecord_.column));
    return {labels.value_or(1), labels.has_value()};
}

std::optional<qint64> RepeatedRunRecords::count() {
    if (counted_) return labels_;
    // Set before reading, so a count that fails is not tried again and later calls return none as
    // well.
    counted_ = true;
    if (perRecord_.column.isEmpty()) {
        const std::optional<qint64> records = records_.count();
        if (records) labels_ = *records * perRecord_.count;
        return labels_;
    }
    if (!records_.open(1)) return std::nullopt;
    // As far as a run may print, and never more records than that: beyond it the run is refused.
    qint64 labels = 0;
    while (labels <= kMostLabels && qint64(labelsBefore_.size()) <= kMostLabels && records_.next()) {
        // Records of 2, 0 and 3 labels give the starts 0, 2 and 2, and a total of 5.
        labelsBefore_.push_back(labels);
        labels += labelsOfCurrent().first;
    }
    records_.close();
    if (records_.failed()) return std::nullopt;
    labels_ = labels;
    return labels_;
}

bool RepeatedRunRecords::open(qint64 first) {
    // Called for the totals it leaves behind. It opens and closes the records itself, so it has to
    // come before they are opened for the run.
    count();
    const qint64 before = qMax<qint64>(first, 1) - 1;
    qint64 record = 1;
    skipCopies_ = 0;
    copiesLeft_ = 0;
    if (perRecord_.column.isEmpty()) {
        // With 3 labels per record, label 5 has 4 before it: record 2, with 1 copy passed over.
        record = before / perRecord_.count + 1;
        skipCopies_ = before % perRecord_.count;
    } else if (labels_ && before >= *labels_) {
        record = qint64(labelsBefore_.size()) + 1;
    } else if (!labelsBefore_.empty()) {
        // Records of no labels share the next one's start: the last record starting at or before the label is its own.
        const auto after = std::upper_bound(labelsBefore_.begin(), labelsBefore_.end(), before);
        // With the starts 0, 2 and 2, label 3 has 2 before it and lands on record 3, not on the
        // empty record 2.
        record = after - labelsBefore_.begin();
        skipCopies_ = before - labelsBefore_[record - 1];
    }
    return records_.open(record);
}

bool RepeatedRunRecords::next() {
    if (copiesLeft_ > 0) {
        --copiesLeft_;
        return true;
    }
    while (records_.next()) {
        const int labels = labelsOfCurrent().first;
        if (labels == 0) continue;
        // A record of 3 labels with 1 passed over hands out this label and one more. The skip
        // holds for the record landed on, so it is cleared afterwards.
        copiesLeft_ = qMax<qint64>(labels - 1 - skipCopies_, 0);
        skipCopies_ = 0;
        return true;
    }
    return false;
}

std::optional<QString> RepeatedRunRecords::unusableLabelCount() {
    if (perRecord_.column.isEmpty() || labelsOfCurrent().second) return std::nullopt;
    return records_.value(perRecord_.column).toString();
}

}  // namespace vorendo
