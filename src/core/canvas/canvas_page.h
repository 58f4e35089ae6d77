#pragma once

#include <QPainter>

#include <limits>

#include "books/column_captions.h"
#include "canvas/canvas_layout.h"
#include "document/label_document.h"
#include "printing/printable_area.h"
#include "rendering/barcode_component.h"
#include "rendering/element_renderer.h"

class QPaintDevice;

namespace vorendo {

// What the canvas shows besides the document.
struct CanvasExtras {
    bool grid = false;
    // A label of the run shown: each element's values, by its index; empty: the stored texts.
    QVector<ElementValues> values;
    // What the label's printer leaves unprinted, marked over the elements; empty: no printer known.
    PrintableArea printable;
};

// The measuring step of a redraw: every text kind's extent at the layout's
// zoom on a surface like device, stored into the element with a rotation of 0
// as 3600. Runs before the page is drawn; hit frames and saved labels use it.
// With values (a label of the run, by element index) the document is one
// already measured: only the book fields and counters, whose texts the values
// give, are measured again with the values the canvas then shows.
// The first label's right edge on the canvas and what a shrinking text keeps
// free before it, canvas units; without a label, no edge.
struct LabelEdge {
    double right = std::numeric_limits<double>::infinity();
    double keepOff = 0;
};
LabelEdge firstLabelEdge(const LabelDocument& document, const CanvasLayout& layout);

// edge: the first label's, which shrinking texts keep within.
void measureCanvasElements(LabelDocument& document, const QPaintDevice& device, double zoom,
                           const QVector<ElementValues>& values = {}, const LabelEdge& edge = {});

// The label as the canvas names its book fields to a person: each field of a
// column with a caption shows the caption in place of the column's name. For
// drawing and boxes only; labels keep the column names.
void nameFieldsByCaption(LabelDocument& document, const ColumnCaptions& captions);

// The page picture, its top-left corner at the painter's origin: white paper,
// the grid, the first label's outline filled with the label colour, the page
// border, the tractor holes, then the elements in order with their stored
// texts; a CD label's hole stays white over every element; over them the
// printer's unprintable band (across the tape only: a tape grows by its ends).
void drawCanvasPage(QPainter& painter, const LabelDocument& document, const CanvasLayout& layout,
                    const CanvasExtras& view, BarcodeComponent& barcode);

// The extent a text kind takes on the canvas at zoom 1 (canvas units), turned
// with it, measured on a surface like device.
QSizeF measuredTextExtent(const LabelElement& element, const QPaintDevice& device);

// A text kind after its text, font or rotation changed: its box starts at
// start and is moved as drawing moves a turned text, and takes the extent.
void fitText(LabelElement& element, QPointF start, QSizeF extent);

// Where an edited text's box starts, from its place and size before the edit
// and its rotation before (was) and after: a text keeps its place when its
// rotation stays.
QPointF editedTextStart(const LabelElement& before, qint32 rotationAfter);

}  // namespace vorendo
