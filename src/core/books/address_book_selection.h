#pragma once

#include <QString>

#include "document/label_document.h"
#include "settings/program_directory.h"

namespace vorendo {

// The records a label prints, as both programs take them from a loaded label:
// the book in DATABASE and the statement that selects and orders its records.
struct AddressBookSelection {
    QString bookDirectory;
    QString bookFile;  // empty: the label has no address book
    bool filterActive = false;
    QString selectionText;

    bool hasBook() const { return !bookFile.isEmpty(); }
    bool operator==(const AddressBookSelection&) const = default;
};

// A blank bookName gives an empty selection; an inactive filter selects every
// record in stored order, whatever selectionSql holds.
AddressBookSelection addressBookSelectionOf(const AddressBookLink& link, const ProgramDirectory& directory);

}  // namespace vorendo
