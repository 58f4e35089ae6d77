#pragma once

#include <QList>
#include <QString>

#include <string>

namespace vorendo {

// A cell of an Excel workbook that liborcus's model leaves out: an inline
// string (what streaming writers such as ERP exports write instead of shared
// strings), a formula's text result or error, or a formula saved without its
// result.
struct XlsxLeftOutCell {
    qint64 row;
    int column;
    bool uncalculated;  // else text is its value
    QString text;
};

// Those cells of each sheet, the sheets in the workbook's order, read with
// liborcus's ZIP and XML parsers; throws what they throw.
QList<QList<XlsxLeftOutCell>> readXlsxLeftOutCells(const std::string& path);

}  // namespace vorendo
