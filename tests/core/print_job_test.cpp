/*
 * Pins the byte layout of a print job and what is left when reading one fails. One filled job,
 * built afresh for each use, is turned into bytes and checked field by field at fixed offsets,
 * sent through a file and back, then cut short or given a false text length. The fields lie packed
 * in a fixed order, so a read that fails midway still leaves the earlier ones filled in.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "byte_probe.h"
#include "document/print_job.h"
#include "document/text_routines.h"

using namespace vorendo;

namespace {

// Each field set here ends up nonzero, so one lost on the way cannot pass for one that was kept.
PrintJob whiteLabelJob() {
    PrintJob job;
    job.setMode(PrintMode::Preview);
    job.offsets = {1.5, -0.5, 0.25, 2};
    job.startPosition = 4;
    job.startColumn = 1;
    job.startRow = 2;
    job.countIsLabels = -1;
    job.printCount = 45;
    job.originX = 120.5f;
    job.originY = 64;
    job.canvasWidth = 3150;
    job.canvasHeight = 4455;
    job.backgroundColorText = colorText(0xFFFFFF);
    return job;
}

}  // namespace

TEST(PrintJobFile, WhiteLabelJobIs72BytesAtTheStatedOffsets) {
    const QByteArray bytes = printJobBytes(whiteLabelJob());
    ASSERT_EQ(bytes.size(), 72);
    // 0xFFFFFF is 16777215 in decimal, padded with zeros to ten digits.
    EXPECT_TRUE(bytes.endsWith("0016777215"));
    enum class Type { Int16, Double, Single };
    const struct {
        int offset;
        Type type;
        double value;
    } fields[] = {
        {0, Type::Int16, 1},      {2, Type::Double, 1.5},   {10, Type::Double, -0.5},  {18, Type::Double, 0.25},
        {26, Type::Double, 2},    {34, Type::Int16, 4},     {36, Type::Int16, 1},      {38, Type::Int16, 2},
        {40, Type::Int16, -1},    {42, Type::Int16, 45},    {44, Type::Single, 120.5}, {48, Type::Single, 64},
        {52, Type::Single, 3150}, {56, Type::Single, 4455},
    };
    for (const auto& field : fields) {
        // These values are exact in binary, as 16-bit integers, singles and doubles alike, so they
        // compare as doubles without a tolerance.
        const double stored = field.type == Type::Int16    ? int16At(bytes, field.offset)
                              : field.type == Type::Double ? doubleAt(bytes, field.offset)
                                                           : singleAt(bytes, field.offset);
        EXPECT_EQ(stored, field.value) << "offset " << field.offset;
    }
    // The text's length stands just before it: 62 bytes of fixed part and 10 characters make the
    // 72.
    EXPECT_EQ(int16At(bytes, 60), 10);
}

TEST(PrintJobFile, RegistrationSheetJobHasNoText) {
    PrintJob job;
    job.setMode(PrintMode::RegistrationSheet);
    const QByteArray bytes = printJobBytes(job);
    ASSERT_EQ(bytes.size(), 62);
    EXPECT_EQ(int16At(bytes, 60), 0);
}

TEST(PrintJobFile, WrittenJobReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TOLVEXVR.PRM"));
    ASSERT_FALSE(writePrintJob(whiteLabelJob(), path).has_value());
    PrintJob job;
    ASSERT_FALSE(readPrintJob(path, job).has_value());
    EXPECT_EQ(job, whiteLabelJob());
}

TEST(PrintJobFile, MissingOrShortJobFailsWithTheFieldsReadSoFar) {
    QTemporaryDir dir;
    PrintJob missing;
    const auto error = readPrintJob(dir.filePath(QStringLiteral("none.PRM")), missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(missing, PrintJob{});  // all fields 0: the print program then runs in print mode

    const QByteArray bytes = printJobBytes(whiteLabelJob());
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        PrintJob job;
        const auto shortError = readPrintJobBytes(bytes.left(length), job);
        ASSERT_TRUE(shortError.has_value()) << length;
        EXPECT_EQ(shortError->number, static_cast<int>(ContentError::UnexpectedEnd));
        // startPosition takes bytes 34 and 35: with 35 bytes it is still 0, with 36 it is 4.
        EXPECT_EQ(job.startPosition, length >= 36 ? 4 : 0) << length;
    }
}

TEST(PrintJobFile, TextLengthBeyondTheFileFails) {
    QByteArray bytes = printJobBytes(whiteLabelJob());
    putInt16(bytes, 60, -1);  // 65535 characters announced
    PrintJob job;
    ASSERT_TRUE(readPrintJobBytes(bytes, job).has_value());
    EXPECT_EQ(job.printCount, 45);
}
