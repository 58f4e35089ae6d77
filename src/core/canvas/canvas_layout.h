// canvas/: the designer's canvas: its geometry, its page picture and the edit path every change takes.
#pragma once

#include <QRectF>
#include <QSizeF>

#include "canvas/canvas_scale.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_fit.h"

namespace vorendo {

// Twips between the window's edge, the page picture and its shadow.
inline constexpr double kPictureShiftTwips = 120;

// Where the designer's page picture goes in its window and what a print job
// learns from it. Lengths are twips of the window; the sheet is millimetres.
struct CanvasLayout {
    QSizeF sheetMm;      // the sheet the canvas shows, tractor strips included
    double stripMm = 0;  // 8 on continuous forms
    CanvasScale scale;   // the fit and the zoom
    QRectF picture;      // before the 120-twip shift and scrolling
    // The right and bottom edge of the first label, at the zoom, whole twips.
    double labelRightExtent = 0;
    double labelBottomExtent = 0;
    // The bars show where the first label, or the whole sheet, is beyond the window.
    bool horizontalBar = false;
    bool verticalBar = false;
    // How far the bars move the picture, twips: to the first label with room around it and to the sheet's far edge.
    QSizeF scrollReach;
};

// The canvas for the window at the zoom: a portrait sheet fills the window's
// width, a landscape one its height, less 1200 twips; a page that is one
// label (a label printer's roll) is shown whole.
CanvasLayout canvasLayout(const WindowMetrics& metrics, const LabelDocument& document, double zoom);

// The canvas of a label on tape as drawn, its elements measured with the
// values shown: where its cut line lies past the page designed, the page
// picture goes on a little past the line, at the designed scale that the
// elements and print jobs keep, and the bars reach it; never longer than
// mostTwips along the tape.
CanvasLayout shownTapeLayout(const WindowMetrics& metrics, const LabelDocument& drawn, const CanvasLayout& designed,
                             double mostTwips);

// The place (0 to 100) of the bar along the tape that keeps its cut line,
// cutTwips into the picture, in view with a little room: the bar as it is
// when the line is in view already.
int barShowingTapeCut(const CanvasLayout& shown, const WindowMetrics& metrics, bool lying, double cutTwips, int bar);

// What a font size stored on this canvas is multiplied by on paper: the size
// a person chooses is the printed one, the canvas draws it in proportion.
double paperFactor(const LabelDocument& document, const CanvasLayout& layout);

// The job fields a print hand-off takes from the canvas: the label's origin
// without the tractor strip, and the page picture's size, in canvas units.
void setCanvasFields(PrintJob& job, const LabelDocument& document, const CanvasLayout& layout);

}  // namespace vorendo
