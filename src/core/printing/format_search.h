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
// name; in the libraries' order, then the formats'. An empty query finds none.
QVector<FormatHit> findFormats(const QVector<NamedLibrary>& libraries, const QString& query);

}  // namespace vorendo
