/*
 * Reads vCard text into contacts, one row of texts for each card that is opened and closed.
 * unfoldedLines joins the physical lines, property splits each into name, parameters and raw
 * value, and valueText and components decode the value and cut it into parts. contacts ties these
 * together, keeping the card being read in local variables from its BEGIN to its END.
 * VcardSource::open loads a file within the size limit and replaces the stored contacts with the
 * result.
 */
#include "books/vcard_source.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <cctype>
#include <cerrno>

#include "document/file_bytes.h"

namespace vorendo {

namespace vcard {

namespace {

// These are the places in a contact's row, so kColumns has to cover them all. A new column needs a
// caption at the same place in columnCaptions.
enum Column { Name, Organisation, Street, Postcode, City, Region, Country, Telephone, Email };

struct Property {
    QByteArray name;               // upper case, without its group
    QList<QByteArray> parameters;  // upper case: "TYPE=WORK", "WORK", "CHARSET=UTF-8"
    QByteArray value;              // as written, escapes and encodings still in it
};

// A property line "group.NAME;PARAM=a,b;PARAM:value"; none for a line that is no property.
std::optional<Property> property(const QByteArray& line) {
    // The colon that ends the name and parameters is the first outside a quoted parameter value.
    bool quoted = false;
    // In ADR;LABEL="a:b":;;Main St the colon inside the quotes is passed over and the one after
    // them is taken. A line with no such colon, or starting with one, is no property.
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) colon = i;
    }
    if (colon <= 0) return std::nullopt;
    QList<QByteArray> head = line.left(colon).split(';');
    Property read;
    read.name = head.takeFirst().trimmed().toUpper();
    // A group only ties lines together, so "item1.TEL" is treated as "TEL".
    if (const qsizetype dot = read.name.lastIndexOf('.'); dot >= 0) read.name = read.name.mid(dot + 1);
    for (const QByteArray& parameter : head) read.parameters << parameter.trimmed().toUpper();
    read.value = line.mid(colon + 1);
    return read;
}

// Name and value must be given in upper case, as the parameters are stored that way. A bare
// parameter is compared with the value alone, whatever name is asked for.
bool hasParameter(const Property& read, const QByteArray& name, const QByteArray& value) {
    for (const QByteArray& parameter : read.parameters) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {
            // vCard 2.1 gives types and encodings bare: "ADR;WORK;QUOTED-PRINTABLE:".
            if (parameter == value) return true;
            continue;
        }
        if (parameter.left(equals) != name) continue;
        // In TYPE="WORK,HOME" the quotes surround the whole list, so splitting leaves one on the
        // first item and one on the last. That is why each end is stripped on its own.
        for (QByteArray item : parameter.mid(equals + 1).split(',')) {
            item = item.trimmed();
            if (item.startsWith('"')) item.remove(0, 1);
            if (item.endsWith('"')) item.chop(1);
            if (item == value) return true;
        }
    }
    return false;
}

// Takes the first parameter of that name, without its quotes and with a list left whole. A missing
// parameter and an empty one both give an empty result.
QByteArray parameterValue(const Property& read, const QByteArray& name) {
    for (const QByteArray& parameter : read.parameters) {
        if (parameter.startsWith(name + '=')) return parameter.mid(name.size() + 1).replace('"', QByteArray());
    }
    return {};
}

// Works on bytes, because one character may take several: "=C3=A9" becomes the two bytes that are
// "é" in UTF-8. An "=" without two hex digits after it stays as it is.
QByteArray quotedPrintable(const QByteArray& value) {
    QByteArray decoded;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && isHex(value[i + 1]) && isHex(value[i + 2])) {
            decoded += QByteArray::fromHex(value.mid(i + 1, 2));
            i += 2;
        } else {
            decoded += value[i];
        }
    }
    return decoded;
}

// The value's text: quoted-printable decoded, in its character set (UTF-8 unless named).
QString valueText(const Property& read) {
    QByteArray bytes = read.value;
    if (hasParameter(read, "ENCODING", "QUOTED-PRINTABLE")) bytes = quotedPrintable(bytes);
    const QByteArray charset = parameterValue(read, "CHARSET");
    if (!charset.isEmpty() && charset != "UTF-8") {
        // A character set that Qt does not know gives an invalid decoder, and the bytes are then
        // read as UTF-8.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// A value's parts at its unescaped semicolons, each unescaped, a line break in it as ", ".
QStringList components(const QString& value) {
    // Starting with one empty part means that even an empty value has a part, and that ";;Main St"
    // gives "", "" and "Main St", each at its own position.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        const bool escaped = c == u'\\' && i + 1 < value.size();
        // The character after a backslash is taken together with it, so "a\;b" stays one part,
        // "a;b". A backslash at the very end has nothing to escape and is kept as text.
        if (escaped) c = value[++i];
        if (!escaped && c == u';') {
            parts << QString();
        } else if (c == u'\r' || c == u'\n' || (escaped && (c == u'n' || c == u'N'))) {
            parts.last() += QStringLiteral(", ");
        } else if (c.category() != QChar::Other_Control) {
            parts.last() += c;
        }
    }
    for (QString& part : parts) part = part.trimmed();
    return parts;
}

// Leaves empty parts out, so that missing ones cause no doubled separators: "", "Ann", "", "Lee"
// with a blank gives "Ann Lee".
QString joined(const QStringList& parts, const QString& separator) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) present << part;
    }
    return present.join(separator);
}

// How strongly an address is the one to print on a label.
int addressRank(const Property& read) {
    if (hasParameter(read, "TYPE", "POSTAL")) return 3;
    if (hasParameter(read, "TYPE", "WORK")) return 2;
    // The checks run from strongest to weakest, so an address marked both postal and work ranks 3.
    // The preference may be written as a type or as a parameter of its own, "PREF=1".
    if (hasParameter(read, "TYPE", "PREF") || !parameterValue(read, "PREF").isEmpty()) return 1;
    return 0;
}

