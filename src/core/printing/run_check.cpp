#include "printing/run_check.h"

#include <QLocale>

#include "document/element_kinds.h"
#include "document/text_routines.h"
#include "printing/drawing_reasons.h"
#include "printing/label_extent.h"
#include "printing/page_renderer.h"
#include "printing/printing.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "rendering/barcode_component.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Less than this past an edge is within what a printer places.
constexpr double kToleranceMm = 0.05;
// Bars narrower than this are beyond what common scanners read.
constexpr double kFinestModuleMm = 0.19;

class Checker {
public:
    Checker(const LabelDocument& document, const PrintJob& job, RunCheck& result)
        : document_(document), result_(result), extent_(document, job) {
        // A label on tape grows with its content: its far end is no edge.
        if (isTape(document.header, document.format))
            tapeEnd_ = isTurned(document.header) ? RunProblem::Edge::Right : RunProblem::Edge::Bottom;
    }

    // Element i on a label printing record (its first label when firstLabel);
    // copy: an earlier label printed the same record.
    void check(bool firstLabel, qint64 record, bool copy, int i, const ElementValues& values) {
        const LabelElement& e = document_.elements[i];
        if (extent_.unitsPerMm() <= 0) return;
        if (const std::optional<DrawProblem> why = undrawableReason(e)) {
            if (firstLabel) notDrawn(record, i, *why);
            return;
        }
        const ElementKind kind = e.elementKind();
        // What every label prints alike is said once, what a record prints once for all its labels.
        const bool same = (kind == ElementKind::Text && !e.readsBook()) ||
                          (kind == ElementKind::Barcode && !e.progresses() && !e.readsBook());
        if ((same && !firstLabel) || (copy && e.readsBook())) return;
        if (kind == ElementKind::Barcode) {
            const QString code = printedCode(e, values);
            // Without a record's code the label goes without the barcode: nothing to say.
            if (!(code.isEmpty() && e.readsBook())) checkBarcode(record, i, code);
        } else if (kindTraits(e).text) {
            if (const std::optional<QString> text = printedText(e, values)) checkText(record, i, *text);
        } else if (kind == ElementKind::Image && e.codeColumn() && values.fieldText &&
                   !values.fieldText->trimmed().isEmpty() && values.recordPicture.isNull()) {
            RunProblem problem;
            problem.kind = RunProblem::Kind::Picture;
            problem.record = record;
            problem.element = i;
            problem.column = *e.codeColumn();
            problem.value = values.fieldText->trimmed();
            add(std::move(problem));
        }
    }

    void unusableLabelCount(qint64 record, const QString& value) {
        RunProblem problem;
        problem.kind = RunProblem::Kind::LabelCount;
        problem.record = record;
        problem.value = value;
        add(std::move(problem));
    }

private:
    void notDrawn(qint64 record, int i, const DrawProblem& why) {
        RunProblem problem;
        problem.kind = RunProblem::Kind::NotDrawn;
        problem.record = record;
        problem.element = i;
        problem.reason = why;
        add(std::move(problem));
    }

    void checkText(qint64 record, int i, const QString& text) {
        const LabelElement& e = document_.elements[i];
        const QRectF box = extent_.textBox(i, text);
        const QRectF& label = extent_.label();
        const std::pair<RunProblem::Edge, double> past[] = {
            {RunProblem::Edge::Right, box.right() - label.right()},
            {RunProblem::Edge::Left, label.left() - box.left()},
            {RunProblem::Edge::Bottom, box.bottom() - label.bottom()},
            {RunProblem::Edge::Top, label.top() - box.top()},
        };
        const auto worst = std::max_element(std::begin(past), std::end(past),
                                            [this](const auto& a, const auto& b) { return reach(a) < reach(b); });
        const double mm = reach(*worst) / extent_.unitsPerMm();
        if (mm <= kToleranceMm) return;
        RunProblem problem;
        problem.record = record;
        problem.element = i;
        problem.column = e.elementKind() == ElementKind::BookField ? e.text().trimmed() : QString();
        problem.value = text;
        problem.edge = worst->first;
        problem.pastMm = mm;
        add(std::move(problem));
    }

