/*
 * Works out how many labels a counter or barcode progression makes and which values they print.
 * Counting and printing step characters by slightly different rules, both kept in stepped().
 * countProgression() gives the count, nextCounterValue() the value some steps on, and
 * outlineProgression() combines them into the first values and the last. A progression without a
 * count is one that has no usable end or exceeds the caller's limit.
 */
#include "printing/progression.h"

#include <algorithm>
#include <cmath>

#include "document/text_routines.h"

namespace vorendo {

namespace {

double number(const QString& text) {
    return leadingDecimalNumber(text.trimmed());
}

// |whole(value)|, or no count when the value is not a number a run can reach.
std::optional<qint64> wholeCount(double value, qint64 maximumLabels) {
    // A step of 0 divides to infinity or NaN and ends here as no count.
    if (!std::isfinite(value)) return std::nullopt;
    const double count = std::fabs(std::nearbyint(value));
    // Compared while still a double, since converting a value beyond qint64 is undefined.
    if (count > double(maximumLabels)) return std::nullopt;
    return static_cast<qint64>(count);
}

// Steps the last character through 0 to 9, then A to Z, then back to 0 with a carry to the left:
// "A9" gives "AA", "AZ" gives "B0". The length stays, so "ZZ" wraps to "00". Counting differs
// twice: anything past Z, such as a lowercase letter, becomes 0, and a slash becomes 0 without a
// carry, so "A/" gives "A0" instead of "B0".
QString stepped(QString value, bool counting) {
    for (qsizetype i = value.size() - 1; i >= 0; --i) {
        const char16_t before = value[i].unicode();
        char16_t after = before + 1;
        if (after == u':') after = u'A';
        if (counting ? after > u'Z' : after == u'[') after = u'0';
        value[i] = QChar(after);
        const bool carries = after == u'0' && !(counting && before == u'/');
        if (!carries) break;
    }
    return value;
}

}  // namespace

QString characterStep(const QString& value) {
    return stepped(value, false);
}

QString countingCharacterStep(const QString& value) {
    return stepped(value, true);
}

QString progressionNumberText(double value) {
    // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3. A whole number of 16 digits or
    // more turns to exponent form.
    return QString::number(value, 'g', 15);
}

QString nextCounterValue(const LabelElement& element, const QString& value, qint64 n) {
    switch (element.elementKind()) {
        case ElementKind::Barcode:
            if (element.stepping() == BarcodeStepping::Characters) {
                QString result = value;
                for (qint64 i = 0; i < n; ++i) result = characterStep(result);
                return result;
            }
            // Going through a number drops leading zeros: "007" one step on is "8".
            return progressionNumberText(number(value) + double(n));
        case ElementKind::Counter:
        case ElementKind::BookField:
            return progressionNumberText(number(value) + double(n));
        default:
            return QString();
    }
}

Progression countProgression(const LabelElement& e, qint64 maximumLabels) {
    switch (e.elementKind()) {
        case ElementKind::Counter: {
            const double start = number(e.startValue());
            const double end = number(e.endValue());
            // From 10 down to 1 by -3 the distance is 9, and 9 / 3 + 1 gives 4 labels: 10, 7, 4,
            // 1.
            const double distance = end >= start ? end - start : start - end;
            // A downward counter has a negative step; its labels count like an upward one's.
            return {true, wholeCount(distance / std::fabs(double(e.step())) + 1, maximumLabels)};
        }
        case ElementKind::Barcode:
            if (!e.canProgress()) return {};
            if (e.stepping() == BarcodeStepping::Characters) {
                const QString end = e.endValue();
                if (e.startValue().trimmed() == end.trimmed()) return {true, std::nullopt};
                QString value = e.startValue();
                qint64 steps = 0;
                // Compares by character code, so an end before the start gives 0 steps. An end of
                // "a" lies above all the steps can reach from "A"; the limit is what stops that
                // loop.
                while (QString::compare(value, end, Qt::CaseSensitive) < 0) {
                    if (steps == maximumLabels) return {true, std::nullopt};
                    value = countingCharacterStep(value);
                    ++steps;
                }
                return {true, steps};
            }
            if (e.stepping() == BarcodeStepping::Numbers) {
                const double start = number(e.startValue());
                const double end = number(e.endValue());
                return {true, end >= start ? wholeCount(end - start + 1, maximumLabels)
                                           : wholeCount((start - end) / double(e.step()) + 1, maximumLabels)};
            }
            return {};
        default:
            return {};
    }
}

std::optional<ProgressionOutline> outlineProgression(const LabelElement& e, qint64 mostLabels) {
    if (e.elementKind() != ElementKind::Barcode || !e.progresses()) return std::nullopt;
    const Progression progression = countProgression(e, mostLabels);
    if (!progression.progressive) return std::nullopt;
    ProgressionOutline outline;
    // A count of 0 (an end before the start) limits no run, as printing takes it.
    if (progression.count && *progression.count > 0) outline.count = progression.count;
    // Without a count two values are shown; a count of 1 shows one.
    const qint64 shown = outline.count ? std::min<qint64>(*outline.count, 2) : 2;
    // The first label prints the start value as typed; the next ones as the steps give them.
    const auto value = [&e](qint64 k) {
        // nextCounterValue() with 0 steps would still reformat a number, turning "007" into "7".
        return e.text() + (k == 0 ? e.startValue() : nextCounterValue(e, e.startValue(), k));
    };
    for (qint64 k = 0; k < shown; ++k) outline.first << value(k);
    // The start is label one, so the last is count - 1 steps on: numbers 5 to 8 count 4, showing
    // 5, 6 and last 8.
    if (outline.count) outline.last = value(*outline.count - 1);
    return outline;
}

}  // namespace vorendo
