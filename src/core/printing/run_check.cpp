/*
 * Walks through a run label by label as printing would and collects what would print badly or not
 * at all. checkRun composes the run, gathers each label's values and gives them to one Checker:
 * startLabel first, then check for each element in order, then checkTapeLength, and only then is
 * labelLeftOut read. The Checker remembers what it has said, so a problem shared by many labels is
 * listed once while the labels it leaves out are still counted one by one. Findings reach the
 * RunCheck through add; runProblemCode and runProblemText put them into words.
 */
#include "printing/run_check.h"

#include <QLocale>
#include <QTransform>

#include <cmath>
#include <limits>
#include <vector>

#include "document/element_kinds.h"
#include "document/rgb_value.h"
#include "document/text_routines.h"
#include "document/units.h"
#include "printing/drawing_reasons.h"
#include "printing/label_extent.h"
#include "printing/page_renderer.h"
#include "printing/printing.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "printing/turned_label.h"
#include "rendering/barcode_component.h"
#include "rendering/element_box.h"
#include "rendering/printed_module.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Less than this past an edge is within what a printer places.
constexpr double kToleranceMm = 0.05;
// Module widths are stored in single precision: a width this close to its least is that width.
constexpr double kModuleToleranceMm = 0.0005;

// The parts of quiet that lie outside marks, which it holds.
QVector<QRectF> quietStrips(const QRectF& quiet, const QRectF& marks) {
    // The side strips take the full height, corners included, and the upper and lower ones fill
    // the width between them. A quiet zone of 40 × 20 mm around marks from (5, 2) to (35, 18)
    // gives two strips of 5 × 20 and two of 30 × 2.
    const QRectF strips[] = {
        QRectF(QPointF(quiet.left(), quiet.top()), QPointF(marks.left(), quiet.bottom())),
        QRectF(QPointF(marks.right(), quiet.top()), QPointF(quiet.right(), quiet.bottom())),
        QRectF(QPointF(marks.left(), quiet.top()), QPointF(marks.right(), marks.top())),
        QRectF(QPointF(marks.left(), marks.bottom()), QPointF(marks.right(), quiet.bottom())),
    };
    QVector<QRectF> kept;
    for (const QRectF& strip : strips) {
        // A side without a quiet zone gives no strip, and with no strips at all coveringElement
        // has nothing to look for.
        if (strip.width() > kToleranceMm && strip.height() > kToleranceMm) kept.append(strip);
    }
    return kept;
}

// Whether an element prints alike on every label of a run.
bool alike(const LabelElement& e) {
    // Decides how often an element is checked: one that is alike is gone over on the first label
    // only. Counters and book fields fall to the default and count as changing.
    switch (e.elementKind()) {
        case ElementKind::Text:
            return !e.readsBook();
        case ElementKind::Barcode:
            return !e.progresses() && !e.readsBook();
        case ElementKind::Figure:
            return true;
        case ElementKind::Image:
            return !e.codeColumn();
        default:
            return false;
    }
}

// Whether an element's ink reaches into a quiet strip: an outlined figure only by its outline.
bool inks(const LabelElement& e, const QRectF& box, const QRectF& strip, double lineMm) {
    const QRectF overlap = box & strip;
    if (overlap.width() <= kToleranceMm || overlap.height() <= kToleranceMm) return false;
    if (e.elementKind() != ElementKind::Figure) return true;
    const FigureKind figure = e.figureKind();
    if (figure != FigureKind::Rectangle && figure != FigureKind::Ellipse) return true;
    // Inside the outline nothing is drawn; an ellipse's inside holds the rectangle inscribed in it.
    const double line = lineMm;
    // Half of 1 − 0.707 is about 0.146 of each side. For an ellipse of 40 × 20 mm that takes 5.9
    // mm off left and right and 2.9 mm off top and bottom, leaving the inscribed 28.3 × 14.1 mm
    // before the line is taken off.
    const double inset = figure == FigureKind::Ellipse ? (1 - M_SQRT1_2) / 2 : 0;
    const QRectF inside = box.adjusted(box.width() * inset + line, box.height() * inset + line,
                                       -box.width() * inset - line, -box.height() * inset - line);
    // A strip wholly inside the outline meets no ink. One that reaches past the inner rectangle
    // counts as inked, even where an ellipse's curve lies further out.
    return !inside.contains(strip);
}

