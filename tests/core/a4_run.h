#pragma once

#include "document/label_document.h"
#include "document/print_job.h"
#include "document/units.h"
#include "sheet_format_builder.h"
#include "stored_fields.h"

namespace vorendo {

// Canvas units of these runs: twips of paper.

// An empty label on an A4 sheet of 3 × 8 labels of 70 × 37 mm, saved at real size.
inline LabelDocument a4Sheet3x8() {
    LabelDocument document;
    document.header.pageWidth = 210;
    document.header.pageHeight = 297;
    document.format = SheetFormatBuilder(70, 37).grid(8, 3).shape(QStringLiteral("0"));
    document.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    return document;
}

// A filled 30 × 15 mm box 10 mm into its label.
inline LabelElement filledBox() {
    LabelElement box(ElementKind::Figure);
    stored(box).mode = 3;
    box.setLeft(10 * kRealSizeCanvasUnitsPerMm);
    box.setTop(10 * kRealSizeCanvasUnitsPerMm);
    stored(box).base = 30 * kRealSizeCanvasUnitsPerMm;
    stored(box).extentHeight = 15 * kRealSizeCanvasUnitsPerMm;
    return box;
}

// A job from the first slot with the label's canvas.
inline PrintJob jobFrom(const LabelDocument& document) {
    PrintJob job;
    job.startPosition = job.startRow = job.startColumn = 1;
    job.canvasWidth = document.referenceWidth;
    job.canvasHeight = document.referenceHeight;
    return job;
}

}  // namespace vorendo
