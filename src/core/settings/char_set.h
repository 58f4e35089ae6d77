#pragma once

#include <QFont>
#include <QFontDatabase>

namespace vorendo {

// The character-set numbers that language files name in "Application.CharSet"
// (0 or missing: keep the built-in fonts and read the file as Windows-1252).

// The Windows code page a language file of that character set is written in.
int codePageOfCharSet(int charSet);

// The script of a character set, for choosing a font that can show it.
QFontDatabase::WritingSystem writingSystemOfCharSet(int charSet);

// base, when the face it resolves to has the character set's script; else
// base with its face replaced by one the system offers for that script: the
// general system font when it has it, else the first family that has it. A
// character set without a known script keeps base.
QFont fontForCharSet(QFont base, int charSet);

}  // namespace vorendo