    void checkBarcode(qint64 record, int i, const QString& code) {
        const LabelElement& e = document_.elements[i];
        configureBarcode(barcode_, e, code);
        barcode_.setModuleWidth(e.moduleWidth() / extent_.unitsPerMm());
        RunProblem problem;
        problem.record = record;
        problem.element = i;
        problem.column = e.codeColumn().value_or(QString());
        problem.value = code;
        const std::optional<double> module = barcode_.moduleIn(QSizeF(e.width(), e.height()) / extent_.unitsPerMm());
        if (!module) {
            problem.kind = RunProblem::Kind::Barcode;
            problem.reason = {DrawProblem::Kind::Barcode, barcode_.problem()};
            add(std::move(problem));
        } else if (*module < kFinestModuleMm) {
            problem.kind = RunProblem::Kind::FineModules;
            problem.moduleMm = *module;
            add(std::move(problem));
        }
    }

    void add(RunProblem problem) {
        ++result_.problemCount;
        if (result_.problems.size() < RunCheck::kMostListed) result_.problems.append(std::move(problem));
    }

    const LabelDocument& document_;
    RunCheck& result_;
    // How far a text runs past an edge; not at all past a tape's far end.
    double reach(const std::pair<RunProblem::Edge, double>& past) const {
        return tapeEnd_ == past.first ? 0.0 : past.second;
    }

    LabelExtent extent_;
    std::optional<RunProblem::Edge> tapeEnd_;
    BarcodeComponent barcode_;
};

}  // namespace

RunCheck checkRun(const LabelDocument& document, const PrintJob& job, RunRecords* records,
                  const QString& counterOfEnd) {
    RunCheck result;
    bool failed = false;
    const PageComposition composition = PageComposition::compose(document, job, records, [&failed] { failed = true; });
    result.labels = composition.toPrint();
    if (result.tooLarge()) {
        result.bookFailed = failed;
        return result;
    }
    Checker checker(document, job, result);
    const bool printsRecords = records && composition.bookRecords();
    QVector<ElementValues> values(document.elements.count() + 1);
    qint64 label = 0;
    qint64 lastRecord = 0;
    for (qint64 page = 1; page <= composition.pages() && !failed; ++page) {
        PageLoop loop(composition, document, page, records, &failed, [&failed] { failed = true; });
        LabelSlot slot;
        while (loop.nextSlot(slot) && !failed) {
            ++label;
            for (int i = 1; i <= document.elements.count(); ++i) {
                values[i] = loop.valuesFor(i);
                values[i].counterOfEnd = counterOfEnd;
                loop.afterElement(i);
            }
            const qint64 record = printsRecords ? records->position() : label;
            const bool copy = printsRecords && record == lastRecord;
            if (printsRecords && !copy) {
                if (const std::optional<QString> value = records->unusableLabelCount()) {
                    checker.unusableLabelCount(record, *value);
                }
            }
            for (int i = 1; i <= document.elements.count(); ++i) checker.check(label == 1, record, copy, i, values[i]);
            lastRecord = record;
        }
    }
    result.bookFailed = failed;
    return result;
}

bool RunCheck::tooLarge() const {
    return labels > kMostLabels;
}

QString runProblemText(const LanguageTable& table, const RunProblem& problem, const std::array<QString, 10>& captions) {
    if (problem.kind == RunProblem::Kind::NotDrawn) return elementNotDrawnText(table, problem.element, problem.reason);
    const QLocale locale;
    const QString quoted = quotedValue(problem.value);
    const QString record = locale.toString(problem.record);
    const std::optional<int> column = fieldColumnNumber(problem.column);
    const QString columnName =
        column && !captions[*column - 1].trimmed().isEmpty() ? captions[*column - 1].trimmed() : problem.column;
    const QString what = columnName.isEmpty() ? quoted : columnName + u' ' + quoted;
    if (problem.kind == RunProblem::Kind::Barcode) {
        return table.message(msg::barcodeNotDrawable, {record, what, drawProblemText(table, problem.reason)});
    }
    if (problem.kind == RunProblem::Kind::Picture) return table.message(msg::pictureNotReadable).arg(record, what);
    if (problem.kind == RunProblem::Kind::FineModules) {
        return table.message(msg::modulesTooFine).arg(record, what, locale.toString(problem.moduleMm, 'f', 2));
    }
    if (problem.kind == RunProblem::Kind::LabelCount) {
        return table.message(msg::unusableLabelCount).arg(record, quoted);
    }
    const MessageText* edges[] = {&msg::pastLeftEdge, &msg::pastRightEdge, &msg::pastTopEdge, &msg::pastBottomEdge};
    return table.message(*edges[static_cast<int>(problem.edge)])
        .arg(record, what, locale.toString(problem.pastMm, 'f', 1));
}

}  // namespace vorendo
