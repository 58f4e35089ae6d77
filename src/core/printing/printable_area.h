#pragma once

#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace vorendo {

// What a printer leaves unprinted of a label's page, millimetres at each edge
// of the page as the label is designed (lying when turned). Label printers'
// drivers cut what lies there: a QL-570 keeps 2.96 mm at each end of its tape,
// a DYMO LabelWriter margins along its labels. Read once from the printer, so
// that the check, the canvas and printing agree.
struct PrintableArea {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // No unprintable band: nothing known of the printer, or one that prints to the edge.
    bool isEmpty() const;
    // The part of a page of pageMm that prints.
    QRectF printableRect(QSizeF pageMm) const;
    // The unprintable bands at the ends of a label on tape, where its length runs.
    double leadingFeed(bool lying) const { return lying ? left : top; }
    double trailingFeed(bool lying) const { return lying ? right : bottom; }
    // The bands across the tape only: its ends are grown by the feed instead.
    PrintableArea acrossTape(bool lying) const;

    bool operator==(const PrintableArea&) const = default;
};

// The area as the label is designed from the margins (points, as a driver
// states its imageable area) of the page the printer receives, standing: a
// turned label's page is that page a quarter turned, its left edge leading.
PrintableArea designedPrintableArea(const QMarginsF& printedMarginsPt, bool turned);

// Marks the band between a page and its printable part (both in the painter's
// pixels) over what is drawn, hatched, so that what lies in it shows through.
void markUnprintableBand(QPainter& painter, const QRectF& page, const QRectF& printable);

}  // namespace vorendo
