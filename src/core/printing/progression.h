#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "document/label_document.h"

namespace vorendo {

// How the values of counters, progressive barcodes and address-book fields
// advance from label to label. All values stay text; a text read as a number
// takes its leading numeric part (empty is 0), a number written back has no
// leading blank.

// One step of a character progression: counting 0–9 then A–Z from the last
// character leftwards; a carry out of the first character is lost (Z9 → ZA, ZZ → 00).
QString characterStep(const QString& value);

// The step used when counting a progression: any character beyond "Z" wraps
// to "0" and carries, and a "0" reached from "/" does not carry.
QString countingCharacterStep(const QString& value);

// The value n steps after value. Barcodes stepping by characters step by
// characters; other barcodes, counters and book fields add n.
QString nextCounterValue(const LabelElement& element, const QString& value, qint64 n);

// A number as progression text: "41", "2.5", "-3".
QString progressionNumberText(double value);

// What countProgression finds for one element.
struct Progression {
    bool progressive = false;
    std::optional<qint64> count;  // the labels it can serve; none: no limit
};

// Counts of the elements that limit a run. Book fields are counted by the
// caller from the book (the number of selected records); the loops here end
// after at most maximumLabels steps, so a progression that never reaches its
// end value, or a counter step of 0, is no limit rather than a hang.
Progression countProgression(const LabelElement& element, qint64 maximumLabels);

// What a progressive barcode prints, for a person to check in its dialog:
// its first codes, its last, and how many labels it gives (none: no limit
// within mostLabels). None for a barcode that does not progress.
struct ProgressionOutline {
    QStringList first;  // at most two
    QString last;
    std::optional<qint64> count;
};
std::optional<ProgressionOutline> outlineProgression(const LabelElement& barcode, qint64 mostLabels);

}  // namespace vorendo
