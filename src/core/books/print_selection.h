#pragma once

#include <QString>
#include <QVariant>

#include <optional>

#include "books/address_book.h"
#include "document/error_info.h"

namespace vorendo {

// What a selection's failure is about, which decides the words that report it.
enum class SelectionFailureKind {
    Book,       // the book cannot be opened: missing, no database, a name outside DATABASE
    Locked,     // another program holds the book, still after the connection's wait
    Statement,  // the statement cannot be prepared or fails while its records are read
};

struct SelectionFailure {
    SelectionFailureKind kind = SelectionFailureKind::Book;
    ErrorInfo error;
};

// The longest text or blob a selection may give: far beyond any value the
// address book stores, far below what would exhaust memory.
inline constexpr int kMostSelectedValueBytes = 64 * 1024;
// The most work of SQLite's virtual machine for one record, the first one's
// sorting included (about 15 steps a record sort ten million records), and
// the most memory a selection may hold, its temporary tables in it.
inline constexpr qint64 kMostStepsPerRecord = 250'000'000;
inline constexpr qint64 kMostSelectionMemory = 1024LL * 1024 * 1024;

// The records a print run reads, selected by the statement a label file
// carries. A label file is outside input, so the book is opened read-only, the
// statement must be one SELECT, and the book's name must be a plain file name
// inside DATABASE: anything else is refused with a clear error and changes
// nothing. The statement may call only functions a selection of text has use
// for, and its work and memory are bounded: one that would never end fails as
// interrupted. Records are read one after the other as the run goes.
class PrintSelection {
public:
    PrintSelection() = default;
    ~PrintSelection() { close(); }
    PrintSelection(const PrintSelection&) = delete;
    PrintSelection& operator=(const PrintSelection&) = delete;

    std::optional<ErrorInfo> open(const QString& bookDirectory, const QString& bookFile, const QString& statement);
    void close();

    // Moves to the next record; false after the last, and when reading fails.
    bool next();
    // Why the last open or next failed; none after a success or the last record.
    const std::optional<SelectionFailure>& failure() const { return failure_; }
    QVariant value(int column) const;
    // -1 when the selection has no column of that name (compared without regard to case).
    int columnOf(const QString& name) const;

private:
    std::optional<ErrorInfo> fail(SelectionFailureKind kind, const ErrorInfo& error);
    // SQLite's progress handler: non-zero interrupts the step.
    static int progress(void* selection);
    // The first record with a value too long to read, and its column.
    std::optional<QString> tooLongValue();

    BookConnection connection_;
    sqlite3_stmt* statement_ = nullptr;
    qint64 steps_ = 0;  // of the virtual machine, in thousands, since the last record
    std::optional<SelectionFailure> failure_;
};

// Refusals of PrintSelection, numbered in the content-error table's manner.
enum class SelectionError {
    BookNameNotPlain = 1101,
    NotASingleSelect = 1102,
};

}  // namespace vorendo