// Holds what must be remembered from label to label: the quiet zones found, the coverings already
// said, the last record too long for its tape, and how far a left-out label spreads. It refers to
// the document and the caller's RunCheck, which must both outlive it. Its lists have one place
// more than there are elements, because elements count from 1.
class Checker {
public:
    Checker(const LabelDocument& document, const PrintJob& job, const PrintableArea& printable,
            std::optional<int> printerDots, RunCheck& result)
        : document_(document),
          result_(result),
          extent_(document, job),
          quietStrips_(document.elements.count() + 1),
          coverSaid_(document.elements.count() + 1),
          printerDots_(printerDots) {
        // A label on tape grows with its content: its far end is no edge.
        if (isTape(document.header, document.format))
            tapeEnd_ = isTurned(document.header) ? RunProblem::Edge::Right : RunProblem::Edge::Bottom;
        // Comes after tapeEnd_ is settled, since findPrintable reads it to tell a tape from a
        // sheet.
        findPrintable(printable);
    }

    // Before the elements of the run's label `label`; copy: an earlier label printed the same record.
    void startLabel(qint64 label, bool copy, const QString& key) {
        label_ = label;
        key_ = key;
        // A copy keeps what its record's first label found. A record that prints three labels with
        // an undrawable code of its own is listed once but adds three to the labels left out.
        if (!copy) recordLeavesOut_ = false;
        labelLeftOut_ = everyLabelLeftOut_ || recordLeavesOut_;
    }
    // After its elements: whether the label does not print.
    bool labelLeftOut() const { return labelLeftOut_; }

    // Element i on a label printing record (its first label when firstLabel);
    // copy: an earlier label printed the same record.
    void check(bool firstLabel, qint64 record, bool copy, int i, const QVector<ElementValues>& labelValues) {
        const LabelElement& e = document_.elements[i];
        const ElementValues& values = labelValues[i];
        if (extent_.unitsPerMm() <= 0) return;
        const ElementKind kind = e.elementKind();
        // What every label prints alike is said once, what a record prints once for all its labels.
        const bool same = alike(e);
        // Both are set before anything can be added, because add reads them to decide whether a
        // left-out label takes the whole run or its record's other labels with it.
        every_ = same;
        recordsOwn_ = e.readsBook();
        if (const std::optional<DrawProblem> why = undrawableReason(e)) {
            // The reason is found from the element alone, without the label's values, so it holds
            // on each label whatever the element's kind.
            every_ = true;
            if (firstLabel) notDrawn(record, i, *why);
            return;
        }
        // The elements that change from label to label may come over a fixed code's quiet zone on any of them.
        if (kind == ElementKind::Barcode && same && !firstLabel && !copy && !coverSaid_[i]) {
            // Passing false skips the elements that are alike, which checkBarcode has already
            // compared on the first label. The strips are those stored then; if that check ended
            // early there are none, and nothing is found.
            if (const std::optional<int> over = coveringElement(i, quietStrips_[i], labelValues, false)) {
                RunProblem problem;
                problem.kind = RunProblem::Kind::QuietZoneCovered;
                problem.record = record;
                problem.element = i;
                problem.value = printedCode(e, values);
                problem.coveringElement = *over;
                coverSaid_[i] = true;
                add(std::move(problem));
            }
        }
        // What gets past this line is an element on the first label, a record's element on the
        // first label of its record, or a changing element that reads no record, which is checked
        // on each label.
        if ((same && !firstLabel) || (copy && e.readsBook())) return;
        if (values.refusal) {
            RunProblem problem;
            problem.kind = RunProblem::Kind::Unwritten;
            problem.record = record;
            problem.element = i;
            problem.column = values.refusal->name;
            problem.value = values.refusal->value;
            problem.reason = DrawProblem(*values.refusal);
            add(std::move(problem));
            // A refused value is not measured: nothing about size or edges is said for it.
            return;
        }
        if (kind == ElementKind::Barcode) {
            const QString code = printedCode(e, values);
            // Without a record's code the label goes without the barcode: nothing to say.
            if (!(code.isEmpty() && e.readsBook())) checkBarcode(record, i, code, labelValues);
        } else if (kindTraits(e).text) {
            if (const std::optional<QString> text = printedText(e, values)) checkText(record, i, *text);
        } else if (kind == ElementKind::Image && e.codeColumn() && values.fieldText &&
                   !values.fieldText->trimmed().isEmpty() && values.recordPicture.isNull()) {
            // Reached when the record names a file but no picture came of it. A blank name is no
            // problem.
            RunProblem problem;
            problem.kind = RunProblem::Kind::Picture;
            problem.record = record;
            problem.element = i;
            problem.column = *e.codeColumn();
            problem.value = values.fieldText->trimmed();
            add(std::move(problem));
        }
    }

