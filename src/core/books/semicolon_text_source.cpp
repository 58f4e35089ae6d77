#include "books/semicolon_text_source.h"

#include <algorithm>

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

}  // namespace

QList<QByteArray> splitSemicolonLine(QByteArrayView line) {
    QByteArrayView text = withoutBlanksAround(line);
    // A final ";" ends the last field; without one the line's end does.
    if (text.endsWith(';')) text.chop(1);
    QList<QByteArray> fields;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(';', start);
        fields << text.sliced(start, (end < 0 ? text.size() : end) - start).toByteArray();
        if (end < 0) return fields;
        start = end + 1;
    }
}

std::optional<ErrorInfo> SemicolonTextSource::open(const QString& path) {
    file_.close();
    errno = 0;
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) return fileError(file_);
    utf8_ = file_.peek(kUtf8Bom.size()) == kUtf8Bom;
    if (utf8_) file_.skip(kUtf8Bom.size());
    decoder_ = std::make_unique<codepage::Decoder>();
    return std::nullopt;
}

bool SemicolonTextSource::next(QList<QByteArray>& fields) {
    if (!file_.isOpen() || file_.atEnd()) return false;
    QByteArray line = file_.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    fields = splitSemicolonLine(line);
    if (fields.size() > kFields) fields.resize(kFields);
    for (QByteArray& field : fields) {
        if (isAscii(field)) continue;
        // Windows-1252 is recoded; UTF-8 passes through the decoder too, so a damaged sequence cannot reach the book.
        field = (utf8_ ? QString::fromUtf8(field) : decoder_->decode(field)).toUtf8();
    }
    return true;
}

std::optional<qint64> SemicolonTextSource::countLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    qint64 lines = 0;
    char last = '\n';
    char buffer[65536];
    for (qint64 read; (read = file.read(buffer, sizeof buffer)) > 0;) {
        lines += std::count(buffer, buffer + read, '\n');
        last = buffer[read - 1];
    }
    // A last line without a line end still counts.
    return last == '\n' ? lines : lines + 1;
}
