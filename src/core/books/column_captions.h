#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "books/address_book.h"
#include "books/book_statements.h"
#include "document/error_info.h"

namespace vorendo {

// A book's own names for its columns ("Città" for Campo03), kept in a table of
// their own beside rubrica: rubrica, the labels that name its columns and the
// statements sent to it stay as they are. A book without the table, or a
// column without a caption, is named by the column's name.
using ColumnCaptions = std::array<QString, 10>;  // Campo01 to Campo10; empty: no caption

// The longest caption kept, as long as a record's value may be.
inline constexpr int kMostCaptionLength = 100;

// Empty captions for a book without the table or one that cannot be read.
ColumnCaptions readColumnCaptions(BookConnection& book);
ColumnCaptions readColumnCaptions(const QString& bookPath);
// Replaces every caption; each is trimmed and cut to kMostCaptionLength.
std::optional<ErrorInfo> writeColumnCaptions(BookConnection& book, const ColumnCaptions& captions);

// Names a column answers to beside its caption: those an import gave it in
// the built-in language when it captioned it in the person's ("Città" for
// "Ort"), so that labels made either way keep finding it. A table of their own too.
using ColumnOtherNames = std::array<QStringList, 10>;

ColumnOtherNames readColumnOtherNames(BookConnection& book);
// Replaces every other name; each is trimmed and cut to kMostCaptionLength, blank ones dropped.
std::optional<ErrorInfo> writeColumnOtherNames(BookConnection& book, const ColumnOtherNames& names);

// Everything a book names its columns by.
struct ColumnNames {
    ColumnCaptions captions;
    ColumnOtherNames otherNames;
};
ColumnNames readColumnNames(const QString& bookPath);

// The column (1 to 10) a text's ${name} names: its name ("Campo04"), its
// caption or one of its other names, without regard to case or surrounding
// blanks; a caption before another column's other name. None for other names.
std::optional<int> namedColumn(const QString& name, const ColumnCaptions& captions, const ColumnOtherNames& otherNames);

// How a column (1 to 10) is named to a person: its caption, or its name.
QString columnLabel(const ColumnCaptions& captions, int column);
// The field chooser's entry: "Città — Ancona" with a record's value, the
// label alone without one or when the value is empty.
QString columnChoice(const ColumnCaptions& captions, int column, const std::optional<RecordFields>& record);
// The ten entries, Campo01 first.
QStringList columnChoices(const ColumnCaptions& captions, const std::optional<RecordFields>& record);

}  // namespace vorendo
