#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorendo {

// Why GS1 data breaks a rule, for the program's language to word: the rule
// broken and the values the words name.
struct Gs1Problem {
    enum class Kind {
        NoLeadingIdentifier,  // no values
        NotAnIdentifier,      // the rest of the data
        MissingValue,         // the identifier
        // The identifier and its value, then:
        OnlyDigits,
        NotEncodable,        // the character
        DigitsExpected,      // how many
        CharactersExpected,  // how many
        AtMost,              // characters
        AtLeast,             // characters
        CheckDigit,          // the digit given, the one expected
        NoSuchMonth,         // the month's two digits
        NoSuchDay,           // the day, the month's number
        UnknownIdentifier,   // the identifier alone
        Library,             // the barcode library's own text alone
    };
    Kind kind = Kind::NoLeadingIdentifier;
    QStringList values;

    friend bool operator==(const Gs1Problem&, const Gs1Problem&) = default;
};

// GS1 data as people write it: each application identifier in brackets,
// followed by its value, "(01)09501101530003(17)270131(10)ABC123". Which
// rule of the identifiers it uses the data breaks, naming the identifier and
// its value: (17) 270231, there is no 31 February. The rules of the common
// identifiers are checked here; the barcode library judges the others when it
// draws them.
std::optional<Gs1Problem> gs1Problem(const QString& data);

// GS1 data whose values name columns, ${Campo05}, with each name standing for
// a value its identifier takes: what the canvas shows until records are shown.
QString gs1Sample(const QString& data);

// The barcode library's reason for refusing GS1 data: an unknown identifier as
// gs1Problem says it, any other in the library's text.
Gs1Problem gs1LibraryReason(const QString& libraryText);

}  // namespace vorendo
