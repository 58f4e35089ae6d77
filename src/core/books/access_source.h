#pragma once

#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

#include "document/error_info.h"

struct _MdbHandle;
struct _MdbTableDef;

namespace vorendo {

// An Access database read through libmdb: its tables, and the rows of one of
// them with every value as text.
class AccessSource {
public:
    AccessSource();
    ~AccessSource();

    std::optional<ErrorInfo> open(const QString& path);
    // The user tables in catalog order; a name may be empty.
    QStringList tables() const;

    std::optional<ErrorInfo> openTable(const QString& name);
    int columnCount() const;
    // The rows of the open table, as its catalog records them.
    qint64 rowCount() const;
    QStringList columnNames() const;
    // The next row of the open table; false after the last.
    bool next(QStringList& values);

private:
    std::optional<ErrorInfo> readInChild(const QString& path);
    std::optional<ErrorInfo> openHandles(const QString& path);

    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace vorendo
