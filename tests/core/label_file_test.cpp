/*
 * Fixes the label file format byte by byte and checks that documents survive writing, reading and
 * rescaling. A file is a fixed block ending in the element count, then the variable-length
 * elements, the print offsets, the pictures in element order and, at the end, two 32-bit numbers
 * for the reference size. Layout tests look at raw bytes, round-trip tests compare the loaded
 * document with the original, and version tests alter the letter in byte 1. The rescaling tests
 * rely on the reference size, which tells the scale at which the stored geometry was made.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "byte_probe.h"
#include "document/document_json.h"
#include "document/label_file.h"
#include "label_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

namespace {

// The element count is a 16-bit number at 5074, so the first element starts two bytes later.
constexpr qsizetype kElementsStart = 5076;

// The document is taken by value because labelFileBytes writes each picture's size into the
// document it is given. The copy leaves the caller's document unchanged and lets const documents
// be passed.
QByteArray bytesOf(LabelDocument document) {
    return labelFileBytes(document);
}

// Encodes a picture on its own, so that tests can find the same bytes, and their length, inside a
// label file.
QByteArray bmpOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

LabelDocument read(const QByteArray& bytes, LabelReaderMode mode = LabelReaderMode::Designer) {
    LabelDocument document;
    const auto error = readLabelBytes(bytes, document, mode);
    // The streamed message is evaluated only when the expectation fails, which is when error holds
    // a value, so the dereference never meets an empty optional.
    EXPECT_FALSE(error.has_value()) << error->message().toStdString();
    return document;
}

// A label of one text element whose version letter is replaced.
QByteArray withVersion(char letter, bool keepTrailingSize) {
    LabelDocument document;
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("x")));
    LabelElement barcode(ElementKind::Barcode);
    // All three flags are set on the barcode because a reader that clears the font flags of texts
    // must leave these alone.
    stored(barcode).fontItalic = stored(barcode).fontUnderline = stored(barcode).fontStrikethru = -1;
    document.appendElement(barcode);
    document.labelBackColor = 0x123456;
    document.referenceWidth = 1280;
    document.referenceHeight = 1024;
    QByteArray bytes = bytesOf(document);
    // Byte 0 is the fixed 0x1A and byte 1 the version letter. The rest of the file stays as
    // written for version "B", so any difference in the loaded document comes from how the reader
    // treats the letter.
    bytes[1] = letter;
    // The last 8 bytes are the reference width and height, 4 bytes each.
    if (!keepTrailingSize) bytes.chop(8);
    return bytes;
}

void expectSameElements(const LabelDocument& a, const LabelDocument& b) {
    // The loop indexes both tables with the same i, so the counts must agree first. A failed
    // assertion leaves this helper only; the calling test goes on. Neither the deleted mark nor
    // imageSize is compared here.
    ASSERT_EQ(a.elements.count(), b.elements.count());
    for (qint16 i = 1; i <= a.elements.count(); ++i) {
        const LabelElement& x = a.elements[i];
        const LabelElement& y = b.elements[i];
        EXPECT_EQ(stored(x).kind, stored(y).kind);
        EXPECT_EQ(stored(x).rotation, stored(y).rotation);
        EXPECT_EQ(stored(x).extentWidth, stored(y).extentWidth);
        EXPECT_EQ(stored(x).extentHeight, stored(y).extentHeight);
        EXPECT_EQ(x.fontName(), y.fontName());
        EXPECT_EQ(x.fontSize(), y.fontSize());
        EXPECT_EQ(stored(x).fontBold, stored(y).fontBold);
        EXPECT_EQ(x.color(), y.color());
        EXPECT_EQ(x.top(), y.top());
        EXPECT_EQ(x.left(), y.left());
        EXPECT_EQ(x.width(), y.width());
        EXPECT_EQ(x.height(), y.height());
        EXPECT_EQ(stored(x).base, stored(y).base);
        EXPECT_EQ(x.text(), y.text());
        EXPECT_EQ(x.startValue(), y.startValue());
        EXPECT_EQ(x.endValue(), y.endValue());
        EXPECT_EQ(x.step(), y.step());
        EXPECT_EQ(stored(x).mode, stored(y).mode);
        EXPECT_EQ(stored(x).fontItalic, stored(y).fontItalic);
        EXPECT_EQ(stored(x).fontUnderline, stored(y).fontUnderline);
        EXPECT_EQ(stored(x).fontStrikethru, stored(y).fontStrikethru);
        // Images of different formats compare as unequal even when their pixels match, and a
        // decoded bitmap need not have the format of the original. Both sides are converted to one
        // format first.
        EXPECT_EQ(x.picture().convertToFormat(QImage::Format_RGB32), y.picture().convertToFormat(QImage::Format_RGB32))
            << "element " << i;
    }
}

}  // namespace

TEST(LabelFileLayout, EmptyLabelIs5116Bytes) {
    LabelDocument document;
    const QByteArray bytes = bytesOf(document);
    // The size adds up from 5076 bytes up to and including the element count, 32 of print offsets
    // and 8 of reference size. There are no elements or pictures.
    ASSERT_EQ(bytes.size(), 5116);
    // The literal is split because a hex escape takes all the hex digits that follow it: "\x1AB"
    // would be read as one oversized character.
    EXPECT_EQ(bytes.left(2), QByteArray("\x1A"
                                        "B"));
    // The background colour is stored as ten decimal digits with leading zeros, and 16777215 is
    // 0xFFFFFF, white.
    EXPECT_EQ(bytes.mid(62, 10), QByteArray("0016777215"));
    EXPECT_EQ(int16At(bytes, 5074), 0);
    EXPECT_EQ(int32At(bytes, 5108), 1024);
    EXPECT_EQ(int32At(bytes, 5112), 768);
    // Fixed texts are blank-padded, record ends are CR LF.
    EXPECT_EQ(bytes.mid(2, 60), QByteArray(60, ' '));
    EXPECT_EQ(bytes.mid(98, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.mid(198, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.mid(2812, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.mid(5072, 2), QByteArray("\r\n"));
}

TEST(LabelFileLayout, ElementWithEmptyTextsIs70Bytes) {
    LabelDocument document;
    LabelElement element;
    element.setTurn(2700);
    element.setStep(-3);
    stored(element).imageSize = 0;
    document.appendElement(element);
    const QByteArray bytes = bytesOf(document);
    // Element texts carry a 16-bit length and no padding, so an empty one still costs 2 bytes.
    // With the kind "TXT" and the other texts empty, the same element would take 73 bytes.
    ASSERT_EQ(bytes.size(), 5116 + 70);
    EXPECT_EQ(int16At(bytes, kElementsStart), 0);  // empty kind
    EXPECT_EQ(int32At(bytes, kElementsStart + 2), 2700);
}

TEST(LabelFileLayout, FieldsSitAtTheirOffsets) {
    const LabelDocument document = sampleDocument();
    const QByteArray bytes = bytesOf(document);

    // Texts are stored in one byte per character, with 0xE0 for the accented a. In UTF-8 that
    // letter would take two bytes and shift what follows it in the fixed field.
    EXPECT_EQ(bytes.mid(2, 21), QByteArray("Etichette Societ\xE0 3x8"));
    // The colour 0x80FFFF written in decimal is 8454143, padded with zeros to ten digits.
    EXPECT_EQ(bytes.mid(62, 10), QByteArray("0008454143"));
    EXPECT_FLOAT_EQ(singleAt(bytes, 74), 210);
    EXPECT_FLOAT_EQ(singleAt(bytes, 78), 297);
    EXPECT_EQ(int16At(bytes, 82), 42);
    EXPECT_EQ(bytes.mid(84, 9), QByteArray("RES1     "));
    EXPECT_EQ(bytes.mid(93, 5), QByteArray("R2   "));

    EXPECT_EQ(bytes.mid(100, 30), QByteArray("A4 3x8").leftJustified(30, ' '));
    EXPECT_EQ(bytes.mid(130, 7), QByteArray("70 x 37"));
    EXPECT_FLOAT_EQ(singleAt(bytes, 160), 70);
    EXPECT_FLOAT_EQ(singleAt(bytes, 164), 37.125f);
    EXPECT_FLOAT_EQ(singleAt(bytes, 172), 8);
    EXPECT_FLOAT_EQ(singleAt(bytes, 176), 3);
    EXPECT_FLOAT_EQ(singleAt(bytes, 192), 2.5f);
    EXPECT_EQ(bytes.mid(196, 2), QByteArray("01"));

    EXPECT_EQ(bytes.mid(200, 11), QByteArray("Clienti.mdb"));
    EXPECT_EQ(int16At(bytes, 250), -1);
    EXPECT_EQ(bytes.mid(252, 8), QByteArray("SELECT *"));
    // The selection text fills 2560 bytes from 252, so its last blank is at 2811, right before the
    // record end at 2812.
    EXPECT_EQ(bytes.at(252 + 2559), ' ');

    // Filter records are 214 bytes long: 10 for the name, 2 for a number, 100 for each of the two
    // values and 2 for the record end. Ten of them from 2814 reach 4954, where the order records
    // begin, 12 bytes apart.
    const qsizetype filter2 = 2814 + 214;
    EXPECT_EQ(bytes.mid(filter2, 10), QByteArray("Campo02   "));
    EXPECT_EQ(int16At(bytes, filter2 + 10), 1);
    EXPECT_EQ(bytes.mid(filter2 + 12, 6), QByteArray("from 1"));
    EXPECT_EQ(bytes.mid(filter2 + 112, 4), QByteArray("to 1"));
    EXPECT_EQ(bytes.mid(4954, 10), QByteArray("Campo03   "));
    EXPECT_EQ(bytes.mid(4954 + 12, 10), QByteArray("Campo04   "));
    EXPECT_EQ(int16At(bytes, 5074), 7);

    // First element: kind, rotation, extents, deleted, font name ...
    EXPECT_EQ(int16At(bytes, kElementsStart), 3);
    // From here on offsets depend on the text lengths of this very element. The 3 letters of the
    // kind put the rotation at 2 + 3 = 5, and the 5 letters of "Arial" put the font size at 21 + 5
    // = 26. Changing these texts in the fixture moves every later offset.
    EXPECT_EQ(bytes.mid(kElementsStart + 2, 3), QByteArray("TXT"));
    EXPECT_EQ(int32At(bytes, kElementsStart + 5), 900);
    EXPECT_FLOAT_EQ(singleAt(bytes, kElementsStart + 9), 1200.5f);
    EXPECT_EQ(int16At(bytes, kElementsStart + 19), 5);
    EXPECT_EQ(bytes.mid(kElementsStart + 21, 5), QByteArray("Arial"));
    EXPECT_FLOAT_EQ(singleAt(bytes, kElementsStart + 26), 12.5f);
    EXPECT_EQ(int32At(bytes, kElementsStart + 32), 0x0000FF);
    EXPECT_FLOAT_EQ(singleAt(bytes, kElementsStart + 40), 750.5f);  // left follows top
    EXPECT_EQ(bytes.mid(kElementsStart + 58, 10), QByteArray("Prezzo \x80 5"));
}

TEST(LabelFileLayout, PicturesFollowTheOffsetsInElementOrder) {
    LabelDocument document = sampleDocument();
    const QByteArray red = bmpOf(document.elements[2].picture());
    const QByteArray blue = bmpOf(document.elements[4].picture());
    // If both bitmaps had the same length, the size checks at the end could not tell one element's
    // size from the other's.
    ASSERT_NE(red.size(), blue.size());
    const QByteArray bytes = bytesOf(document);

    const qsizetype trailer = 8;
    // The start is counted back from the end of the file, because the elements before it vary in
    // length. The 32 bytes just in front are the print offsets, so the first is at -32 and the
    // last at -8.
    const qsizetype picturesStart = bytes.size() - trailer - red.size() - blue.size();
    EXPECT_EQ(bytes.mid(picturesStart, red.size()), red);
    EXPECT_EQ(bytes.mid(picturesStart + red.size(), blue.size()), blue);
    EXPECT_DOUBLE_EQ(doubleAt(bytes, picturesStart - 32), 1.5);
    EXPECT_DOUBLE_EQ(doubleAt(bytes, picturesStart - 8), 3);
    EXPECT_EQ(int32At(bytes, bytes.size() - 8), 11907);
    EXPECT_EQ(int32At(bytes, bytes.size() - 4), 16839);

    // The bytes above came from a copy, so the sizes recorded during writing were lost with it.
    // Calling labelFileBytes directly shows them: a bitmap's length for elements 2 and 4, and 0
    // for an element without a picture.
    LabelDocument written = sampleDocument();
    labelFileBytes(written);
    EXPECT_EQ(stored(written.elements[2]).imageSize, red.size());
    EXPECT_EQ(stored(written.elements[4]).imageSize, blue.size());
    EXPECT_EQ(stored(written.elements[1]).imageSize, 0);
}

TEST(LabelFileRoundTrip, EveryFieldReadsBackAndWritesTheSameBytes) {
    LabelDocument original = sampleDocument();
    const QByteArray bytes = labelFileBytes(original);
    LabelDocument copy = read(bytes);

    // Fixed-width texts come back with their padding blanks, so they are trimmed before comparing.
    // The blanks do no harm on the next write, which must give the same bytes again.
    EXPECT_EQ(copy.header.description.trimmed(), QStringLiteral("Etichette Società 3x8"));
    EXPECT_EQ(copy.header.versionLetter(), u'B');
    EXPECT_EQ(copy.format.formatName.trimmed(), QStringLiteral("A4 3x8"));
    EXPECT_EQ(copy.format.labelHeight, 37.125f);
    EXPECT_EQ(copy.bookLink.bookName.trimmed(), QStringLiteral("Clienti.mdb"));
    EXPECT_EQ(copy.bookLink.selectionSql.trimmed(), original.bookLink.selectionSql);
    EXPECT_EQ(copy.filters[9].toValue.trimmed(), QStringLiteral("to 9"));
    EXPECT_EQ(copy.orders[1].fieldName.trimmed(), QStringLiteral("Campo04"));
    EXPECT_EQ(copy.printOffsets, original.printOffsets);
    EXPECT_EQ(copy.labelBackColor, 0x80FFFF);
    EXPECT_EQ(copy.referenceWidth, 11907);
    EXPECT_EQ(copy.referenceHeight, 16839);
    expectSameElements(original, copy);
    EXPECT_TRUE(copy.elements[1].picture().isNull());
    EXPECT_EQ(copy.elements[2].picture().size(), QSize(3, 2));
    EXPECT_EQ(copy.elements[4].picture().size(), QSize(5, 4));
    EXPECT_EQ(copy.elements[4].picture().pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_EQ(labelFileBytes(copy), bytes);
}

TEST(LabelFileRoundTrip, PicturesInOtherFormatsAreReadAndWrittenBackAsBitmaps) {
    LabelDocument document;
    document.appendElement(imageElement(solidPicture(6, 3, Qt::yellow)));
    QByteArray bytes = labelFileBytes(document);
    const qsizetype bmpSize = static_cast<qsizetype>(stored(document.elements[1]).imageSize);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(solidPicture(6, 3, Qt::yellow).save(&buffer, "PNG"));
    // The only picture ends right before the 8-byte reference size, so it is found from the end.
    // The PNG has another length, which is why imageSize has to be changed as well: the reader
    // uses it to tell where the picture stops.
    bytes.replace(bytes.size() - 8 - bmpSize, bmpSize, png);
    putSingle(bytes, 5076 + 69, static_cast<float>(png.size()));

    LabelDocument loaded = read(bytes);
    EXPECT_EQ(loaded.elements[1].picture().pixelColor(5, 2), QColor(Qt::yellow));
    EXPECT_EQ(labelFileBytes(loaded), labelFileBytes(document));
}

TEST(LabelFileRoundTrip, BitmapsBeyondWhatASingleCountsExactlyStillReadBack) {
    // 24-bit rows of 10,200 bytes: 33,660,054 bytes, where singles step by 4.
    const QImage photo = solidPicture(3400, 3300, QColor(10, 20, 30));
    const qsizetype bmpSize = bmpOf(photo).size();
    // Proves that the chosen size is one a single can't hold. Between 2^25 and 2^26 singles are
    // multiples of 4, and 33,660,054 lies halfway between 33,660,052 and 33,660,056.
    ASSERT_NE(static_cast<qsizetype>(static_cast<float>(bmpSize)), bmpSize);

    LabelDocument document;
    document.appendElement(imageElement(photo));
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("after")));
    const QByteArray bytes = labelFileBytes(document);
    const double imageSize = stored(document.elements[1]).imageSize;
    // The size must be rounded up, since a smaller one would cut off the end of the bitmap. The
    // two bounds leave 33,660,056 as the only single that fits.
    EXPECT_GE(imageSize, bmpSize);
    EXPECT_LT(imageSize, bmpSize + 4);

    const LabelDocument loaded = read(bytes);
    EXPECT_EQ(loaded.elements[1].picture().size(), photo.size());
    EXPECT_EQ(loaded.elements[1].picture().pixelColor(3399, 3299), QColor(10, 20, 30));
    EXPECT_EQ(loaded.referenceWidth, 1024);
}

TEST(LabelFileRoundTrip, SaveReplacesTheFileAndReportsAFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prova.lbl"));
    LabelDocument big = sampleDocument();
    ASSERT_FALSE(writeLabelFile(big, path).has_value());
    LabelDocument empty;
    // Writing a smaller label over a larger one must leave no tail of the old content, so the file
    // has to shrink to the 5116 bytes of an empty label.
    ASSERT_FALSE(writeLabelFile(empty, path).has_value());
    EXPECT_EQ(QFileInfo(path).size(), 5116);

    LabelDocument loaded;
    EXPECT_FALSE(readLabelFile(path, loaded, LabelReaderMode::Designer).has_value());
    EXPECT_EQ(loaded.elements.count(), 0);

    const auto failure = writeLabelFile(big, dir.filePath(QStringLiteral("missing/Prova.lbl")));
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->description.isEmpty());
    // Neither the replacement nor the failed save may leave a second file behind in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Prova.lbl")});
}

TEST(LabelFileVersions, BackgroundTrailingSizeAndFontFlags) {
    struct Case {
        char letter;
        bool trailingSize;
        LabelReaderMode mode;
        qint32 background;
        QSize reference;
        bool flagsKept;
    };
    // In Designer mode "B" gives everything, "A" gives the reference size but a white background
    // and no font flags for texts, and the blank and "Z" give the defaults for all three. The last
    // row has 1280 by 1024 in its bytes, yet Preview must still report 1024 by 768.
    const Case cases[] = {
        {'B', true, LabelReaderMode::Designer, 0x123456, {1280, 1024}, true},
        {'A', true, LabelReaderMode::Designer, kWhite, {1280, 1024}, false},
        {' ', false, LabelReaderMode::Designer, kWhite, {1024, 768}, false},
        {'Z', false, LabelReaderMode::Designer, kWhite, {1024, 768}, false},
        // The print program ignores the version and reads nothing after the pictures.
        {'A', false, LabelReaderMode::Preview, 0x123456, {1024, 768}, true},
        {' ', true, LabelReaderMode::Preview, 0x123456, {1024, 768}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("version ") + c.letter);
        const LabelDocument document = read(withVersion(c.letter, c.trailingSize), c.mode);
        EXPECT_EQ(document.labelBackColor, c.background);
        EXPECT_EQ(QSize(document.referenceWidth, document.referenceHeight), c.reference);
        const LabelElement& text = document.elements[1];
        const qint16 flag = c.flagsKept ? -1 : 0;
        EXPECT_EQ(stored(text).fontItalic, flag);
        EXPECT_EQ(stored(text).fontUnderline, flag);
        EXPECT_EQ(stored(text).fontStrikethru, flag);
        // A barcode keeps its check digit, human-readable text and symbology.
        EXPECT_EQ(stored(document.elements[2]).fontStrikethru, -1);
    }
}

TEST(LabelFileVersions, ZeroReferenceSizeMeans1024By768) {
    LabelDocument document;
    document.referenceWidth = 0;
    // A height of 900 is usable by itself, but a width of 0 makes the reader discard the pair, so
    // the result is 768 and not 900.
    document.referenceHeight = 900;
    const LabelDocument loaded = read(bytesOf(document));
    EXPECT_EQ(loaded.referenceWidth, 1024);
    EXPECT_EQ(loaded.referenceHeight, 768);
}

TEST(LabelRescale, ScalesByPagePictureOrByScreenBelow2000) {
    struct Case {
        QSize reference;
        QSizeF pageAtZoom1;
        QSize screen;
        double sx;
        double sy;
    };
    // From a reference width of 2000 the factors are page size over reference, as in 4500 / 3000 =
    // 1.5. Below that they are screen over reference, as in 1280 / 1024 = 1.25. The last row shows
    // that a width of 1999 selects the screen even with a height of 5000: 3998 / 1999 = 2 and 2500
    // / 5000 = 0.5.
    const Case cases[] = {
        {{3000, 2000}, {3000, 2000}, {1920, 1080}, 1.0, 1.0},
        {{3000, 2000}, {4500, 3000}, {1920, 1080}, 1.5, 1.5},
        {{3000, 2000}, {3000, 4000}, {1920, 1080}, 1.0, 2.0},
        // Written with a screen size in pixels (version "A", or no version: 1024 x 768).
        {{1024, 768}, {4500, 3000}, {1280, 1024}, 1.25, 1024.0 / 768.0},
        {{1999, 5000}, {4500, 3000}, {3998, 2500}, 2.0, 0.5},
    };
    for (const Case& c : cases) {
        LabelDocument document;
        LabelElement e = textElement(QStringLiteral("TXT"), QStringLiteral("x"));
        stored(e).base = 80;
        document.appendElement(e);
        document.referenceWidth = c.reference.width();
        document.referenceHeight = c.reference.height();
        rescaleToScreen(document, c.pageAtZoom1, c.screen);
        const LabelElement& r = document.elements[1];
        EXPECT_FLOAT_EQ(r.left(), static_cast<float>(e.left() * c.sx));
        EXPECT_FLOAT_EQ(r.width(), static_cast<float>(e.width() * c.sx));
        EXPECT_FLOAT_EQ(stored(r).base, static_cast<float>(stored(e).base * c.sx));
        EXPECT_FLOAT_EQ(stored(r).extentWidth, static_cast<float>(stored(e).extentWidth * c.sx));
        // The font size follows the horizontal factor, as base does. A case with equal factors
        // could not show this; the row with 1.0 and 2.0 does.
        EXPECT_FLOAT_EQ(r.fontSize(), static_cast<float>(e.fontSize() * c.sx));
        EXPECT_FLOAT_EQ(r.top(), static_cast<float>(e.top() * c.sy));
        EXPECT_FLOAT_EQ(r.height(), static_cast<float>(e.height() * c.sy));
        EXPECT_FLOAT_EQ(stored(r).extentHeight, static_cast<float>(stored(e).extentHeight * c.sy));
    }
}

// A text marked to shrink to fit keeps its mark at any scale; a line's length in the same field scales.
TEST(LabelRescale, TheShrinkMarkIsNoLength) {
    LabelDocument document;
    LabelElement field = textElement(QStringLiteral("RUB"), QStringLiteral("Campo02"));
    field.setShrinksToFit(true);
    document.appendElement(field);
    LabelElement line(ElementKind::Figure);
    line.setFigureKind(FigureKind::Line);
    // The line gets the very number that marks a text as shrinking, so the kind of element must
    // decide whether it scales. Here both factors are 1.5, which turns the line's -1 into -1.5 and
    // leaves the text's mark as it was.
    stored(line).base = LabelElement::kShrinksToFit;
    document.appendElement(line);
    document.referenceWidth = 3000;
    document.referenceHeight = 2000;
    rescaleToScreen(document, QSizeF(4500, 3000), QSize(1920, 1080));
    EXPECT_TRUE(document.elements[1].shrinksToFit());
    EXPECT_FLOAT_EQ(stored(document.elements[2]).base, -1.5f);
}

TEST(LabelRescale, SameScreenAtAnyZoomKeepsTheGeometry) {
    const QSize atZoom1(3000, 4200);
    for (double zoom : {0.6, 1.0, 1.4, 1.8}) {
        LabelDocument document = sampleDocument();
        const QSize picture(static_cast<int>(atZoom1.width() * zoom), static_cast<int>(atZoom1.height() * zoom));
        // Dividing by the zoom makes the reference independent of it: at 0.6 the picture is 1800
        // by 2520, and 1800 / 0.6 is 3000 again. The later rescale divides the same picture by the
        // same zoom, so its factors are 1 and the geometry must stay equal.
        setReferenceSize(document, picture, zoom);
        EXPECT_EQ(QSize(document.referenceWidth, document.referenceHeight), atZoom1) << zoom;
        LabelDocument loaded = read(labelFileBytes(document));
        rescaleToScreen(loaded, QSizeF(picture) / zoom, QSize(1920, 1080));
        expectSameElements(document, loaded);
    }
}

TEST(LabelRescale, ReferenceSizeRoundsHalvesToEven) {
    LabelDocument document;
    // Rounding halves away from zero would give 1001 for the width. The height alone could not
    // show the difference, as 1501.5 becomes 1502 either way.
    setReferenceSize(document, QSize(2001, 3003), 2.0);  // 1000.5 and 1501.5
    EXPECT_EQ(document.referenceWidth, 1000);
    EXPECT_EQ(document.referenceHeight, 1502);
}

// The most elements a file can count read, write and dump back; no more can be added.
TEST(LabelFileLimits, TheLargestElementCountReadsWritesAndDumps) {
    QTemporaryDir dir;
    LabelDocument document;
    LabelElement box(ElementKind::Figure);
    stored(box).base = 100;
    stored(box).extentHeight = 50;
    for (int i = 0; i < kMaxElements; ++i) ASSERT_TRUE(document.appendElement(box));
    // A full table refuses the element through the return value and keeps its count, so callers
    // have to check the result of appendElement.
    EXPECT_FALSE(document.appendElement(box));
    EXPECT_EQ(document.elements.count(), kMaxElements);

    const QString path = dir.filePath(QStringLiteral("full.lbl"));
    ASSERT_FALSE(writeLabelFile(document, path));
    // This local hides the helper function read() for the rest of the test, so the file is loaded
    // through readLabelFile directly.
    LabelDocument read;
    ASSERT_FALSE(readLabelFile(path, read, LabelReaderMode::Designer));
    EXPECT_EQ(read.elements.count(), kMaxElements);
    EXPECT_EQ(stored(read.elements[kMaxElements]).base, 100);
    EXPECT_EQ(labelDocumentJson(read)[QStringLiteral("elements")].toArray().size(), kMaxElements);
    // Nothing is marked deleted, so compacting has to walk the table up to its highest index and
    // keep every element.
    read.compactDeletedElements();
    EXPECT_EQ(read.elements.count(), kMaxElements);
}
