#pragma once

#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

#include "document/code_page.h"
#include "document/error_info.h"

// How a text file's bytes are read: UTF-8 after a byte-order mark, UTF-8
// when the whole file is valid UTF-8 (as spreadsheets and Linux editors write
// it), Windows-1252 otherwise.
enum class TextEncoding { Utf8WithByteOrderMark, Utf8, Windows1252 };

// What a file holds before it is read, found in one pass without holding
// the file: its lines, its encoding, the first line whose value a book could
// not print (longer than a selection may give) or store (a NUL byte), and
// the fields beyond the tenth that an import leaves out.
struct TextSurvey {
    qint64 lines = 0;
    TextEncoding encoding = TextEncoding::Windows1252;
    qint64 firstTooLongLine = 0;  // 0: none
    qint64 firstNulLine = 0;
    qint64 linesBeyondTenFields = 0;
    qint64 fieldsBeyondTheTenth = 0;
};

// Semicolon-separated text, read line by line as an import goes. Fields come
// out as UTF-8 bytes, ready for the book, without a detour through QString
// for the plain ASCII that most lines are.
class SemicolonTextSource {
public:
    static constexpr int kFields = 10;

    static std::optional<TextSurvey> survey(const QString& path);

    std::optional<ErrorInfo> open(const QString& path, TextEncoding encoding);
    // The next line as its first ten fields, in UTF-8; false at the end of the file.
    bool next(QList<QByteArray>& fields);

private:
    static constexpr qint64 kLineStep = 4096;

    QFile file_;
    QByteArray line_;
    bool utf8_ = false;
    std::unique_ptr<codepage::Decoder> decoder_;
};

// The first lines of a file as an import would store them, for a person to
// check before anything is written.
struct TextPreview {
    TextSurvey survey;
    QList<QStringList> lines;
};
std::optional<TextPreview> previewSemicolonText(const QString& path, int lines);

// A line without its leading and trailing blanks, split at ";": a final ";"
// ends the last field rather than starting an empty one, so "a;b;c" and
// "a;b;c;" give three fields, "a;;c" keeps the empty one, an empty line gives
// one empty field. Quotes stay in the values.
// ";" and blanks are single bytes in both encodings, so lines split as bytes.
QList<QByteArray> splitSemicolonLine(QByteArrayView line);
// The same into fields, reusing the texts it holds.
void splitSemicolonLine(QByteArrayView line, QList<QByteArray>& fields);

// The line splitSemicolonLine reads back as values, in UTF-8; none when a
// value holds a ";" or a line end, which such a line cannot carry.
std::optional<QByteArray> semicolonLine(const QStringList& values);
