#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "document/label_document.h"
#include "settings/messages.h"

namespace vorendo {

// The sizes a sheet format may have where formats are made (the label builder,
// the gLabels import): label sizes finite, above 0 and within 10 m; margins
// finite, from 0 to 10 m; gaps within 10 m and never overlapping the next label
// by more than a tenth of it; rows and columns whole numbers that a sheet can
// lay out. Stored labels and libraries are still read as they are.
// The longest length of a sheet, a label, a margin or a gap.
inline constexpr double kLongestFormatMm = 10000;

// Said to a person as the sentence with its values; the tools name the field
// and why in English.
struct FormatLimitProblem {
    QString field;  // the SheetFormat field's name, "columns"
    QString why;
    MessageText sentence;
    QStringList values;  // the sentence's %1, %2, …
};
std::optional<FormatLimitProblem> formatBeyondLimits(const SheetFormat& format);

// Labels of a single sheet that start beyond its page, where nothing of them
// can print: "columns: the last label starts 2730.0 mm across, beyond a page
// of 210.0 mm" (the sentence gives both of the last label's edges and the
// page). Labels that run over the edge are real sheets' and pass; so do
// continuous forms, whose page is made from their labels.
std::optional<FormatLimitProblem> labelsBeyondPage(const LabelHeader& header, const SheetFormat& format);

}  // namespace vorendo
