#pragma once

#include <QString>

#include <optional>

#include "books/book_summary.h"
#include "document/label_document.h"
#include "document/text_fields.h"

namespace vorendo {

// The code a barcode that reads the book prints for a record, trimmed: its
// column's value, or its code with the record's columns named in it; with
// refused, why a value named in it cannot be written in its format.
QString recordCode(const LabelElement& barcode, const RecordFields& record, const BoundColumns& book,
                   std::optional<FieldRefusal>* refused = nullptr);

// Of the book's first records, the code a barcode that reads the book is
// sized for: the one whose symbol needs the most length at its module width
// as the encoder draws it, so that check digits, code sets and GS1 data weigh
// as they print. None for a barcode that does not read the book or has no
// module width, and when no record gives a code that can be drawn.
std::optional<QString> longestRecordCode(const LabelElement& barcode, const BoundColumns& book);

// The length a linear barcode's box needs along its bars: for its records'
// longest code where there is one, else as fittedBarcodeLength gives it.
std::optional<double> fittedBarcodeLength(const LabelElement& barcode, const BoundColumns& book);

}  // namespace vorendo
