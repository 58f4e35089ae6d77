#pragma once

#include <QPagedPaintDevice>
#include <QString>

namespace vorendo {

// Where a print run's pages go: a PDF file, a printer.
class PageSink {
public:
    virtual ~PageSink() = default;

    // False when nothing can be written there at all; errorString() says why.
    virtual bool isOpen() const = 0;
    virtual QPagedPaintDevice& device() = 0;
    // After the last page: false when the output could not be completed. A
    // sink destroyed without it leaves no output behind where it can.
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
};

}  // namespace vorendo
