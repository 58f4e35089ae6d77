#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "document/label_document.h"

namespace vorendo {

// The SQL texts the programs send to an address book, built exactly as they
// are sent. Record identities are 64-bit: a book may hold more than 32767 records.
using RecordFields = std::array<QString, 10>;  // Campo01 to Campo10

namespace sql {

// The record editor's list, ordered by identity.
QString selectListForEditor();
QString selectRecord(qint64 id);
// Each value trimmed and passed through encodeForStore, between apostrophes.
QString insertRecord(const RecordFields& fields);
// idText is the editor's identity field, unchanged.
QString updateRecord(const RecordFields& fields, const QString& idText);
QString deleteRecord(qint64 id);
// Where a record stands in the editor's list: the records before it in identity order.
QString countRecordsBefore(qint64 id);
// Every record in stored order: the import target, the Access source, the
// filter dialog's total and the default selection.
QString selectAll();
// The working selection when a book is assigned to a label.
QString selectAllAssigned();
// The distinct values of column nn (1 to 10) for the filter bounds.
QString distinctValues(int column);
// The filter dialog's selection: "SELECT * FROM rubrica ", a condition for
// each ticked column by its kind (a range, IN with the listed values, LIKE with
// the beginning and ESCAPE; values as SQL literals, an apostrophe doubled),
// then the sort keys in order, each column once, empty ones skipped.
QString selection(const std::array<FieldFilter, 10>& filters, const std::array<FieldOrder, 10>& orders);
QString countAll();

}  // namespace sql

}  // namespace vorendo
