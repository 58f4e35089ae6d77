#include "document/label_records.h"

#include "document/record_fields.h"

namespace {

const auto headerFields = [](auto& fields, auto& header) {
    fields.fixedText(header.signature, 2);
    fields.fixedText(header.description, 60);
    fields.fixedText(header.backgroundText, 10);
    fields.int16(header.continuousForm);
    fields.single(header.pageWidth);
    fields.single(header.pageHeight);
    fields.int16(header.formatCount);
    fields.fixedText(header.reserved1, 9);
    fields.fixedText(header.reserved2, 5);
    fields.fixedText(header.lineEnd, 2);
};

const auto formatFields = [](auto& fields, auto& format) {
    fields.fixedText(format.formatName, 30);
    fields.fixedText(format.sizeText, 30);
    for (auto* value : {&format.labelWidth, &format.labelHeight, &format.labelsPerSheet, &format.rows, &format.columns,
                        &format.leftMargin, &format.topMargin, &format.horizontalGap, &format.verticalGap}) {
        fields.single(*value);
    }
    fields.fixedText(format.shapeCode, 1);
    fields.fixedText(format.roundedCorners, 1);
    fields.fixedText(format.lineEnd, 2);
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