    // A label on tape as long as its elements with these values need: no longer than a format may be.
    void checkTapeLength(qint64 record, bool copy, const QVector<ElementValues>& values) {
        if (!tapeEnd_ || extent_.unitsPerMm() <= 0) return;
        const double length = tapeLength(document_, extent_, values);
        // Each copy is measured anew, as a counter may make a later one longer. If the record's
        // first label fits and its second does not, the second is the one listed.
        if (length <= kLongestTapeMm) return;
        // A record's copies are said once, with its first label.
        if (copy && tooLongRecord_ == record) {
            // Already listed for this record, but this label does not print either and has to be
            // counted.
            labelLeftOut_ = true;
            return;
        }
        tooLongRecord_ = record;
        // Both flags still hold what the last element left in them. Uncleared, they could make add
        // leave out the whole run or the record for the length of one label.
        every_ = false;
        recordsOwn_ = false;
        RunProblem problem;
        problem.kind = RunProblem::Kind::TapeTooLong;
        problem.record = record;
        problem.neededMm = length;
        add(std::move(problem));
    }

    // This kind does not leave a label out, so every_ and recordsOwn_ need not be set for it.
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

    // The edge a box (millimetres) runs furthest past, and how far.
    std::pair<RunProblem::Edge, double> furthestPast(const QRectF& box) const {
        // Dividing is sound here because check returns before any measuring when unitsPerMm() is
        // not above zero.
        const QRectF label(extent_.label().topLeft() / extent_.unitsPerMm(),
                           extent_.label().size() / extent_.unitsPerMm());
        // A side the box stays within gives a negative distance, so the largest value is the worst
        // edge. On a label 50 mm wide, a box from 45 to 53 gives 3 on the right and −45 on the
        // left. Of equal distances the first in this list wins.
        const std::pair<RunProblem::Edge, double> past[] = {
            {RunProblem::Edge::Right, box.right() - label.right()},
            {RunProblem::Edge::Left, label.left() - box.left()},
            {RunProblem::Edge::Bottom, box.bottom() - label.bottom()},
            {RunProblem::Edge::Top, label.top() - box.top()},
        };
        const auto worst = std::max_element(std::begin(past), std::end(past),
                                            [this](const auto& a, const auto& b) { return reach(a) < reach(b); });
        return {worst->first, reach(*worst)};
    }

    QRectF inMm(const QRectF& canvas) const {
        return QRectF(canvas.topLeft() / extent_.unitsPerMm(), canvas.size() / extent_.unitsPerMm());
    }

    // The page's printable part and how far the last label lies from the first
    // (millimetres, the canvas's frame): the band is the page's, each edge met by its outer labels.
    void findPrintable(const PrintableArea& area) {
        // printable_ then stays empty, and the tests against the band are passed over.
        if (area.isEmpty() || extent_.unitsPerMm() <= 0) return;
        const LabelHeader& h = document_.header;
        const SheetFormat& f = document_.format;
        QSizeF page(h.pageWidth, h.pageHeight);
        PrintableArea band = area;
        if (tapeEnd_) {
            // A tape label's length is its content's; the band across the tape is all there is.
            const bool lying = isTurned(h);
            // With a length no label reaches, the far end of the tape cannot count as part of the
            // band.
            band = area.acrossTape(lying);
            (lying ? page.rwidth() : page.rheight()) = std::numeric_limits<float>::max();
        }
        printable_ = band.printableRect(page);
        const QPointF first = labelSlot(h, f, 0, 0).topLeft();
        // From the first label's corner to that of the last whole row and column. Three columns
        // set 70 mm apart give 140 across.
        lastSlot_ = labelSlot(h, f, wholeRows(f) - 1, wholeColumns(f) - 1).topLeft() - first;
    }

