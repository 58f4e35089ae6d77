#pragma once

#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

#include "document/code_page.h"
#include "document/error_info.h"

// Semicolon-separated text, read line by line as an import goes: lines in
// Windows-1252, or UTF-8 when the file starts with a byte-order mark. Fields
// come out as UTF-8 bytes, ready for the book, without a detour through
// QString for the plain ASCII that most lines are.
class SemicolonTextSource {
public:
    static constexpr int kFields = 10;

    std::optional<ErrorInfo> open(const QString& path);
    // The next line as its first ten fields, in UTF-8; false at the end of the file.
    bool next(QList<QByteArray>& fields);

    // The lines of a file, counted without holding it.
    static std::optional<qint64> countLines(const QString& path);

private:
    QFile file_;
    bool utf8_ = false;
    std::unique_ptr<codepage::Decoder> decoder_;
};

// A line without its leading and trailing blanks, split at ";": a final ";"
// ends the last field rather than starting an empty one, so "a;b;c" and
// "a;b;c;" give three fields, "a;;c" keeps the empty one, an empty line gives
// one empty field. Quotes stay in the values.
// ";" and blanks are single bytes in both encodings, so lines split as bytes.
QList<QByteArray> splitSemicolonLine(QByteArrayView line);
