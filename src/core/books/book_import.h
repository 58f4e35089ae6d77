#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "books/delimited_text_source.h"
#include "document/error_info.h"
#include "settings/language_table.h"

namespace vorendo {

// Appending the records of another file to an address book: delimited text
// (".csv", ".txt"), a spreadsheet's sheet (".ods", ".xlsx"), contacts (".vcf"),
// dBase (".dbf") or an Access database with a table rubrica (".mdb"), columns
// by position. Rows go in one at a time, so that a window
// can show the progress and stop it, and are committed every 1000.

enum class ImportKind { Text, Spreadsheet, Contacts, Dbase, Access };

// A text's first line may hold the names of its columns instead of a record.
enum class FirstLine { Record, ColumnNames };

// The records go after the book's own, or take their place: a refresh from a
// nightly export, in one transaction, so that a failed import leaves the old ones.
enum class ImportedRecords { Appended, Replacing };

// What the person chose of a source: how a text's or sheet's first line is
// taken and the row, from 1, that heading of column names stands on (the rows
// above it, such as a workbook's title, are left out), a text's separator
// (recognised from the text when none), a spreadsheet's sheet (by name or
// number from 1; the first when empty) and its columns (counted from 0, at
// most ten; the first ten when none), and whether the records replace the book's.
struct ImportChoices {
    FirstLine firstLine = FirstLine::Record;
    std::optional<Separator> separator;
    QString sheet;
    QList<int> columns;
    ImportedRecords records = ImportedRecords::Appended;
    // A command line names the sheet of a workbook whose several sheets hold
    // data: the first is often a summary, and a script would not notice.
    bool sheetNamedWhenSeveral = false;
    qint64 headingRow = 1;
};

// By the ending of the name, in any case; none for other files.
std::optional<ImportKind> importKindOf(const QString& path);

// Why an import did not start; nothing has been written then.
struct ImportRefusal {
    enum class Reason {
        Unreachable,     // the book or the source cannot be opened: path names it
        WrongStructure,  // no table rubrica, or not the dBase columns TOLVEX01/TOLVEX10
        TooWide,         // more columns than the book has
        NoRecords,       // an Access, dBase, contacts or sheet source without rows
        ValueTooLong,    // a value longer than a print run may read: line names its line, row or contact
        NulByte,         // a text's value with a NUL byte: line names it
        UnclosedQuote,   // a text's quote that never closes: line names where it opens
        NoSuchSheet,     // a spreadsheet without the sheet asked for
        WrongColumns,    // more than ten columns chosen, or one the sheet does not have
        SheetNotNamed,   // no sheet named of a workbook whose several sheets hold data
        NoHeadingRow,    // a heading row a text or sheet does not have: line is its last row
        NothingToStore,  // a sheet with values, none of them in the rows and columns that would go in
    };
    Reason reason;
    QString path;
    qint64 line = 0;
    ErrorInfo error = {};  // why path cannot be opened
};

// A refusal in words for a command line's standard error, the file named.
QString refusalText(const ImportRefusal& refusal, const ImportChoices& choices);
// The same in the table's language, as the record editor and a print run say
// it; bookPath tells the book apart from the source.
QString refusalText(const ImportRefusal& refusal, const ImportChoices& choices, const QString& bookPath,
                    const LanguageTable& table);

// Cells whose formulas were saved without a result, for a command line's
// standard error and in the table's language.
QString uncalculatedText(const QString& path, const QStringList& cells);
QString uncalculatedText(const QString& path, const QStringList& cells, const LanguageTable& table);

class BookImport {
public:
    // Contacts get their columns' captions in the table's language.
    explicit BookImport(const LanguageTable& table = LanguageTable());
    ~BookImport();
    BookImport(const BookImport&) = delete;
    BookImport& operator=(const BookImport&) = delete;

    std::optional<ImportRefusal> start(ImportKind kind, const QString& sourcePath, const QString& bookPath,
                                       const ImportChoices& choices = {});
    // What the progress counts up to: the text's records or the source's rows.
    qint64 total() const { return total_; }
    // Imports the next row; false at the end or at a failure (then error()).
    bool step();
    qint64 done() const;
    // A text's fields beyond the tenth, which the book has no column for: how
    // many, on how many lines.
    qint64 fieldsLeftOut() const { return fieldsLeftOut_; }
    qint64 linesWithFieldsLeftOut() const { return linesWithFieldsLeftOut_; }
    // A sheet's columns with values that were not chosen, or beyond the tenth.
    int columnsLeftOut() const { return columnsLeftOut_; }
    // A sheet's cells ("I2") whose formulas were saved without their result, which go in empty.
    const QStringList& uncalculated() const { return uncalculated_; }
    const std::optional<ErrorInfo>& error() const { return error_; }
    // Commits the rows imported so far and ends; after a failure only the
    // rows of the last full block stay. A replacing import commits only once
    // every row is in: stopped or failed, it leaves the book as it was. The
    // records the book kept. A text's
    // first line of column names becomes the book's captions of those columns,
    // as do the names of contacts' columns.
    qint64 finish();

private:
    std::optional<ErrorInfo> keepColumnNames(const QList<QByteArray>& names);

    struct Run;
    QStringList contactCaptions_;
    QStringList builtInContactCaptions_;
    std::unique_ptr<Run> run_;
    qint64 total_ = 0;
    qint64 fieldsLeftOut_ = 0;
    qint64 linesWithFieldsLeftOut_ = 0;
    int columnsLeftOut_ = 0;
    QStringList uncalculated_;
    std::optional<ErrorInfo> error_;
    bool replacing_ = false;
    bool exhausted_ = false;  // the source gave its last row
};

}  // namespace vorendo
