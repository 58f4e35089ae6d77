#include "books/delimited_text_source.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "books/print_selection.h"

namespace vorendo {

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

// Where a record stands after some of its bytes: inside a quoted value, just
// after a quote that may close it or begin a doubled one, or at a field's start.
struct QuoteState {
    bool inQuotes = false;
    bool justClosed = false;
    bool fieldStart = true;

    void feed(QByteArrayView bytes, char separator) {
        for (const char c : bytes) {
            if (inQuotes) {
                if (c == '"') {
                    inQuotes = false;
                    justClosed = true;
                }
                continue;
            }
            if (justClosed && c == '"') {
                inQuotes = true;
                justClosed = false;
                continue;
            }
            justClosed = false;
            if (c == separator) {
                fieldStart = true;
            } else if (c == '"' && fieldStart) {
                inQuotes = true;
                fieldStart = false;
            } else if (c != ' ') {
                fieldStart = false;
            }
        }
    }
};

// The field at its place in fields, reusing the memory a previous line's field left there.
void keepField(QList<QByteArray>& fields, qsizetype count, QByteArrayView field) {
    if (count < fields.size()) {
        QByteArray& kept = fields[count];
        kept.resize(field.size());
        std::memcpy(kept.data(), field.data(), field.size());
    } else {
        fields << field.toByteArray();
    }
}

// A record with a quote somewhere; false when a quoted value is still open at its end.
bool splitQuotedLine(QByteArrayView text, char separator, QList<QByteArray>& fields) {
    const qsizetype n = text.size();
    qsizetype count = 0;
    QByteArray value;
    bool closed = true;
    for (qsizetype at = 0;;) {
        value.resize(0);
        qsizetype next = at;
        while (next < n && text[next] == ' ') ++next;
        if (next < n && text[next] == '"') {
            closed = false;
            for (++next; next < n; ++next) {
                if (text[next] != '"') {
                    value += text[next];
                } else if (next + 1 < n && text[next + 1] == '"') {
                    value += '"';
                    ++next;
                } else {
                    closed = true;
                    ++next;
                    break;
                }
            }
            // After the closing quote blanks are dropped; anything else up to the separator is kept as written.
            qsizetype end = text.indexOf(separator, next);
            if (end < 0) end = n;
            const QByteArrayView after = withoutBlanksAround(text.sliced(next, end - next));
            if (!after.isEmpty()) value += text.sliced(next, end - next);
            next = end;
        } else {
            next = text.indexOf(separator, at);
            if (next < 0) next = n;
            value = text.sliced(at, next - at).toByteArray();
        }
        keepField(fields, count++, value);
        // A final separator ends the last field rather than starting an empty one.
        if (next >= n - 1) break;
        at = next + 1;
    }
    fields.resize(count);
    return closed;
}

}  // namespace

Separator recognisedSeparator(const QString& path) {
    constexpr Separator kCandidates[] = {Separator::Semicolon, Separator::Comma, Separator::Tab};
    constexpr int kSampledRecords = 50;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Separator::Semicolon;
    const QByteArray start = file.read(64 * 1024);
    // Each candidate counted per record outside quotes; records without any text are left out.
    QList<std::array<int, 3>> counts;
    std::array<int, 3> record{};
    bool inQuotes = false;
    bool blank = true;
    for (const char c : start) {
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '\n') {
            if (!blank) counts << record;
            if (counts.size() == kSampledRecords) break;
            record = {};
            blank = true;
            continue;
        }
        if (c != ' ' && c != '\r') blank = false;
        for (int k = 0; k < 3; ++k) {
            if (c == static_cast<char>(kCandidates[k])) ++record[k];
        }
    }
    if (!blank && counts.size() < kSampledRecords) counts << record;
    // The candidate that gives most records the same number of fields, more than one; the earlier on a tie.
    Separator best = Separator::Semicolon;
    std::pair<int, int> bestScore{0, 0};
    for (int k = 0; k < 3; ++k) {
        std::map<int, int> frequency;
        for (const auto& r : counts) ++frequency[r[k]];
        std::pair<int, int> score{0, 0};
        for (const auto& [separators, records] : frequency) {
            if (separators > 0 && std::pair(records, separators) > score) score = {records, separators};
        }
        if (score > bestScore) {
            bestScore = score;
            best = kCandidates[k];
        }
    }
    return best;
}

std::optional<Separator> separatorNamed(const QString& name) {
    if (name == QStringLiteral(";")) return Separator::Semicolon;
    if (name == QStringLiteral(",")) return Separator::Comma;
    if (name.compare(QStringLiteral("tab"), Qt::CaseInsensitive) == 0 || name == QStringLiteral("\t")) {
        return Separator::Tab;
    }
    return std::nullopt;
}

