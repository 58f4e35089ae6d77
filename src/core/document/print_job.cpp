#include "document/print_job.h"

#include "document/binary_reader.h"
#include "document/binary_writer.h"
#include "document/code_page.h"
#include "document/file_bytes.h"

QByteArray printJobBytes(const PrintJob& job) {
    BinaryWriter writer;
    writer.writeInt16(job.printMode);
    for (double value :
         {job.offsets.topOffset, job.offsets.leftOffset, job.offsets.horizontalOffset, job.offsets.verticalOffset}) {
        writer.writeDouble(value);
    }
    for (qint16 value : {job.startPosition, job.startColumn, job.startRow, job.countIsLabels, job.printCount}) {
        writer.writeInt16(value);
    }
    for (float value : {job.originX, job.originY, job.canvasWidth, job.canvasHeight}) writer.writeSingle(value);
    const QByteArray text = codepage::encode(job.backgroundColorText).left(0xFFFF);
    writer.writeUInt16(static_cast<quint16>(text.size()));
    writer.writeBytes(text);
    return writer.bytes();
}

std::optional<ErrorInfo> writePrintJob(const PrintJob& job, const QString& path) {
    return replaceFileBytes(path, printJobBytes(job));
}

std::optional<ErrorInfo> readPrintJobBytes(QByteArrayView bytes, PrintJob& job) {
    BinaryReader reader(bytes);
    reader.readInt16(job.printMode);
    for (double* value : {&job.offsets.topOffset, &job.offsets.leftOffset, &job.offsets.horizontalOffset,
                          &job.offsets.verticalOffset}) {
        reader.readDouble(*value);
    }
    for (qint16* value : {&job.startPosition, &job.startColumn, &job.startRow, &job.countIsLabels, &job.printCount}) {
        reader.readInt16(*value);
    }
    for (float* value : {&job.originX, &job.originY, &job.canvasWidth, &job.canvasHeight}) reader.readSingle(*value);
    quint16 length = 0;
    if (reader.readUInt16(length)) reader.readFixedText(job.backgroundColorText, length);
    return reader.error();
}

std::optional<ErrorInfo> readPrintJob(const QString& path, PrintJob& job) {
    QByteArray bytes;
    if (auto error = readFileBytes(path, bytes)) return error;
    return readPrintJobBytes(bytes, job);
}
