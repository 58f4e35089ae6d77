#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

#include "document/label_document.h"
#include "document/print_job.h"
#include "rendering/element_renderer.h"

namespace vorendo {

// Where the elements of one label of a run land, in canvas units from the
// page's corner, with that label's values; texts measured as the designer's
// canvas measures them. The check and tape lengths take it from here.
class LabelExtent {
public:
    LabelExtent(const LabelDocument& document, const PrintJob& job);

    // The first label's place on the canvas, and canvas units per millimetre of paper.
    const QRectF& label() const { return label_; }
    double unitsPerMm() const { return unitsPerMm_; }

    // Where element i's text lands, turned with it; a shrinking text at the size it prints.
    QRectF textBox(int i, const QString& text);
    // Where element i lands on a label with these values: a text kind by its
    // text, any other by its box; none for a text kind that prints nothing.
    std::optional<QRectF> elementBox(int i, const ElementValues& values);

private:
    const LabelDocument& document_;
    QImage scratch_;
    QRectF label_;
    double unitsPerMm_ = 0;
    std::vector<std::unique_ptr<QFontMetricsF>> metrics_;
};

}  // namespace vorendo
