/*
 * Feeds cut or altered label bytes to the reader and checks both the error it returns and what the
 * document holds afterwards. Most tests write a label with one picture, overwrite a few bytes at a
 * known offset and load the result in Designer mode. The offsets hold only for that one-element
 * label, because texts and pictures have variable length. A failed load keeps the elements read so
 * far, so tests look at the document after an error too.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>

#include "byte_probe.h"
#include "document/label_file.h"
#include "label_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

// One IMG element as element 1: its imageSize sits at 5076 + 69, its picture at 5076 + 73 + 32.
constexpr qsizetype kImageSizeOffset = 5076 + 69;
// The single at +69 ends the element at 73 bytes, and 32 bytes of print offsets stand between the
// last element and the first picture.
constexpr qsizetype kPictureOffset = 5076 + 73 + 32;

QByteArray oneImageLabel() {
    LabelDocument document;
    document.appendElement(imageElement(solidPicture(4, 4, Qt::green)));
    return labelFileBytes(document);
}

std::optional<ErrorInfo> load(const QByteArray& bytes, LabelDocument& document) {
    return readLabelBytes(bytes, document, LabelReaderMode::Designer);
}

}  // namespace

TEST(LabelFileDamage, MissingFileGivesTheSystemErrorAndAnEmptyTable) {
    QTemporaryDir dir;
    // Starting from a filled document shows that the reader empties the table even when the file
    // can't be opened.
    LabelDocument document = sampleDocument();
    const auto error = readLabelFile(dir.filePath(QStringLiteral("none.lbl")), document, LabelReaderMode::Designer);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, ENOENT);
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("2 - "))) << error->message().toStdString();
    EXPECT_TRUE(document.elements.isEmpty());
}

TEST(LabelFileDamage, TruncatedAnywhereFailsAndKeepsWholeElementsOnly) {
    LabelDocument original = sampleDocument();
    const QByteArray bytes = labelFileBytes(original);
    // Length 0 is included and the full size is not, so each prefix tried lacks at least one byte
    // and has to fail.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        LabelDocument document;
        const auto error = load(bytes.left(length), document);
        ASSERT_TRUE(error.has_value()) << length;
        ASSERT_EQ(error->number, static_cast<int>(ContentError::UnexpectedEnd)) << length;
        ASSERT_LE(document.elements.count(), original.elements.count());
        if (document.elements.count() > 0) {
            ASSERT_EQ(stored(document.elements[document.elements.count()]).kind, stored(original.elements[document.elements.count()]).kind);
        }
    }
}

TEST(LabelFileDamage, HostileCountsAndSizes) {
    struct Case {
        const char* name;
        qsizetype offset;
        std::function<void(QByteArray&, qsizetype)> damage;
        ContentError expected;
    };
    const auto int16 = [](qint16 v) { return [v](QByteArray& b, qsizetype at) { putInt16(b, at, v); }; };
    const auto single = [](float v) { return [v](QByteArray& b, qsizetype at) { putSingle(b, at, v); }; };
    // Values that can't be a count or size, such as -1 or NaN, are invalid; positive ones that
    // exceed the remaining bytes are an unexpected end. Infinity and 1e30 belong to the second
    // group. Converting either to an integer is undefined in C++, so a size must be compared with
    // the remaining bytes before it is converted.
    const Case cases[] = {
        {"negative nObj", kElementCountOffset, int16(-1), ContentError::InvalidValue},
        {"nObj beyond the file", kElementCountOffset, int16(32767), ContentError::UnexpectedEnd},
        {"negative text length", 5076, int16(-5), ContentError::InvalidValue},
        {"text past the end", 5076, int16(30000), ContentError::UnexpectedEnd},
        {"NaN imageSize", kImageSizeOffset, single(std::nanf("")), ContentError::InvalidValue},
        {"negative imageSize", kImageSizeOffset, single(-10), ContentError::InvalidValue},
        {"infinite imageSize", kImageSizeOffset, single(std::numeric_limits<float>::infinity()),
         ContentError::UnexpectedEnd},
        {"huge imageSize", kImageSizeOffset, single(1e30f), ContentError::UnexpectedEnd},
        {"picture that does not decode", kPictureOffset, [](QByteArray& b, qsizetype at) { b.replace(at, 2, "XX"); },
         ContentError::InvalidPicture},
    };
    for (const Case& c : cases) {
        QByteArray bytes = oneImageLabel();
        c.damage(bytes, c.offset);
        LabelDocument document;
        const auto error = load(bytes, document);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->number, static_cast<int>(c.expected)) << c.name;
    }
}

TEST(LabelFileDamage, WhatWasReadBeforeABadPictureStays) {
    QByteArray bytes = oneImageLabel();
    // This overwrites the "BM" signature of the bitmap with the same number of bytes, so sizes and
    // offsets still agree and decoding is the step that fails.
    bytes.replace(kPictureOffset, 2, "XX");
    LabelDocument document;
    ASSERT_TRUE(load(bytes, document).has_value());
    EXPECT_EQ(document.elements.count(), 1);
    EXPECT_EQ(stored(document.elements[1]).kind, QStringLiteral("IMG"));
    EXPECT_TRUE(document.elements[1].picture().isNull());
    EXPECT_EQ(document.referenceWidth, 1024);  // the steps after the failure did not run
}

TEST(LabelFileDamage, ImageSizeIsRoundedToAWholeByteCount) {
    QByteArray bytes = oneImageLabel();
    const float size = singleAt(bytes, kImageSizeOffset);
    // A fraction of 0.4 has to round back down. A 24-bit bitmap of 4 by 4 pixels takes 54 + 4 * 12
    // = 102 bytes, so 102.4 must still be read as 102.
    putSingle(bytes, kImageSizeOffset, size + 0.4f);
    LabelDocument document;
    EXPECT_FALSE(load(bytes, document).has_value());
    EXPECT_EQ(document.elements[1].picture().size(), QSize(4, 4));
}
