#include "books/semicolon_text_source.h"

#include <algorithm>
#include <cstring>

#include "books/print_selection.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QByteArrayView withoutBlanksAround(QByteArrayView line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == ' ') ++start;
    while (end > start && line[end - 1] == ' ') --end;
    return line.sliced(start, end - start);
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

// Whether bytes fed in pieces form UTF-8: lead bytes with their continuation
// bytes. A Windows-1252 letter such as "\xE0" followed by a blank fails at once.
class Utf8Check {
public:
    void feed(const char* bytes, qint64 size) {
        for (qint64 i = 0; valid_ && i < size; ++i) {
            // Runs of ASCII, by far the most of a book's text, eight bytes at a time.
            while (due_ == 0 && size - i >= 8) {
                quint64 word;
                std::memcpy(&word, bytes + i, sizeof word);
                if (word & 0x8080808080808080ULL) break;
                i += 8;
            }
            if (i >= size) break;
            const auto b = static_cast<uchar>(bytes[i]);
            if (due_ > 0) {
                valid_ = (b & 0xC0) == 0x80;
                --due_;
            } else if (b >= 0x80) {
                if (b >= 0xC2 && b <= 0xDF) {
                    due_ = 1;
                } else if ((b & 0xF0) == 0xE0) {
                    due_ = 2;
                } else if (b >= 0xF0 && b <= 0xF4) {
                    due_ = 3;
                } else {
                    valid_ = false;
                }
            }
        }
    }
    bool valid() const { return valid_ && due_ == 0; }

private:
    int due_ = 0;
    bool valid_ = true;
};

}  // namespace

QList<QByteArray> splitSemicolonLine(QByteArrayView line) {
    QList<QByteArray> fields;
    splitSemicolonLine(line, fields);
    return fields;
}

void splitSemicolonLine(QByteArrayView line, QList<QByteArray>& fields) {
    QByteArrayView text = withoutBlanksAround(line);
    // A final ";" ends the last field; without one the line's end does.
    if (text.endsWith(';')) text.chop(1);
    qsizetype count = 0;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(';', start);
        const QByteArrayView field = text.sliced(start, (end < 0 ? text.size() : end) - start);
        // The previous line's fields keep their memory where nobody else holds them: no allocation per field.
        if (count < fields.size()) {
            QByteArray& kept = fields[count];
            kept.resize(field.size());
            std::memcpy(kept.data(), field.data(), field.size());
        } else {
            fields << field.toByteArray();
        }
        ++count;
        if (end < 0) break;
        start = end + 1;
    }
    fields.resize(count);
}

std::optional<QByteArray> semicolonLine(const QStringList& values) {
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        if (value.contains(u';') || value.contains(u'\n') || value.contains(u'\r')) return std::nullopt;
        if (i > 0) line += ';';
        line += value.toUtf8();
    }
    return line;
}

std::optional<ErrorInfo> SemicolonTextSource::open(const QString& path, TextEncoding encoding) {
    file_.close();
    errno = 0;
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) return fileError(file_);
    utf8_ = encoding != TextEncoding::Windows1252;
    if (file_.peek(kUtf8Bom.size()) == kUtf8Bom) file_.skip(kUtf8Bom.size());
    decoder_ = std::make_unique<codepage::Decoder>();
    return std::nullopt;
}

bool SemicolonTextSource::next(QList<QByteArray>& fields) {
    if (!file_.isOpen() || file_.atEnd()) return false;
    // Into the same memory line after line.
    line_.resize(0);
    for (;;) {
        const qsizetype filled = line_.size();
        // Room for kLineStep bytes and the zero readLine ends them with.
        line_.resize(filled + kLineStep + 1);
        const qint64 got = file_.readLine(line_.data() + filled, kLineStep + 1);
        line_.resize(filled + qMax<qint64>(got, 0));
        if (got < kLineStep || line_.endsWith('\n')) break;
    }
    QByteArrayView line(line_);
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    splitSemicolonLine(line, fields);
    if (fields.size() > kFields) fields.resize(kFields);
    for (QByteArray& field : fields) {
        if (isAscii(field)) continue;
        // Windows-1252 is recoded; UTF-8 passes through the decoder too, so a damaged sequence cannot reach the book.
        field = (utf8_ ? QString::fromUtf8(field) : decoder_->decode(field)).toUtf8();
    }
    return true;
}

