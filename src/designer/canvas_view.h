#pragma once

#include <QImage>
#include <QVector>

#include <optional>

#include "books/column_captions.h"
#include "canvas/canvas_layout.h"
#include "canvas/measure_cache.h"
#include "document/label_document.h"
#include "printing/page_fit.h"
#include "printing/printable_area.h"
#include "rendering/barcode_component.h"
#include "rendering/element_renderer.h"

namespace vorendo {

class PageArea;

// The designer's canvas: the label laid out in the page area at its zoom,
// measured, and drawn into the page picture the area shows. It keeps the
// texts' measures by element identity, so a redraw measures only what
// changed. Drawing never changes the document: the measures go into the
// view's copies of it.
class CanvasView {
public:
    explicit CanvasView(PageArea& area) : area_(area) {}

    ZoomLevel& zoom() { return zoom_; }
    const ZoomLevel& zoom() const { return zoom_; }
    bool gridVisible() const { return grid_; }
    void setGridVisible(bool visible) { grid_ = visible; }

    // The label's printer, whose unprintable band the page shows (none when
    // empty); read from the printer again only when it or the label's page changes.
    void showPrinter(const QString& printer, const LabelDocument& document);
    const PrintableArea& printableArea() const { return printable_; }
    // Its dots to the inch, when its queue says.
    const std::optional<int>& printerDots() const { return printerDots_; }

    // Lays the document out at the zoom and measures its texts: what saves write.
    void measure(const LabelDocument& document);
    // Draws the page: with values (a label of the run, by element index) the
    // book fields and counters show them; without, book fields show their
    // column's caption where it has one.
    void draw(const QVector<ElementValues>& values, const ColumnCaptions& captions);

    // The layout of the label designed, which print jobs and element positions take.
    const CanvasLayout& layout() const { return layout_; }
    // The layout drawn: on tape, as long as the label shown reaches.
    const CanvasLayout& shown() const { return shown_; }
    // Where the label shown is cut, twips into the picture; none off tape.
    std::optional<double> tapeCut() const;
    // The label as measured, with its stored texts.
    const LabelDocument& measured() const { return measured_; }
    // The label as drawn and hit: book fields named by caption or valued by a record.
    const LabelDocument& drawn() const { return drawn_; }
    const QImage& picture() const { return page_; }

private:
    PageArea& area_;
    ZoomLevel zoom_;
    bool grid_ = false;
    QString printer_;
    QSizeF printedPage_;
    bool turned_ = false;
    PrintableArea printable_;
    std::optional<int> printerDots_;
    CanvasLayout layout_;
    CanvasLayout shown_;
    LabelEdge edge_;
    LabelDocument measured_;
    LabelDocument drawn_;
    MeasureCache measures_;
    QImage page_;
    BarcodeComponent barcode_;
};

}  // namespace vorendo
