#pragma once

#include "a4_run.h"
#include "printing/turned_label.h"

#include <utility>

namespace vorendo {

// An empty label on 62 mm tape as the tapes' library gives it (59 mm printed
// across, 2 mm left at both ends), standing on a 62 × 100 mm page, saved at real size.
inline LabelDocument tape62Standing() {
    LabelDocument document = a4Sheet3x8();
    document.header.pageWidth = 62;
    document.header.pageHeight = 100;
    document.format = SheetFormatBuilder(59, 96).grid(1, 1).margins(1.5f, 2).shape(QStringLiteral("0"));
    document.format.labelsPerSheet = 0;
    document.referenceWidth = qRound(62 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(100 * kRealSizeCanvasUnitsPerMm);
    return document;
}

// The same designed lying, on a 100 × 62 mm page.
inline LabelDocument tape62Lying() {
    LabelDocument document = tape62Standing();
    turnForDesign(document.header, document.format);
    std::swap(document.referenceWidth, document.referenceHeight);
    return document;
}

}  // namespace vorendo