// Lines as written, a folded line (one that goes on on the next line, after a
// blank or tab) joined again, as is a quoted-printable one ending in "=".
QList<QByteArray> unfoldedLines(QByteArrayView text) {
    QList<QByteArray> lines;
    bool softBreak = false;
    for (QByteArrayView rest = text; !rest.isEmpty();) {
        qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r')) line.chop(1);
        // Tested before the fold rule, because a blank at the start of such a continuation belongs
        // to the text: "Main=" followed by " Street" gives "Main Street".
        if (!lines.isEmpty() && softBreak) {
            lines.last().chop(1);
            lines.last() += line;
        } else if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            // Just the one blank or tab that marks the fold is removed; further ones are part of
            // the value.
            lines.last() += line.sliced(1);
        } else {
            lines << line.toByteArray();
        }
        // Looks at the joined line, so a value can run over many lines. The encoding's name must
        // appear in it, as an "=" at the end also occurs in Base64 data.
        softBreak = lines.last().endsWith('=') && lines.last().toUpper().contains("QUOTED-PRINTABLE");
    }
    return lines;
}

}  // namespace

// Captions and values meet by position alone, so this order must be that of Column.
QStringList columnCaptions(const LanguageTable& table) {
    QStringList captions;
    for (const MessageText& caption :
         {msg::contactName, msg::contactOrganisation, msg::contactStreet, msg::contactPostcode, msg::contactCity,
          msg::contactRegion, msg::contactCountry, msg::contactTelephone, msg::contactEmail}) {
        captions << table.message(caption);
    }
    return captions;
}

// A card exists from BEGIN to END, and lines outside one are skipped. A card is added to the
// result at its END, so one cut off by the end of the text, or by another BEGIN, is dropped.
QList<QStringList> contacts(QByteArrayView text) {
    QList<QStringList> read;
    std::optional<QStringList> contact;
    QString structuredName;
    int addressFound = -1;
    for (const QByteArray& line : unfoldedLines(text)) {
        const std::optional<Property> found = property(line);
        if (!found) continue;
        const Property& p = *found;
        const QByteArray value = p.value.trimmed().toUpper();
        if (p.name == "BEGIN" && value == "VCARD") {
            contact = QStringList(kColumns);
            structuredName.clear();
            addressFound = -1;
        } else if (!contact) {
            continue;
        } else if (p.name == "END" && value == "VCARD") {
            QStringList& c = *contact;
            // The N value is held aside until here, so FN wins whichever of the two comes first in
            // the card.
            if (c[Name].isEmpty()) c[Name] = structuredName;
            read << c;
            contact.reset();
        } else if (p.name == "FN") {
            (*contact)[Name] = joined(components(valueText(p)), QStringLiteral(" "));
        } else if (p.name == "N") {
            // Family; given; additional; prefixes; suffixes, written as a person says it.
            const QStringList n = components(valueText(p));
            // "Lee;Ann;May;Dr.;Jr." becomes "Dr. Ann May Lee Jr."; parts that are missing read as
            // empty and are left out.
            structuredName = joined({n.value(3), n.value(1), n.value(2), n.value(0), n.value(4)}, QStringLiteral(" "));
        } else if (p.name == "ORG") {
            (*contact)[Organisation] = joined(components(valueText(p)), QStringLiteral(", "));
        } else if (p.name == "ADR") {
            const int rank = addressRank(p);
            // Of equally ranked addresses the first stays: after home (0) and work (2), a second
            // work address changes nothing. Starting from -1 lets an address of rank 0 in.
            if (rank <= addressFound) continue;
            addressFound = rank;
            // PO box; extended; street; locality; region; postcode; country.
            const QStringList a = components(valueText(p));
            QStringList& c = *contact;
            // All five address columns are overwritten together, empty parts included, so that no
            // piece of a weaker address is left beside a stronger one.
            c[Street] = joined({a.value(2), a.value(1), a.value(0)}, QStringLiteral(", "));
            c[City] = a.value(3);
            c[Region] = a.value(4);
            c[Postcode] = a.value(5);
            c[Country] = a.value(6);
        } else if (p.name == "TEL" && (*contact)[Telephone].isEmpty()) {
            QString number = joined(components(valueText(p)), QStringLiteral(" "));
            // The number may be written as a URI; "tel:123" is kept as "123".
            if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) number.remove(0, 4);
            (*contact)[Telephone] = number;
        } else if (p.name == "EMAIL" && (*contact)[Email].isEmpty()) {
            (*contact)[Email] = joined(components(valueText(p)), QStringLiteral(" "));
        }
    }
    return read;
}

}  // namespace vcard

bool VcardSource::isVcard(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    return ending == QStringLiteral("vcf") || ending == QStringLiteral("vcard");
}

// The old contacts are dropped first, so a failed open leaves none. A missing file or a folder
// passes the first size check and is left to readFileBytes to report.
std::optional<ErrorInfo> VcardSource::open(const QString& path) {
    contacts_.clear();
    const QFileInfo file(path);
    if (file.exists() && file.isFile() && file.size() > kLargestFile) return systemError(EFBIG);
    QByteArray bytes;
    if (const std::optional<ErrorInfo> error = readFileBytes(path, bytes)) return error;
    // Checked again on the bytes actually read, since the file may have grown after its size was
    // asked for.
    if (bytes.size() > kLargestFile) return systemError(EFBIG);
    // A file without a complete card is no error here; it just gives no contacts.
    contacts_ = vcard::contacts(bytes);
    return std::nullopt;
}

}  // namespace vorendo
