#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace vorendo {

// Conversion between Unicode and the Windows single- and double-byte code pages
// that label, library, job and language files are written in.
namespace codepage {

// Code page of every text in .lbl, .lib and .PRM files.
inline constexpr int kWindows1252 = 1252;

// Bytes that the code page leaves undefined decode to the character of the same
// number, as Windows does, so that they survive a read and write unchanged.
QString decode(QByteArrayView bytes, int windowsCodePage = kWindows1252);

// A character that has no byte in the code page is written as "?".
QByteArray encode(QStringView text, int windowsCodePage = kWindows1252);

// The position of text's first character that has no byte in the code page;
// none when encode keeps every character.
std::optional<qsizetype> firstUnencodable(QStringView text, int windowsCodePage = kWindows1252);

// Decodes many texts of one code page, such as the lines of a file, without
// setting up the conversion for each.
class Decoder {
public:
    explicit Decoder(int windowsCodePage = kWindows1252);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    QString decode(QByteArrayView bytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace codepage

}  // namespace vorendo
