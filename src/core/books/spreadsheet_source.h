#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

#include <optional>

#include "books/shown_sheet.h"
#include "document/error_info.h"

namespace vorendo {

// A workbook (".ods", ".xlsx") read whole through liborcus: its sheets, each
// as rows of what the spreadsheet shows in its cells (a number or date as its
// format writes it, in the locale's separators and names; a formula's stored
// result). Rows end at their last cell with a value.
class SpreadsheetSource {
public:
    // Bounds on what a workbook may take, so that a hostile file cannot take the memory.
    static constexpr qint64 kLargestFile = qint64(32) << 20;
    static constexpr qint64 kMostCells = 2'000'000;

    static bool isSpreadsheet(const QString& path);

    // Cells are shown in locale's separators and month names: by default the
    // program's language, as the person reads numbers elsewhere in the program.
    std::optional<ErrorInfo> open(const QString& path, const QLocale& locale = QLocale());
    QStringList sheets() const;
    // A sheet by its name, or by its number counted from 1.
    std::optional<int> sheetNamed(const QString& name) const;
    qint64 rowCount(int sheet) const;
    int columnCount(int sheet) const;
    QStringList row(int sheet, qint64 row) const;

    // The cells ("I2") whose formulas were saved without their result: empty here, never a number made up.
    QStringList uncalculated(int sheet) const;

private:
    QList<ShownSheet> sheets_;
};

}  // namespace vorendo
