#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "document/error_info.h"

namespace vorendo {

// The values of a book's columns that the filter offers as bounds, as stored
// and without NULL.

// The distinct values of column nn (1 to 10) in order; empty when the book cannot be read.
QStringList distinctColumnValues(const QString& bookPath, int column);

// The first and last value of each column in that order, read in one pass;
// none for a column without values.
using ColumnBounds = std::array<std::optional<std::pair<QString, QString>>, 10>;
// Why the book cannot be read, else its bounds.
std::variant<ColumnBounds, ErrorInfo> columnBounds(const QString& bookPath);

}  // namespace vorendo