std::optional<TextSurvey> SemicolonTextSource::survey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    TextSurvey survey;
    Utf8Check utf8;
    bool marked = false;
    bool first = true;
    // The line being read: its semicolons, its last byte that is no blank, and
    // the UTF-8 length of its current field read either way (a Windows-1252
    // letter beyond ASCII takes up to three bytes).
    qint64 semicolons = 0;
    char lastNonBlank = 0;
    qint64 fieldAsUtf8 = 0;
    qint64 fieldAsWindows1252 = 0;
    qint64 tooLongAsUtf8 = 0;
    qint64 tooLongAsWindows1252 = 0;
    bool lineOpen = false;
    const auto endLine = [&] {
        ++survey.lines;
        const qint64 fields = semicolons + 1 - (lastNonBlank == ';' ? 1 : 0);
        if (fields > kFields) {
            ++survey.linesBeyondTenFields;
            survey.fieldsBeyondTheTenth += fields - kFields;
        }
        semicolons = fieldAsUtf8 = fieldAsWindows1252 = 0;
        lastNonBlank = 0;
        lineOpen = false;
    };
    // Bytes of the current line, without its line end: a line may span two reads.
    const auto addToLine = [&](const char* bytes, qint64 size) {
        if (size == 0) return;
        lineOpen = true;
        const qint64 line = survey.lines + 1;
        if (survey.firstNulLine == 0 && std::memchr(bytes, '\0', size)) survey.firstNulLine = line;
        const char* end = bytes + size;
        for (const char* field = bytes;;) {
            const char* semicolon = static_cast<const char*>(std::memchr(field, ';', end - field));
            const char* fieldEnd = semicolon ? semicolon : end;
            const qint64 beyondAscii =
                std::count_if(field, fieldEnd, [](char c) { return static_cast<uchar>(c) >= 0x80; });
            fieldAsUtf8 += fieldEnd - field;
            fieldAsWindows1252 += fieldEnd - field + 2 * beyondAscii;
            if (fieldAsUtf8 > kMostSelectedValueBytes && tooLongAsUtf8 == 0) tooLongAsUtf8 = line;
            if (fieldAsWindows1252 > kMostSelectedValueBytes && tooLongAsWindows1252 == 0) {
                tooLongAsWindows1252 = line;
            }
            if (!semicolon) break;
            ++semicolons;
            fieldAsUtf8 = fieldAsWindows1252 = 0;
            field = semicolon + 1;
        }
        for (const char* c = end; c > bytes;) {
            if (*--c != ' ' && *c != '\r') {
                lastNonBlank = *c;
                break;
            }
        }
    };
    char buffer[65536];
    for (qint64 read; (read = file.read(buffer, sizeof buffer)) > 0; first = false) {
        const char* bytes = buffer;
        qint64 size = read;
        if (first && QByteArrayView(buffer, read).startsWith(kUtf8Bom)) {
            marked = true;
            bytes += kUtf8Bom.size();
            size -= kUtf8Bom.size();
        }
        if (!marked) utf8.feed(bytes, size);
        const char* end = bytes + size;
        for (const char* at = bytes; at < end;) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', end - at));
            addToLine(at, (lineEnd ? lineEnd : end) - at);
            if (!lineEnd) break;
            endLine();
            at = lineEnd + 1;
        }
    }
    // A last line without a line end still counts.
    if (lineOpen) endLine();
    survey.encoding = marked         ? TextEncoding::Utf8WithByteOrderMark
                      : utf8.valid() ? TextEncoding::Utf8
                                     : TextEncoding::Windows1252;
    survey.firstTooLongLine = survey.encoding == TextEncoding::Windows1252 ? tooLongAsWindows1252 : tooLongAsUtf8;
    return survey;
}

std::optional<TextPreview> previewSemicolonText(const QString& path, int lines) {
    const std::optional<TextSurvey> survey = SemicolonTextSource::survey(path);
    SemicolonTextSource source;
    if (!survey || source.open(path, survey->encoding)) return std::nullopt;
    TextPreview preview{*survey, {}};
    QList<QByteArray> fields;
    while (preview.lines.size() < lines && source.next(fields)) {
        QStringList texts;
        for (const QByteArray& field : fields) texts << QString::fromUtf8(field);
        preview.lines << texts;
    }
    return preview;
}
