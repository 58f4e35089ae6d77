#pragma once

#include <QString>

#include <optional>

#include "document/label_document.h"
#include "printing/print_options.h"
#include "settings/language_table.h"
#include "settings/program_directory.h"

namespace vorendo {

// A data file's rows printed in place of the records of the label's book:
// imported into a book of their own in the DATABASE folder, which the label
// is bound to for the run, so that its filter and order apply by column.
// The book, and a copy of standard input, go when this does.
class DataBook {
public:
    DataBook() = default;
    DataBook(const DataBook&) = delete;
    DataBook& operator=(const DataBook&) = delete;
    ~DataBook();

    // Makes and fills the book, then binds label to it; why not, in the
    // table's words. The book takes the captions of the label's own book,
    // unless the data's first line names its columns.
    std::optional<QString> bind(const DataFileOptions& data, LabelDocument& label, const ProgramDirectory& directory,
                                const LanguageTable& table);

private:
    std::optional<QString> copyStandardInput(const ProgramDirectory& directory);

    QString bookPath_;
    QString inputCopy_;
};

}  // namespace vorendo
