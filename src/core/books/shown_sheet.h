#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorendo {

// A workbook's sheet as the spreadsheet shows it: its rows of cells, each
// row ending at its last cell with a value.
struct ShownSheet {
    QString name;
    QList<QStringList> rows;
    int columns = 0;
    // The cells ("I2") whose formulas were saved without their result, which are empty here; the
    // first kMostUncalculated of them.
    QStringList uncalculated;
    static constexpr int kMostUncalculated = 1000;
};

// Thrown from inside a reader when a workbook holds more cells than we take.
struct TooManyCells {};

// A cell's address as spreadsheets write it: column 0 of row 0 is "A1".
QString cellAddress(qint64 row, int column);

}  // namespace vorendo
