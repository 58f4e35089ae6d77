#include "document/label_records.h"

bool readLabelHeader(BinaryReader& reader, LabelHeader& header) {
    reader.readFixedText(header.signature, 2);
    reader.readFixedText(header.description, 60);
    reader.readFixedText(header.backgroundText, 10);
    reader.readInt16(header.continuousForm);
    reader.readSingle(header.pageWidth);
    reader.readSingle(header.pageHeight);
    reader.readInt16(header.formatCount);
    reader.readFixedText(header.reserved1, 9);
    reader.readFixedText(header.reserved2, 5);
    reader.readFixedText(header.lineEnd, 2);
    return !reader.failed();
}

void writeLabelHeader(BinaryWriter& writer, const LabelHeader& header) {
    writer.writeFixedText(header.signature, 2);
    writer.writeFixedText(header.description, 60);
    writer.writeFixedText(header.backgroundText, 10);
    writer.writeInt16(header.continuousForm);
    writer.writeSingle(header.pageWidth);
    writer.writeSingle(header.pageHeight);
    writer.writeInt16(header.formatCount);
    writer.writeFixedText(header.reserved1, 9);
    writer.writeFixedText(header.reserved2, 5);
    writer.writeFixedText(header.lineEnd, 2);
}

bool readSheetFormat(BinaryReader& reader, SheetFormat& format) {
    reader.readFixedText(format.formatName, 30);
    reader.readFixedText(format.sizeText, 30);
    for (float* value : {&format.labelWidth, &format.labelHeight, &format.labelsPerSheet, &format.rows, &format.columns,
                         &format.leftMargin, &format.topMargin, &format.horizontalGap, &format.verticalGap}) {
        reader.readSingle(*value);
    }
    reader.readFixedText(format.shapeCode, 1);
    reader.readFixedText(format.roundedCorners, 1);
    reader.readFixedText(format.lineEnd, 2);
    return !reader.failed();
}

void writeSheetFormat(BinaryWriter& writer, const SheetFormat& format) {
    writer.writeFixedText(format.formatName, 30);
    writer.writeFixedText(format.sizeText, 30);
    for (float value : {format.labelWidth, format.labelHeight, format.labelsPerSheet, format.rows, format.columns,
                        format.leftMargin, format.topMargin, format.horizontalGap, format.verticalGap}) {
        writer.writeSingle(value);
    }
    writer.writeFixedText(format.shapeCode, 1);
    writer.writeFixedText(format.roundedCorners, 1);
    writer.writeFixedText(format.lineEnd, 2);
}
