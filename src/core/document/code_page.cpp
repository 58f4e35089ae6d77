#include "document/code_page.h"

#include <QHash>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vorendo {

namespace codepage {
namespace {

// One iconv conversion descriptor, closed on every path.
class Converter {
public:
    Converter(const QByteArray& to, const QByteArray& from) : handle_(iconv_open(to.constData(), from.constData())) {}
    ~Converter() {
        if (valid()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of [in, in + inLength) as it can; returns the bytes
    // produced and leaves in/inLength at the first unit that failed.
    QByteArray convert(const char*& in, size_t& inLength) {
        QByteArray out;
        std::array<char, 512> buffer{};
        while (inLength > 0) {
            char* inPtr = const_cast<char*>(in);
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            const size_t result = iconv(handle_, &inPtr, &inLength, &outPtr, &outLeft);
            const int error = errno;
            in = inPtr;
            out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
            if (result == static_cast<size_t>(-1) && error != E2BIG) break;
        }
        return out;
    }

private:
    iconv_t handle_;
};

QByteArray charsetName(int windowsCodePage) {
    return "CP" + QByteArray::number(windowsCodePage);
}

QString fromUtf16(const QByteArray& utf16) {
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

// decode() reads a byte the code page leaves undefined as the character of the
// same number; encode() writes that character back as the byte.
bool isUndefinedByte(Converter& toUnicode, char16_t code) {
    if (code >= 0x100) return false;
    const char byte = static_cast<char>(code);
    const char* in = &byte;
    size_t length = 1;
    toUnicode.convert(in, length);
    return length == 1;
}

QString decodeWith(Converter& toUnicode, QByteArrayView bytes) {
    QString text;
    const char* in = bytes.data();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        text += fromUtf16(toUnicode.convert(in, left));
        if (left > 0) {
            text += QChar(static_cast<uchar>(*in));
            ++in;
            --left;
        }
    }
    return text;
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

// Every label, library and job text is Windows-1252, one byte a character:
// a table made once spares a conversion set up for each of thousands of fields.
struct Windows1252Table {
    std::array<char16_t, 256> characters{};
    QHash<char16_t, char> bytes;

    Windows1252Table() {
        Converter toUnicode("UTF-16LE", charsetName(kWindows1252));
        for (int byte = 0; byte < 256; ++byte) {
            const char one = static_cast<char>(byte);
            const QString decoded = toUnicode.valid() ? decodeWith(toUnicode, QByteArrayView(&one, 1))
                                                      : QString(QChar(static_cast<char16_t>(byte)));
            characters[byte] = decoded.isEmpty() ? char16_t(byte) : decoded.front().unicode();
            bytes.insert(characters[byte], one);
        }
    }
};

const Windows1252Table& windows1252() {
    static const Windows1252Table table;
    return table;
}

}  // namespace

struct Decoder::State {
    explicit State(int windowsCodePage) : toUnicode("UTF-16LE", charsetName(windowsCodePage)) {}
    Converter toUnicode;
};

Decoder::Decoder(int windowsCodePage) : state_(std::make_unique<State>(windowsCodePage)) {}

Decoder::~Decoder() = default;

QString Decoder::decode(QByteArrayView bytes) {
    // Plain ASCII reads the same in every code page.
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    if (!state_->toUnicode.valid()) return QString::fromLatin1(bytes);
    return decodeWith(state_->toUnicode, bytes);
}

QString decode(QByteArrayView bytes, int windowsCodePage) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    if (windowsCodePage != kWindows1252) return Decoder(windowsCodePage).decode(bytes);
    const Windows1252Table& table = windows1252();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(table.characters[static_cast<uchar>(bytes[i])]);
    return text;
}

QByteArray encode(QStringView text, int windowsCodePage) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return text.toLatin1();
    if (windowsCodePage == kWindows1252) {
        const Windows1252Table& table = windows1252();
        QByteArray bytes;
        bytes.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            bytes += table.bytes.value(text[i].unicode(), '?');
            // A surrogate pair is one character, so one "?".
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        }
        return bytes;
    }
    Converter fromUnicode(charsetName(windowsCodePage), "UTF-16LE");
    if (!fromUnicode.valid()) return text.toLatin1();
    Converter toUnicode("UTF-16LE", charsetName(windowsCodePage));

    QByteArray bytes;
    const char* in = reinterpret_cast<const char*>(text.utf16());
    size_t left = static_cast<size_t>(text.size()) * 2;
    while (left > 0) {
        bytes += fromUnicode.convert(in, left);
        if (left == 0) break;
        const QChar failed(static_cast<char16_t>(static_cast<uchar>(in[0]) | (static_cast<uchar>(in[1]) << 8)));
        bytes += isUndefinedByte(toUnicode, failed.unicode()) ? static_cast<char>(failed.unicode()) : '?';
        // A surrogate pair is one character, so one "?".
        const size_t failedBytes = (failed.isHighSurrogate() && left >= 4) ? 4 : 2;
        in += failedBytes;
        left -= failedBytes;
    }
    return bytes;
}

std::optional<qsizetype> firstUnencodable(QStringView text, int windowsCodePage) {
    const QString back = decode(encode(text, windowsCodePage), windowsCodePage);
    // Every character comes back as itself or as "?", so the first difference is the first lost one.
    const auto [lost, kept] = std::mismatch(text.begin(), text.end(), back.begin(), back.end());
    if (lost == text.end()) return std::nullopt;
    return lost - text.begin();
}

}  // namespace codepage

}  // namespace vorendo
