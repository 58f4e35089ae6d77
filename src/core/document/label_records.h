#pragma once

#include "document/binary_reader.h"
#include "document/binary_writer.h"
#include "document/label_document.h"

namespace vorendo {

// The fixed 100-byte records that head both label files and sheet libraries.
inline constexpr qsizetype kLabelHeaderBytes = 100;
inline constexpr qsizetype kSheetFormatBytes = 100;

bool readLabelHeader(BinaryReader& reader, LabelHeader& header);
void writeLabelHeader(BinaryWriter& writer, const LabelHeader& header);
bool readSheetFormat(BinaryReader& reader, SheetFormat& format);
void writeSheetFormat(BinaryWriter& writer, const SheetFormat& format);

}  // namespace vorendo
