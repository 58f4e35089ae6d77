#pragma once

#include <QString>

#include "document/binary_reader.h"
#include "document/binary_writer.h"

namespace vorendo {

// Each binary record lists its fields once, in a function template that both
// directions walk:
//
//     template <typename Fields, typename Offsets>
//     void offsetsFields(Fields& fields, Offsets& offsets) {
//         fields.real(offsets.topOffset);
//         ...
//     }
//
// called with a FieldReader and a record to fill, or with a FieldWriter and a
// const record, so that no field can be read and written differently.

class FieldReader {
public:
    explicit FieldReader(BinaryReader& reader) : reader_(reader) {}

    void int16(qint16& value) { reader_.readInt16(value); }
    void int32(qint32& value) { reader_.readInt32(value); }
    void single(float& value) { reader_.readSingle(value); }
    void real(double& value) { reader_.readDouble(value); }
    // Exactly length bytes, padding kept.
    void fixedText(QString& value, qsizetype length) { reader_.readFixedText(value, length); }
    // An int16 byte count, then the bytes.
    void variableText(QString& value) { reader_.readVariableText(value); }
    // A uint16 byte count, then the bytes.
    void longText(QString& value);

    bool failed() const { return reader_.failed(); }

private:
    BinaryReader& reader_;
};

class FieldWriter {
public:
    explicit FieldWriter(BinaryWriter& writer) : writer_(writer) {}

    void int16(qint16 value) { writer_.writeInt16(value); }
    void int32(qint32 value) { writer_.writeInt32(value); }
    void single(float value) { writer_.writeSingle(value); }
    void real(double value) { writer_.writeDouble(value); }
    void fixedText(const QString& value, qsizetype length) { writer_.writeFixedText(value, length); }
    void variableText(const QString& value) { writer_.writeVariableText(value); }
    // Texts beyond 65535 bytes are cut.
    void longText(const QString& value);

private:
    BinaryWriter& writer_;
};

// Reads a record through its field list; false once the bytes ran out or held a bad value.
template <typename Record, typename FieldList>
bool readRecord(BinaryReader& reader, Record& record, FieldList fieldList) {
    FieldReader fields(reader);
    fieldList(fields, record);
    return !reader.failed();
}

template <typename Record, typename FieldList>
void writeRecord(BinaryWriter& writer, const Record& record, FieldList fieldList) {
    FieldWriter fields(writer);
    fieldList(fields, record);
}

}  // namespace vorendo
