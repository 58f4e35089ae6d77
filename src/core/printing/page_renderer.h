#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"
#include "printing/printable_area.h"
#include "rendering/barcode_component.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"

class QPagedPaintDevice;

namespace vorendo {

class TapeLengths;

// "Elemento 3 non disegnato: why", as printing and the check say it.
QString elementNotDrawnText(const LanguageTable& table, int element, const DrawProblem& why);

// What went wrong while a page was drawn. The renderer only collects; the
// caller tells the person (the preview in message boxes, the headless
// printer on standard error).
struct DrawingFailure {
    enum class Kind {
        BookUnavailable,  // the address book could not be opened
        Element,          // element was not drawn; problem says why
        OutOfMemory,      // a label picture could not be created; the page keeps what was drawn
        // After the Element failures that kept a whole label off its page: the label's record.
        LabelLeftOut,
        // A label on tape longer than kLongestTapeMm, left out: its record and length.
        TapeTooLong,
    };
    Kind kind;
    DrawProblem problem = {};
    int element = 0;
    // With Element: the record the label printed (0 for none) and the code a
    // barcode could not draw, or the file a picture could not be read from.
    qint64 record = 0;
    QString code = {};
    QString picture = {};
    double lengthMm = 0;

    // The record, the code or picture and why, or the element and why, in the table's language.
    QString message(const LanguageTable& table) const;
};
using DrawingFailures = QVector<DrawingFailure>;

// Pixels for a picture side: at least 1, at most `most` (damaged sizes and NaN included).
int pictureSide(double pixels, int most);

// The size of the designer's canvas that the run's element positions were
// drawn on: the job's, else the size the label saved.
QSizeF runCanvasSize(const LabelDocument& document, const PrintJob& job);

// The first label on the canvas the designer placed its elements on, canvas
// units: its corner (after the tractor strip on continuous forms) and its size
// at that canvas's scale.
QRectF firstLabelOnCanvas(const LabelDocument& document, const PrintJob& job);

// Where a page goes.
struct PageTarget {
    enum class Kind {
        // The preview's page picture: the whole sheet with its tractor holes;
        // each label is drawn into its own picture, clipped to its slot.
        Preview,
        // A printer page: the labels at their real size, moved by the printer
        // offsets; painting starts at the printable area.
        Printer,
    };

    Kind kind = Kind::Preview;
    double twipsPerMm = 0;  // twips of the target per millimetre of paper
    PrintOffsets offsets;
    QPointF printableCorner;  // twips of paper the printer cannot reach
    // A label on tape is as long as its content needs: its own size, millimetres.
    std::optional<QSizeF> labelMm;
    // The printer's dots to the inch when the device's pixels are its dots; none for a PDF.
    std::optional<int> dotsPerInch;
    // What the label's printer leaves unprinted, which the preview marks (across a tape only).
    PrintableArea unprintable;

    // A page picture showing twipsPerMm twips per millimetre.
    static PageTarget preview(double twipsPerMm);
    static PageTarget printer(const QPagedPaintDevice& device, const PrintOffsets& offsets);
};

// What becomes of a label one of whose elements cannot be drawn as designed.
enum class IncompleteLabels {
    LeftOut,         // the label is not drawn at all: a run prints whole labels only
    PrintedWithout,  // the label is drawn without that element
};

// Draws the pages of one composed run, in their slots, through the page loop
// and the element renderer. Drawing never changes the document.
class PageRenderer {
public:
    PageRenderer(const LabelDocument& document, const PrintJob& job, const PageComposition& composition,
                 RunRecords* records);

    // The labels drawn so far and the labels on the page, after every label.
    using Progress = std::function<void(qint64, qint64)>;

    // How counters of the "1 of 100" form print (%1 the value, %2 the end
    // value): the printing program's language; the built-in Italian otherwise.
    void setCounterOfEnd(const QString& form) { counterOfEnd_ = form; }

    void setIncompleteLabels(IncompleteLabels rule) { incomplete_ = rule; }
    IncompleteLabels incompleteLabels() const { return incomplete_; }

    // A run on tape: a label too long is left out whatever the rule for
    // incomplete labels. Its page's length is asked for before the page is drawn.
    void setTape(TapeLengths* tape) { tape_ = tape; }

    // A page onto the painter's device.
    DrawingFailures drawPage(QPainter& painter, const PageTarget& target, qint64 page, const Progress& progress = {});
    // Starts a printer page, giving its target; none when it cannot be started.
    using PageStart = std::function<std::optional<PageTarget>()>;
    // A printer page started only once a label of it is to be drawn, so that
    // a page all of whose labels are left out is never started. Whether it was
    // started comes back in started.
    DrawingFailures printPage(QPainter& painter, const PageStart& start, qint64 page, bool& started,
                              const Progress& progress = {});

    // Where element canvas units go on the target, for a label in the slot
    // whose top-left corner is slotCorner (twips of the target).
    ElementPlacement placementFor(const PageTarget& target, QPointF slotCorner) const;

private:
    void drawTractorHoles(QPainter& painter, const PageTarget& target) const;
    // The next label's values, element by element (index 0 unused), its
    // values moved on; false when the label is left out, its failures added.
    bool takeLabel(PageLoop& loop, qint64 page, QVector<ElementValues>& values, DrawingFailures& failures);
    void drawPreviewPage(QPainter& painter, const PageTarget& target, qint64 page, const Progress& progress,
                         DrawingFailures& failures);

    const LabelDocument& document_;
    PrintJob job_;
    const PageComposition& composition_;
    RunRecords* records_;
    // Once the book failed, later pages of the run do not try it again.
    bool connectionFailed_ = false;
    BarcodeComponent barcode_;
    QString counterOfEnd_;
    IncompleteLabels incomplete_ = IncompleteLabels::LeftOut;
    TapeLengths* tape_ = nullptr;
};

}  // namespace vorendo
