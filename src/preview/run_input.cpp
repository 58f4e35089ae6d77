/*
 * Gathers what a run starts from, the label file and the print job, and checks the label's address
 * book and the column names given for it. The reading and checking functions return a finished
 * message in the table's language, and an empty optional means that all went well. The column
 * functions resolve the book from the label's link and look a name up among its columns.
 */
#include "run_input.h"

#include <QDir>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "books/column_captions.h"
#include "document/label_file.h"
#include "headless_print.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

// The label and the job are read straight into input, so after a returned message it may be partly
// filled and should not be used.
std::optional<QString> readRunInput(const QString& labelPath, const std::optional<QString>& jobPath,
                                    const LanguageTable& table, RunInput& input) {
    const auto cannotRead = [&table](const QString& path, const ErrorInfo& error, FileKind kind) {
        return table.message(msg::cannotReadFile, {QDir::toNativeSeparators(path), errorText(table, error, kind)});
    };
    if (auto error = readLabelFile(labelPath, input.document, LabelReaderMode::Preview)) {
        return cannotRead(labelPath, *error, FileKind::Label);
    }
    if (jobPath) {
        if (auto error = readPrintJob(*jobPath, input.job)) return cannotRead(*jobPath, *error, FileKind::PrintJob);
    } else {
        // The reference size follows the pictures, which the print reader leaves unread.
        LabelDocument saved;
        readLabelFile(labelPath, saved, LabelReaderMode::Designer);
        input.job = jobForLabel(input.document, saved.referenceWidth, saved.referenceHeight);
    }
    // A job that does not say where to start starts at the first slot.
    input.job.startPosition = qMax<qint16>(input.job.startPosition, 1);
    // Rows and columns count from 1 too: a 0 or a negative value becomes 1, while a 3 stays.
    input.job.startRow = qMax<qint16>(input.job.startRow, 1);
    input.job.startColumn = qMax<qint16>(input.job.startColumn, 1);
    return std::nullopt;
}

// A book that cannot be opened matters just when the label prints from it: without a book, or with
// no element that reads one, there is nothing to report.
std::optional<QString> unreadableBook(const LabelDocument& document, const ProgramDirectory& directory,
                                      const LanguageTable& table) {
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    if (!selection.hasBook()) return std::nullopt;
    bool printsFields = false;
    // The elements are numbered from 1, so the count itself is a valid index.
    for (int i = 1; i <= document.elements.count(); ++i) {
        printsFields = printsFields || document.elements[i].readsBook();
    }
    if (!printsFields) return std::nullopt;
    // Opening the selection tells; reading it is the run's work.
    BookRunRecords records(selection);
    if (records.open(1)) return std::nullopt;
    // Relies on a failed open having left its failure in the records.
    return bookFailureMessage(*records.failure(), selection, table);
}

QString bookFailureMessage(const SelectionFailure& failure, const AddressBookSelection& selection,
                           const LanguageTable& table) {
    // The messages show the book's full path with the platform's own separators.
    const QString book = QDir::toNativeSeparators(QDir(selection.bookDirectory).filePath(selection.bookFile));
    switch (failure.kind) {
        case SelectionFailureKind::Locked:
            return table.message(msg::bookIsLocked).arg(book);
        case SelectionFailureKind::Statement:
            return table.message(msg::selectionFailed, {book, errorText(table, failure.error)});
        case SelectionFailureKind::Book:
            // Leaves the switch for the general message below.
            break;
    }
    return table.message(msg::cannotOpenBook, {book, errorText(table, failure.error)});
}

std::optional<LabelsPerRecord> labelsPerRecordColumn(const QString& name, const LabelDocument& document,
                                                     const ProgramDirectory& directory) {
    // A name that can be understood by itself wins, and the book is then not looked at.
    if (const std::optional<LabelsPerRecord> byName = labelsPerRecordColumn(name)) return byName;
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    if (!selection.hasBook()) return std::nullopt;
    const ColumnNames names = readColumnNames(selection.bookDirectory + u'/' + selection.bookFile);
    // The name may match a column's caption or its other name; the result carries the field's
    // column name instead of the text given.
    const std::optional<int> column = namedColumn(name, names.captions, names.otherNames);
    if (!column) return std::nullopt;
    return LabelsPerRecord{1, fieldColumnName(*column)};
}

// Looks in the book alone, so a name that labelsPerRecordColumn accepts without a book gives false
// here when the label has none.
bool reportKeyNamesColumn(const QString& name, const LabelDocument& document, const ProgramDirectory& directory) {
    const AddressBookSelection selection = addressBookSelectionOf(document.bookLink, directory);
    if (!selection.hasBook()) return false;
    const ColumnNames names = readColumnNames(selection.bookDirectory + u'/' + selection.bookFile);
    return namedColumn(name, names.captions, names.otherNames).has_value();
}

}  // namespace vorendo
