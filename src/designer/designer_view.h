#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

#include "canvas/canvas_layout.h"
#include "document/label_document.h"
#include "printing/printable_area.h"

class QWidget;

namespace vorendo {

class PageArea;

// What the designer's command classes need of the main window and its
// canvas. The window owns all of it; the commands change the label only
// through the label session.
struct DesignerView {
    QWidget* window;                 // the dialogs' and messages' parent
    PageArea* area;                  // texts are measured and pictures sized for its screen
    QWidget* picture;                // the page picture, whose font a new shape keeps
    const LabelDocument* shown;      // the label as the canvas shows it, texts measured
    const CanvasLayout* layout;      // where the canvas last drew the label, and at which zoom
    const PrintableArea* printable;  // what the label's printer leaves unprinted, as the canvas shows it
    const std::optional<int>* printerDots;  // the label's printer's dots to the inch, when known
    // Where a new element goes; takes the place last pointed at.
    std::function<QPointF()> newElementPlace;
    std::function<void()> clearSelection;
    // Another label: the selection and the place pointed at go with the old one.
    std::function<void()> forgetPlaces;
    std::function<void()> redraw;
    std::function<void()> captionChanged;
    // A command may be usable or not after this.
    std::function<void()> commandsChanged;
    // Label n of the run shown on the canvas with its record.
    std::function<void(qint64)> showRunLabel;
    // The records or captions of a book may have changed.
    std::function<void()> bookChanged;
    // A change the person is told of in passing, in the status bar.
    std::function<void(const QString&)> say;
};

}  // namespace vorendo
