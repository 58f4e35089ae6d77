#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

#include "document/label_document.h"
#include "document/print_job.h"
#include "document/text_fields.h"
#include "printing/record_pictures.h"
#include "rendering/element_renderer.h"

namespace vorendo {

// The five texts an element keeps per page: empty for an element that does not progress.
struct ProgressionRow {
    QString start;
    QString end;
    QString step;
    QString count;  // empty: no limit
    bool progressive = false;
};

// The records a run's book fields read, supplied by the print program.
class RunRecords {
public:
    virtual ~RunRecords() = default;
    // The number of selected records; none when the book cannot be opened.
    virtual std::optional<qint64> count() = 0;
    // Makes the selection ready so that next() lands on record `first` (1 is
    // the first); false when the book cannot be opened.
    virtual bool open(qint64 first) = 0;
    // Moves to the next record; false past the last, and when reading fails.
    virtual bool next() = 0;
    // Whether reading the records failed: a false next() is then no end.
    virtual bool failed() const = 0;
    // The value of the named column of the current record.
    virtual QVariant value(const QString& column) = 0;
    // The column a text's ${name} names, by its name or the book's caption; none for other names.
    virtual std::optional<QString> columnNamed(const QString& name) = 0;
    // The current record's number in the selection, from 1.
    virtual qint64 position() const = 0;
    // The current record's labels-per-record value, when it gives no number of labels the run can print.
    virtual std::optional<QString> unusableLabelCount() { return std::nullopt; }
    // The folder a record's picture file names are taken from when they are relative: the book's.
    virtual QString folder() const { return QString(); }
    // The page is done with the records; they may stay ready for the next page.
    virtual void close() = 0;
};

// How many labels a run prints, on how many pages, and where
// every progressive element stands on the first label of each page. Made
// once per run; every drawing of a page starts again from its row.
class PageComposition {
public:
    // onBookFailure is told each time the book cannot be opened.
    static PageComposition compose(const LabelDocument& document, const PrintJob& job, RunRecords* records,
                                   const std::function<void()>& onBookFailure);

    qint64 perPage() const { return perPage_; }
    qint64 toPrint() const { return toPrint_; }
    qint64 pages() const { return pages_; }
    qint64 labelsOnPage(qint64 page) const;
    // The labels of pages first to last of the run.
    qint64 labelsOnPages(qint64 first, qint64 last) const;
    // The records the book selected, when the label prints book fields and the book could be read.
    std::optional<qint64> bookRecords() const { return bookRecords_; }
    // A counter's end value or a progression ends the run before the selected records.
    bool endsBeforeTheRecords() const { return bookRecords_ && endedByProgression_ && toPrint_ < *bookRecords_; }
    // The labels the job asks for; none when it names no number.
    std::optional<qint64> askedLabels() const { return askedLabels_; }
    // The counter or progressive barcode whose end value gives fewer labels
    // than the job asks for; 0 when the run prints what was asked.
    int endsBeforeAsked() const;
    // The value a progressive element takes on the run's last label.
    QString lastValue(int element) const;
    // The first slot of a page, row and column from 0.
    QPoint firstSlot(qint64 page) const;
    // Valid until a row of another page is asked for.
    const ProgressionRow& row(qint64 page, int element) const;
    // When the run was composed: what a text's ${date} and ${time} print.
    const QDateTime& runTime() const { return runTime_; }

private:
    const LabelDocument* document_ = nullptr;
    PrintJob job_;
    qint64 perPage_ = 0;
    qint64 toPrint_ = 0;
    qint64 pages_ = 0;
    std::optional<qint64> bookRecords_;
    std::optional<qint64> askedLabels_;
    bool endedByProgression_ = false;
    int endingElement_ = 0;
    QDateTime runTime_;
    // The rows of pages 1, 1 + kPagesPerCheckpoint, …: [checkpoint][element].
    // Made as far as a page is asked for, so that a run's size is known, and
    // a run too large refused, before any page is worked out.
    static constexpr qint64 kPagesPerCheckpoint = 64;
    mutable QVector<QVector<ProgressionRow>> table_;
    // The page whose rows were last asked for, and its rows.
    mutable qint64 rowsPage_ = 0;
    mutable QVector<ProgressionRow> rowsOfPage_;

    // The rows of the page after page, from its rows.
    QVector<ProgressionRow> nextPageRows(const QVector<ProgressionRow>& before, qint64 page) const;
};

// One label slot of a page as the page loop visits it.
struct LabelSlot {
    int row = 0;
    int column = 0;
    qint64 drawn = 0;  // 1 for the first label of the page
};

// The page loop: visits the slots of one page in order and hands out each
// element's values for the label being drawn, advancing them after it.
class PageLoop {
public:
    PageLoop(const PageComposition& composition, const LabelDocument& document, qint64 page, RunRecords* records,
             bool* connectionFailed, const std::function<void()>& onBookFailure);
    ~PageLoop();

    bool nextSlot(LabelSlot& slot);
    // The values of element i for the label of the current slot.
    ElementValues valuesFor(int element);
    // After element i was drawn: counters and progressive barcodes move on.
    void afterElement(int element);
    // The current label's record in the selection, from 1; 0 when it prints none.
    qint64 record() const;

private:
    // A text's ${name} looked up in the current record.
    ColumnLookup recordLookup() const;
    // Every column of the book as empty, for a label past the last record.
    ColumnLookup emptyColumnLookup() const;

    const PageComposition& composition_;
    const LabelDocument& document_;
    qint64 page_;
    RunRecords* records_;
    bool* connectionFailed_;
    std::function<void()> onBookFailure_;
    QVector<QString> current_;
    RecordPictures pictures_;
    qint64 labels_ = 0;
    LabelSlot slot_;
    bool started_ = false;
    bool recordsOpen_ = false;
    bool recordsExhausted_ = false;
    qint64 recordLabel_ = 0;
};

}  // namespace vorendo