    // The edge where a box (millimetres, the first label's) reaches furthest into the unprintable band, and how far.
    std::pair<RunProblem::Edge, double> furthestIntoBand(const QRectF& box) const {
        const QRectF& in = *printable_;
        // Left and top are tested where the first label lies, right and bottom where the last one
        // does. With the last label 140 mm along, a box ending at 68 mm ends at 208 there; if the
        // page prints up to 206, it reaches 2 mm into the band.
        const std::pair<RunProblem::Edge, double> into[] = {
            {RunProblem::Edge::Right, box.right() + lastSlot_.x() - in.right()},
            {RunProblem::Edge::Left, in.left() - box.left()},
            {RunProblem::Edge::Bottom, box.bottom() + lastSlot_.y() - in.bottom()},
            {RunProblem::Edge::Top, in.top() - box.top()},
        };
        return *std::max_element(std::begin(into), std::end(into),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    // A problem past the label's edge says more than one into the printer's margin: said alone.
    void addPastEdgeOrIntoBand(RunProblem problem, const QRectF& box) {
        // The caller's kind is kept for the label's own edge; only the band below sets its own.
        if (const auto [edge, mm] = furthestPast(box); mm > kToleranceMm) {
            problem.edge = edge;
            problem.pastMm = mm;
            add(std::move(problem));
            return;
        }
        if (!printable_) return;
        if (const auto [edge, mm] = furthestIntoBand(box); mm > kToleranceMm) {
            problem.kind = RunProblem::Kind::UnprintableMargin;
            problem.edge = edge;
            problem.pastMm = mm;
            add(std::move(problem));
        }
    }

    void checkText(qint64 record, int i, const QString& text) {
        const LabelElement& e = document_.elements[i];
        RunProblem problem;
        problem.record = record;
        problem.element = i;
        // A book field's text is the name of its column. For other texts the column stays empty,
        // and runProblemText then gives the value alone.
        problem.column = e.elementKind() == ElementKind::BookField ? e.text().trimmed() : QString();
        problem.value = text;
        addPastEdgeOrIntoBand(std::move(problem), inMm(extent_.textBox(i, text)));
    }

    // Lays the code out in its box and tests in turn the width of its bars, where the bars land,
    // and its quiet zone. A code that cannot be laid out, or bars past the label's edge, end the
    // check at once; quietStrips_ then keeps what it held before.
    void checkBarcode(qint64 record, int i, const QString& code, const QVector<ElementValues>& values) {
        const LabelElement& e = document_.elements[i];
        configureBarcode(barcode_, e, code);
        // Zero for two-dimensional codes, for which the test for narrowed bars below therefore
        // never holds.
        const double setModule = isTwoDimensional(e.symbology()) ? 0 : e.moduleWidth() / extent_.unitsPerMm();
        const double minimum = symbologyTraits(e.symbology()).minimumModuleMm;
        // On a printer's dots the bars are as wide as whole dots make them, as printing draws them: laid out in
        // dots, said in millimetres.
        const double dotsPerMm = printerDots_ ? *printerDots_ / kMmPerInch : 1.0;
        // At 203 dots per inch there are about 8 dots to the millimetre: a box 50 mm wide is laid
        // out as about 400 dots, and the results are divided by the same factor afterwards.
        // Without a printer the factor is 1 and the layout is in millimetres throughout.
        barcode_.setModuleWidth(setModule * dotsPerMm);
        barcode_.setPrintedModule(
            printerDots_
                ? std::optional(printedModule(e.moduleWidth() / extent_.unitsPerMm(), *printerDots_, minimum).dots)
                : std::nullopt);
        RunProblem problem;
        problem.record = record;
        problem.element = i;
        problem.column = e.codeColumn().value_or(QString());
        problem.value = code;
        const QRectF box = inMm(QRectF(e.left(), e.top(), e.width(), e.height()));
        std::optional<BarcodeComponent::Layout> layout = barcode_.layoutIn(box.size() * dotsPerMm);
        if (!layout) {
            problem.kind = RunProblem::Kind::Barcode;
            problem.reason = {DrawProblem::Kind::Barcode, barcode_.problem()};
            add(std::move(problem));
            return;
        }
        // All three parts of the layout must be brought back together, because the tests below
        // compare them with the label and with each other in millimetres.
        layout->module /= dotsPerMm;
        layout->marks = QRectF(layout->marks.topLeft() / dotsPerMm, layout->marks.size() / dotsPerMm);
        layout->quietZone = QRectF(layout->quietZone.topLeft() / dotsPerMm, layout->quietZone.size() / dotsPerMm);
        // From here problem holds what the findings have in common. Those that do not end the
        // check are made on copies, so one code can be listed for several reasons.
        problem.moduleMm = layout->module;
        const bool narrowed = setModule > 0 && layout->module < setModule - kModuleToleranceMm;
        if (narrowed) {
            RunProblem narrow = problem;
            narrow.kind = RunProblem::Kind::NarrowedModules;
            narrow.wantedModuleMm = setModule;
            // A turn of 900 is a quarter. After an odd number of quarters the bars follow one
            // another down the box, so its height is their room.
            narrow.roomMm = e.turn() / 900 % 2 == 0 ? box.width() : box.height();
            // Bars set at 0.33 mm but laid out at 0.25 mm in 40 mm of room would need 40 × 0.33 /
            // 0.25 = 52.8 mm.
            narrow.neededMm = narrow.roomMm * setModule / layout->module;
            add(std::move(narrow));
        }
        // Narrowed bars are said once: as too fine only when the width set is.
        if ((narrowed ? setModule : layout->module) < minimum - kModuleToleranceMm) {
            // With a least width of 0.25 mm, bars set at 0.33 and narrowed to 0.2 are listed as
            // narrowed alone; bars set at 0.2 and narrowed to 0.15 are listed as both.
            RunProblem fine = problem;
            fine.kind = RunProblem::Kind::FineModules;
            fine.wantedModuleMm = minimum;
            add(std::move(fine));
        }
        // Where the symbol lands: turned about its box's centre, as it is drawn.
        const QSizeF unturned = e.turn() / 900 % 2 == 0 ? box.size() : box.size().transposed();
        QTransform turn;
        turn.translate(box.center().x(), box.center().y());
        turn.rotate(-90.0 * (e.turn() / 900));
        turn.translate(-unturned.width() / 2, -unturned.height() / 2);
        const QRectF marks = turn.mapRect(layout->marks);
        const QRectF quiet = turn.mapRect(layout->quietZone);
        if (const auto [edge, mm] = furthestPast(marks); mm > kToleranceMm) {
            const bool across = edge == RunProblem::Edge::Left || edge == RunProblem::Edge::Right;
            const std::optional<double> gap = across ? gapAcross(document_.format) : gapDown(document_.format);
            // With a gap of 3 mm between labels, bars 5 mm past the edge reach the next label,
            // while bars 2 mm past it end in the gap. When no gap is given the finding stays
            // BarcodePastEdge.
            problem.kind = gap && mm > *gap + kToleranceMm ? RunProblem::Kind::BarcodeIntoNeighbour
                                                           : RunProblem::Kind::BarcodePastEdge;
            problem.edge = edge;
            problem.pastMm = mm;
            add(std::move(problem));
            return;
        }
        if (printable_) {
            // Does not end the check: the same code may also have its quiet zone cut or covered.
            if (const auto [edge, mm] = furthestIntoBand(marks); mm > kToleranceMm) {
                RunProblem cut = problem;
                cut.kind = RunProblem::Kind::UnprintableMargin;
                cut.edge = edge;
                cut.pastMm = mm;
                add(std::move(cut));
            }
        }
        if (const auto [edge, mm] = furthestPast(quiet); mm > kToleranceMm) {
            RunProblem cut = problem;
            cut.kind = RunProblem::Kind::QuietZoneCut;
            cut.edge = edge;
            const bool across = edge == RunProblem::Edge::Left || edge == RunProblem::Edge::Right;
            const bool before = edge == RunProblem::Edge::Left || edge == RunProblem::Edge::Top;
            // The quiet zone's width on the side that is cut. If 3.3 mm are needed on the right
            // and the zone runs 1.3 mm past the edge, 2 mm of room remain.
            cut.neededMm = across ? (before ? marks.left() - quiet.left() : quiet.right() - marks.right())
                                  : (before ? marks.top() - quiet.top() : quiet.bottom() - marks.bottom());
            // Bars may lie past the edge by up to the tolerance and still get here, which would
            // make the room slightly negative without the floor of 0.
            cut.roomMm = std::max(0.0, cut.neededMm - mm);
            add(std::move(cut));
        }
        // Stored before the return below, because check compares a fixed code's strips with the
        // changing elements of later labels.
        quietStrips_[i] = quietStrips(quiet, marks);
        // A record's code is said on each record, any other once.
        if (coverSaid_[i] && !e.readsBook()) return;
        if (const std::optional<int> over = coveringElement(i, quietStrips_[i], values, true)) {
            problem.kind = RunProblem::Kind::QuietZoneCovered;
            problem.coveringElement = *over;
            coverSaid_[i] = true;
            add(std::move(problem));
        }
    }

    // The first element other than barcode i whose ink lies in one of its
    // quiet strips (millimetres); with alikeToo, the elements alike on every label among them.
    std::optional<int> coveringElement(int i, const QVector<QRectF>& strips, const QVector<ElementValues>& values,
                                       bool alikeToo) {
        // Elements are tried from 1 upwards, so when several cover the code the lowest number is
        // named.
        if (strips.isEmpty()) return std::nullopt;
        for (int j = 1; j <= document_.elements.count(); ++j) {
            // An element that cannot be drawn leaves no ink, so it covers nothing. A figure is
            // measured by its ink, any other element by its box with this label's values; one
            // without a box is passed over.
            const LabelElement& other = document_.elements[j];
            if (j == i || (!alikeToo && alike(other)) || undrawableReason(other)) continue;
            // A light panel under the code (drawn before it) is its background, as paper is.
            if (j < i && other.elementKind() == ElementKind::Figure &&
                qGray(colorFromRgbValue(other.color()).rgb()) >= 128)
                continue;
            const std::optional<QRectF> box =
                other.elementKind() == ElementKind::Figure ? elementInk(other) : extent_.elementBox(j, values[j]);
            if (!box) continue;
            const QRectF mm = inMm(*box);
            for (const QRectF& strip : strips) {
                if (inks(other, mm, strip, other.lineThickness() / extent_.unitsPerMm())) return j;
            }
        }
        return std::nullopt;
    }

    // The one way into the result, called after startLabel so that label number and key are the
    // current ones. A problem that leaves the label out also marks the rest of the run when every_
    // is set, and the record's further labels when recordsOwn_ is.
    void add(RunProblem problem) {
        problem.label = label_;
        problem.key = key_;
        if (problem.leavesLabelOut()) {
            labelLeftOut_ = true;
            if (every_) everyLabelLeftOut_ = true;
            if (recordsOwn_) recordLeavesOut_ = true;
        }
        ++result_.problemCount;
        // problemCount goes on rising after the list is full, so it can be larger than the list is
        // long.
        if (result_.problems.size() < RunCheck::kMostListed) result_.problems.append(std::move(problem));
    }

    const LabelDocument& document_;
    RunCheck& result_;
    // How far a text runs past an edge; not at all past a tape's far end.
    double reach(const std::pair<RunProblem::Edge, double>& past) const {
        // The 0 still exceeds the negative distances of a box well inside the label. The tape's
        // far end may thus be named as the worst edge, but with a distance below the tolerance the
        // callers test for.
        return tapeEnd_ == past.first ? 0.0 : past.second;
    }

    LabelExtent extent_;
    // Each barcode's quiet zone beyond its bars where it was last checked, and whether a covering was said.
    std::vector<QVector<QRectF>> quietStrips_;
    std::vector<bool> coverSaid_;
    // The far end of a tape, right when the label lies and bottom when it stands. Empty on sheets,
    // so it also tells whether the run is on tape.
    std::optional<RunProblem::Edge> tapeEnd_;
    // The part of the page the printer prints, when its printable area is known.
    std::optional<QRectF> printable_;
    std::optional<int> printerDots_;
    // Read only while printable_ is set; findPrintable fills both together.
    QPointF lastSlot_;
    // The record whose label on tape was last found too long.
    qint64 tooLongRecord_ = 0;
    BarcodeComponent barcode_;
    qint64 label_ = 0;
    QString key_;
    // The element being checked prints alike on every label, or is the record's own.
    bool every_ = false;
    bool recordsOwn_ = false;
    bool labelLeftOut_ = false;
    // Once set it holds for the rest of the run, whereas recordLeavesOut_ is cleared by the first
    // label of the next record.
    bool everyLabelLeftOut_ = false;
    bool recordLeavesOut_ = false;
};

}  // namespace

// Composes the run afresh and moves through the records as it goes. A failed read sets failed
// through the callbacks, which ends both loops and is told in bookFailed beside whatever was found
// until then.
RunCheck checkRun(const LabelDocument& document, const PrintJob& job, RunRecords* records, const QString& counterOfEnd,
                  const QString& keyColumn, const PrintableArea& printable, std::optional<int> printerDots) {
    RunCheck result;
    bool failed = false;
    const PageComposition composition = PageComposition::compose(document, job, records, [&failed] { failed = true; });
    result.labels = composition.toPrint();
    // A run beyond the limit is not walked through: the result holds its number of labels and no
    // problems.
    if (result.tooLarge()) {
        result.bookFailed = failed;
        return result;
    }
    Checker checker(document, job, printable, printerDots, result);
    const bool printsRecords = records && composition.bookRecords();
    result.printsRecords = printsRecords;
    QVector<ElementValues> values(document.elements.count() + 1);
    qint64 label = 0;
    qint64 lastRecord = 0;
    for (qint64 page = 1; page <= composition.pages() && !failed; ++page) {
        PageLoop loop(composition, document, page, records, &failed, [&failed] { failed = true; });
        LabelSlot slot;
        // failed is tested after nextSlot, so a failure on the way to a slot keeps that label from
        // being checked.
        while (loop.nextSlot(slot) && !failed) {
            ++label;
            // The values of the whole label are gathered before the first check, because
            // coveringElement and tapeLength also look at elements that come later in the order.
            for (int i = 1; i <= document.elements.count(); ++i) {
                values[i] = loop.valuesFor(i);
                values[i].counterOfEnd = counterOfEnd;
                loop.afterElement(i);
            }
            // Without records the label's own number stands in for the record, and no label counts
            // as a copy.
            const qint64 record = printsRecords ? records->position() : label;
            // Compared with the label just before, so a record's labels are taken as copies only
            // while they follow one another.
            const bool copy = printsRecords && record == lastRecord;
            QString key;
            if (printsRecords && !keyColumn.isEmpty()) {
                // A column that is not found leaves the key empty; the check goes on without it.
                if (const std::optional<QString> column = records->columnNamed(keyColumn)) {
                    key = bookFieldText(records->value(*column)).value_or(QString());
                }
            }
            checker.startLabel(label, copy, key);
            if (printsRecords && !copy) {
                // Asked once for each record, and after startLabel, so that the problem carries
                // the record's first label and its key.
                if (const std::optional<QString> value = records->unusableLabelCount()) {
                    checker.unusableLabelCount(record, *value);
                }
            }
            for (int i = 1; i <= document.elements.count(); ++i) checker.check(label == 1, record, copy, i, values);
            checker.checkTapeLength(record, copy, values);
            if (checker.labelLeftOut()) ++result.labelsLeftOut;
            lastRecord = record;
        }
    }
    result.bookFailed = failed;
    return result;
}

bool RunProblem::leavesLabelOut() const {
    // add goes by this list. Other kinds, such as bars too fine or a quiet zone cut, are listed
    // without counting the label as left out, so a new kind that stops a label from printing must
    // be named here.
    return kind == Kind::Barcode || kind == Kind::NotDrawn || kind == Kind::Picture || kind == Kind::TapeTooLong ||
           kind == Kind::Unwritten;
}

// Fixed words for programs that read the findings, the same in each language. A kind without a
// case here gives an empty string.
QString runProblemCode(const RunProblem& problem) {
    switch (problem.kind) {
        case RunProblem::Kind::PastEdge: {
            // Indexed by the value of Edge, so the order must follow that enumeration: left,
            // right, top, bottom. The table of messages in runProblemText has the same order.
            const char* edges[] = {"text-past-left-edge", "text-past-right-edge", "text-past-top-edge",
                                   "text-past-bottom-edge"};
            return QString::fromLatin1(edges[static_cast<int>(problem.edge)]);
        }
        case RunProblem::Kind::Barcode:
            switch (problem.reason.barcode.kind) {
                case BarcodeProblem::Kind::Gs1Data:
                    return QStringLiteral("gs1-data-invalid");
                case BarcodeProblem::Kind::CheckDigit:
                    return QStringLiteral("check-digit-wrong");
                case BarcodeProblem::Kind::DigitCount:
                    return QStringLiteral("digit-count-wrong");
                case BarcodeProblem::Kind::None:
                case BarcodeProblem::Kind::OutOfMemory:
                case BarcodeProblem::Kind::NoCode:
                case BarcodeProblem::Kind::Library:
                    break;
            }
            return QStringLiteral("barcode-not-drawable");
        case RunProblem::Kind::LabelCount:
            return QStringLiteral("labels-per-record-unusable");
        case RunProblem::Kind::NotDrawn:
            return QStringLiteral("element-not-drawn");
        case RunProblem::Kind::Picture:
            return QStringLiteral("picture-not-readable");
        case RunProblem::Kind::FineModules:
            return QStringLiteral("modules-too-fine");
        case RunProblem::Kind::BarcodePastEdge:
            return QStringLiteral("barcode-past-edge");
        case RunProblem::Kind::BarcodeIntoNeighbour:
            return QStringLiteral("barcode-into-neighbour");
        case RunProblem::Kind::NarrowedModules:
            return QStringLiteral("modules-narrowed");
        case RunProblem::Kind::QuietZoneCut:
            return QStringLiteral("quiet-zone-cut");
        case RunProblem::Kind::QuietZoneCovered:
            return QStringLiteral("quiet-zone-covered");
        case RunProblem::Kind::UnprintableMargin:
            return QStringLiteral("unprintable-margin");
        case RunProblem::Kind::TapeTooLong:
            return QStringLiteral("tape-too-long");
        case RunProblem::Kind::Unwritten:
            return QStringLiteral("value-not-formattable");
    }
    return QString();
}

QString elementKindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::Text:
            return QStringLiteral("text");
        case ElementKind::Image:
            return QStringLiteral("picture");
        case ElementKind::Barcode:
            return QStringLiteral("barcode");
        case ElementKind::Figure:
            return QStringLiteral("shape");
        case ElementKind::Counter:
            return QStringLiteral("counter");
        case ElementKind::BookField:
            return QStringLiteral("field");
        case ElementKind::Unknown:
            break;
    }
    return QStringLiteral("unknown");
}

