/*
 * Handles texts stored behind an unsigned 16-bit byte count.
 */
#include "document/record_fields.h"

#include "document/code_page.h"

namespace vorendo {

void FieldReader::longText(QString& value) {
    quint16 length = 0;
    if (reader_.readUInt16(length)) reader_.readFixedText(value, length);
}

void FieldWriter::longText(const QString& value) {
    // Cut after encoding, since the limit counts bytes and not characters.
    const QByteArray text = codepage::encode(value).left(0xFFFF);
    writer_.writeUInt16(static_cast<quint16>(text.size()));
    writer_.writeBytes(text);
}

}  // namespace vorendo
