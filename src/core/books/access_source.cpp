#include "books/access_source.h"

// libmdb's header includes glib inside extern "C"; glib must come first for C++.
#include <glib.h>
#include <mdbtools.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "books/child_read.h"

namespace vorendo {

namespace {

ErrorInfo notAnAccessFile() {
    return {static_cast<int>(ContentError::InvalidValue), QStringLiteral("Not an Access database")};
}

ErrorInfo damagedAccessFile() {
    return {static_cast<int>(ContentError::InvalidValue), QStringLiteral("The Access database is damaged")};
}

// Far beyond the whole read of any address book.
constexpr qint64 kMostReadMilliseconds = 120'000;

}  // namespace

// The database, the table being read and the buffers its columns are bound to,
// released in the right order on every path.
struct AccessSource::Handles {
    MdbHandle* database = nullptr;
    MdbTableDef* table = nullptr;
    std::vector<std::vector<char>> buffers;
    std::vector<int> lengths;

    void closeTable() {
        if (table) mdb_free_tabledef(table);
        table = nullptr;
        buffers.clear();
        lengths.clear();
    }
    ~Handles() {
        closeTable();
        if (database) mdb_close(database);
    }
};

AccessSource::AccessSource() = default;
AccessSource::~AccessSource() = default;

std::optional<ErrorInfo> AccessSource::open(const QString& path) {
    handles_.reset();
    if (!QFileInfo(path).isFile()) return systemError(ENOENT);
    if (auto error = readInChild(path)) return error;
    return openHandles(path);
}

std::optional<ErrorInfo> AccessSource::readInChild(const QString& path) {
    // libmdb reads past its buffers on some damaged files (found by fuzzing the
    // import), which may crash or hang: a child process reads the whole file
    // first, and a file it cannot read to the end is refused before this
    // process, with the user's unsaved work, reads it.
    const ChildReadEnd end = childRead(
        [&path](QByteArray&) {
            AccessSource source;
            if (!source.openHandles(path)) {
                for (const QString& table : source.tables()) {
                    if (source.openTable(table)) continue;
                    QStringList values;
                    while (source.next(values)) {
                    }
                }
            }
            return 0;
        },
        kMostReadMilliseconds);
    if (end.startError) return systemError(end.startError);
    if (end.status != 0) return damagedAccessFile();
    return std::nullopt;
}

std::optional<ErrorInfo> AccessSource::openHandles(const QString& path) {
    auto handles = std::make_unique<Handles>();
    handles->database = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!handles->database) return notAnAccessFile();
    // mdb_open accepts some files that are no database; reading the catalog tells.
    if (!mdb_read_catalog(handles->database, MDB_TABLE)) return notAnAccessFile();
    handles_ = std::move(handles);
    return std::nullopt;
}

QStringList AccessSource::tables() const {
    QStringList names;
    if (!handles_) return names;
    MdbHandle* database = handles_->database;
    for (unsigned int i = 0; i < database->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(database->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
        names << QString::fromUtf8(entry->object_name);
    }
    return names;
}

std::optional<ErrorInfo> AccessSource::openTable(const QString& name) {
    if (!handles_) return notAnAccessFile();
    handles_->closeTable();
    MdbTableDef* table = mdb_read_table_by_name(handles_->database, name.toUtf8().data(), MDB_TABLE);
    if (!table) return ErrorInfo{static_cast<int>(ContentError::InvalidValue), QStringLiteral("No table ") + name};
    handles_->table = table;
    mdb_read_columns(table);
    mdb_rewind_table(table);
    handles_->buffers.assign(table->num_cols, std::vector<char>(MDB_BIND_SIZE));
    handles_->lengths.assign(table->num_cols, 0);
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        mdb_bind_column(table, static_cast<int>(i + 1), handles_->buffers[i].data(), &handles_->lengths[i]);
    }
    return std::nullopt;
}

int AccessSource::columnCount() const {
    return handles_ && handles_->table ? static_cast<int>(handles_->table->num_cols) : 0;
}

qint64 AccessSource::rowCount() const {
    return handles_ && handles_->table ? static_cast<qint64>(handles_->table->num_rows) : 0;
}

QStringList AccessSource::columnNames() const {
    QStringList names;
    if (!handles_ || !handles_->table) return names;
    for (unsigned int i = 0; i < handles_->table->num_cols; ++i) {
        names << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(handles_->table->columns, i))->name);
    }
    return names;
}

bool AccessSource::next(QStringList& values) {
    if (!handles_ || !handles_->table || !mdb_fetch_row(handles_->table)) return false;
    values.clear();
    for (std::size_t i = 0; i < handles_->buffers.size(); ++i) {
        const int length = std::clamp(handles_->lengths[i], 0, static_cast<int>(handles_->buffers[i].size()));
        values << QString::fromUtf8(handles_->buffers[i].data(), qstrnlen(handles_->buffers[i].data(), length));
    }
    return true;
}

}  // namespace vorendo
