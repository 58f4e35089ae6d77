/*
 * Fills a label document from JSON, part by part, from the header to the reference size. Each
 * FieldsOf reads one JSON object, and all of them share a single error by reference, in which only
 * the first failure is stored. Reading mostly goes on after a failure, so the order of the calls
 * decides which field is named. On an error the document is left partly filled, so callers have to
 * look at the result before using it.
 */
#include "document/document_from_json.h"

#include <QDir>
#include <QJsonArray>

#include <cmath>
#include <limits>

#include "document/code_page.h"
#include "document/element_record.h"
#include "document/raster_picture.h"

namespace vorendo {

namespace {

// Reads fields by key, remembering the first that cannot be taken.
class FieldsOf {
public:
    // The error is kept by reference and must outlive this object. The path is the prefix put
    // before keys in messages and is empty for the root.
    FieldsOf(const QJsonObject& object, QString path, std::optional<QString>& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    // A text the file holds in room bytes, each character one of the code page's.
    void text(const char* key, QString& out, qsizetype room) {
        const QJsonValue value = field(key);
        // field() has already recorded the missing key, so the target just keeps its value.
        if (value.isUndefined()) return;
        if (!value.isString()) {
            fail(key, QStringLiteral("not a text"));
            return;
        }
        const QString text = value.toString();
        // This comes before the length test because encode() would turn such a character into "?"
        // and the text could pass as fitting.
        if (const std::optional<qsizetype> lost = codepage::firstUnencodable(text)) {
            // A surrogate pair is joined so that the message names the whole character, U+1F600
            // and not its first half D83D. A lone surrogate is named by its own number.
            const char32_t character = text.at(*lost).isHighSurrogate() && *lost + 1 < text.size()
                                           ? QChar::surrogateToUcs4(text.at(*lost), text.at(*lost + 1))
                                           : text.at(*lost).unicode();
            // The position is counted from 1 in UTF-16 units. The code is padded to four digits,
            // so 100 shows as U+0100.
            fail(key, QStringLiteral("character %1 (U+%2) has no byte in the label's code page")
                          .arg(*lost + 1)
                          .arg(QString::number(character, 16).toUpper().rightJustified(4, u'0')));
        } else if (codepage::encode(text).size() > room) {
            // A text of exactly room bytes still fits. The characters can be given as the count
            // because each one has a single byte in this code page.
            fail(key, QStringLiteral("%1 characters, more than the %2 the file holds").arg(text.size()).arg(room));
        } else {
            out = text;
        }
    }

    template <typename Int>
    void whole(const char* key, Int& out) {
        const QJsonValue value = field(key);
        if (value.isUndefined()) return;
        // The type test below refuses anything that is not a number; NaN as the default also
        // differs from its own truncation, so it could not pass as 0.
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        // JSON numbers arrive as doubles: 3.0 equals its truncation and passes, 3.5 does not.
        if (!value.isDouble() || number != std::trunc(number)) {
            // The range is tested before the cast, since converting a double that does not fit the
            // integer type is undefined. For a qint16, 32767 passes and 40000 is out of range.
            fail(key, QStringLiteral("not a whole number"));
        } else if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            fail(key, QStringLiteral("out of range"));
        } else {
            out = static_cast<Int>(number);
        }
    }

    void single(const char* key, float& out) {
        double number = 0;
        // real() has recorded why it failed, so nothing more is reported here.
        if (!real(key, number)) return;
        // Only finite numbers can be too large: 1e39 is refused, as a float ends near 3.4e38,
        // while NaN and the infinities go through the cast unchanged.
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
            fail(key, QStringLiteral("out of range"));
        } else {
            out = static_cast<float>(number);
        }
    }

