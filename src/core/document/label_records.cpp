/*
 * Holds the layout of the label header and the sheet format and offers a read and a write function
 * for each. The field lists are private to this place, so callers depend on the four functions and
 * not on the layout. A read returns false once the reader has failed, which lets callers chain the
 * records with &&.
 */
#include "document/label_records.h"

#include "document/record_fields.h"

namespace vorendo {

namespace {

// The numbers take 12 bytes, so the texts must add up to 88 to keep the record at
// kLabelHeaderBytes.
const auto headerFields = [](auto& fields, auto& header) {
    fields.fixedText(header.signature, room::kSignature);
    fields.fixedText(header.description, room::kDescription);
    fields.fixedText(header.backgroundText, room::kBackgroundText);
    fields.int16(header.continuousForm);
    fields.single(header.pageWidth);
    fields.single(header.pageHeight);
    fields.int16(header.formatCount);
    fields.fixedText(header.reserved1, room::kReserved1);
    fields.fixedText(header.reserved2, room::kReserved2);
    fields.fixedText(header.lineEnd, room::kLineEnd);
};

const auto formatFields = [](auto& fields, auto& format) {
    fields.fixedText(format.formatName, room::kFormatName);
    fields.fixedText(format.sizeText, room::kSizeText);
    // All nine are singles, even the counts of labels, rows and columns: 36 bytes, which leaves 64
    // of kSheetFormatBytes for the texts.
    for (auto* value : {&format.labelWidth, &format.labelHeight, &format.labelsPerSheet, &format.rows, &format.columns,
                        &format.leftMargin, &format.topMargin, &format.horizontalGap, &format.verticalGap}) {
        fields.single(*value);
    }
    fields.fixedText(format.shapeCode, room::kShapeCode);
    fields.fixedText(format.roundedCorners, room::kRoundedCorners);
    fields.fixedText(format.lineEnd, room::kLineEnd);
};

}  // namespace

bool readLabelHeader(BinaryReader& reader, LabelHeader& header) {
    return readRecord(reader, header, headerFields);
}

void writeLabelHeader(BinaryWriter& writer, const LabelHeader& header) {
    writeRecord(writer, header, headerFields);
}

bool readSheetFormat(BinaryReader& reader, SheetFormat& format) {
    return readRecord(reader, format, formatFields);
}

void writeSheetFormat(BinaryWriter& writer, const SheetFormat& format) {
    writeRecord(writer, format, formatFields);
}

}  // namespace vorendo
