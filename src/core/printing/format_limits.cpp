/*
 * Checks a sheet format in two steps, each returning the first problem it finds or nothing.
 * formatBeyondLimits tests the fields as numbers, by themselves or against the label's size.
 * labelsBeyondPage looks at the layout they make with a label's header, and asks whether the last
 * label still starts on the page.
 */
#include "printing/format_limits.h"

#include <QLocale>

#include <cmath>
#include <tuple>

#include "printing/sheet_geometry.h"

namespace vorendo {

namespace {

// Of a label's size, the most that the next label may overlap it.
constexpr double kMostOverlap = 0.1;

// isfinite turns away NaN and the infinities. The upper bound is included: 10000 mm passes.
bool isLength(float value, bool zeroAllowed) {
    return std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0) && value <= kLongestFormatMm;
}

}  // namespace

std::optional<FormatLimitProblem> formatBeyondLimits(const SheetFormat& format) {
    for (const auto& [name, value] :
         {std::pair{"labelWidth", format.labelWidth}, {"labelHeight", format.labelHeight}}) {
        if (!isLength(value, false)) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a length above 0 and within 10 m"),
                                      msg::formatLabelSize,
                                      {}};
        }
    }
    // Zero passes here, unlike for the label's size: labels may begin right at the sheet's edge.
    for (const auto& [name, value] : {std::pair{"leftMargin", format.leftMargin}, {"topMargin", format.topMargin}}) {
        if (!isLength(value, true)) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a length from 0 to 10 m"),
                                      msg::formatMarginsAndGaps,
                                      {}};
        }
    }
    // Real sheets overlap their labels by a little: butted labels measured with their bleed.
    for (const auto& [name, value, size] : {std::tuple{"horizontalGap", format.horizontalGap, format.labelWidth},
                                            {"verticalGap", format.verticalGap, format.labelHeight}}) {
        // A label 50 mm wide may have a horizontal gap down to -5 mm. The sizes were checked
        // above, so the lower bound is a finite number below zero.
        if (!(std::isfinite(value) && value >= -size * kMostOverlap && value <= kLongestFormatMm)) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a length from minus a tenth of the label to 10 m"),
                                      msg::formatMarginsAndGaps,
                                      {}};
        }
    }
    for (const auto& [name, value] : {std::pair{"rows", format.rows}, {"columns", format.columns}}) {
        // 2.5 fails because trunc makes it 2. The test says what must hold and is then negated, so
        // NaN, which fails every comparison, is refused too.
        if (!(value >= 1 && value <= kMostSlotsAcross && value == std::trunc(value))) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a whole number from 1 to %1").arg(kMostSlotsAcross),
                                      msg::formatRowsAndColumns,
                                      {QLocale().toString(kMostSlotsAcross)}};
        }
    }
    // Zero passes as well. With 3 rows and 7 columns, 21 is the most. This comes after the rows
    // and columns are checked, so the product is of sound counts.
    if (!(format.labelsPerSheet >= 0 && format.labelsPerSheet <= double(format.rows) * format.columns)) {
        return FormatLimitProblem{QStringLiteral("labelsPerSheet"),
                                  QStringLiteral("not from 0 to rows × columns"),
                                  msg::formatLabelsPerSheet,
                                  {}};
    }
    return std::nullopt;
}

std::optional<FormatLimitProblem> labelsBeyondPage(const LabelHeader& header, const SheetFormat& format) {
    if (isContinuousForm(header)) return std::nullopt;
    const QSizeF page = sheetSize(header, format, PageSizeRule::Printing);
    // Slots count from 0: with 7 rows and 3 columns the last is row 6, column 2. Its left and top
    // edges stand for the whole layout.
    const QRectF last = labelSlot(header, format, wholeRows(format) - 1, wholeColumns(format) - 1, SlotFrame::Paper);
    // The tools' text: arg writes these numbers with a decimal point whatever the locale, while mm
    // below follows the person's locale.
    const auto reach = [](double start, const char* way, double side) {
        return QStringLiteral("the last label starts %1 mm %2, beyond a page of %3 mm")
            .arg(start, 0, 'f', 1)
            .arg(QLatin1String(way))
            .arg(side, 0, 'f', 1);
    };
    const QLocale locale;
    const auto mm = [&locale](double length) { return locale.toString(length, 'f', 1); };
    // The order is the sentence's: left and top edge, then page width and height. Both problems
    // below use the same four.
    const QStringList values{mm(last.left()), mm(last.top()), mm(page.width()), mm(page.height())};
    // On a page 210 mm wide, a last label starting at 210 is refused; one starting at 200 passes,
    // even if it runs over the edge.
    if (last.left() >= page.width()) {
        return FormatLimitProblem{QStringLiteral("columns"), reach(last.left(), "across", page.width()),
                                  msg::formatBeyondPage, values};
    }
    // Reached only when the columns fit, so a layout beyond the page both ways is reported as
    // "columns".
    if (last.top() >= page.height()) {
        return FormatLimitProblem{QStringLiteral("rows"), reach(last.top(), "down", page.height()),
                                  msg::formatBeyondPage, values};
    }
    return std::nullopt;
}

}  // namespace vorendo