bool RunCheck::tooLarge() const {
    // Exactly kMostLabels still passes, as it does in PrintRun::print.
    return labels > kMostLabels;
}

// Words one problem in the table's language. Kinds with a wording of their own return early, the
// next ones share the record, column and value put together here, and what is left at the end is
// something past an edge.
QString runProblemText(const LanguageTable& table, const RunProblem& problem, const std::array<QString, 10>& captions) {
    if (problem.kind == RunProblem::Kind::NotDrawn) return elementNotDrawnText(table, problem.element, problem.reason);
    if (problem.kind == RunProblem::Kind::TapeTooLong) return tapeTooLongText(table, problem.record, problem.neededMm);
    const QLocale locale;
    if (problem.kind == RunProblem::Kind::Unwritten) {
        // A copy, so that the caption can take the place of the name without changing the problem.
        // Column numbers count from 1 and the captions from 0.
        FieldRefusal refusal = problem.reason.value;
        // A column named by its name is said by its caption, as the other lines say it.
        if (const std::optional<int> named = fieldColumnNumber(refusal.name)) {
            if (!captions[*named - 1].trimmed().isEmpty()) refusal.name = captions[*named - 1].trimmed();
        }
        return table.message(msg::valueNotWritten, {locale.toString(problem.record), fieldRefusalText(table, refusal)});
    }
    const QString quoted = quotedValue(problem.value);
    const QString record = locale.toString(problem.record);
    const std::optional<int> column = fieldColumnNumber(problem.column);
    // A caption that is not blank goes before the column's name. A name that is no known column
    // stays as it is.
    const QString columnName =
        column && !captions[*column - 1].trimmed().isEmpty() ? captions[*column - 1].trimmed() : problem.column;
    const QString what = columnName.isEmpty() ? quoted : columnName + u' ' + quoted;
    if (problem.kind == RunProblem::Kind::Barcode) {
        return table.message(msg::barcodeNotDrawable, {record, what, drawProblemText(table, problem.reason)});
    }
    if (problem.kind == RunProblem::Kind::Picture) return table.message(msg::pictureNotReadable).arg(record, what);
    // Bar widths are given to a thousandth of a millimetre and lengths to a tenth: 0.2542 shows as
    // 0.254, and 12.34 as 12.3.
    const auto module = [&locale](double mm) { return locale.toString(mm, 'f', 3); };
    const auto length = [&locale](double mm) { return locale.toString(mm, 'f', 1); };
    switch (problem.kind) {
        case RunProblem::Kind::FineModules:
            return table.message(msg::modulesTooFine)
                .arg(record, what, module(problem.moduleMm),
                     locale.toString(problem.wantedModuleMm, 'f', QLocale::FloatingPointShortest));
        case RunProblem::Kind::NarrowedModules:
            return table.message(msg::modulesNarrowed)
                .arg(record, what, module(problem.moduleMm), module(problem.wantedModuleMm), length(problem.neededMm),
                     length(problem.roomMm));
        case RunProblem::Kind::QuietZoneCut:
            return table.message(msg::quietZoneCut).arg(record, what, length(problem.roomMm), length(problem.neededMm));
        case RunProblem::Kind::QuietZoneCovered:
            return table.message(msg::quietZoneCovered).arg(record, what, QString::number(problem.coveringElement));
        case RunProblem::Kind::UnprintableMargin:
            return table.message(msg::intoUnprintableMargin).arg(record, what, length(problem.pastMm));
        default:
            break;
    }
    if (problem.kind == RunProblem::Kind::LabelCount) {
        return table.message(msg::unusableLabelCount).arg(record, quoted);
    }
    const MessageText* edges[] = {&msg::pastLeftEdge, &msg::pastRightEdge, &msg::pastTopEdge, &msg::pastBottomEdge};
    const QString past =
        table.message(*edges[static_cast<int>(problem.edge)]).arg(record, what, length(problem.pastMm));
    // For bars that reach the next label, the finished sentence about the edge is set into a
    // second one.
    return problem.kind == RunProblem::Kind::BarcodeIntoNeighbour ? table.message(msg::intoNeighbour).arg(past) : past;
}

}  // namespace vorendo
