#pragma once

#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <optional>

#include "address_book.h"
#include "error_info.h"

// Appends records to an open book, columns by position (Campo01 first), in
// transactions committed every 1000 records and at the end. Records appended
// before a failure stay committed only up to the last full block; an appender
// dropped without finish() rolls the open block back.
class BookAppender {
public:
    static constexpr int kCommitBlock = 1000;

    explicit BookAppender(BookConnection& connection);
    ~BookAppender();

    // Values beyond the book's ten text columns are a failure.
    std::optional<ErrorInfo> append(const QVector<QVariant>& values);
    std::optional<ErrorInfo> finish();

    qint64 appended() const { return appended_; }
    int commits() const { return commits_; }

private:
    std::optional<ErrorInfo> commit();

    QSqlDatabase database_;
    QSqlQuery insert_;
    bool inTransaction_ = false;
    qint64 appended_ = 0;
    int commits_ = 0;
};
