#pragma once

#include <QPointF>

#include <map>
#include <optional>

#include "document/label_document.h"

namespace vorendo {

// What a new element starts from and where it goes on the label.

// Each kind's insertion dialog starts from the last insertion of that kind,
// so that a barcode's reuse of the font fields cannot reach a counter's
// dialog; the first insertion of a kind starts from plain defaults.
class InsertionRecords {
public:
    // The record the kind's dialog fills; unitsPerMm (canvas units per
    // millimetre) sizes the defaults.
    LabelElement& of(ElementKind kind, double unitsPerMm);
    // A new or opened label starts again from the defaults.
    void clear() { records_.clear(); }

private:
    std::map<ElementKind, LabelElement> records_;
};

// Where a new element goes, canvas units: the pointed place when there is one
// inside the first label, else the label's top-left corner with a small
// inset, stepped down past the places that earlier insertions there took,
// never below the label.
QPointF insertionPlace(const LabelDocument& document, double unitsPerMm, std::optional<QPointF> pointed);

}  // namespace vorendo
