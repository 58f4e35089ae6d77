/*
 * Supplies the starting record and the place of a new element. Records are made on the first
 * request for a kind and handed out by reference, so whatever is left in one is the next start.
 */
#include "canvas/insertion.h"

#include <cmath>

#include "document/element_kinds.h"
#include "printing/sheet_geometry.h"

namespace vorendo {

namespace {

constexpr double kInsetMm = 2;
constexpr double kStepMm = 3;

LabelElement defaultRecord(ElementKind kind, double unitsPerMm) {
    LabelElement record(kind);
    kindTraits(kind).insertionDefaults(record, unitsPerMm);
    return record;
}

bool placeTaken(const LabelDocument& document, QPointF place) {
    for (int i = 1; i <= document.elements.count(); ++i) {
        const LabelElement& e = document.elements[i];
        // An element at 10.5 takes the place 10; one at 11 does not.
        if (std::abs(e.left() - place.x()) < 1 && std::abs(e.top() - place.y()) < 1) return true;
    }
    return false;
}

}  // namespace

// unitsPerMm matters only when the record is made; later calls return it unchanged.
LabelElement& InsertionRecords::of(ElementKind kind, double unitsPerMm) {
    const auto found = records_.find(kind);
    if (found != records_.end()) return found->second;
    return records_.emplace(kind, defaultRecord(kind, unitsPerMm)).first->second;
}

QPointF insertionPlace(const LabelDocument& document, double unitsPerMm, std::optional<QPointF> pointed) {
    const QRectF slot = labelSlot(document.header, document.format, 0, 0);
    const QRectF label(slot.topLeft() * unitsPerMm, slot.size() * unitsPerMm);
    if (pointed && label.contains(*pointed)) return *pointed;
    // On a label from 0 to 10 mm the place goes from 2 to 5 and stops, as 8 is not below 7; it may
    // then still be taken.
    const double step = kStepMm * unitsPerMm;
    QPointF place = label.topLeft() + QPointF(kInsetMm, kInsetMm) * unitsPerMm;
    while (placeTaken(document, place) && place.y() + step < label.bottom() - step) place.ry() += step;
    return place;
}

}  // namespace vorendo
