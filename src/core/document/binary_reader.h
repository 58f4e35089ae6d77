#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "document/error_info.h"

namespace vorendo {

// Reads the little-endian records of label, library and job files from bytes in
// memory. Every read checks the bytes left first, so a short or hostile file
// ends in a failure, never in a read past its end. After the first failure
// every further read fails too and leaves its target unchanged.
class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool readInt16(qint16& value);
    bool readUInt16(quint16& value);
    bool readInt32(qint32& value);
    bool readSingle(float& value);
    bool readDouble(double& value);
    // Exactly length bytes in the code page, padding included.
    bool readFixedText(QString& value, qsizetype length);
    // An int16 byte count, then the bytes; a negative count is invalid.
    bool readVariableText(QString& value);
    bool readBytes(QByteArray& value, qsizetype length);

    qsizetype remaining() const { return bytes_.size() - position_; }
    qsizetype position() const { return position_; }
    bool failed() const { return error_.has_value(); }
    const std::optional<ErrorInfo>& error() const { return error_; }
    void fail(ContentError error);

private:
    const char* take(qsizetype length);

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    std::optional<ErrorInfo> error_;
};

}  // namespace vorendo
