#pragma once

#include "address_book_selection.h"
#include "page_composition.h"
#include "print_selection.h"

// A run's records read from its address book through the read-only print
// selection, one after the other as the labels are drawn.
class BookRunRecords : public RunRecords {
public:
    explicit BookRunRecords(AddressBookSelection selection) : selection_(std::move(selection)) {}

    std::optional<qint64> count() override;
    bool open(qint64 first) override;
    bool next() override;
    QVariant value(const QString& column) override;
    void close() override { records_.close(); }

    // Why the book could not be opened last.
    const ErrorInfo& lastError() const { return lastError_; }

private:
    AddressBookSelection selection_;
    PrintSelection records_;
    ErrorInfo lastError_;
};
