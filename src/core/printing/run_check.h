#pragma once

#include <QString>
#include <QVector>

#include <array>

#include "document/label_document.h"
#include "document/print_job.h"
#include "printing/page_composition.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"

namespace vorendo {

// What does not fit on one label of a run.
struct RunProblem {
    enum class Kind { PastEdge, Barcode, LabelCount, NotDrawn, Picture, FineModules };
    enum class Edge { Left, Right, Top, Bottom };
    Kind kind = Kind::PastEdge;
    qint64 record = 0;  // the record the label prints; the label of the run, from 1, when it prints no record
    int element = 0;
    QString column;  // the column a book field, a barcode or a picture reads; empty for the other elements
    QString value;   // the text or code as the label prints it; the labels-per-record value it could not use
    Edge edge = Edge::Right;
    double pastMm = 0;    // how far the text runs past that edge
    DrawProblem reason;   // why the code or the element cannot be drawn
    double moduleMm = 0;  // a barcode's narrowest bar, too thin to scan
};

struct RunCheck {
    // Beyond kMostLabels the run is not gone through: no run prints it.
    qint64 labels = 0;
    bool tooLarge() const;
    // The first kMostListed problems, label by label; problemCount counts all of them.
    QVector<RunProblem> problems;
    qint64 problemCount = 0;
    bool bookFailed = false;
    // The book's captions of its columns, Campo01 first, by which the lines name them; empty: by name.
    std::array<QString, 10> captions;

    static constexpr int kMostListed = 10000;
};

// A pass over every label of a run, as it would print them: the texts, book
// fields and counters whose text runs past the label's edges, and the
// barcodes whose code cannot be drawn or whose bars print too thin to scan, and the records whose labels per record
// cannot be used, and the elements printing leaves out. A fixed text or code is
// the same on every label and is said once, for the first; a record's value
// once for all its labels; an element left out once. Texts are measured as the
// designer's canvas measures them.
RunCheck checkRun(const LabelDocument& document, const PrintJob& job, RunRecords* records, const QString& counterOfEnd);

// "Record 17, Via 'Corso Vittorio Emanuele 5': 4.2 mm past the right edge", in the
// table's language, the column by its caption where it has one.
QString runProblemText(const LanguageTable& table, const RunProblem& problem,
                       const std::array<QString, 10>& captions = {});

}  // namespace vorendo
