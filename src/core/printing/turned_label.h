#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include "document/label_document.h"

namespace vorendo {

// Label printers' rolls are described feed-first: a 29 × 90 mm address label
// stands 90 mm tall on its page. Designed lying, the label holds its page and
// format a quarter turned, and printing turns every page back, so that the
// printer still receives the page it feeds.

// A label does not use the count of formats its library had; a turned label
// holds this there instead. Older labels hold a count, never negative.
inline constexpr qint16 kTurnedMark = -90;

bool isTurned(const LabelHeader& header);

// A single-sheet format whose label is taller than wide.
bool canBeTurned(const LabelHeader& header, const SheetFormat& format);

// A label printer's roll (one label on a page no wider than the widest
// rolls) is designed lying unless the person chooses otherwise; sheets stand.
bool turnsByDefault(const LabelHeader& header, const SheetFormat& format);

// The page, its slots and margins a quarter turned and the label marked: the
// label's top edge is the printed page's right edge, its left edge leads.
void turnForDesign(LabelHeader& header, SheetFormat& format);

// The page the printer or PDF receives: the printing size, standing again for a turned label.
QSizeF printedPageSize(const LabelHeader& header, const SheetFormat& format);

// Where a turned label's lying page goes on a standing device whose drawable
// width is deviceWidth pixels: a quarter turn clockwise.
QTransform standingPage(double deviceWidth);
// The printer's unreachable corner as the lying page sees it.
QPointF lyingCorner(QPointF standingCorner);

}  // namespace vorendo