    // Returns whether out was set; on false the reason is already recorded.
    bool real(const char* key, double& out) {
        const QJsonValue value = field(key);
        if (value.isUndefined()) return false;
        if (value.isDouble()) {
            out = value.toDouble();
            return true;
        }
        // A value that is not a string gives an empty word here, so true or null ends as "not a
        // number" too.
        const QString word = value.toString();
        if (word == QStringLiteral("NaN")) {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (word == QStringLiteral("Infinity") || word == QStringLiteral("-Infinity")) {
            out = word.startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::infinity();
        } else {
            fail(key, QStringLiteral("not a number"));
            return false;
        }
        return true;
    }

    // On failure the result is an empty object. The fields then read from it fail as missing as
    // well, but the error already stored, such as "header: missing", stays.
    QJsonObject object(const char* key) {
        const QJsonValue value = field(key);
        if (!value.isUndefined() && !value.isObject()) fail(key, QStringLiteral("not an object"));
        return value.toObject();
    }

    // With size given, the list must have exactly that many entries. A list of the wrong length is
    // reported but still returned, so callers must bound their own loops.
    QJsonArray array(const char* key, std::optional<qsizetype> size = std::nullopt) {
        const QJsonValue value = field(key);
        if (value.isUndefined()) return {};
        if (!value.isArray()) {
            fail(key, QStringLiteral("not a list"));
        } else if (size && value.toArray().size() != *size) {
            fail(key, QStringLiteral("not %1 entries").arg(*size));
        }
        return value.toArray();
    }

    // JSON null is a value and not undefined, so it does not count as missing. readPicture relies
    // on this to tell "no picture" from a forgotten key.
    QJsonValue field(const char* key) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) fail(key, QStringLiteral("missing"));
        return value;
    }

    // Path "filters[2]" and key "enabled" give "filters[2].enabled"; at the root the key stands
    // alone.
    QString pathOf(const char* key) const {
        return path_.isEmpty() ? QString::fromLatin1(key) : path_ + u'.' + QLatin1String(key);
    }

    void fail(const char* key, const QString& why) {
        if (!error_) error_ = pathOf(key) + QStringLiteral(": ") + why;
    }

private:
    QJsonObject object_;
    QString path_;
    std::optional<QString>& error_;
};

void readPicture(FieldsOf& fields, const QString& directory, LabelElement& e) {
    const QJsonValue value = fields.field("picture");
    // Null means an element without a picture. An undefined value has already been recorded as
    // missing by field().
    if (value.isNull() || value.isUndefined()) return;
    if (!value.isObject()) {
        fields.fail("picture", QStringLiteral("not an object"));
        return;
    }
    const QJsonObject picture = value.toObject();
    QByteArray bytes;
    // When both keys are given, the bitmap wins and the path is not looked at.
    if (picture.contains(QStringLiteral("bmp"))) {
        // Without the abort option Qt skips characters outside the Base64 alphabet and would hand
        // on damaged bytes without a failure.
        const auto decoded = QByteArray::fromBase64Encoding(picture.value(QStringLiteral("bmp")).toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            fields.fail("picture", QStringLiteral("bmp is not Base64"));
            return;
        }
        bytes = *decoded;
    } else if (picture.value(QStringLiteral("path")).isString()) {
        // A relative path is resolved against directory; filePath() returns an absolute one
        // unchanged.
        const QString path = QDir(directory).filePath(picture.value(QStringLiteral("path")).toString());
        const std::optional<QByteArray> read = readPictureFileBytes(path);
        if (!read) {
            fields.fail("picture", QStringLiteral("cannot read ") + path);
            return;
        }
        bytes = *read;
    } else {
        fields.fail("picture", QStringLiteral("neither bmp nor path"));
        return;
    }
    e.setPicture(decodeRasterPicture(bytes));
    // Both sources end here: bytes that could not be decoded show up as a null picture.
    if (e.picture().isNull()) fields.fail("picture", QStringLiteral("not a picture"));
}

