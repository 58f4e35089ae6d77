#pragma once

#include <QString>
#include <QVector>

#include <array>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"
#include "printing/printable_area.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"

namespace vorendo {

// What does not fit on one label of a run.
struct RunProblem {
    enum class Kind {
        PastEdge,
        Barcode,
        LabelCount,
        NotDrawn,
        Picture,
        FineModules,
        BarcodePastEdge,
        BarcodeIntoNeighbour,
        NarrowedModules,
        QuietZoneCut,
        QuietZoneCovered,
        UnprintableMargin,
        TapeTooLong,
        Unwritten,  // a named value its format cannot take
    };
    enum class Edge { Left, Right, Top, Bottom };
    Kind kind = Kind::PastEdge;
    qint64 record = 0;  // the record the label prints; the label of the run, from 1, when it prints no record
    int element = 0;
    QString column;  // the column a book field, a barcode or a picture reads; empty for the other elements
    QString value;   // the text or code as the label prints it; the labels-per-record value it could not use
    Edge edge = Edge::Right;
    double pastMm = 0;    // how far the text or the bars run past that edge, or into the printer's margin there
    DrawProblem reason;   // why the code or the element cannot be drawn
    double moduleMm = 0;  // a barcode's narrowest bar as it prints
    // The bar it should have: the width set (NarrowedModules), its symbology's least (FineModules).
    double wantedModuleMm = 0;
    // What a barcode needs and what it has: the length of its code at the width
    // set and its box's (NarrowedModules); a quiet zone's width and what the
    // label's edge leaves clear of it (QuietZoneCut). The length a label on
    // tape would have (TapeTooLong).
    double neededMm = 0;
    double roomMm = 0;
    int coveringElement = 0;  // the element over a barcode's quiet zone
    qint64 label = 0;  // the label of the run, from 1
    QString key;       // the record's value of the run's key column, when one was asked for

    // A label with such a problem does not print: a run prints whole labels only.
    bool leavesLabelOut() const;
};

// A stable name of the problem's kind, for reports that programs read
// ("barcode-not-drawable"); the list is the print program's manual page.
QString runProblemCode(const RunProblem& problem);
// The element kind's name in reports ("barcode"); empty for no element.
QString elementKindName(ElementKind kind);

struct RunCheck {
    // Beyond kMostLabels the run is not gone through: no run prints it.
    qint64 labels = 0;
    bool tooLarge() const;
    // The first kMostListed problems, label by label; problemCount counts all of them.
    QVector<RunProblem> problems;
    qint64 problemCount = 0;
    bool bookFailed = false;
    // Labels that do not print, copies of a record counted.
    qint64 labelsLeftOut = 0;
    // The labels print a book's records: a problem's record is its position in the selection.
    bool printsRecords = false;
    // The book's captions of its columns, Campo01 first, by which the lines name them; empty: by name.
    std::array<QString, 10> captions;

    static constexpr int kMostListed = 10000;
};

// A pass over every label of a run, as it would print them: the texts, book
// fields and counters whose text runs past the label's edges, and the
// barcodes whose code cannot be drawn, whose bars run past the label's edges
// or onto the next label, print narrower than set or than their symbology
// allows, or whose quiet zone the label's edge cuts or another element covers,
// the labels on tape longer than kLongestTapeMm, and the records whose labels per record
// cannot be used, the values a text or code cannot write in their format, and
// the elements printing leaves out. A fixed text or code is
// the same on every label and is said once, for the first; a record's value
// once for all its labels; an element left out once. Texts are measured as the
// designer's canvas measures them.
// keyColumn names a column, by its name or the book's caption, whose value
// each problem carries; empty: none. With the printer's printable area, the
// texts and bars that reach into its unprintable band, which its driver
// cuts, are said too (not at a tape's ends: printing grows a tape label by them).
// With the printer's dots to the inch, bars are measured as they print there, on whole dots.
RunCheck checkRun(const LabelDocument& document, const PrintJob& job, RunRecords* records, const QString& counterOfEnd,
                  const QString& keyColumn = {}, const PrintableArea& printable = {},
                  std::optional<int> printerDots = std::nullopt);

// "Record 17, Via 'Corso Vittorio Emanuele 5': 4.2 mm past the right edge", in the
// table's language, the column by its caption where it has one.
QString runProblemText(const LanguageTable& table, const RunProblem& problem,
                       const std::array<QString, 10>& captions = {});

}  // namespace vorendo
