/*
 * Turns a row and column counted from 0 into a spreadsheet address.
 */
#include "books/shown_sheet.h"

namespace vorendo {

QString cellAddress(qint64 row, int column) {
    QString letters;
    // Letters count from 1 without a zero: column 27 starts at 28, gives B, then A: "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

}  // namespace vorendo