// Reads the fields in the order elementJson writes them, then checks whether the kind can be
// drawn. Errors are only recorded in f, so the caller has to look at the shared error afterwards.
void readElement(FieldsOf& f, const QString& directory, LabelElement& element) {
    // This is a reference into element, so each field read lands in the element itself.
    ElementRecord& e = ElementRecordAccess::of(element);
    f.text("kind", e.kind, room::kVariableText);
    f.whole("rotation", e.rotation);
    f.single("extentWidth", e.extentWidth);
    f.single("extentHeight", e.extentHeight);
    f.whole("deleted", e.deleted);
    f.text("fontName", e.fontName, room::kVariableText);
    f.single("fontSize", e.fontSize);
    f.whole("fontBold", e.fontBold);
    f.whole("color", e.color);
    f.single("top", e.top);
    f.single("left", e.left);
    f.single("width", e.width);
    f.single("height", e.height);
    f.single("base", e.base);
    f.text("text", e.text, room::kVariableText);
    f.text("startValue", e.startValue, room::kVariableText);
    f.text("endValue", e.endValue, room::kVariableText);
    f.whole("step", e.step);
    f.whole("mode", e.mode);
    f.whole("fontItalic", e.fontItalic);
    f.whole("fontUnderline", e.fontUnderline);
    f.whole("fontStrikethru", e.fontStrikethru);
    f.single("imageSize", e.imageSize);
    readPicture(f, directory, element);
    // What no drawing knows is refused here rather than left out of every print.
    if (element.isDeleted()) return;
    // Deleted elements have returned by now, so an unknown kind is accepted in them and survives.
    if (element.elementKind() == ElementKind::Unknown) {
        QStringList codes;
        // The message lists the codes of the kinds numbered from 0 up to Unknown. A kind added
        // after Unknown in the enumeration would be left out.
        for (int kind = 0; kind < static_cast<int>(ElementKind::Unknown); ++kind) {
            codes << kindCode(static_cast<ElementKind>(kind));
        }
        f.fail("kind", QStringLiteral("not an element kind (%1)").arg(codes.join(QStringLiteral(", "))));
    } else if (element.elementKind() == ElementKind::BookField && !fieldColumnNumber(e.text)) {
        f.fail("text", QStringLiteral("not a book column (Campo01 to Campo10)"));
    }
}

}  // namespace

