/*
 * Converts a sheet library to editable text and back. Parsing clears the library, then sorts each
 * line that is neither blank nor a comment into a header line or a format line; SourceParser
 * writes the values straight into the library, and the first error ends the run with its line
 * number. Writing goes the other way and leaves out what parsing would fill in by itself. Both
 * directions depend on the same escapes, field order and defaults, so a change to one needs its
 * counterpart in the other.
 */
#include "library_source.h"

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <limits>

#include "document/code_page.h"
#include "document/text_routines.h"

namespace vorendo {

namespace {

// Used for writing only; splitFields cuts at the bar alone and trims the blanks away.
const QString kSeparator = QStringLiteral(" | ");
// Parsing sets this before the first line is read and writing omits a signature equal to it, so
// both must use the same value.
const QString kDefaultSignature = QStringLiteral("^Z");

// Decides what kind a line is: one of these keys at the very start, then optional blanks and "=".
// A line that does not match is read as a format.
const QRegularExpression& keyLine() {
    static const QRegularExpression line(
        QStringLiteral("^(description|page|continuous|signature|backgroundText|reserved1|reserved2)\\s*=(.*)$"));
    return line;
}

// Counterpart of unescaped(): " A|B" becomes "\x20A\|B".
QString escaped(const QString& text) {
    // Blanks at either end are escaped too: a source line's fields are trimmed.
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace()) ++first;
    // For a text of blanks only, first equals the size and the loop below does not run, so each
    // character lies before first and is escaped.
    qsizetype last = text.size() - 1;
    while (last >= first && text[last].isSpace()) --last;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u'|') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || ((i < first || i > last) && c.unicode() < 0x100)) {
            // Always two digits, since unescaped() reads exactly two: a tab becomes \x09. The
            // limit of 0x100 above keeps a blank with a larger code from needing more.
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out;
}

// Gives nullopt for a backslash at the end of the text or before anything other than a backslash,
// a bar, or an x with two characters after it.
std::optional<QString> unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
        } else if (i + 1 < text.size() && (text[i + 1] == u'\\' || text[i + 1] == u'|')) {
            out += text[++i];
        } else if (i + 3 < text.size() && text[i + 1] == u'x') {
            bool ok = false;
            const int byte = text.mid(i + 2, 2).toInt(&ok, 16);
            if (!ok) return std::nullopt;
            // The number is a byte of the stored code page, not a Unicode code point, hence the
            // decoding: \x80 gives the euro sign in Windows-1252.
            out += codepage::decode(QByteArray(1, static_cast<char>(byte)));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Splits at "|" that are not escaped; each field trimmed.
QStringList splitFields(const QString& line) {
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size()) {
            // The pair is copied whole, so the escaped bar is not taken for a separator and the
            // backslash is still there for unescaped(): "A\|B | C" gives "A\|B" and "C".
            field += line[i];
            field += line[++i];
        } else if (line[i] == u'|') {
            fields << field.trimmed();
            field.clear();
        } else {
            field += line[i];
        }
    }
    // The last field has no bar after it. A line that ends in a bar therefore yields one more,
    // empty field.
    fields << field.trimmed();
    return fields;
}

// Accepts the text only if the number takes up all of it, so "12mm" and an empty field are
// refused, as is a value too large for a float. from_chars ignores the locale and takes neither
// leading blanks nor a plus sign.
std::optional<float> parseSingle(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    float value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    // "nan", "inf" and "-inf" read back as dump writes them: a library may hold any single.
    if (error != std::errc() || end != bytes.constData() + bytes.size()) return std::nullopt;
    return value;
}

// Holds a reference to the caller's library, which must outlive it. Both line methods return
// nullopt on success and the error message otherwise, leaving the line number to
// parseLibrarySource.
class SourceParser {
public:
    explicit SourceParser(SheetLibrary& library) : library_(library) {}

