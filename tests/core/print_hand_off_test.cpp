/*
 * Checks how a print request becomes what the print program receives: a start slot turned into
 * column and row, a typed text turned into a count, command-line arguments, and a label and job
 * file on disk. The hand-off test builds a job from these pieces, writes it into a temporary
 * directory and reads both files back. The start has to go through placeStart before the job is
 * built, because the job carries its column and row.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "a4_run.h"
#include "canvas/print_hand_off.h"
#include "document/label_file.h"
#include "label_fixture.h"

using namespace vorendo;

TEST(PrintStart, ColumnAndRowOfTheStartSlot) {
    struct Case {
        qint16 position;
        qint16 column;
        qint16 row;
    };
    // Positions count from 1 along each row. With 3 columns, position 6 gives column (6 − 1) % 3 +
    // 1 = 3 and row (6 − 1) ÷ 3 + 1 = 2; 3 and 4 lie on either side of a row change.
    for (const Case& c : {Case{1, 1, 1}, Case{3, 3, 1}, Case{4, 1, 2}, Case{6, 3, 2}, Case{24, 3, 8}}) {
        PrintStart start;
        start.position = c.position;
        placeStart(start, 3);
        EXPECT_EQ(start.column, c.column) << c.position;
        EXPECT_EQ(start.row, c.row) << c.position;
    }
}

TEST(PrintStart, TypedCountIsTheWholePartOfANumber) {
    EXPECT_EQ(typedPrintCount(QStringLiteral("2.9")), qint16(2));
    EXPECT_EQ(typedPrintCount(QStringLiteral(" 12 ")), qint16(12));
    // A count beyond the qint16 range is held at its maximum, 32767, not wrapped or refused; text
    // that is no number gives no count at all.
    EXPECT_EQ(typedPrintCount(QStringLiteral("99999")), qint16(32767));
    EXPECT_FALSE(typedPrintCount(QStringLiteral("abc")));
    EXPECT_FALSE(typedPrintCount(QString()));
}

// The job file has no room for labels per record: the print program is told on its command line.
TEST(PrintStart, LabelsPerRecordGoOnThePrintProgramsCommandLine) {
    EXPECT_EQ(labelsPerRecordArguments({}), QStringList());
    EXPECT_EQ(labelsPerRecordArguments({3, QString()}), QStringList({"--labels-per-record", "3"}));
    EXPECT_EQ(labelsPerRecordArguments({1, QStringLiteral("Campo04")}),
              QStringList({"--labels-per-record-from", "Campo04"}));
}

// The label and the job the print program reads: a copy of the document with
// the canvas's size; the registration sheet's without elements. The document stays as it was.
TEST(PrintHandOff, WritesTheLabelAndTheJobWithoutTouchingTheDocument) {
    QTemporaryDir root;
    const ProgramDirectory directory(root.path());
    LabelDocument document = a4Sheet3x8();
    document.appendElement(filledBox());
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le")));
    const LabelDocument before = document;
    CanvasLayout layout;
    // The picture is the A4 page at 50 units per mm and zoom 1.4: 210 × 50 × 1.4 = 14700. The
    // files must hold the width without the zoom, 14700 ÷ 1.4 = 10500.
    layout.scale = {50, 1.4};
    layout.picture = QRectF(0, 0, 14700, 20790);
    PrintStart start;
    start.position = 4;
    placeStart(start, 3);

    const PrintJob job = labelPrintJob(PrintMode::Preview, start, document, layout);
    const QByteArray bytes = printJobBytes(job);
    EXPECT_EQ(bytes.size(), 72);
    EXPECT_TRUE(bytes.endsWith("0016777215"));
    ASSERT_FALSE(writeHandOff(document, layout, job, directory));
    EXPECT_EQ(document.elements.count(), before.elements.count());
    EXPECT_EQ(document.referenceWidth, before.referenceWidth);
    EXPECT_EQ(document.header.signature, before.header.signature);

    LabelDocument handedOff;
    ASSERT_FALSE(readLabelFile(directory.handOffLabel(), handedOff, LabelReaderMode::Designer));
    EXPECT_EQ(handedOff.elements.count(), 2);
    EXPECT_EQ(handedOff.referenceWidth, 10500);
    PrintJob read;
    ASSERT_FALSE(readPrintJob(directory.handOffJob(), read));
    EXPECT_EQ(read, job);
    EXPECT_EQ(read.startColumn, 1);
    EXPECT_EQ(read.startRow, 2);
    EXPECT_EQ(read.canvasWidth, 10500);

    const PrintJob sheet = registrationSheetJob(start, document.printOffsets);
    EXPECT_EQ(printJobBytes(sheet).size(), 62);
    // Writes to the same directory, so the label read next must have replaced the one with two
    // elements.
    ASSERT_FALSE(writeHandOff(document, layout, sheet, directory));
    ASSERT_FALSE(readLabelFile(directory.handOffLabel(), handedOff, LabelReaderMode::Designer));
    EXPECT_EQ(handedOff.elements.count(), 0);
    EXPECT_EQ(document.elements.count(), 2);
}
