#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

#include <optional>

#include "document/error_info.h"

namespace vorendo {

// A workbook (".ods", ".xlsx") read whole through liborcus: its sheets, each
// as rows of what the spreadsheet shows in its cells (a date as the locale's
// short date, a number with the decimals its format gives, a formula's stored
// result). Rows end at their last cell with a value.
class SpreadsheetSource {
public:
    // Bounds on what a workbook may take, so that a hostile file cannot take the memory.
    static constexpr qint64 kLargestFile = qint64(32) << 20;
    static constexpr qint64 kMostCells = 2'000'000;

    static bool isSpreadsheet(const QString& path);

    std::optional<ErrorInfo> open(const QString& path, const QLocale& locale = QLocale());
    QStringList sheets() const;
    // A sheet by its name, or by its number counted from 1.
    std::optional<int> sheetNamed(const QString& name) const;
    qint64 rowCount(int sheet) const;
    int columnCount(int sheet) const;
    QStringList row(int sheet, qint64 row) const;

private:
    struct ShownSheet {
        QString name;
        QList<QStringList> rows;
        int columns = 0;
    };
    QList<ShownSheet> sheets_;
};

}  // namespace vorendo
