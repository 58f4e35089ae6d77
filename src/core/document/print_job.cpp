/*
 * Stores a print run as one record and reads it back, through a single field list for both
 * directions. The file functions only add the file access around the byte functions.
 */
#include "document/print_job.h"

#include "document/file_bytes.h"
#include "document/record_fields.h"

namespace vorendo {

namespace {

// The numbers fill 60 bytes: 2 for the mode, 32 for the offsets, 10 for the five int16 and 16 for
// the singles. The text comes last, as its length varies.
const auto jobFields = [](auto& fields, auto& job) {
    fields.int16(job.printMode);
    for (auto* value : {&job.offsets.topOffset, &job.offsets.leftOffset, &job.offsets.horizontalOffset,
                        &job.offsets.verticalOffset}) {
        fields.real(*value);
    }
    for (auto* value : {&job.startPosition, &job.startColumn, &job.startRow, &job.countIsLabels, &job.printCount}) {
        fields.int16(*value);
    }
    for (auto* value : {&job.originX, &job.originY, &job.canvasWidth, &job.canvasHeight}) fields.single(*value);
    fields.longText(job.backgroundColorText);
};

}  // namespace

QByteArray printJobBytes(const PrintJob& job) {
    BinaryWriter writer;
    writeRecord(writer, job, jobFields);
    return writer.bytes();
}

std::optional<ErrorInfo> writePrintJob(const PrintJob& job, const QString& path) {
    return replaceFileBytes(path, printJobBytes(job));
}

std::optional<ErrorInfo> readPrintJobBytes(QByteArrayView bytes, PrintJob& job) {
    BinaryReader reader(bytes);
    // The result can be dropped because the reader keeps its failure for error().
    readRecord(reader, job, jobFields);
    return reader.error();
}

std::optional<ErrorInfo> readPrintJob(const QString& path, PrintJob& job) {
    QByteArray bytes;
    // A file that cannot be read leaves job unchanged.
    if (auto error = readFileBytes(path, bytes)) return error;
    return readPrintJobBytes(bytes, job);
}

}  // namespace vorendo
