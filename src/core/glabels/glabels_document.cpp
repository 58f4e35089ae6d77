/*
 * Reads a gLabels document from a file or from bytes into plain data: the template's XML, the
 * objects with their attributes, the merge source and the embedded pictures. Compressed bytes are
 * expanded first, then the XML is walked once from start to end, with helpers reading on through a
 * template or a text object. Size limits hold both for the file and for what it expands to. Damage
 * to the XML or the compression gives a message instead of a document, while an embedded picture
 * that cannot be decoded is kept as a null image under its name.
 */
#include "glabels/glabels_document.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include "document/raster_picture.h"
#include "settings/messages.h"

#include <cstring>
#include <limits>

namespace vorendo {

namespace {

// gzip's first two bytes.
bool isGzip(const QByteArray& bytes) {
    // The casts matter: where char is signed, the byte 0x8b reads as a negative number and would
    // not match.
    return bytes.size() >= 2 && static_cast<quint8>(bytes[0]) == 0x1f && static_cast<quint8>(bytes[1]) == 0x8b;
}

// Expands in steps of 64 KiB and stops soon after the limit is passed, so a small file cannot fill
// the memory. The result is complete only if zlib reports the end of the stream.
std::variant<QByteArray, QString> gunzipped(const QByteArray& bytes, const LanguageTable& table) {
    z_stream stream{};
    // 15 asks for the largest window, and adding 16 makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return table.message(msg::glabelsNotDecompressed);
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    char chunk[64 * 1024];
    int status = Z_OK;
    // Z_OK means there is more to do. Input that breaks off early gives an error status in the
    // end, which also leaves the loop.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        // Any status but Z_OK ends the loop. The size is tested again below, before the status, so
        // that the message speaks of the size and not of damage.
        if (out.size() > kMostGlabelsBytes) status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (out.size() > kMostGlabelsBytes) return table.message(msg::glabelsExpandsTooMuch);
    if (status != Z_STREAM_END) return table.message(msg::glabelsDamagedCompression);
    return out;
}

// Each byte is widened to 32 unsigned bits before the shift; as an int, a first byte of 0x80 or
// more would run into the sign.
quint32 bigEndian(const uchar* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// A GdkPixdata stream, as gLabels 3 embeds raster pictures: a 24-byte header,
// then RGB or RGBA rows, raw or run-length encoded. A null image for anything else.
QImage pixdataImage(const QByteArray& data) {
    constexpr quint32 kMagic = 0x47646b50;
    constexpr qsizetype kHeader = 24;
    constexpr qint64 kMostPixels = 16LL * 1024 * 1024;
    if (data.size() < kHeader) return {};
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const quint32 type = bigEndian(p + 8);
    const qint64 rowstride = bigEndian(p + 12);
    const qint64 width = bigEndian(p + 16);
    const qint64 height = bigEndian(p + 20);
    // The low byte of the type decides the bytes per pixel, 3 or 4; 0 marks another value, which
    // is refused below.
    const int channels = (type & 0xff) == 1 ? 3 : (type & 0xff) == 2 ? 4 : 0;
    const quint32 encoding = type & 0x0f000000;
    // Each side first: two sides of 32 bits overflow a product of 64.
    if (bigEndian(p) != kMagic || channels == 0 || (type & 0x0f0000) != 0x010000 || width < 1 || height < 1 ||
        width > kMostPixels || height > kMostPixels || width * height > kMostPixels || rowstride < width * channels) {
        return {};
    }
    QByteArray pixels;
    const QByteArray stored = data.mid(kHeader);
    if (encoding == 0x01000000) {
        // The last row may come without its padding. Two rows of 3 RGB pixels with a rowstride of
        // 12 need 12 + 9 = 21 bytes, not 24.
        if (stored.size() < rowstride * (height - 1) + width * channels) return {};
        pixels = stored;
    } else if (encoding == 0x02000000) {
        const qint64 wanted = width * height * channels;
        pixels.reserve(wanted);
        qsizetype at = 0;
        // Each run starts with a count byte. With the high bit set, the one pixel after it is
        // repeated: 0x83 writes it three times. Without it, that many pixels follow as they are:
        // 0x02 is followed by two. Every read is checked against the end of the data first.
        while (pixels.size() < wanted && at < stored.size()) {
            const int count = static_cast<quint8>(stored[at++]);
            const int run = count & 0x7f;
            if (count & 0x80) {
                if (at + channels > stored.size()) return {};
                for (int i = 0; i < run && pixels.size() < wanted; ++i)
                    pixels.append(stored.constData() + at, channels);
                at += channels;
            } else {
                const qint64 bytes = qint64(run) * channels;
                if (at + bytes > stored.size()) return {};
                pixels.append(stored.mid(at, bytes));
                at += bytes;
            }
        }
        // Too few pixels refuse the picture. A run of plain pixels may go past the last row, and
        // that surplus is cut off.
        if (pixels.size() < wanted) return {};
        pixels.truncate(wanted);
    } else {
        return {};
    }
    // Raw rows keep the distance the header gives, while unpacked runs lie without gaps.
    const qint64 stride = encoding == 0x01000000 ? rowstride : width * channels;
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull()) return {};
    for (int y = 0; y < height; ++y) {
        // Copied row by row because QImage pads its lines to a multiple of 4 bytes: 3 RGB pixels
        // take 9 bytes but a line of 12.
        memcpy(image.scanLine(y), pixels.constData() + y * stride, static_cast<size_t>(width * channels));
    }
    return image;
}

// The element the reader stands on, written again as XML on its own, namespace included.
QByteArray elementXml(QXmlStreamReader& xml) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    // The reader must stand on a start tag. Depth counts the open elements and is back at 0 on the
    // matching end tag, where the reader is left, so the caller's next step goes on behind the
    // element.
    int depth = 0;
    do {
        if (xml.isStartElement()) {
            writer.writeStartElement(xml.name().toString());
            writer.writeAttributes(xml.attributes());
            ++depth;
        } else if (xml.isEndElement()) {
            writer.writeEndElement();
            --depth;
        } else if (xml.isCharacters()) {
            writer.writeCharacters(xml.text().toString());
        }
        if (depth > 0) xml.readNext();
    } while (depth > 0 && !xml.hasError());
    return out;
}

// A text object's spans: their text with fields as ${name} and line breaks,
// literal runs stripped of the line break and indentation that surround them.
void readSpans(QXmlStreamReader& xml, GlabelsObject& object) {
    int spans = 0;
    // Starts at 1 for the object's own tag, on which the reader stands, so the loop ends at that
    // object's end tag.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("Span")) {
                // The first span's font speaks for the whole text; severalSpans tells the
                // conversion that there were others.
                if (spans++ == 0) object.span = xml.attributes();
            } else if (xml.name() == QLatin1String("Field")) {
                object.text += QStringLiteral("${") + xml.attributes().value(QLatin1String("name")).toString() + u'}';
            } else if (xml.name() == QLatin1String("NL")) {
                object.text += u'\n';
            }
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && spans > 0) {
            // As gLabels reads it: a blank between two fields stays, the indentation of the file does not.
            static const QRegularExpression surrounding(QStringLiteral("\\A\\n\\s*|\\n\\s*\\z"));
            // A run of a line break, six blanks, "Dear ", another line break and blanks becomes
            // "Dear " with its last blank kept.
            object.text += xml.text().toString().remove(surrounding);
        }
    }
    object.severalSpans = spans > 1;
}

}  // namespace

