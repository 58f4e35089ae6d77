// printing/: sheet geometry and libraries, page composition, the page renderer and print runs.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"
#include "printing/page_renderer.h"
#include "printing/page_sink.h"
#include "printing/printable_area.h"
#include "printing/tape.h"

namespace vorendo {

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

// What a run is asked to print: a registration sheet prints one page, copies times.
struct RunRequest {
    PageRange range;
    int copies = 1;
};

// Set by whoever may stop a run (a wait window's cancel); read before every page.
class CancelToken {
public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

// How a window follows a run. Nothing here may start an event loop: a
// window that lets input through meanwhile blocks it with a modal wait window.
struct RunControl {
    // Told once the output is open, before the first page.
    std::function<void()> started;
    // Told after every label drawn: the labels drawn and the labels on the page.
    PageRenderer::Progress progress;
    const CancelToken* cancel = nullptr;
};

// How a run ended.
struct RunOutcome {
    enum class Status {
        Printed,
        TooLarge,        // more than kMostLabels; nothing was opened
        NoOutput,        // no output was chosen (a file dialog closed)
        OutputFailed,    // the output could not be opened or completed
        Cancelled,       // its token was set; a PDF begun is not kept
        BookFailed,      // the records could not be read, as the report said; no PDF is kept
        NothingPrinted,  // the device took no page
    };
    Status status = Status::NothingPrinted;
    qint64 labels = 0;         // the labels asked for, copies counted
    qint64 pages = 0;          // the pages drawn, copies counted
    qint64 labelsLeftOut = 0;  // of labels: not printed, an element of theirs could not be drawn
    QString error;             // why the output failed
};

// Opens the run's output once the run is known to be printable; none when
// nothing was chosen.
using SinkOpener = std::function<std::unique_ptr<PageSink>()>;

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
    void setCounterOfEnd(const QString& form);
    // What the printer leaves unprinted of the page: a label on tape grows by
    // it at both ends. A die-cut label's content stays where it is designed,
    // the check saying what lies in the band.
    void setPrintableArea(const PrintableArea& area);

    // The size page `page` prints on, millimetres, standing as the printer
    // feeds it: on tape, as long as its label needs.
    QSizeF pageSize(qint64 page);

    // The labels the request prints, copies counted.
    qint64 labelsFor(const RunRequest& request) const;
    // The run onto the output open() gives, pages first to last with the
    // copies of each page together, or the registration sheet's outlines. A
    // run beyond kMostLabels is refused before anything is opened.
    RunOutcome print(const RunRequest& request, const SinkOpener& open, const RunControl& control = {});
    // An element could not be drawn on some label of the run (each said once).
    bool elementsNotDrawn() const { return !reported_.isEmpty(); }
    // The labels of the last print() that were not printed because an element of theirs could not be drawn.
    qint64 labelsLeftOut() const { return labelsLeftOut_; }
    void setIncompleteLabels(IncompleteLabels rule) { renderer_.setIncompleteLabels(rule); }

    // The job asks for the slots' outlines, not the labels.
    bool printsRegistrationSheet() const { return job_.mode() == PrintMode::RegistrationSheet; }

private:
    void measureTape();
    bool printPages(PageSink& sink, PageRange range, int copies, const RunControl& control);
    bool printRegistrationSheet(PageSink& sink, int copies);
    void report(const DrawingFailures& failures);
    void drawRegistrationSheet(QPainter& painter, const QPagedPaintDevice& device);
    // The page's target, the painter turned onto the standing page for a
    // turned label; a label on tape of its page's own length.
    PageTarget pageTarget(QPainter& painter, const QPagedPaintDevice& device, qint64 page = 0);

    const LabelDocument& document_;
    PrintJob job_;
    RunRecords* records_;
    Report report_;
    qint64 pagesDrawn_ = 0;
    qint64 labelsLeftOut_ = 0;
    // The elements' failures said so far: every label repeats them.
    QSet<QString> reported_;
    PageComposition composition_;
    PageRenderer renderer_;
    std::optional<TapeLengths> tape_;
};

}  // namespace vorendo
