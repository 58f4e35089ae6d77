#pragma once

#include <QByteArray>
#include <QString>

namespace vorendo {

// Builds the little-endian records of label, library and job files in memory;
// the caller writes the finished bytes in one go.
class BinaryWriter {
public:
    void writeInt16(qint16 value);
    void writeUInt16(quint16 value);
    void writeInt32(qint32 value);
    void writeSingle(float value);
    void writeDouble(double value);
    // Cut or blank-padded to exactly length bytes.
    void writeFixedText(const QString& value, qsizetype length);
    // An int16 byte count, then the bytes; texts beyond 32767 bytes are cut.
    void writeVariableText(const QString& value);
    void writeBytes(const QByteArray& value) { bytes_ += value; }

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace vorendo
