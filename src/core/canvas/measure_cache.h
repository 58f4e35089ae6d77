#pragma once

#include <QHash>

#include "canvas/canvas_page.h"
#include "document/label_document.h"

class QPaintDevice;

namespace vorendo {

// The canvas's text measures kept by element identity between redraws: an
// element as it was last measured, at the same zoom, edge and screen,
// takes its measures again without a font being asked. A redraw after an
// edit of one element measures that element alone.
class MeasureCache {
public:
    // As measureCanvasElements does, without values.
    void measure(LabelDocument& document, const QPaintDevice& device, double zoom, const LabelEdge& edge);

private:
    struct Entry {
        LabelElement given;
        LabelElement measured;
    };
    QHash<ElementIdentity, Entry> entries_;
    double zoom_ = 0;
    LabelEdge edge_;
    int dpiX_ = 0;
    int dpiY_ = 0;
};

}  // namespace vorendo
