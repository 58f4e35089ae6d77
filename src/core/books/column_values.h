#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

// The values of a book's columns that the filter offers as bounds, as stored
// and without NULL.

// The distinct values of column nn (1 to 10) in order; empty when the book cannot be read.
QStringList distinctColumnValues(const QString& bookPath, int column);

// The first and last value of each column in that order, read in one pass;
// none for a column without values. None at all when the book cannot be read.
std::optional<std::array<std::optional<std::pair<QString, QString>>, 10>> columnBounds(const QString& bookPath);