QList<QByteArray> splitDelimitedLine(QByteArrayView line, char separator) {
    QList<QByteArray> fields;
    splitDelimitedLine(line, separator, fields);
    return fields;
}

bool splitDelimitedLine(QByteArrayView line, char separator, QList<QByteArray>& fields) {
    QByteArrayView text = withoutBlanksAround(line);
    if (text.contains('"')) return splitQuotedLine(text, separator, fields);
    // A final separator ends the last field; without one the line's end does.
    if (text.endsWith(separator)) text.chop(1);
    qsizetype count = 0;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(separator, start);
        // The previous line's fields keep their memory where nobody else holds them: no allocation per field.
        keepField(fields, count++, text.sliced(start, (end < 0 ? text.size() : end) - start));
        if (end < 0) break;
        start = end + 1;
    }
    fields.resize(count);
    return true;
}

std::optional<QByteArray> semicolonLine(const QStringList& values) {
    QByteArray line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        if (value.contains(u'\n') || value.contains(u'\r')) return std::nullopt;
        if (i > 0) line += ';';
        // In quotes where it would split or lose its own quotes; its quotes doubled.
        if (value.contains(u';') || value.trimmed().startsWith(u'"')) {
            line += '"' + value.toUtf8().replace("\"", "\"\"") + '"';
        } else {
            line += value.toUtf8();
        }
    }
    return line;
}

std::optional<ErrorInfo> DelimitedTextSource::open(const QString& path, TextEncoding encoding, Separator separator) {
    file_.close();
    errno = 0;
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) return fileError(file_);
    utf8_ = encoding != TextEncoding::Windows1252;
    separator_ = static_cast<char>(separator);
    if (file_.peek(kUtf8Bom.size()) == kUtf8Bom) file_.skip(kUtf8Bom.size());
    decoder_ = std::make_unique<codepage::Decoder>();
    return std::nullopt;
}

bool DelimitedTextSource::readLine() {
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
    if (line_.endsWith('\n')) line_.chop(1);
    if (line_.endsWith('\r')) line_.chop(1);
    return true;
}

bool DelimitedTextSource::next(QList<QByteArray>& fields) {
    if (!readLine()) return false;
    if (!line_.contains('"')) {
        splitDelimitedLine(line_, separator_, fields);
    } else {
        // A quoted value may go on over the next lines, each line break a blank.
        record_ = line_;
        QuoteState state;
        state.feed(record_, separator_);
        while (state.inQuotes && readLine()) {
            record_ += ' ';
            record_ += line_;
            state.feed(line_, separator_);
        }
        splitDelimitedLine(record_, separator_, fields);
    }
    if (fields.size() > kFields) fields.resize(kFields);
    for (QByteArray& field : fields) {
        if (isAscii(field)) continue;
        // Windows-1252 is recoded; UTF-8 passes through the decoder too, so a damaged sequence cannot reach the book.
        field = (utf8_ ? QString::fromUtf8(field) : decoder_->decode(field)).toUtf8();
    }
    return true;
}

