#pragma once

#include <QString>

#include <optional>

namespace vorendo {

// Small text and number routines that the dialogs and files of both programs share.

// The longest prefix of the text that reads as a decimal number with "." as
// decimal point (optional sign, digits, fraction, exponent); 0 when there is none.
double leadingDecimalNumber(QStringView text);

// A number typed by a user: the first "," counts as the decimal point.
double parseDecimal(QStringView text);

// What a key typed into a box of decimal numbers becomes: "," turns into
// ".", a second "." and anything but digits and "-" are dropped.
std::optional<QChar> filteredNumberKey(const QString& boxText, QChar key);

// A number as a dialog writes it into a text field: whole numbers without
// decimals, others with "." as decimal point, so that they read back.
QString numberFieldText(double value);

// Rounds to one decimal place, halves to the even neighbour.
float roundToOneDecimal(float value);

// Whole number nearest to value, halves to the even neighbour, held to the
// int32 range (NaN gives 0), so that no stored number can overflow a conversion.
qint32 roundToInt32(double value);

// The part of a path after its last directory separator, less its last four
// characters (the extension with its point).
QString fileNameOfPath(const QString& path);

// The part of a path before its last directory separator.
QString directoryOfPath(const QString& path);

// Keeps quotes out of the SQL literals that the record editor writes:
// a double quote becomes a blank, an apostrophe becomes "§".
QString encodeForStore(QString text);

// A stored "§" reads back as an apostrophe.
QString decodeFromStore(QString text);

// The shortest decimal text that reads back as the same single ("24", "0.1").
QString numberText(float value);

// An RGB value as ten decimal digits with leading zeros (white is "0016777215").
QString colorText(qint32 rgbValue);

// A text from outside (a book's value, a caption) as a terminal or a log shows
// it: control characters as "\x1b", so that none rings, erases or drives the
// terminal. A line break stays one where keepLineBreaks, for messages of
// several lines; in a quoted value it is shown too.
QString escapeControlCharacters(const QString& text, bool keepLineBreaks = false);

// A value quoted for a message: 'value', its control characters shown.
QString quotedValue(const QString& value);

}  // namespace vorendo
