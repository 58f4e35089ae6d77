/*
 * Takes numbers, texts and raw bytes one after another off a view of bytes. Each read goes through
 * take(), which checks the length, moves the position and returns where the data starts. The view
 * does not own its bytes, so they must outlive the reader.
 */
#include "document/binary_reader.h"

#include <QtEndian>

#include <cstring>

#include "document/code_page.h"

namespace vorendo {

// Later errors often follow from the first, so the first is kept.
void BinaryReader::fail(ContentError error) {
    if (!error_) error_ = contentError(error);
}

const char* BinaryReader::take(qsizetype length) {
    if (error_) return nullptr;
    // Comparing with the bytes left, instead of adding length to the position, cannot overflow.
    if (length < 0 || length > remaining()) {
        fail(ContentError::UnexpectedEnd);
        return nullptr;
    }
    const char* data = bytes_.data() + position_;
    position_ += length;
    return data;
}

bool BinaryReader::readInt16(qint16& value) {
    const char* data = take(2);
    if (!data) return false;
    value = qFromLittleEndian<qint16>(data);
    return true;
}

bool BinaryReader::readUInt16(quint16& value) {
    const char* data = take(2);
    if (!data) return false;
    value = qFromLittleEndian<quint16>(data);
    return true;
}

bool BinaryReader::readInt32(qint32& value) {
    const char* data = take(4);
    if (!data) return false;
    value = qFromLittleEndian<qint32>(data);
    return true;
}

bool BinaryReader::readSingle(float& value) {
    const char* data = take(4);
    if (!data) return false;
    // The byte order is settled on an integer, then the bit pattern is copied unchanged into the
    // float.
    const quint32 bits = qFromLittleEndian<quint32>(data);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool BinaryReader::readDouble(double& value) {
    const char* data = take(8);
    if (!data) return false;
    const quint64 bits = qFromLittleEndian<quint64>(data);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool BinaryReader::readFixedText(QString& value, qsizetype length) {
    const char* data = take(length);
    if (!data) return false;
    value = codepage::decode(QByteArrayView(data, length));
    return true;
}

bool BinaryReader::readVariableText(QString& value) {
    qint16 length = 0;
    if (!readInt16(length)) return false;
    // The count is signed: bytes FF FF read as -1. Refused here, it is reported as an invalid
    // value, not as an early end.
    if (length < 0) {
        fail(ContentError::InvalidValue);
        return false;
    }
    return readFixedText(value, length);
}

bool BinaryReader::readBytes(QByteArray& value, qsizetype length) {
    const char* data = take(length);
    if (!data) return false;
    value = QByteArray(data, length);
    return true;
}

}  // namespace vorendo
