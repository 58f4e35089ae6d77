// printing/: sheet geometry and libraries, page composition, the page renderer and print runs.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QString>

#include <functional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"
#include "printing/page_renderer.h"

// The most copies of a page a run prints: a billion would fill the disk before anyone noticed.
inline constexpr int kMostCopies = 999;
// The most labels a run prints, copies counted; a larger one is refused before it starts.
inline constexpr qint64 kMostLabels = 10'000'000;

// The pages to print of a run of `pages`, by the printer dialog's rule: 0
// means the end of the allowed range, a reversed range is the whole one, and
// a page outside it goes back to the end it passed.
struct PageRange {
    qint64 first = 1;
    qint64 last = 1;
};
PageRange checkedPageRange(qint64 lo, qint64 hi, qint64 first, qint64 last);

// Printing a composed run onto a paged device (a printer or a PDF writer):
// each page's labels in their slots with the printer offsets, every element
// at its real size. Drawing failures are reported after each page.
class PrintRun {
public:
    // report receives what went wrong, each element's failure once; the
    // caller words it for the person printing.
    using Report = std::function<void(const DrawingFailure&)>;
    PrintRun(const LabelDocument& document, const PrintJob& job, RunRecords* records, Report report);
    // Printing a run the preview has composed already: its pages print as shown.
    PrintRun(const LabelDocument& document, const PrintJob& job, RunRecords* records,
             const PageComposition& composition, Report report);

    const PageComposition& composition() const { return composition_; }
    // Told after every label drawn on a page: the labels drawn and the labels on the page.
    void setProgress(PageRenderer::Progress progress) { progress_ = std::move(progress); }
    void setCounterOfEnd(const QString& form) { renderer_.setCounterOfEnd(form); }
    // Asked before every page: true stops the run there, and printPages gives false.
    void setStop(std::function<bool()> stop) { stop_ = std::move(stop); }

    // Pages first to last, the copies of each page together; false when nothing was printed.
    bool printPages(QPagedPaintDevice& device, PageRange range, int copies);
    // Every slot's outline with the offsets applied, copies times.
    bool printRegistrationSheet(QPagedPaintDevice& device, int copies);
    // The pages the last print drew, copies included.
    qint64 pagesDrawn() const { return pagesDrawn_; }
    // An element could not be drawn on some label of the run (each said once).
    bool elementsNotDrawn() const { return !reported_.isEmpty(); }

private:
    void report(const DrawingFailures& failures);
    void drawRegistrationSheet(QPainter& painter, const QPagedPaintDevice& device);

    const LabelDocument& document_;
    PrintJob job_;
    Report report_;
    PageRenderer::Progress progress_;
    std::function<bool()> stop_;
    qint64 pagesDrawn_ = 0;
    // The elements' failures said so far: every label repeats them.
    QSet<QString> reported_;
    PageComposition composition_;
    PageRenderer renderer_;
};
