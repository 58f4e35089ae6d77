#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

#include "document/code_page.h"
#include "document/error_info.h"

namespace vorendo {

// A dBase table read through shapelib: its column names in order, its rows
// without the deleted ones, values as text (Windows-1252).
class DbaseSource {
public:
    DbaseSource();
    ~DbaseSource();

    std::optional<ErrorInfo> open(const QString& path);
    const QStringList& columnNames() const { return columns_; }
    int rowCount() const { return rows_; }
    // The next record that is not deleted; false after the last.
    bool next(QVector<QVariant>& values);

private:
    struct File;
    std::unique_ptr<File> file_;
    QStringList columns_;
    int rows_ = 0;
    int records_ = 0;  // the records the file holds, deleted ones included
    int record_ = 0;
    codepage::Decoder decoder_;
};

}  // namespace vorendo
