#pragma once

#include <QString>
#include <QStringList>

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

// Binds the book to the label, or unbinds it when bookFile is blank. Another
// book than the label's (compared without regard to case) starts with no
// filter bounds and no sort keys; the same one keeps them.
void assignBook(LabelDocument& document, const QString& bookFile, bool filterActive);

}  // namespace vorendo
