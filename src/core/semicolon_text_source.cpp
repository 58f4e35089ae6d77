/*
 * Reads semicolon-separated text one line at a time and counts the lines of a file. open decides
 * the encoding by a leading UTF-8 mark, nextLine decodes each line accordingly, and next splits it
 * into at most kFields fields. Without an open file, reading simply reports the end.
 */
#include "semicolon_text_source.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString withoutBlanksAround(const QString& line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == u' ') ++start;
    while (end > start && line[end - 1] == u' ') --end;
    return line.mid(start, end - start);
}

}  // namespace

// One closing semicolon ends the last field instead of starting another: "a;b" and "a;b;" both
// give two fields, while "a;;" gives "a" and an empty one. A blank line gives one empty field.
QStringList splitSemicolonLine(const QString& line) {
    QString text = withoutBlanksAround(line);
    if (!text.endsWith(u';')) text += u';';
    text.chop(1);
    return text.split(u';');
}

std::optional<ErrorInfo> SemicolonTextSource::open(const QString& path) {
    file_.close();
    errno = 0;
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) return fileError(file_);
    // peek leaves the position alone, so a file without the mark keeps its first bytes.
    utf8_ = file_.peek(kUtf8Bom.size()) == kUtf8Bom;
    if (utf8_) file_.skip(kUtf8Bom.size());
    decoder_ = std::make_unique<codepage::Decoder>();
    return std::nullopt;
}

bool SemicolonTextSource::nextLine(QString& line) {
    if (!file_.isOpen() || file_.atEnd()) return false;
    QByteArray bytes = file_.readLine();
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    line = utf8_ ? QString::fromUtf8(bytes) : decoder_->decode(bytes);
    return true;
}

bool SemicolonTextSource::next(QStringList& fields) {
    QString line;
    if (!nextLine(line)) return false;
    fields = splitSemicolonLine(line);
    if (fields.size() > kFields) fields.resize(kFields);
    return true;
}

std::optional<qint64> SemicolonTextSource::countLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    qint64 lines = 0;
    // Starting as a line end makes an empty file count 0 lines.
    char last = '\n';
    char buffer[65536];
    for (qint64 read; (read = file.read(buffer, sizeof buffer)) > 0;) {
        lines += std::count(buffer, buffer + read, '\n');
        last = buffer[read - 1];
    }
    // A last line without a line end still counts.
    return last == '\n' ? lines : lines + 1;
}
