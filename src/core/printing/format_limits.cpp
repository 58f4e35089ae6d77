#include "printing/format_limits.h"

#include <cmath>

#include "printing/sheet_geometry.h"

namespace {

constexpr double kLongestMm = 10000;

bool isLength(float value, bool zeroAllowed) {
    return std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0) && value <= kLongestMm;
}

}  // namespace

std::optional<FormatLimitProblem> formatBeyondLimits(const SheetFormat& format) {
    for (const auto& [name, value] :
         {std::pair{"labelWidth", format.labelWidth}, {"labelHeight", format.labelHeight}}) {
        if (!isLength(value, false)) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a length above 0 and within 10 m")};
        }
    }
    for (const auto& [name, value] : {std::pair{"leftMargin", format.leftMargin},
                                      {"topMargin", format.topMargin},
                                      {"horizontalGap", format.horizontalGap},
                                      {"verticalGap", format.verticalGap}}) {
        if (!isLength(value, true)) {
            return FormatLimitProblem{QString::fromLatin1(name), QStringLiteral("not a length from 0 to 10 m")};
        }
    }
    for (const auto& [name, value] : {std::pair{"rows", format.rows}, {"columns", format.columns}}) {
        if (!(value >= 1 && value <= kMostSlotsAcross && value == std::trunc(value))) {
            return FormatLimitProblem{QString::fromLatin1(name),
                                      QStringLiteral("not a whole number from 1 to %1").arg(kMostSlotsAcross)};
        }
    }
    if (!(format.labelsPerSheet >= 0 && format.labelsPerSheet <= double(format.rows) * format.columns)) {
        return FormatLimitProblem{QStringLiteral("labelsPerSheet"), QStringLiteral("not from 0 to rows × columns")};
    }
    return std::nullopt;
}

std::optional<FormatLimitProblem> labelsBeyondPage(const LabelHeader& header, const SheetFormat& format) {
    if (isContinuousForm(header)) return std::nullopt;
    const QSizeF page = sheetSize(header, format, PageSizeRule::Printing);
    const QRectF last = labelSlot(header, format, wholeRows(format) - 1, wholeColumns(format) - 1, SlotFrame::Paper);
    const auto reach = [](double start, const char* way, double side) {
        return QStringLiteral("the last label starts %1 mm %2, beyond a page of %3 mm")
            .arg(start, 0, 'f', 1)
            .arg(QLatin1String(way))
            .arg(side, 0, 'f', 1);
    };
    if (last.left() >= page.width()) {
        return FormatLimitProblem{QStringLiteral("columns"), reach(last.left(), "across", page.width())};
    }
    if (last.top() >= page.height()) {
        return FormatLimitProblem{QStringLiteral("rows"), reach(last.top(), "down", page.height())};
    }
    return std::nullopt;
}
