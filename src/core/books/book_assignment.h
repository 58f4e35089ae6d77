#pragma once

#include <QString>
#include <QStringList>

#include "books/column_captions.h"
#include "document/label_document.h"

namespace vorendo {

// The file a typed name gives a new book: without surrounding blanks, inner
// blanks as "_", with ".mdb".
QString newBookFile(const QString& typedName);

// Books are named by a plain file name inside DATABASE, wherever the name
// comes from (a label file, the book chooser, a command line): a name that
// could reach another folder ("..", a "/" or a backslash, a NUL) is none, and
// so is one of dots alone ("...mdb", as ".." typed for a new book gives).
bool isPlainBookFileName(const QString& name);

// The books of a DATABASE directory, each by its file name less ".mdb", in name order.
QStringList bookNamesIn(const QString& databaseDirectory);

// Binds the book to the label, or unbinds it when bookFile is blank; the same
// book as the label's (compared without regard to case) keeps its filter and
// sort keys. The filter rows and sort keys name columns by position: binding
// another book, each ticked row and each key follows the name of its column in
// the bound book (its caption, or "Campo03" without one, or one of its other
// names) to the chosen book's column of that name, and the statement is built
// again. Those the chosen book has no such column for are left out, so that
// none selects by another column; returned are the bound book's names of
// their columns. Unticked rows lose their bounds.
QStringList assignBook(LabelDocument& document, const QString& bookFile, bool filterActive, const ColumnNames& bound,
                       const ColumnNames& chosen);

}  // namespace vorendo
