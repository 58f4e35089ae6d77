#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <optional>

namespace vorendo {

// Where a print run's pages go: a PDF file, a printer.
class PageSink {
public:
    virtual ~PageSink() = default;

    // False when nothing can be written there at all; errorString() says why.
    virtual bool isOpen() const = 0;
    virtual QPagedPaintDevice& device() = 0;
    // The output's dots per inch when its device paints in them, a printer's;
    // none where lengths are kept exact, as in a PDF.
    virtual std::optional<int> dotsPerInch() const { return std::nullopt; }
    // Starts a page of that size in millimetres, standing as the printer
    // feeds it: the first begins the painter on the device, a later one is a
    // new page of its own size (labels on tape are as long as each needs). A
    // printer takes one paper size a job, so there a page of another size
    // ends the job and starts the next. False when the page cannot be started.
    virtual bool startPage(QPainter& painter, QSizeF pageMm, bool first) = 0;
    // After the last page: false when the output could not be completed. A
    // sink destroyed without it leaves no output behind where it can.
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
};

}  // namespace vorendo
