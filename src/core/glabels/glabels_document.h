#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <variant>

#include "settings/language_table.h"

namespace vorendo {

// A gLabels label file (".glabels", gzip-compressed or plain XML) as written:
// its embedded template, its objects with their attributes as stored, the
// merge source and the embedded pictures. What the attributes mean is the
// conversion's business.

struct GlabelsObject {
    QString kind;    // the element name less "Object-": text, box, ellipse, line, image, barcode, …
    int number = 0;  // from 1 in document order, as the report names objects
    QXmlStreamAttributes attributes;
    // Texts: the first span's attributes, and the text with line breaks as
    // "\n" and merge fields as ${name}.
    QXmlStreamAttributes span;
    QString text;
    bool severalSpans = false;
};

struct GlabelsDocument {
    QByteArray templateXml;       // the Template element, as its own XML text
    bool designedTurned = false;  // Objects rotate="True": the label is designed lying on its sheet
    QVector<GlabelsObject> objects;
    QString mergeType;  // "None", "Text/Comma/Line1Keys", …
    QString mergeSource;
    QHash<QString, QImage> pictures;  // embedded pictures by name
};

// Files larger than this, or expanding to more, are refused before they are read.
inline constexpr qint64 kMostGlabelsBytes = 64LL * 1024 * 1024;

// The document, or why it cannot be read, in the table's language. A document
// type declaration is refused whole, so no entity is ever expanded, and
// nothing outside the file is opened.
std::variant<GlabelsDocument, QString> readGlabelsDocument(const QByteArray& fileBytes, const LanguageTable& table);
std::variant<GlabelsDocument, QString> readGlabelsFile(const QString& path, const LanguageTable& table);

}  // namespace vorendo
