/*
 * Reads a dBase file through shapelib, handing out one undeleted record per call of next as
 * decoded texts. open clears what an earlier file left, takes the column names and settles how
 * many records may be read; next then moves record_ forward within that bound. records_ includes
 * deleted records because it limits positions in the file, while rows_ counts only those that next
 * can return.
 */
#include "books/dbase_source.h"

#include <shapefil.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vorendo {

// The shapelib handle, closed on every path.
struct DbaseSource::File {
    explicit File(DBFHandle opened) : handle(opened) {}
    ~File() { DBFClose(handle); }
    DBFHandle handle;
};

DbaseSource::DbaseSource() = default;
DbaseSource::~DbaseSource() = default;

std::optional<ErrorInfo> DbaseSource::open(const QString& path) {
    file_.reset();
    columns_.clear();
    rows_ = 0;
    records_ = 0;
    record_ = 0;
    if (!QFileInfo(path).isFile()) return systemError(ENOENT);
    const DBFHandle handle = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!handle) return ErrorInfo{static_cast<int>(ContentError::InvalidValue), QStringLiteral("Not a dBase file")};
    file_ = std::make_unique<File>(handle);
    for (int i = 0; i < DBFGetFieldCount(file_->handle); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(file_->handle, i, name, nullptr, nullptr);
        columns_ << codepage::decode(name);
    }
    // A damaged header may count far more records than the file holds.
    const qint64 held = file_->handle->nRecordLength > 0
                            ? (QFileInfo(path).size() - file_->handle->nHeaderLength) / file_->handle->nRecordLength
                            : 0;
    // A header that claims 1000 records in a file with room for 40 gives 40. A file shorter than
    // its own header would give a figure below zero, which is raised to 0.
    records_ = static_cast<int>(std::clamp<qint64>(held, 0, DBFGetRecordCount(file_->handle)));
    for (int i = 0; i < records_; ++i) {
        if (!DBFIsRecordDeleted(file_->handle, i)) ++rows_;
    }
    return std::nullopt;
}

bool DbaseSource::next(QVector<QVariant>& values) {
    if (!file_) return false;
    while (record_ < records_ && DBFIsRecordDeleted(file_->handle, record_)) ++record_;
    if (record_ >= records_) return false;
    values.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i) {
        // shapelib returns a pointer into a buffer that its next read may overwrite, so each text
        // is decoded before the following field is fetched. A NULL field is decoded as an empty
        // text.
        const char* text =
            DBFIsAttributeNULL(file_->handle, record_, i) ? "" : DBFReadStringAttribute(file_->handle, record_, i);
        values[i] = decoder_.decode(text ? text : "");
    }
    // Moves past the record just read, so that the next call starts looking for an undeleted one
    // behind it.
    ++record_;
    return true;
}

}  // namespace vorendo