    std::optional<QString> headerLine(const QString& key, const QString& rawValue) {
        const auto value = unescaped(rawValue);
        if (!value) return QStringLiteral("bad escape in ") + key;
        LabelHeader& h = library_.header;
        if (key == QStringLiteral("description")) return text(h.description, *value, 60, key);
        if (key == QStringLiteral("signature")) return text(h.signature, *value, 2, key);
        if (key == QStringLiteral("backgroundText")) return text(h.backgroundText, *value, 10, key);
        if (key == QStringLiteral("reserved1")) return text(h.reserved1, *value, 9, key);
        if (key == QStringLiteral("reserved2")) return text(h.reserved2, *value, 5, key);
        if (key == QStringLiteral("continuous")) {
            bool ok = false;
            const int flag = value->toInt(&ok);
            // Checked as an int first, because the cast below would wrap silently: 70000 would be
            // stored as 4464.
            if (!ok || flag < std::numeric_limits<qint16>::min() || flag > std::numeric_limits<qint16>::max()) {
                return QStringLiteral("continuous must be a whole number (0: single sheets)");
            }
            h.continuousForm = static_cast<qint16>(flag);
            return std::nullopt;
        }
        if (key == QStringLiteral("page")) {
            // Needs exactly two parts, so "210 x 297" passes and "210x297x3" does not. Both
            // numbers are read before either is stored.
            const QStringList parts = value->split(u'x');
            const auto width = parts.size() == 2 ? parseSingle(parts[0].trimmed()) : std::nullopt;
            const auto height = parts.size() == 2 ? parseSingle(parts[1].trimmed()) : std::nullopt;
            if (!width || !height) return QStringLiteral("page must read WIDTH x HEIGHT in millimetres");
            h.pageWidth = *width;
            h.pageHeight = *height;
            return std::nullopt;
        }
        // Each key in keyLine() has its branch above; a key added there alone would end up here.
        return QStringLiteral("unknown key ") + key;
    }

    std::optional<QString> formatLine(const QString& line) {
        const QStringList fields = splitFields(line);
        if (fields.size() != 12 && fields.size() != 13) {
            return QStringLiteral("a format has 12 or 13 fields separated by \"|\", this line has %1")
                .arg(fields.size());
        }
        // The header stores the count as a qint16, so the list stops at 32767 formats.
        if (library_.formats.size() >= std::numeric_limits<qint16>::max()) return QStringLiteral("too many formats");
        SheetFormat format = blankSheetFormat();
        // Escapes are resolved only after the split; done earlier, an escaped bar would have
        // become a separator.
        const auto name = unescaped(fields[0]);
        const auto size = unescaped(fields[1]);
        const auto shape = unescaped(fields[10]);
        const auto corners = unescaped(fields[11]);
        if (!name || !size || !shape || !corners) return QStringLiteral("bad escape");
        if (auto error = text(format.formatName, *name, room::kFormatName, QStringLiteral("the name"))) return error;
        if (auto error = text(format.sizeText, *size, room::kSizeText, QStringLiteral("the size text"))) return error;
        // Must follow the order of fields 3 to 10 in the source line, which libraryToSource writes
        // in the same order.
        float* numbers[] = {&format.labelWidth, &format.labelHeight, &format.rows,          &format.columns,
                            &format.leftMargin, &format.topMargin,   &format.horizontalGap, &format.verticalGap};
        for (int i = 0; i < 8; ++i) {
            const auto value = parseSingle(fields[2 + i]);
            if (!value) return QStringLiteral("field %1 is not a number: %2").arg(3 + i).arg(fields[2 + i]);
            *numbers[i] = *value;
        }
        if (auto error = text(format.shapeCode, *shape, room::kShapeCode, QStringLiteral("the shape"))) return error;
        if (auto error =
                text(format.roundedCorners, *corners, room::kRoundedCorners, QStringLiteral("the rounded corners"))) {
            return error;
        }
        // The default, 24 for 8 rows and 3 columns, holds unless a thirteenth field replaces it.
        format.labelsPerSheet = format.rows * format.columns;
        if (fields.size() == 13) {
            const auto perSheet = parseSingle(fields[12]);
            if (!perSheet) return QStringLiteral("labels per sheet is not a number");
            format.labelsPerSheet = *perSheet;
        }
        // Appended last, so a line refused at any field adds no format.
        library_.formats.append(format);
        return std::nullopt;
    }

private:
    // Measures the width in encoded bytes, as the text is stored, and leaves the target unchanged
    // when the value does not fit.
    static std::optional<QString> text(QString& target, const QString& value, int width, const QString& what) {
        if (codepage::encode(value).size() > width) {
            return QStringLiteral("%1 is longer than %2 characters").arg(what).arg(width);
        }
        target = value;
        return std::nullopt;
    }

