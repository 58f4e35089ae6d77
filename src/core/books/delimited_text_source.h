#pragma once

#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

#include "document/code_page.h"
#include "document/error_info.h"

namespace vorendo {

// How a text file's bytes are read: UTF-8 after a byte-order mark, UTF-8
// when the whole file is valid UTF-8 (as spreadsheets and Linux editors write
// it), Windows-1252 otherwise.
enum class TextEncoding { Utf8WithByteOrderMark, Utf8, Windows1252 };

// The character between a line's fields: what spreadsheets write by default
// (commas, or semicolons where the comma is the decimal point) or a tab.
enum class Separator : char { Semicolon = ';', Comma = ',', Tab = '\t' };

// The separator a text uses, from its first lines: the one that splits most of
// them into the same number of fields, outside quotes; semicolons where none does.
Separator recognisedSeparator(const QString& path);
// ";", "," or "tab" as a command line or a window names it; none for another text.
std::optional<Separator> separatorNamed(const QString& name);

// What a file holds before it is read, found in one pass without holding
// the file: its records (lines, but a line break inside quotes continues the
// record), its encoding, the first line whose value a book could not print
// (longer than a selection may give) or store (a NUL byte), the line of a
// quote that never closes, and the fields beyond the tenth that an import
// leaves out. Lines are counted as an editor counts them.
struct TextSurvey {
    qint64 lines = 0;
    TextEncoding encoding = TextEncoding::Windows1252;
    qint64 firstTooLongLine = 0;  // 0: none
    qint64 firstNulLine = 0;
    qint64 unclosedQuoteLine = 0;
    qint64 linesBeyondTenFields = 0;
    qint64 fieldsBeyondTheTenth = 0;
};

// Delimited text as spreadsheets write it, read record by record as an import
// goes: a value in double quotes is taken whole, separators and line breaks
// in it included (a line break as a blank), a doubled quote inside as one
// quote. Fields come out as UTF-8 bytes, ready for the book, without a detour
// through QString for the plain ASCII that most lines are.
class DelimitedTextSource {
public:
    static constexpr int kFields = 10;

    static std::optional<TextSurvey> survey(const QString& path, Separator separator);

    std::optional<ErrorInfo> open(const QString& path, TextEncoding encoding, Separator separator);
    // The next record as its first ten fields, in UTF-8; false at the end of the file.
    bool next(QList<QByteArray>& fields);

private:
    static constexpr qint64 kLineStep = 4096;

    // The next line without its line end into line_; false at the end of the file.
    bool readLine();

    QFile file_;
    QByteArray line_;
    QByteArray record_;
    bool utf8_ = false;
    char separator_ = ';';
    std::unique_ptr<codepage::Decoder> decoder_;
};

// The first records of a file as an import would store them, for a person to
// check before anything is written; the separator recognised when none is given.
struct TextPreview {
    TextSurvey survey;
    Separator separator = Separator::Semicolon;
    QList<QStringList> lines;
};
std::optional<TextPreview> previewDelimitedText(const QString& path, int lines,
                                                std::optional<Separator> separator = std::nullopt);

// A record without its leading and trailing blanks, split at the separator: a
// final separator ends the last field rather than starting an empty one, so
// "a;b;c" and "a;b;c;" give three fields, "a;;c" keeps the empty one, an empty
// line gives one empty field. A field that starts with a double quote (blanks
// before it aside) runs to the closing quote; quotes elsewhere stay in the
// values. The separator, quotes and blanks are single bytes in both
// encodings, so records split as bytes. False when a quote is still open at
// the record's end: the record goes on on the next line.
bool splitDelimitedLine(QByteArrayView line, char separator, QList<QByteArray>& fields);
QList<QByteArray> splitDelimitedLine(QByteArrayView line, char separator = ';');

// The semicolon line splitDelimitedLine reads back as values, in UTF-8; none
// when a value holds a line end, which such a line cannot carry.
std::optional<QByteArray> semicolonLine(const QStringList& values);

}  // namespace vorendo
