#pragma once

struct sqlite3;

namespace vorendo {

// A book's columns are declared COLLATE NOCASE, so wherever a statement names
// them their texts compare and sort by it. On one connection this puts in its
// place the alphabetical order of the program's language, the default QLocale
// that useLanguageFormats sets: in German "Ännchen" after "Anna" and "Straße"
// as "Strasse", "é" with "e". Texts the language orders alike are told apart
// as NOCASE tells them, so what a selection finds equal stays what SQLite
// finds equal, and the statements a label stores run unchanged, as older
// programs run them. A book with indexes keeps SQLite's order, by which they
// were sorted.
void orderTextsByLanguage(sqlite3* database);

}  // namespace vorendo
