/*
 * Fills in the measures of a label's elements, asking measureCanvasElements only for those that
 * differ from what was measured last time. The others get a stored copy back in place. Entries
 * hold for one zoom, edge and screen resolution, so a change in one of these empties the cache
 * first.
 */
#include "canvas/measure_cache.h"

#include <QPaintDevice>

namespace vorendo {

void MeasureCache::measure(LabelDocument& document, const QPaintDevice& device, double zoom, const LabelEdge& edge) {
    if (zoom != zoom_ || edge.right != edge_.right || edge.keepOff != edge_.keepOff || device.logicalDpiX() != dpiX_ ||
        device.logicalDpiY() != dpiY_) {
        entries_.clear();
        zoom_ = zoom;
        edge_ = edge;
        dpiX_ = device.logicalDpiX();
        dpiY_ = device.logicalDpiY();
    }
    // The elements not yet measured as they are now, measured together.
    LabelDocument unmeasured;
    QVector<int> places;
    for (int i = 1; i <= document.elements.count(); ++i) {
        LabelElement& e = document.elements[i];
        const auto known = entries_.constFind(e.identity);
        // The comparison is with the element as it came in, not with its measured form.
        if (known != entries_.constEnd() && known->given == e) {
            e = known->measured;
            continue;
        }
        unmeasured.elements.append(e);
        places.append(i);
    }
    if (places.isEmpty()) return;
    measureCanvasElements(unmeasured, device, zoom, {}, edge);
    for (int n = 0; n < places.size(); ++n) {
        LabelElement& e = document.elements[places[n]];
        // Stored before e is overwritten, so that given keeps the unmeasured state. Elements count
        // from 1 and places from 0, hence n + 1.
        entries_.insert(e.identity, {e, unmeasured.elements[n + 1]});
        e = unmeasured.elements[n + 1];
    }
    // Elements no longer in the label are forgotten.
    if (entries_.size() > document.elements.count()) {
        QHash<ElementIdentity, Entry> kept;
        for (int i = 1; i <= document.elements.count(); ++i) {
            const ElementIdentity identity = document.elements[i].identity;
            kept.insert(identity, entries_.value(identity));
        }
        entries_ = std::move(kept);
    }
}

}  // namespace vorendo
