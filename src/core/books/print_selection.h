#pragma once

#include <QString>
#include <QVariant>

#include <optional>

#include "books/address_book.h"
#include "document/error_info.h"

// The records a print run reads, selected by the statement a label file
// carries. A label file is outside input, so the book is opened read-only, the
// statement must be one SELECT, and the book's name must be a plain file name
// inside DATABASE: anything else is refused with a clear error and changes
// nothing. Records are read one after the other as the run goes.
class PrintSelection {
public:
    PrintSelection() = default;
    ~PrintSelection() { close(); }
    PrintSelection(const PrintSelection&) = delete;
    PrintSelection& operator=(const PrintSelection&) = delete;

    std::optional<ErrorInfo> open(const QString& bookDirectory, const QString& bookFile, const QString& statement);
    void close();

    // Moves to the next record; false after the last.
    bool next();
    QVariant value(int column) const;
    // -1 when the selection has no column of that name (compared without regard to case).
    int columnOf(const QString& name) const;

private:
    BookConnection connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// Refusals of PrintSelection, numbered in the content-error table's manner.
enum class SelectionError {
    BookNameNotPlain = 1101,
    NotASingleSelect = 1102,
};
