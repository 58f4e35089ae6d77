#include "printing/run_check.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QTransform>

#include <memory>

#include "document/element_kinds.h"
#include "document/text_routines.h"
#include "printing/page_renderer.h"
#include "printing/printing.h"
#include "printing/sheet_geometry.h"
#include "rendering/barcode_component.h"
#include "rendering/element_font.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// The canvas measures texts on the screen's pixels, 96 to the inch: 15 canvas units to a pixel at zoom 1.
constexpr double kCanvasUnitsPerPixel = 15;
constexpr int kScreenDotsPerMeter = 3780;
// Less than this past an edge is within what a printer places.
constexpr double kToleranceMm = 0.05;

// Where a text of size (unturned) lands on paper: turned about the corner the
// printer starts it at, from the element's stored place and box.
QRectF printedBox(const LabelElement& e, QSizeF size) {
    const double l = e.left();
    const double t = e.top();
    const double w = size.width();
    const double h = size.height();
    if (const std::optional<QuarterTurn> quarter = e.quarterTurn()) {
        switch (*quarter) {
            case QuarterTurn::Quarter:
                return QRectF(l, t + e.height() - w, h, w);
            case QuarterTurn::Half:
                return QRectF(l + e.width() - w, t + e.height() - h, w, h);
            case QuarterTurn::ThreeQuarters:
                return QRectF(l + e.width() - h, t, h, w);
            case QuarterTurn::None:
                return QRectF(l, t, w, h);
        }
    }
    QTransform turn;
    turn.translate(l, t);
    turn.rotate(-e.turn() / 10.0);
    turn.translate(-l, -t);
    return turn.mapRect(QRectF(l, t, w, h));
}

class Checker {
public:
    Checker(const LabelDocument& document, const PrintJob& job, RunCheck& result)
        : document_(document), result_(result), scratch_(1, 1, QImage::Format_RGB32) {
        scratch_.setDotsPerMeterX(kScreenDotsPerMeter);
        scratch_.setDotsPerMeterY(kScreenDotsPerMeter);
        label_ = firstLabelOnCanvas(document, job);
        unitsPerMm_ = document.format.labelWidth > 0 ? label_.width() / document.format.labelWidth : 0;
        metrics_.resize(document.elements.count() + 1);
    }

    // Element i on a label printing record (its first label when firstLabel);
    // copy: an earlier label printed the same record.
    void check(bool firstLabel, qint64 record, bool copy, int i, const ElementValues& values) {
        const LabelElement& e = document_.elements[i];
        if (unitsPerMm_ <= 0) return;
        if (const std::optional<QString> why = undrawableReason(e)) {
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
            if (!(code.isEmpty() && e.codeColumn())) checkBarcode(record, i, code);
        } else if (kindTraits(e).text) {
            if (const std::optional<QString> text = printedText(e, values)) checkText(record, i, *text);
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
    void notDrawn(qint64 record, int i, const QString& why) {
        RunProblem problem;
        problem.kind = RunProblem::Kind::NotDrawn;
        problem.record = record;
        problem.element = i;
        problem.reason = why;
        add(std::move(problem));
    }

    void checkText(qint64 record, int i, const QString& text) {
        const LabelElement& e = document_.elements[i];
        if (!metrics_[i]) metrics_[i] = std::make_unique<QFontMetricsF>(elementFont(e), &scratch_);
        const QFontMetricsF& metrics = *metrics_[i];
        const QSizeF measured = textSize(metrics, text) * kCanvasUnitsPerPixel;
        const double width = measured.width();
        // A shrinking text runs past the edge only when half its size does.
        const double factor = shrinkFactor(e, width, label_.right(), kShrinkMarginMm * unitsPerMm_);
        const QSizeF size(factor <= 0.5 ? width * 0.5 : width * factor, measured.height());
        const QRectF box = printedBox(e, size);
        const std::pair<RunProblem::Edge, double> past[] = {
            {RunProblem::Edge::Right, box.right() - label_.right()},
            {RunProblem::Edge::Left, label_.left() - box.left()},
            {RunProblem::Edge::Bottom, box.bottom() - label_.bottom()},
            {RunProblem::Edge::Top, label_.top() - box.top()},
        };
        const auto worst = std::max_element(std::begin(past), std::end(past),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        const double mm = worst->second / unitsPerMm_;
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
        barcode_.setSymbology(e.symbology());
        barcode_.setCheckDigit(computesCheckDigit(e, code));
        barcode_.setQrCorrection(e.qrCorrection());
        barcode_.setText(code);
        if (barcode_.encodes()) return;
        RunProblem problem;
        problem.kind = RunProblem::Kind::Barcode;
        problem.record = record;
        problem.element = i;
        problem.column = e.codeColumn().value_or(QString());
        problem.value = code;
        problem.reason = barcode_.error();
        add(std::move(problem));
    }

    void add(RunProblem problem) {
        ++result_.problemCount;
        if (result_.problems.size() < RunCheck::kMostListed) result_.problems.append(std::move(problem));
    }

    const LabelDocument& document_;
    RunCheck& result_;
    QImage scratch_;
    double unitsPerMm_ = 0;
    QRectF label_;
    std::vector<std::unique_ptr<QFontMetricsF>> metrics_;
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
    if (problem.kind == RunProblem::Kind::NotDrawn) return elementNotDrawnText(problem.element, problem.reason);
    const QLocale locale;
    const QString quoted = quotedValue(problem.value);
    const QString record = locale.toString(problem.record);
    const std::optional<int> column = fieldColumnNumber(problem.column);
    const QString columnName =
        column && !captions[*column - 1].trimmed().isEmpty() ? captions[*column - 1].trimmed() : problem.column;
    const QString what = columnName.isEmpty() ? quoted : columnName + u' ' + quoted;
    if (problem.kind == RunProblem::Kind::Barcode) {
        return table.message(msg::barcodeNotDrawable).arg(record, what, problem.reason);
    }
    if (problem.kind == RunProblem::Kind::LabelCount) {
        return table.message(msg::unusableLabelCount).arg(record, quoted);
    }
    const MessageText* edges[] = {&msg::pastLeftEdge, &msg::pastRightEdge, &msg::pastTopEdge, &msg::pastBottomEdge};
    return table.message(*edges[static_cast<int>(problem.edge)])
        .arg(record, what, locale.toString(problem.pastMm, 'f', 1));
}

}  // namespace vorendo