std::optional<TextSurvey> DelimitedTextSource::survey(const QString& path, Separator separator) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const char sep = static_cast<char>(separator);
    TextSurvey survey;
    Utf8Check utf8;
    bool marked = false;
    bool first = true;
    // The record being read: its separators, its last byte that is no blank, and
    // the UTF-8 length of its current field read either way (a Windows-1252
    // letter beyond ASCII takes up to three bytes).
    qint64 separators = 0;
    char lastNonBlank = 0;
    qint64 fieldAsUtf8 = 0;
    qint64 fieldAsWindows1252 = 0;
    qint64 tooLongAsUtf8 = 0;
    qint64 tooLongAsWindows1252 = 0;
    bool lineOpen = false;
    // Until the first quote, records are lines and are read a line at a time;
    // from then on byte by byte, knowing which line breaks are inside quotes.
    bool quoted = false;
    QuoteState quotes;
    qint64 line = 1;  // as an editor counts, for the messages
    qint64 quoteLine = 0;
    const auto endRecord = [&] {
        ++survey.lines;
        const qint64 fields = separators + 1 - (lastNonBlank == sep ? 1 : 0);
        if (fields > kFields) {
            ++survey.linesBeyondTenFields;
            survey.fieldsBeyondTheTenth += fields - kFields;
        }
        separators = fieldAsUtf8 = fieldAsWindows1252 = 0;
        lastNonBlank = 0;
        lineOpen = false;
        quotes = QuoteState();
    };
    const auto countField = [&](qint64 bytes, qint64 beyondAscii) {
        fieldAsUtf8 += bytes;
        fieldAsWindows1252 += bytes + 2 * beyondAscii;
        if (fieldAsUtf8 > kMostSelectedValueBytes && tooLongAsUtf8 == 0) tooLongAsUtf8 = line;
        if (fieldAsWindows1252 > kMostSelectedValueBytes && tooLongAsWindows1252 == 0) tooLongAsWindows1252 = line;
    };
    // Bytes of the current line, without its line end: a line may span two reads.
    const auto addToLine = [&](const char* bytes, qint64 size) {
        if (size == 0) return;
        lineOpen = true;
        if (survey.firstNulLine == 0 && std::memchr(bytes, '\0', size)) survey.firstNulLine = line;
        const char* end = bytes + size;
        for (const char* field = bytes;;) {
            const char* next = static_cast<const char*>(std::memchr(field, sep, end - field));
            const char* fieldEnd = next ? next : end;
            countField(fieldEnd - field,
                       std::count_if(field, fieldEnd, [](char c) { return static_cast<uchar>(c) >= 0x80; }));
            if (!next) break;
            ++separators;
            fieldAsUtf8 = fieldAsWindows1252 = 0;
            field = next + 1;
        }
        for (const char* c = end; c > bytes;) {
            if (*--c != ' ' && *c != '\r') {
                lastNonBlank = *c;
                break;
            }
        }
        // Whether the field goes on from its start, should the next bytes open a quote.
        const char* last = end;
        while (last > bytes && *(last - 1) == ' ') --last;
        if (last > bytes) quotes.fieldStart = *(last - 1) == sep;
    };
    const auto addQuoted = [&](const char* bytes, qint64 size) {
        for (const char* at = bytes; at < bytes + size; ++at) {
            const char c = *at;
            if (c == '\n') {
                ++line;
                if (quotes.inQuotes) {
                    countField(1, 0);
                    continue;
                }
                endRecord();
                continue;
            }
            lineOpen = true;
            if (c == '\0' && survey.firstNulLine == 0) survey.firstNulLine = line;
            const bool opens = !quotes.inQuotes && !quotes.justClosed && c == '"' && quotes.fieldStart;
            const bool wasInQuotes = quotes.inQuotes || (quotes.justClosed && c == '"');
            quotes.feed(QByteArrayView(at, 1), sep);
            if (opens) {
                quoteLine = line;
                lastNonBlank = c;
            } else if (wasInQuotes) {
                // A value's own bytes, and its closing quote, which is counted though not kept.
                countField(1, static_cast<uchar>(c) >= 0x80 ? 1 : 0);
            } else if (c == sep) {
                ++separators;
                fieldAsUtf8 = fieldAsWindows1252 = 0;
                lastNonBlank = c;
            } else {
                countField(1, static_cast<uchar>(c) >= 0x80 ? 1 : 0);
                if (c != ' ' && c != '\r') lastNonBlank = c;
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
        if (!quoted && std::memchr(bytes, '"', size)) quoted = true;
        if (quoted) {
            addQuoted(bytes, size);
            continue;
        }
        const char* end = bytes + size;
        for (const char* at = bytes; at < end;) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', end - at));
            addToLine(at, (lineEnd ? lineEnd : end) - at);
            if (!lineEnd) break;
            endRecord();
            ++line;
            at = lineEnd + 1;
        }
    }
    if (quotes.inQuotes) survey.unclosedQuoteLine = quoteLine;
    // A last line without a line end still counts.
    if (lineOpen) endRecord();
    survey.encoding = marked         ? TextEncoding::Utf8WithByteOrderMark
                      : utf8.valid() ? TextEncoding::Utf8
                                     : TextEncoding::Windows1252;
    survey.firstTooLongLine = survey.encoding == TextEncoding::Windows1252 ? tooLongAsWindows1252 : tooLongAsUtf8;
    return survey;
}

std::optional<TextPreview> previewDelimitedText(const QString& path, int lines, std::optional<Separator> separator) {
    const Separator used = separator.value_or(recognisedSeparator(path));
    const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, used);
    DelimitedTextSource source;
    if (!survey || source.open(path, survey->encoding, used)) return std::nullopt;
    TextPreview preview{*survey, used, {}};
    QList<QByteArray> fields;
    while (preview.lines.size() < lines && source.next(fields)) {
        QStringList texts;
        for (const QByteArray& field : fields) texts << QString::fromUtf8(field);
        preview.lines << texts;
    }
    return preview;
}

}  // namespace vorendo