// Elements are recognised by name at any depth below the root, and those with other names are
// passed over while their children are still looked at.
std::variant<GlabelsDocument, QString> readGlabelsDocument(const QByteArray& fileBytes, const LanguageTable& table) {
    QByteArray bytes = fileBytes;
    if (isGzip(bytes)) {
        auto expanded = gunzipped(bytes, table);
        if (const QString* problem = std::get_if<QString>(&expanded)) return *problem;
        bytes = std::get<QByteArray>(expanded);
    }
    GlabelsDocument document;
    QXmlStreamReader xml(bytes);
    bool root = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // A document type comes before the root element and is where entities would be declared; a
        // document with one is refused before any element is read.
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            return table.message(msg::glabelsDocumentType);
        }
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (!root) {
            if (name != QLatin1String("Glabels-document")) return table.message(msg::glabelsNotADocument);
            // Only the first template counts.
            root = true;
        } else if (name == QLatin1String("Template") && document.templateXml.isEmpty()) {
            document.templateXml = elementXml(xml);
        } else if (name == QLatin1String("Objects")) {
            document.designedTurned =
                xml.attributes().value(QLatin1String("rotate")).compare(QLatin1String("true"), Qt::CaseInsensitive) ==
                0;
        } else if (name.startsWith(QLatin1String("Object-"))) {
            if (document.objects.size() >= std::numeric_limits<qint16>::max()) {
                return table.message(msg::glabelsTooManyObjects);
            }
            // The kind is what follows "Object-", so Object-box gives "box". Numbers start at 1 in
            // file order and name the object in messages. The attributes are taken before
            // readSpans() moves the reader on.
            GlabelsObject object;
            object.kind = name.mid(7).toString();
            object.number = static_cast<int>(document.objects.size()) + 1;
            object.attributes = xml.attributes();
            if (object.kind == QLatin1String("text")) readSpans(xml, object);
            document.objects.append(object);
        } else if (name == QLatin1String("Merge")) {
            document.mergeType = xml.attributes().value(QLatin1String("type")).toString();
            document.mergeSource = xml.attributes().value(QLatin1String("src")).toString();
        } else if (name == QLatin1String("Pixdata")) {
            // The name must be read first, since readElementText() moves the reader to the end
            // tag. The same holds for the name and format of a File.
            const QString pictureName = xml.attributes().value(QLatin1String("name")).toString();
            const QByteArray data = QByteArray::fromBase64(xml.readElementText().toLatin1());
            document.pictures.insert(pictureName, pixdataImage(data));
        } else if (name == QLatin1String("File")) {
            const QString pictureName = xml.attributes().value(QLatin1String("name")).toString();
            const QString format = xml.attributes().value(QLatin1String("format")).toString();
            const QString content = xml.readElementText();
            // An SVG could draw other files of the machine into the label: only raster files are decoded.
            const bool svg = format.compare(QLatin1String("SVG"), Qt::CaseInsensitive) == 0;
            document.pictures.insert(pictureName,
                                     svg ? QImage() : decodeRasterPicture(QByteArray::fromBase64(content.toLatin1())));
        }
    }
    // The loop also ends on an error, so what was gathered up to there is discarded here rather
    // than passed on as a whole document.
    if (xml.hasError()) {
        return table.message(msg::glabelsXmlError, {QString::number(xml.lineNumber()), xml.errorString()});
    }
    if (!root) return table.message(msg::glabelsNotADocument);
    return document;
}

std::variant<GlabelsDocument, QString> readGlabelsFile(const QString& path, const LanguageTable& table) {
    const QFileInfo info(path);
    if (!info.exists()) return table.message(msg::errorNoSuchFile);
    if (!info.isFile()) return table.message(msg::errorNotAFile);
    // Refuses by the reported size without opening the file.
    if (info.size() > kMostGlabelsBytes) return table.message(msg::glabelsTooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // One byte more than allowed is asked for, so a file that has grown since its size was taken
    // shows up as too large instead of being cut short unnoticed.
    const QByteArray bytes = file.read(kMostGlabelsBytes + 1);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (bytes.size() > kMostGlabelsBytes) return table.message(msg::glabelsTooLarge);
    return readGlabelsDocument(bytes, table);
}

}  // namespace vorendo