    SheetLibrary& library_;
};

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

}  // namespace

std::optional<SourceError> parseLibrarySource(const QString& source, SheetLibrary& library) {
    // The earlier content is gone even if parsing fails; after an error the library holds the
    // lines read up to then, with formatCount not yet updated.
    library = clearedSheetLibrary();
    library.header.signature = kDefaultSignature;
    SourceParser parser(library);
    // Empty lines are kept by the split, so i + 1 below is the line number an editor shows.
    const QStringList lines = source.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QRegularExpressionMatch key = keyLine().match(line);
        const auto error =
            key.hasMatch() ? parser.headerLine(key.captured(1), key.captured(2).trimmed()) : parser.formatLine(line);
        if (error) return SourceError{static_cast<int>(i + 1), *error};
    }
    library.header.formatCount = static_cast<qint16>(library.formats.size());
    return std::nullopt;
}

QString libraryToSource(const SheetLibrary& library) {
    const LabelHeader& h = library.header;
    QStringList lines;
    lines << QStringLiteral("description = ") + escaped(withoutTrailingBlanks(h.description));
    lines << QStringLiteral("page = %1 x %2").arg(numberText(h.pageWidth), numberText(h.pageHeight));
    lines << QStringLiteral("continuous = %1").arg(h.continuousForm);
    // A default signature is turned into an empty value here, which the loop below skips.
    const std::pair<const char*, QString> optional[] = {
        {"signature", withoutTrailingBlanks(h.signature) == kDefaultSignature ? QString() : h.signature},
        {"backgroundText", h.backgroundText},
        {"reserved1", h.reserved1},
        {"reserved2", h.reserved2},
    };
    for (const auto& [key, value] : optional) {
        if (!withoutTrailingBlanks(value).isEmpty()) {
            lines << QString::fromLatin1(key) + QStringLiteral(" = ") + escaped(withoutTrailingBlanks(value));
        }
    }
    for (const SheetFormat& f : library.formats) {
        QStringList fields{escaped(withoutTrailingBlanks(f.formatName)), escaped(withoutTrailingBlanks(f.sizeText))};
        for (float value : {f.labelWidth, f.labelHeight, f.rows, f.columns, f.leftMargin, f.topMargin, f.horizontalGap,
                            f.verticalGap}) {
            fields << numberText(value);
        }
        fields << escaped(f.shapeCode.trimmed()) << escaped(f.roundedCorners.trimmed());
        // Written only when the product would not give the value back. If the product is NaN the
        // comparison is true, so the field is written then too.
        if (f.labelsPerSheet != f.rows * f.columns) fields << numberText(f.labelsPerSheet);
        QString line = fields.join(kSeparator);
        // A name that would read as a comment or a header line has its first character escaped.
        if (line.startsWith(u'#') || keyLine().match(line).hasMatch()) {
            // "#5 tag" becomes "\x235 tag", which reads back correctly because just two digits
            // belong to the escape. The first character here is "#" or a letter of a key, so no
            // existing escape is cut apart.
            line = QStringLiteral("\\x%1").arg(line[0].unicode(), 2, 16, QChar(u'0')) + line.mid(1);
        }
        lines << line;
    }
    return lines.join(u'\n') + u'\n';
}

}  // namespace vorendo
