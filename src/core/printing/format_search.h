#pragma once

#include <QString>
#include <QVector>

#include "printing/sheet_library.h"

namespace vorendo {

// A library as the format chooser searches it.
struct NamedLibrary {
    QString name;  // as the chooser lists it: "A4", "Avery A4"
    SheetLibrary library;
};

struct FormatHit {
    int library;  // index into the libraries searched
    int format;   // index into its formats
};

// The formats that hold every word of the query, without regard to case, in
// their name (where a product's code is), their size text or their library's
// name. A size typed finds the labels of that size either way round: in
// millimetres those that round to it as typed ("102 x 152" 101.6 × 152.4), in
// inches ("4x6 in", 4"x6") those within the half millimetre libraries round
// to; a size without a unit, either. Formats that hold more of the words
// whole (a code as written, not within a longer code; a size) come first, and
// their libraries before the others; else the libraries' order, then the
// formats'. An empty query finds none.
QVector<FormatHit> findFormats(const QVector<NamedLibrary>& libraries, const QString& query);

}  // namespace vorendo
