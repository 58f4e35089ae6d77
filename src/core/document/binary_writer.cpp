/*
 * Appends numbers and texts to one growing byte array, in the order of the calls, which has to be
 * the order of the record's fields.
 */
#include "document/binary_writer.h"

#include <QtEndian>

#include <cstring>
#include <limits>

#include "document/code_page.h"

namespace vorendo {

namespace {

// The argument's type sets how many bytes are written, so callers pass the exact width.
template <typename T>
void appendLittleEndian(QByteArray& bytes, T value) {
    char data[sizeof(T)];
    qToLittleEndian(value, data);
    bytes.append(data, sizeof(T));
}

}  // namespace

void BinaryWriter::writeInt16(qint16 value) {
    appendLittleEndian(bytes_, value);
}

void BinaryWriter::writeUInt16(quint16 value) {
    appendLittleEndian(bytes_, value);
}

void BinaryWriter::writeInt32(qint32 value) {
    appendLittleEndian(bytes_, value);
}

void BinaryWriter::writeSingle(float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian(bytes_, bits);
}

void BinaryWriter::writeDouble(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian(bytes_, bits);
}

// The cut is made after encoding because length counts bytes. "AB" in 5 bytes becomes "AB" and
// three blanks.
void BinaryWriter::writeFixedText(const QString& value, qsizetype length) {
    QByteArray encoded = codepage::encode(value).left(length);
    bytes_ += encoded;
    bytes_.append(length - encoded.size(), ' ');
}

void BinaryWriter::writeVariableText(const QString& value) {
    // Cutting before the count is written keeps the count within an int16 and equal to the bytes
    // that follow.
    const QByteArray encoded = codepage::encode(value).left(std::numeric_limits<qint16>::max());
    writeInt16(static_cast<qint16>(encoded.size()));
    bytes_ += encoded;
}

}  // namespace vorendo
