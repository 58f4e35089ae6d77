/*
 * Turns a LabelDocument into the bytes of a label file and back, and scales its elements to
 * another canvas. The field lists at the top fix the order of each record for both directions.
 * Saving encodes the pictures before it writes anything, because an element's record carries the
 * size of a picture that comes later in the file. Loading goes record by record and stops at the
 * first failure; in Designer mode the header's version letter then decides which stored values
 * count. That mode also sets the reference size that rescaleToScreen divides by.
 */
#include "document/label_file.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "document/binary_reader.h"
#include "document/binary_writer.h"
#include "document/element_kinds.h"
#include "document/element_record.h"
#include "document/file_bytes.h"
#include "document/label_records.h"
#include "document/raster_picture.h"
#include "document/record_fields.h"
#include "document/text_routines.h"

namespace vorendo {

namespace {

const QChar kSignatureMark(26);

// Each field has a fixed width, as in the filter and order lists below. A changed width would move
// the element count and everything after it.
const auto bookLinkFields = [](auto& fields, auto& link) {
    fields.fixedText(link.bookName, room::kBookName);
    fields.int16(link.filterActive);
    fields.fixedText(link.selectionSql, kSelectionLength);
    fields.fixedText(link.lineEnd, room::kLineEnd);
};

// The file stores no number of filters or orders: the document's own containers decide how many
// records are read and written.
const auto filterFields = [](auto& fields, auto& filter) {
    fields.fixedText(filter.fieldName, room::kFieldName);
    fields.int16(filter.enabled);
    fields.fixedText(filter.fromValue, room::kFilterValue);
    fields.fixedText(filter.toValue, room::kFilterValue);
    fields.fixedText(filter.lineEnd, room::kLineEnd);
};

const auto orderFields = [](auto& fields, auto& order) {
    fields.fixedText(order.fieldName, room::kFieldName);
    fields.fixedText(order.lineEnd, room::kLineEnd);
};

// The sequence is the file layout, so top really comes before left. A field added or removed here
// changes the smallest possible element, and kMinimumElementBytes must follow.
const auto elementFields = [](auto& fields, auto& e) {
    fields.variableText(e.kind);
    fields.int32(e.rotation);
    fields.single(e.extentWidth);
    fields.single(e.extentHeight);
    fields.int16(e.deleted);
    fields.variableText(e.fontName);
    fields.single(e.fontSize);
    fields.int16(e.fontBold);
    fields.int32(e.color);
    for (auto* value : {&e.top, &e.left, &e.width, &e.height, &e.base}) fields.single(*value);
    fields.variableText(e.text);
    fields.variableText(e.startValue);
    fields.variableText(e.endValue);
    fields.int32(e.step);
    fields.int16(e.mode);
    for (auto* flag : {&e.fontItalic, &e.fontUnderline, &e.fontStrikethru}) fields.int16(*flag);
    fields.single(e.imageSize);
};

// Four doubles, 32 bytes, whereas the lengths in an element are singles.
const auto offsetsFields = [](auto& fields, auto& offsets) {
    for (auto* value : {&offsets.topOffset, &offsets.leftOffset, &offsets.horizontalOffset, &offsets.verticalOffset}) {
        fields.real(*value);
    }
};

// imageSize is a single, which above 16,777,216 cannot hold every byte count
// (a 34 MB bitmap would be stored with a size 2 bytes off and the label could
// not be read back). Such a bitmap is padded to the next count a single holds;
// the file size in its header follows, and decoders ignore bytes after the pixels.
void padToSingleSize(QByteArray& bitmap) {
    // Between 33,554,432 and 67,108,864 a single holds only multiples of 4, so 34,000,054 bytes
    // grow by two zeros to 34,000,056. Sizes up to 16,777,216 pass unchanged.
    while (static_cast<double>(static_cast<float>(bitmap.size())) != static_cast<double>(bitmap.size())) {
        bitmap.append('\0');
    }
    // Bytes 2 to 5 of a BMP file hold its size in little-endian order, whatever the order of the
    // machine.
    qToLittleEndian(static_cast<quint32>(bitmap.size()), bitmap.data() + 2);
}

}  // namespace

QByteArray storedPictureBytes(const QImage& picture) {
    QByteArray bytes;
    if (picture.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) {
        // Drops what was put out before the failure, so that imageSize becomes 0 and no partial
        // BMP ends up among the pictures.
        bytes.clear();
        return bytes;
    }
    padToSingleSize(bytes);
    return bytes;
}

namespace {

bool readPicture(BinaryReader& reader, LabelElement& element) {
    const double size = std::nearbyint(static_cast<double>(ElementRecordAccess::of(element).imageSize));
    // Written as a negation so that NaN, which fails every comparison, is refused together with
    // negative sizes.
    if (!(size >= 0)) {
        reader.fail(ContentError::InvalidValue);
        return false;
    }
    // Compared as doubles before the cast below: an infinite or huge size would not fit a
    // qsizetype.
    if (size > static_cast<double>(reader.remaining())) {
        reader.fail(ContentError::UnexpectedEnd);
        return false;
    }
    QByteArray bytes;
    if (!reader.readBytes(bytes, static_cast<qsizetype>(size))) return false;
    // Size 0 is how an element without a picture is stored, so it is no error and there is nothing
    // to decode.
    if (bytes.isEmpty()) return true;
    element.setPicture(decodeRasterPicture(bytes));
    if (element.picture().isNull()) {
        reader.fail(ContentError::InvalidPicture);
        return false;
    }
    return true;
}

bool readElementsAndPictures(BinaryReader& reader, LabelDocument& document, LabelReaderMode mode) {
    qint16 count = 0;
    if (!reader.readInt16(count)) return false;
    // Checked before the table grows, so a hostile count cannot allocate beyond the file.
    if (count < 0 || count > reader.remaining() / kMinimumElementBytes) {
        // With 700 bytes left, at most 10 elements of 70 bytes can follow, so a count of 11
        // already ends here as UnexpectedEnd.
        reader.fail(count < 0 ? ContentError::InvalidValue : ContentError::UnexpectedEnd);
        return false;
    }
    document.elements.resize(count);
    for (int i = 1; i <= count; ++i) {
        if (!readRecord(reader, ElementRecordAccess::of(document.elements[i]), elementFields)) {
            // Only whole elements count as read.
            document.elements.resize(static_cast<qint16>(i - 1));
            return false;
        }
    }
    // The offsets lie between the last element and the first picture, so they must be read before
    // the second loop.
    if (!readRecord(reader, document.printOffsets, offsetsFields)) return false;

    const bool versionB = document.header.versionLetter() == u'B';
    // A second pass is needed because the pictures follow all the element records. Each one is
    // found only by reading its predecessors at exactly their imageSize.
    for (int i = 1; i <= count; ++i) {
        LabelElement& element = document.elements[i];
        if (element.elementKind() == ElementKind::Image && !readPicture(reader, element)) return false;
        // For the designer, the three font flags of a text element count only in version B. They
        // are still read with the record, to keep the position right, and then cleared.
        if (mode == LabelReaderMode::Designer && !versionB && kindTraits(element).text) {
            element.setItalic(false);
            element.setUnderlined(false);
            element.setStruckOut(false);
        }
    }
    return true;
}

qint32 colorFromText(const QString& text) {
    return roundToInt32(leadingDecimalNumber(text));
}

}  // namespace

// Changes the document as well as reading it: imageSize, the signature and backgroundText are
// brought up to date first, since the records are written straight from it.
QByteArray labelFileBytes(LabelDocument& document) {
    QVector<QByteArray> pictures;
    for (int i = 1; i <= document.elements.count(); ++i) {
        LabelElement& element = document.elements[i];
        if (element.elementKind() != ElementKind::Image) continue;
        // An empty picture is kept in the list as an empty entry and gets imageSize 0, so sizes
        // and pictures stay in step.
        pictures.append(storedPictureBytes(element.picture()));
        ElementRecordAccess::of(element).imageSize = static_cast<float>(pictures.last().size());
    }
    // Without the B, a Designer read would replace the background with white and clear the font
    // flags of texts.
    document.header.signature = QString(kSignatureMark) + u'B';
    document.header.backgroundText = colorText(document.labelBackColor);

    BinaryWriter writer;
    writeLabelHeader(writer, document.header);
    writeSheetFormat(writer, document.format);
    writeRecord(writer, document.bookLink, bookLinkFields);
    for (const FieldFilter& filter : document.filters) writeRecord(writer, filter, filterFields);
    for (const FieldOrder& order : document.orders) writeRecord(writer, order, orderFields);
    writer.writeInt16(document.elements.count());
    for (int i = 1; i <= document.elements.count(); ++i)
        writeRecord(writer, ElementRecordAccess::of(document.elements[i]), elementFields);
    writeRecord(writer, document.printOffsets, offsetsFields);
    // Same order as the elements, with no separators: the imageSize values alone tell where one
    // picture ends.
    for (const QByteArray& picture : pictures) writer.writeBytes(picture);
    writer.writeInt32(document.referenceWidth);
    writer.writeInt32(document.referenceHeight);
    return writer.bytes();
}

// The document is updated before the file is touched, so those changes remain even when the save
// fails.
std::optional<ErrorInfo> writeLabelFile(LabelDocument& document, const QString& path) {
    return replaceFileBytes(path, labelFileBytes(document));
}

std::optional<ErrorInfo> readLabelBytes(QByteArrayView bytes, LabelDocument& document, LabelReaderMode mode) {
    document.elements.clear();
    BinaryReader reader(bytes);
    // The && chain follows the file order and stops at the first failure, so records after the
    // failing one are not touched and keep their earlier content.
    const bool complete = readLabelHeader(reader, document.header) && readSheetFormat(reader, document.format) &&
                          readRecord(reader, document.bookLink, bookLinkFields) &&
                          std::all_of(document.filters.begin(), document.filters.end(),
                                      [&](FieldFilter& f) { return readRecord(reader, f, filterFields); }) &&
                          std::all_of(document.orders.begin(), document.orders.end(),
                                      [&](FieldOrder& o) { return readRecord(reader, o, orderFields); }) &&
                          readElementsAndPictures(reader, document, mode);
    if (!complete) return reader.error();

    // Returns before the reference size, which therefore stays as the caller had it.
    if (mode == LabelReaderMode::Preview) {
        document.labelBackColor = colorFromText(document.header.backgroundText);
        return std::nullopt;
    }

    const QChar version = document.header.versionLetter();
    document.labelBackColor = version == u'B' ? colorFromText(document.header.backgroundText) : kWhite;
    // Defaults for versions that store no reference size, set before the trailer is read so that
    // they also stand if it is cut short.
    document.referenceWidth = 1024;
    document.referenceHeight = 768;
    if (version == u'A' || version == u'B') {
        qint32 width = 0;
        qint32 height = 0;
        if (!reader.readInt32(width) || !reader.readInt32(height)) return reader.error();
        // Both or neither: a stored 1280 by 0 leaves 1024 by 768, and no zero reaches the
        // divisions in rescaleToScreen.
        if (width != 0 && height != 0) {
            document.referenceWidth = width;
            document.referenceHeight = height;
        }
    }
    return std::nullopt;
}

std::optional<ErrorInfo> readLabelFile(const QString& path, LabelDocument& document, LabelReaderMode mode) {
    QByteArray bytes;
    if (auto error = readFileBytes(path, bytes)) {
        // Elements of a previously loaded label must not survive a failed read, just as
        // readLabelBytes clears them first.
        document.elements.clear();
        return error;
    }
    return readLabelBytes(bytes, document, mode);
}

QString withLabelExtension(const QString& chosenName) {
    if (chosenName.endsWith(QStringLiteral(".LBL"), Qt::CaseInsensitive)) return chosenName;
    // "rack" and "rack.v2" both become "rack.lbl", while "RACK.LBL" is returned above with its
    // case kept.
    const qsizetype point = chosenName.lastIndexOf(u'.');
    return (point >= 0 ? chosenName.left(point) : chosenName) + QStringLiteral(".lbl");
}

void setReferenceSize(LabelDocument& document, QSize pagePicture, double zoomFactor) {
    // A page picture 1000 pixels wide at zoom 1.25 gives a reference width of 800.
    document.referenceWidth = roundToInt32(pagePicture.width() / zoomFactor);
    document.referenceHeight = roundToInt32(pagePicture.height() / zoomFactor);
}

namespace {

// Held to the float range, so that a hostile reference size cannot overflow the conversion.
float scaled(float value, double factor) {
    return static_cast<float>(std::clamp(value * factor, -double(FLT_MAX), double(FLT_MAX)));
}

}  // namespace

// Leaves the stored reference size as it is, so a second call would scale the elements again.
void rescaleToScreen(LabelDocument& document, QSizeF pagePictureAtZoom1, QSize screenPixels) {
    const double referenceWidth = document.referenceWidth;
    const double referenceHeight = document.referenceHeight;
    double sx = pagePictureAtZoom1.width() / referenceWidth;
    double sy = pagePictureAtZoom1.height() / referenceHeight;
    // One small side is enough to switch both factors. A reference of 1024 by 768 on a 1920 by
    // 1080 screen gives sx 1.875 and sy 1.40625.
    if (referenceWidth < 2000 || referenceHeight < 2000) {
        sx = screenPixels.width() / referenceWidth;
        sy = screenPixels.height() / referenceHeight;
    }
    scaleElements(document, sx, sy);
}

void scaleElements(LabelDocument& document, double sx, double sy) {
    for (int i = 1; i <= document.elements.count(); ++i) {
        LabelElement& element = document.elements[i];
        // The mark of a text that shrinks to fit is no length: scaled, it would be lost.
        const bool marked = kindTraits(element).text && element.shrinksToFit();
        // The mark is tested before this point because the loops below overwrite the lengths; it
        // is set again afterwards. Font size and base follow sx: size 12 with sx 1.5 becomes 18,
        // whatever sy is.
        ElementRecord& e = ElementRecordAccess::of(element);
        for (float* value : {&e.left, &e.width, &e.base, &e.extentWidth, &e.fontSize}) {
            *value = scaled(*value, sx);
        }
        for (float* value : {&e.top, &e.height, &e.extentHeight}) *value = scaled(*value, sy);
        if (marked) element.setShrinksToFit(true);
    }
}

QStringList labelFilesIn(const QString& directory) {
    // QDir name filters ignore case by default, so "*.lbl" also finds "RACK.LBL". The names come
    // without the directory, and subdirectories are not searched.
    return QDir(directory).entryList({QStringLiteral("*.lbl")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace vorendo
