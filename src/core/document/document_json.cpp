/*
 * Turns label documents and print jobs into JSON objects, with smaller functions for the header,
 * the format, an element and the offsets. Floats pass through single() and doubles through real(),
 * which put words in place of values that are not finite. The keys of a label must match those
 * labelDocumentFromJson asks for, since it refuses a label with one missing. The version letter
 * and a picture's width, height and format are extras that it does not read.
 */
#include "document/document_json.h"

#include <QJsonArray>
#include <QMetaEnum>

#include <cmath>

#include "document/element_record.h"
#include "document/label_file.h"
#include "document/text_routines.h"

namespace vorendo {

namespace {

// JSON has no number for these; a damaged file may hold them.
QJsonValue nonFinite(double value) {
    // NaN has to be caught first: it is not greater than 0 and would come out as "-Infinity".
    // Callers pass only values that are not finite, as a finite one would be turned into an
    // infinity too.
    if (std::isnan(value)) return QStringLiteral("NaN");
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
}

// The shortest decimal that reads back as the same single, so 0.1 shows as 0.1.
QJsonValue single(float value) {
    if (!std::isfinite(value)) return nonFinite(value);
    // Widening the float directly would show 0.1 as 0.10000000149011612, so the value goes through
    // its short text and is parsed as a double.
    return numberText(value).toDouble();
}

// A JSON number is a double already, so a finite value needs no detour through text.
QJsonValue real(double value) {
    if (!std::isfinite(value)) return nonFinite(value);
    return value;
}

QJsonObject offsetsJson(const PrintOffsets& offsets) {
    return {{"topOffset", real(offsets.topOffset)},
            {"leftOffset", real(offsets.leftOffset)},
            {"horizontalOffset", real(offsets.horizontalOffset)},
            {"verticalOffset", real(offsets.verticalOffset)}};
}

// Its size and pixel format to read, and the stored bitmap itself, which gives the picture back.
QJsonValue pictureJson(const QImage& picture) {
    // Null is written instead of leaving the key out, because readPicture takes null as "no
    // picture" but reports a missing key.
    if (picture.isNull()) return QJsonValue::Null;
    // The picture comes back from "bmp" alone; editing the width, height or format in the JSON
    // changes nothing.
    return QJsonObject{{"width", picture.width()},
                       {"height", picture.height()},
                       {"format", QMetaEnum::fromType<QImage::Format>().valueToKey(picture.format())},
                       {"bmp", QString::fromLatin1(storedPictureBytes(picture).toBase64())}};
}

QJsonObject elementJson(const LabelElement& element) {
    // The fields come from the stored record, with the deleted mark and the kind code as they are,
    // while the picture is asked of the element.
    const ElementRecord& e = ElementRecordAccess::of(element);
    return {{"kind", e.kind},
            {"rotation", e.rotation},
            {"extentWidth", single(e.extentWidth)},
            {"extentHeight", single(e.extentHeight)},
            {"deleted", e.deleted},
            {"fontName", e.fontName},
            {"fontSize", single(e.fontSize)},
            {"fontBold", e.fontBold},
            {"color", e.color},
            {"top", single(e.top)},
            {"left", single(e.left)},
            {"width", single(e.width)},
            {"height", single(e.height)},
            {"base", single(e.base)},
            {"text", e.text},
            {"startValue", e.startValue},
            {"endValue", e.endValue},
            {"step", e.step},
            {"mode", e.mode},
            {"fontItalic", e.fontItalic},
            {"fontUnderline", e.fontUnderline},
            {"fontStrikethru", e.fontStrikethru},
            {"imageSize", single(e.imageSize)},
            {"picture", pictureJson(element.picture())}};
}

}  // namespace

QJsonObject labelHeaderJson(const LabelHeader& h) {
    return {{"signature", h.signature},
            {"versionLetter", QString(h.versionLetter())},
            {"description", h.description},
            {"backgroundText", h.backgroundText},
            {"continuousForm", h.continuousForm},
            {"pageWidth", single(h.pageWidth)},
            {"pageHeight", single(h.pageHeight)},
            {"formatCount", h.formatCount},
            {"reserved1", h.reserved1},
            {"reserved2", h.reserved2},
            {"lineEnd", h.lineEnd}};
}

// The labels per sheet, rows and columns are floats in the format, so they pass through single()
// like the measures.
QJsonObject sheetFormatJson(const SheetFormat& f) {
    return {{"formatName", f.formatName},
            {"sizeText", f.sizeText},
            {"labelWidth", single(f.labelWidth)},
            {"labelHeight", single(f.labelHeight)},
            {"labelsPerSheet", single(f.labelsPerSheet)},
            {"rows", single(f.rows)},
            {"columns", single(f.columns)},
            {"leftMargin", single(f.leftMargin)},
            {"topMargin", single(f.topMargin)},
            {"horizontalGap", single(f.horizontalGap)},
            {"verticalGap", single(f.verticalGap)},
            {"shapeCode", f.shapeCode},
            {"roundedCorners", f.roundedCorners},
            {"lineEnd", f.lineEnd}};
}

QJsonObject labelDocumentJson(const LabelDocument& d) {
    QJsonArray filters;
    // Filters that are not enabled are written too: the reader wants exactly as many entries as
    // the document has places.
    for (const FieldFilter& f : d.filters) {
        filters.append(QJsonObject{{"fieldName", f.fieldName},
                                   {"enabled", f.enabled},
                                   {"fromValue", f.fromValue},
                                   {"toValue", f.toValue},
                                   {"lineEnd", f.lineEnd}});
    }
    QJsonArray orders;
    // As with the filters, each place is written, used or not.
    for (const FieldOrder& o : d.orders) orders.append(QJsonObject{{"fieldName", o.fieldName}, {"lineEnd", o.lineEnd}});
    QJsonArray elements;
    // The document counts its elements from 1 and the JSON list from 0, so element 1 is
    // "elements[0]" in the reader's messages. Deleted elements are not skipped, which keeps the
    // list as long as the nObj written below.
    for (int i = 1; i <= d.elements.count(); ++i) elements.append(elementJson(d.elements[i]));
    return {{"header", labelHeaderJson(d.header)},
            {"format", sheetFormatJson(d.format)},
            {"bookLink", QJsonObject{{"bookName", d.bookLink.bookName},
                                     {"filterActive", d.bookLink.filterActive},
                                     {"selectionSql", d.bookLink.selectionSql},
                                     {"lineEnd", d.bookLink.lineEnd}}},
            {"filters", filters},
            {"orders", orders},
            {"nObj", d.elements.count()},
            {"elements", elements},
            {"printOffsets", offsetsJson(d.printOffsets)},
            {"labelBackColor", d.labelBackColor},
            {"referenceWidth", d.referenceWidth},
            {"referenceHeight", d.referenceHeight}};
}

// The offsets have the same form here as in a label, under the same key. The origin and canvas
// sizes are floats and go through single().
QJsonObject printJobJson(const PrintJob& j) {
    return {{"printMode", j.printMode},
            {"printOffsets", offsetsJson(j.offsets)},
            {"startPosition", j.startPosition},
            {"startColumn", j.startColumn},
            {"startRow", j.startRow},
            {"countIsLabels", j.countIsLabels},
            {"printCount", j.printCount},
            {"originX", single(j.originX)},
            {"originY", single(j.originY)},
            {"canvasWidth", single(j.canvasWidth)},
            {"canvasHeight", single(j.canvasHeight)},
            {"backgroundColorText", j.backgroundColorText}};
}

}  // namespace vorendo
