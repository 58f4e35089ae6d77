/*
 * Reads and writes little-endian numbers at byte offsets in a file's contents, whatever the byte
 * order of the machine. Offsets need no alignment, but nothing checks them: the whole number must
 * lie within the array.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace vorendo {

// Reads a stored field back from a file's bytes at a fixed offset.
inline qint16 int16At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

inline qint32 int32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

inline float singleAt(const QByteArray& bytes, qsizetype offset) {
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + offset);
    float value = 0;
    // Copying the bits keeps the exact stored value; a cast would convert the integer to a number.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double doubleAt(const QByteArray& bytes, qsizetype offset) {
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + offset);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void putSingle(QByteArray& bytes, qsizetype offset, float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // data() detaches a shared array first, so other copies keep their bytes.
    qToLittleEndian(bits, bytes.data() + offset);
}

inline void putInt16(QByteArray& bytes, qsizetype offset, qint16 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

}  // namespace vorendo
