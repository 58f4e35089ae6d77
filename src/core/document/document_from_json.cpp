#include "document/document_from_json.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <cmath>
#include <limits>

#include "document/raster_picture.h"

namespace {

// The largest picture file a label may name: far beyond any label's picture.
constexpr qint64 kMostPictureFileBytes = 256LL * 1024 * 1024;

// Reads fields by key, remembering the first that cannot be taken.
class FieldsOf {
public:
    FieldsOf(const QJsonObject& object, QString path, std::optional<QString>& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    void text(const char* key, QString& out) {
        const QJsonValue value = field(key);
        if (value.isString()) {
            out = value.toString();
        } else if (!value.isUndefined()) {
            fail(key, QStringLiteral("not a text"));
        }
    }

    template <typename Int>
    void whole(const char* key, Int& out) {
        const QJsonValue value = field(key);
        if (value.isUndefined()) return;
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || number != std::trunc(number)) {
            fail(key, QStringLiteral("not a whole number"));
        } else if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            fail(key, QStringLiteral("out of range"));
        } else {
            out = static_cast<Int>(number);
        }
    }

    void single(const char* key, float& out) {
        double number = 0;
        if (!real(key, number)) return;
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
            fail(key, QStringLiteral("out of range"));
        } else {
            out = static_cast<float>(number);
        }
    }

    bool real(const char* key, double& out) {
        const QJsonValue value = field(key);
        if (value.isUndefined()) return false;
        if (value.isDouble()) {
            out = value.toDouble();
            return true;
        }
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

    QJsonObject object(const char* key) {
        const QJsonValue value = field(key);
        if (!value.isUndefined() && !value.isObject()) fail(key, QStringLiteral("not an object"));
        return value.toObject();
    }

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

    QJsonValue field(const char* key) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined()) fail(key, QStringLiteral("missing"));
        return value;
    }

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
    if (value.isNull() || value.isUndefined()) return;
    if (!value.isObject()) {
        fields.fail("picture", QStringLiteral("not an object"));
        return;
    }
    const QJsonObject picture = value.toObject();
    QByteArray bytes;
    if (picture.contains(QStringLiteral("bmp"))) {
        const auto decoded = QByteArray::fromBase64Encoding(picture.value(QStringLiteral("bmp")).toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            fields.fail("picture", QStringLiteral("bmp is not Base64"));
            return;
        }
        bytes = *decoded;
    } else if (picture.value(QStringLiteral("path")).isString()) {
        QFile file(QDir(directory).filePath(picture.value(QStringLiteral("path")).toString()));
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMostPictureFileBytes) {
            fields.fail("picture", QStringLiteral("cannot read ") + file.fileName());
            return;
        }
        bytes = file.readAll();
    } else {
        fields.fail("picture", QStringLiteral("neither bmp nor path"));
        return;
    }
    e.picture = decodeRasterPicture(bytes);
    if (e.picture.isNull()) fields.fail("picture", QStringLiteral("not a picture"));
}

void readElement(FieldsOf& f, const QString& directory, LabelElement& e) {
    f.text("kind", e.kind);
    f.whole("rotation", e.rotation);
    f.single("extentWidth", e.extentWidth);
    f.single("extentHeight", e.extentHeight);
    f.whole("deleted", e.deleted);
    f.text("fontName", e.fontName);
    f.single("fontSize", e.fontSize);
    f.whole("fontBold", e.fontBold);
    f.whole("color", e.color);
    f.single("top", e.top);
    f.single("left", e.left);
    f.single("width", e.width);
    f.single("height", e.height);
    f.single("base", e.base);
    f.text("text", e.text);
    f.text("startValue", e.startValue);
    f.text("endValue", e.endValue);
    f.whole("step", e.step);
    f.whole("mode", e.mode);
    f.whole("fontItalic", e.fontItalic);
    f.whole("fontUnderline", e.fontUnderline);
    f.whole("fontStrikethru", e.fontStrikethru);
    f.single("imageSize", e.imageSize);
    readPicture(f, directory, e);
}

}  // namespace

std::optional<QString> labelDocumentFromJson(const QJsonObject& json, const QString& directory,
                                             LabelDocument& document) {
    std::optional<QString> error;
    document = LabelDocument();
    FieldsOf root(json, QString(), error);

    FieldsOf header(root.object("header"), QStringLiteral("header"), error);
    LabelHeader& h = document.header;
    header.text("signature", h.signature);
    header.text("description", h.description);
    header.text("backgroundText", h.backgroundText);
    header.whole("continuousForm", h.continuousForm);
    header.single("pageWidth", h.pageWidth);
    header.single("pageHeight", h.pageHeight);
    header.whole("formatCount", h.formatCount);
    header.text("reserved1", h.reserved1);
    header.text("reserved2", h.reserved2);
    header.text("lineEnd", h.lineEnd);

    FieldsOf format(root.object("format"), QStringLiteral("format"), error);
    SheetFormat& s = document.format;
    format.text("formatName", s.formatName);
    format.text("sizeText", s.sizeText);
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
    format.text("shapeCode", s.shapeCode);
    format.text("roundedCorners", s.roundedCorners);
    format.text("lineEnd", s.lineEnd);

    FieldsOf link(root.object("bookLink"), QStringLiteral("bookLink"), error);
    link.text("bookName", document.bookLink.bookName);
    link.whole("filterActive", document.bookLink.filterActive);
    link.text("selectionSql", document.bookLink.selectionSql);
    link.text("lineEnd", document.bookLink.lineEnd);

    const QJsonArray filters = root.array("filters", document.filters.size());
    for (qsizetype i = 0; i < filters.size() && i < qsizetype(document.filters.size()); ++i) {
        FieldsOf filter(filters[i].toObject(), QStringLiteral("filters[%1]").arg(i), error);
        FieldFilter& into = document.filters[i];
        filter.text("fieldName", into.fieldName);
        filter.whole("enabled", into.enabled);
        filter.text("fromValue", into.fromValue);
        filter.text("toValue", into.toValue);
        filter.text("lineEnd", into.lineEnd);
    }
    const QJsonArray orders = root.array("orders", document.orders.size());
    for (qsizetype i = 0; i < orders.size() && i < qsizetype(document.orders.size()); ++i) {
        FieldsOf order(orders[i].toObject(), QStringLiteral("orders[%1]").arg(i), error);
        order.text("fieldName", document.orders[i].fieldName);
        order.text("lineEnd", document.orders[i].lineEnd);
    }

    qint16 count = 0;
    root.whole("nObj", count);
    const QJsonArray elements = root.array("elements");
    if (!error && (count < 0 || count != elements.size())) root.fail("nObj", QStringLiteral("not the elements' count"));
    for (qsizetype i = 0; i < elements.size() && !error; ++i) {
        if (!elements[i].isObject()) {
            error = QStringLiteral("elements[%1]: not an object").arg(i);
            break;
        }
        FieldsOf fields(elements[i].toObject(), QStringLiteral("elements[%1]").arg(i), error);
        LabelElement e;
        readElement(fields, directory, e);
        document.appendElement(e);
    }

    FieldsOf offsets(root.object("printOffsets"), QStringLiteral("printOffsets"), error);
    offsets.real("topOffset", document.printOffsets.topOffset);
    offsets.real("leftOffset", document.printOffsets.leftOffset);
    offsets.real("horizontalOffset", document.printOffsets.horizontalOffset);
    offsets.real("verticalOffset", document.printOffsets.verticalOffset);
    root.whole("labelBackColor", document.labelBackColor);
    root.whole("referenceWidth", document.referenceWidth);
    root.whole("referenceHeight", document.referenceHeight);
    return error;
}
