#include "printing/page_composition.h"

#include <algorithm>
#include <cmath>

#include "document/text_routines.h"
#include "printing/progression.h"
#include "printing/sheet_geometry.h"

namespace vorendo {

namespace {

// No label count yet: none asked for and no progression counted.
constexpr qint64 kNoLimit = -1;

qint64 startPositionOf(const PrintJob& job) {
    return qMax<qint64>(job.startPosition, 1);
}

// Advancing a page's start by k labels.
QString advanced(const LabelElement& e, const ProgressionRow& row, qint64 k) {
    // A book's record number, whatever reads it.
    if (e.readsBook()) return progressionNumberText(leadingDecimalNumber(row.start) + double(k));
    switch (e.elementKind()) {
        case ElementKind::Barcode:
            // Jumps k labels at once, where afterElement() goes one label at a time.
            return nextCounterValue(e, row.start, k);
        case ElementKind::Counter:
            // Start 10 and step 5 advanced by 3 labels give 25.
            return progressionNumberText(leadingDecimalNumber(row.start) + double(k) * leadingDecimalNumber(row.step));
        default:
            return QString();
    }
}

}  // namespace

PageComposition PageComposition::compose(const LabelDocument& document, const PrintJob& job, RunRecords* records,
                                         const std::function<void()>& onBookFailure) {
    PageComposition c;
    c.document_ = &document;
    c.job_ = job;
    c.runTime_ = QDateTime::currentDateTime();
    const SheetFormat& format = document.format;
    const double most = kMostSlotsAcross;
    c.perPage_ =
        qMax<qint64>(roundToInt32(std::min(double(format.columns), most) * std::min(double(format.rows), most)), 1);
    const qint64 start = startPositionOf(job);

    qint64 toPrint = kNoLimit;
    if (job.printCount > 0) {
        toPrint = isSet(job.countIsLabels) ? job.printCount : job.printCount * c.perPage_ - start + 1;
        c.askedLabels_ = toPrint;
    }
    // No progression can serve more labels than a run may hold: 32767 sheets of this format.
    const qint64 maximumLabels = 32767 * c.perPage_;

    QVector<ProgressionRow> first(document.elements.count() + 1);
    // A selection of no records has nothing to print: labels without them would show their ${names}.
    bool noRecords = false;
    const auto countElement = [&](int i, qint64 bound) {
        const LabelElement& e = document.elements[i];
        Progression progression;
        if (e.readsBook()) {
            const std::optional<qint64> count = records ? records->count() : std::nullopt;
            if (!count && records) onBookFailure();
            if (count) progression = {true, *count};
            c.bookRecords_ = count;
            if (count && *count == 0) noRecords = true;
        } else {
            progression = countProgression(e, bound);
        }
        if (!progression.progressive) return;
        ProgressionRow& row = first[i];
        row.progressive = true;
        row.start = e.readsBook() ? QStringLiteral("1") : e.startValue();
        row.end = e.endValue();
        row.step = QString::number(e.step());
        row.count = progression.count ? QString::number(*progression.count) : QString();
        if (progression.count && *progression.count > 0 && (toPrint == kNoLimit || toPrint > *progression.count)) {
            toPrint = *progression.count;
            c.endedByProgression_ = !e.readsBook();
            c.endingElement_ = i;
        }
    };
    // Character progressions are counted step by step, so they are counted last
    // and only as far as the run the other elements allow: beyond it they limit nothing.
    const auto countedByCharacters = [&](int i) {
        const LabelElement& e = document.elements[i];
        return e.elementKind() == ElementKind::Barcode && e.canProgress() &&
               e.stepping() == BarcodeStepping::Characters;
    };
    for (int i = 1; i <= document.elements.count(); ++i) {
        if (!countedByCharacters(i)) countElement(i, maximumLabels);
    }
    for (int i = 1; i <= document.elements.count(); ++i) {
        if (countedByCharacters(i)) countElement(i, toPrint == kNoLimit ? maximumLabels : toPrint + 1);
    }
    if (toPrint == kNoLimit) toPrint = c.perPage_;
    if (noRecords) toPrint = 0;
    c.toPrint_ = qMax<qint64>(toPrint, 0);
    const qint64 slotsUsed = c.toPrint_ + start - 1;
    c.pages_ = slotsUsed / c.perPage_ + (slotsUsed % c.perPage_ ? 1 : 0);

    c.table_.append(first);
    return c;
}

QVector<ProgressionRow> PageComposition::nextPageRows(const QVector<ProgressionRow>& before, qint64 page) const {
    // Takes the rows of the given page and returns those of the page after it, so the step is the
    // number of labels the given page holds.
    const qint64 labelsBefore = labelsOnPage(page);
    QVector<ProgressionRow> rows(before.size());
    // Every progressive element moves on, also one without a count (a counter
    // of step 0, a progression counted past the run), so no value goes blank on later pages.
    for (int i = 1; i < before.size(); ++i) {
        if (!before[i].progressive) continue;
        rows[i] = before[i];
        rows[i].start = advanced(document_->elements[i], before[i], labelsBefore);
    }
    return rows;
}

qint64 PageComposition::labelsOnPage(qint64 page) const {
    const qint64 start = startPositionOf(job_);
    if (page < 1 || page > pages_) return 0;
    // With 24 slots and start position 5, the first of several pages holds 20.
    if (page == 1 && pages_ > 1) return perPage_ - start + 1;
    if (page == 1) {
        // Counting labels, the page holds what was asked for, but never more than the run serves.
        if (isSet(job_.countIsLabels)) return qMin<qint64>(qMax<qint64>(job_.printCount, 0), toPrint_);
        return qMin(perPage_ - start + 1, toPrint_);
    }
    if (page < pages_) return perPage_;
    // The last page takes what remains: 30 labels from position 5 use 34 slots, so page 2 of
    // 24-slot sheets holds 10.
    return toPrint_ + start - 1 - perPage_ * (pages_ - 1);
}

int PageComposition::endsBeforeAsked() const {
    // Gives the element whose progression cut the run short of the labels asked for, or 0. A run
    // cut short by the book's records is not reported here.
    return endedByProgression_ && askedLabels_ && toPrint_ < *askedLabels_ ? endingElement_ : 0;
}

QString PageComposition::lastValue(int element) const {
    if (table_.isEmpty() || element < 1 || element >= table_.first().size() || toPrint_ < 1) return QString();
    const ProgressionRow& first = table_.first()[element];
    // The first label prints the start value as it stands.
    return toPrint_ == 1 ? first.start : advanced(document_->elements[element], first, toPrint_ - 1);
}

qint64 PageComposition::labelsOnPages(qint64 first, qint64 last) const {
    // The labels of pages 1 to n: every page between the first and the last holds a whole sheet.
    const auto upTo = [this](qint64 n) -> qint64 {
        // Pages past the end add nothing, so a range may reach beyond the run.
        n = qMin(n, pages_);
        if (n < 1) return 0;
        // Page 1 is both first and last when n is 1, and the general sum would count it twice.
        return n == 1 ? labelsOnPage(1) : labelsOnPage(1) + (n - 2) * perPage_ + labelsOnPage(n);
    };
    return first > last ? 0 : upTo(last) - upTo(first - 1);
}

QPoint PageComposition::firstSlot(qint64 page) const {
    if (page != 1) return QPoint(0, 0);
    // Zero-based, column as x and row as y. labelsOnPage() counts from startPosition instead, so
    // the job's position, row and column have to name the same slot.
    return QPoint(qMax<int>(job_.startColumn, 1) - 1, qMax<int>(job_.startRow, 1) - 1);
}

const ProgressionRow& PageComposition::row(qint64 page, int element) const {
    // The rows of one page are kept, and the reference returned points into them: a call for
    // another page replaces them, so it must not be held across calls.
    if (page != rowsPage_) {
        // From the page before when a run goes on page after page, else from the furthest checkpoint before it.
        const qint64 checkpoint = std::min((page - 1) / kPagesPerCheckpoint, qint64(table_.size()) - 1);
        qint64 from = checkpoint * kPagesPerCheckpoint + 1;
        QVector<ProgressionRow> rows = table_[checkpoint];
        // The kept page is used when it lies between the checkpoint and the page wanted; going
        // back to an earlier page starts from a checkpoint again.
        if (rowsPage_ > from && rowsPage_ < page) {
            from = rowsPage_;
            rows = rowsOfPage_;
        }
        for (qint64 p = from; p < page; ++p) {
            rows = nextPageRows(rows, p);
            // Kept every kPagesPerCheckpoint pages: a run's memory stays the same however many pages it has.
            if (p % kPagesPerCheckpoint == 0 && table_.size() == p / kPagesPerCheckpoint) table_.append(rows);
        }
        rowsOfPage_ = std::move(rows);
        rowsPage_ = page;
    }
    return rowsOfPage_[element];
}

PageLoop::PageLoop(const PageComposition& composition, const LabelDocument& document, qint64 page, RunRecords* records,
                   bool* connectionFailed, const std::function<void()>& onBookFailure)
    : composition_(composition),
      document_(document),
      page_(page),
      records_(records),
      connectionFailed_(connectionFailed),
      onBookFailure_(onBookFailure),
      current_(document.elements.count() + 1),
      labels_(composition.labelsOnPage(page)) {
    // A page outside the run leaves the values blank and has no labels, so the loop ends at once.
    for (int i = 1; i <= document.elements.count() && page >= 1 && page <= composition.pages(); ++i) {
        current_[i] = composition.row(page, i).start;
    }
}

PageLoop::~PageLoop() {
    // Closes the book only if this page opened it; the records object itself belongs to the
    // caller.
    if (recordsOpen_ && records_) records_->close();
}

bool PageLoop::nextSlot(LabelSlot& slot) {
    // Ends the page by the labels it holds, so a last sheet may stop in the middle of a row.
    if (slot_.drawn >= labels_) return false;
    const int rows = wholeRows(document_.format);
    const int columns = wholeColumns(document_.format);
    if (!started_) {
        const QPoint first = composition_.firstSlot(page_);
        slot_.row = first.y();
        slot_.column = first.x();
        started_ = true;
    } else if (++slot_.column >= columns) {
        slot_.column = 0;
        ++slot_.row;
    }
    // The grid's edge ends the page too, before the label is counted as drawn.
    if (slot_.row >= rows || slot_.column >= columns) return false;
    ++slot_.drawn;
    slot = slot_;
    return true;
}

ElementValues PageLoop::valuesFor(int i) {
    const LabelElement& e = document_.elements[i];
    ElementValues values;
    values.currentValue = current_[i];
    if (e.elementKind() == ElementKind::Counter) {
        // The preview pads as the paper does: by the end value's digits.
        values.counterWidth = static_cast<int>(e.endValue().size());
    }
    if (!e.readsBook() || !records_ || (connectionFailed_ && *connectionFailed_)) {
        // Dates and times need no record; names of columns without a book print as written.
        if (e.takesTextFields() && hasTextFields(e.text())) {
            values.fieldText = mergedText(
                e.text(), [](const QString&) { return std::optional<QString>(); }, composition_.runTime(), QLocale(),
                &values.refusal);
        }
        return values;
    }
    if (!recordsOpen_) {
        const qint64 first = qMax<qint64>(roundToInt32(leadingDecimalNumber(composition_.row(page_, i).start)), 1);
        if (!records_->open(first)) {
            if (connectionFailed_) *connectionFailed_ = true;
            onBookFailure_();
            return values;
        }
        recordsOpen_ = true;
        recordLabel_ = 1;
        recordsExhausted_ = !records_->next();
    }
    if (recordLabel_ != slot_.drawn) {
        if (!recordsExhausted_) recordsExhausted_ = !records_->next();
        recordLabel_ = slot_.drawn;
    }
    if (recordsExhausted_ && records_->failed()) {
        if (connectionFailed_) *connectionFailed_ = true;
        onBookFailure_();
        return values;
    }
    if (recordsExhausted_) {
        // Past the last record a text's columns are empty, never its ${names} as written.
        if (e.takesTextFields() && !e.codeColumn()) {
            values.fieldText =
                mergedText(e.text(), emptyColumnLookup(), composition_.runTime(), QLocale(), &values.refusal);
        }
        return values;
    }
    if (e.takesTextFields() && !e.codeColumn()) {
        values.fieldText = mergedText(e.text(), recordLookup(), composition_.runTime(), QLocale(), &values.refusal);
    } else {
        values.fieldText = bookFieldText(records_->value(e.codeColumn().value_or(e.text().trimmed())));
    }
    if (e.elementKind() == ElementKind::Image && values.fieldText) {
        values.recordPicture = pictures_.picture(records_->folder(), *values.fieldText);
    }
    return values;
}

ColumnLookup PageLoop::emptyColumnLookup() const {
    return [records = records_](const QString& name) -> std::optional<QString> {
        if (!records->columnNamed(name)) return std::nullopt;
        return QString();
    };
}

ColumnLookup PageLoop::recordLookup() const {
    // Reads the record current when it is called, so it has to be used before the book moves on.
    return [records = records_](const QString& name) -> std::optional<QString> {
        const std::optional<QString> column = records->columnNamed(name);
        if (!column) return std::nullopt;
        // A known column without a value gives an empty text, while an unknown name gives none, so
        // the merge can tell the two apart.
        return bookFieldText(records->value(*column)).value_or(QString());
    };
}

qint64 PageLoop::record() const {
    // 0 stands for no current record: no book, not yet opened, or read to its end.
    return records_ && recordsOpen_ && !recordsExhausted_ ? records_->position() : 0;
}

void PageLoop::afterElement(int i) {
    const LabelElement& e = document_.elements[i];
    if (e.elementKind() == ElementKind::Counter) {
        current_[i] = nextCounterValue(e, current_[i], roundToInt32(double(e.step())));
    } else if (e.elementKind() == ElementKind::Barcode && e.canProgress() &&
               e.startValue().trimmed() != e.endValue().trimmed()) {
        current_[i] = nextCounterValue(e, current_[i], 1);
    }
}

}  // namespace vorendo