std::optional<QString> labelDocumentFromJson(const QJsonObject& json, const QString& directory,
                                             LabelDocument& document) {
    std::optional<QString> error;
    // Starting from a fresh document keeps values of an earlier label from showing through where a
    // field fails.
    document = LabelDocument();
    FieldsOf root(json, QString(), error);

    // Keys that are not asked for are ignored. The versionLetter written by labelHeaderJson is
    // one, so changing it alone in the JSON has no effect.
    FieldsOf header(root.object("header"), QStringLiteral("header"), error);
    LabelHeader& h = document.header;
    header.text("signature", h.signature, room::kSignature);
    header.text("description", h.description, room::kDescription);
    header.text("backgroundText", h.backgroundText, room::kBackgroundText);
    header.whole("continuousForm", h.continuousForm);
    header.single("pageWidth", h.pageWidth);
    header.single("pageHeight", h.pageHeight);
    header.whole("formatCount", h.formatCount);
    header.text("reserved1", h.reserved1, room::kReserved1);
    header.text("reserved2", h.reserved2, room::kReserved2);
    header.text("lineEnd", h.lineEnd, room::kLineEnd);

    FieldsOf format(root.object("format"), QStringLiteral("format"), error);
    SheetFormat& s = document.format;
    format.text("formatName", s.formatName, room::kFormatName);
    format.text("sizeText", s.sizeText, room::kSizeText);
    // The first entry spells out std::pair to fix the type for the others. The pointers let the
    // loop write straight into the format, and all these fields are floats, the row and column
    // numbers included.
    for (const auto& [key, value] : {std::pair{"labelWidth", &s.labelWidth},
                                     {"labelHeight", &s.labelHeight},
                                     {"labelsPerSheet", &s.labelsPerSheet},
                                     {"rows", &s.rows},
                                     {"columns", &s.columns},
                                     {"leftMargin", &s.leftMargin},
                                     {"topMargin", &s.topMargin},
                                     {"horizontalGap", &s.horizontalGap},
                                     {"verticalGap", &s.verticalGap}}) {
        format.single(key, *value);
    }
    format.text("shapeCode", s.shapeCode, room::kShapeCode);
    format.text("roundedCorners", s.roundedCorners, room::kRoundedCorners);
    format.text("lineEnd", s.lineEnd, room::kLineEnd);

    FieldsOf link(root.object("bookLink"), QStringLiteral("bookLink"), error);
    link.text("bookName", document.bookLink.bookName, room::kBookName);
    link.whole("filterActive", document.bookLink.filterActive);
    link.text("selectionSql", document.bookLink.selectionSql, kSelectionLength);
    link.text("lineEnd", document.bookLink.lineEnd, room::kLineEnd);

    const QJsonArray filters = root.array("filters", document.filters.size());
    // The second bound matters when the list is too long: array() has reported that but still
    // returns all entries, and the document has a fixed number of places.
    for (qsizetype i = 0; i < filters.size() && i < qsizetype(document.filters.size()); ++i) {
        // An entry that is not an object becomes an empty one, so it is reported by its first
        // field, as "filters[0].fieldName: missing".
        FieldsOf filter(filters[i].toObject(), QStringLiteral("filters[%1]").arg(i), error);
        FieldFilter& into = document.filters[i];
        filter.text("fieldName", into.fieldName, room::kFieldName);
        filter.whole("enabled", into.enabled);
        filter.text("fromValue", into.fromValue, room::kFilterValue);
        filter.text("toValue", into.toValue, room::kFilterValue);
        filter.text("lineEnd", into.lineEnd, room::kLineEnd);
    }
    const QJsonArray orders = root.array("orders", document.orders.size());
    // Bounded by both sizes for the same reason as the filters.
    for (qsizetype i = 0; i < orders.size() && i < qsizetype(document.orders.size()); ++i) {
        FieldsOf order(orders[i].toObject(), QStringLiteral("orders[%1]").arg(i), error);
        order.text("fieldName", document.orders[i].fieldName, room::kFieldName);
        order.text("lineEnd", document.orders[i].lineEnd, room::kLineEnd);
    }

    // The count is a qint16, so a label can have at most 32767 elements.
    qint16 count = 0;
    root.whole("nObj", count);
    const QJsonArray elements = root.array("elements");
    // The counts are compared only if all went well so far. With nObj 3 and two elements the label
    // is refused.
    if (!error && (count < 0 || count != elements.size())) root.fail("nObj", QStringLiteral("not the elements' count"));
    // Unlike the other parts, this loop ends at the first error, which spares reading the pictures
    // of the elements that remain.
    for (qsizetype i = 0; i < elements.size() && !error; ++i) {
        if (!elements[i].isObject()) {
            // Set directly because the entry itself is at fault and there is no key to add to the
            // path. The loop condition guarantees that no earlier error is overwritten.
            error = QStringLiteral("elements[%1]: not an object").arg(i);
            break;
        }
        FieldsOf fields(elements[i].toObject(), QStringLiteral("elements[%1]").arg(i), error);
        LabelElement e;
        readElement(fields, directory, e);
        // An element that failed is still appended before the loop ends, one more reason not to
        // use the document after an error.
        document.appendElement(e);
    }

    // These last parts are read even after an error, which then stays as it is. The results of
    // real() can be ignored because it records its own failures.
    FieldsOf offsets(root.object("printOffsets"), QStringLiteral("printOffsets"), error);
    offsets.real("topOffset", document.printOffsets.topOffset);
    offsets.real("leftOffset", document.printOffsets.leftOffset);
    offsets.real("horizontalOffset", document.printOffsets.horizontalOffset);
    offsets.real("verticalOffset", document.printOffsets.verticalOffset);
    root.whole("labelBackColor", document.labelBackColor);
    root.whole("referenceWidth", document.referenceWidth);
    root.whole("referenceHeight", document.referenceHeight);
    // Empty when every field was taken.
    return error;
}

}  // namespace vorendo
