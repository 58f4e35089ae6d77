#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

#include "document/label_document.h"

namespace vorendo {

// All sheet arithmetic, in millimetres from the page's top-left corner. The
// chooser's drawing, the designer canvas, the preview and printing take their
// sheet size, label slots, shapes and tractor holes from here.

// Continuous forms carry a tractor-feed strip this wide on each side.
inline constexpr double kTractorStripMm = 8.0;

bool isContinuousForm(const LabelHeader& header);

// A single sheet that is one label with its margins around it, as label
// printers' die-cut rolls are described: the canvas shows it whole.
bool isSingleLabelPage(const LabelHeader& header, const SheetFormat& format);

// A page of one label, as a label printer's roll, die-cut or tape, gives:
// a run counts labels and starts at the first, the only slot there is.
bool holdsOneLabel(const SheetFormat& format);

// A library of single sheets whose page is 0 × 0 (tapes of many widths, a
// person's own rolls) gives each format a page of its own: its labels with
// its margins on both sides.
LabelHeader pageOfFormat(const LabelHeader& libraryHeader, const SheetFormat& format);

// 8 on continuous forms, else 0; element positions include it on the left.
double tractorStrip(const LabelHeader& header);

// More rows or columns than this are a damaged format: nothing lays out more,
// so such a label cannot keep a run or a drawing busy without end.
constexpr int kMostSlotsAcross = 1000;

// rows and columns are stored as singles; whole numbers, halves to even, at
// most kMostSlotsAcross.
int wholeRows(const SheetFormat& format);
int wholeColumns(const SheetFormat& format);

// The gap to the next label across (beside the label) or down (below and
// above it); none where the sheet holds no other label that way.
std::optional<double> gapAcross(const SheetFormat& format);
std::optional<double> gapDown(const SheetFormat& format);

enum class PageSizeRule {
    // The designer canvas, the sheet chooser and the preview: a continuous form
    // is its labels with a margin on both sides plus both tractor strips.
    Sheet,
    // Printing: a continuous form is its labels with the left and top margin only.
    Printing,
};

// Single sheets are pageWidth by pageHeight. A zero width or height gives A4.
QSizeF sheetSize(const LabelHeader& header, const SheetFormat& format, PageSizeRule rule);

// Paper twips per canvas unit, across and down, for a label drawn on a canvas
// of that size (canvas units): what printing multiplies element lengths and
// font sizes by. A stored font size times its width is the size on paper.
QSizeF paperScale(const LabelHeader& header, const SheetFormat& format, QSizeF canvas);

enum class SlotFrame {
    // The sheet as the designer, the chooser and the preview show it: tractor strip included.
    Sheet,
    // The printed page: no strip, and the printer offsets move every slot.
    Paper,
};

// The slot of the label in row and column (both from 0). On paper the left
// and top offsets move the first slot and the horizontal and vertical offsets
// widen every step between slots.
QRectF labelSlot(const LabelHeader& header, const SheetFormat& format, int row, int column,
                 SlotFrame frame = SlotFrame::Sheet, const PrintOffsets& offsets = {});

enum class LabelShape {
    Rectangle,
    RoundedRectangle,
    Ellipse,          // shapeCode 1: round labels
    CdWithLargeHole,  // shapeCode 2: a 41 mm centre hole
    CdWithSmallHole,  // shapeCode 3: a 17 mm centre hole
    Unknown,          // any other code: no outline of its own
};

// shapeCode and roundedCorners read as numbers ("0" or blank is a rectangle).
LabelShape labelShapeOf(const SheetFormat& format);

// The centre hole of a CD label, if the shape has one.
std::optional<double> centreHoleDiameter(LabelShape shape);

// The tractor holes down both edges of a continuous form.
struct TractorHoles {
    double diameter = 4.32;
    double leftX = 1.0667;
    double rightX = 0;
    double firstTop = 0.8;
    double pitch = kTractorStripMm;

    double top(int row) const { return firstTop + pitch * row; }
    // Rows are added while the row before ends at or above the bottom edge, so
    // the last one may run past it and be clipped.
    int rowCount(double pageHeight) const;
};

enum class TractorHoleRule {
    Chooser,  // the sheet chooser's drawing: right holes at width - 6.2
    Page,     // the canvas and the preview: right holes at width - 5.3
};

TractorHoles tractorHoles(double sheetWidth, TractorHoleRule rule);

}  // namespace vorendo
