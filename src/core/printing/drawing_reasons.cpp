/*
 * Puts the problems met in drawing into sentences of the table's language. drawProblemText is the
 * widest way in: it answers for geometry and pictures itself, and passes values to
 * fieldRefusalText and codes to barcodeProblemText, which passes GS1 data on to the helpers above
 * it. The switches have no default; what leaves them by break gets the sentence after the switch,
 * so every path returns a text.
 */
#include "printing/drawing_reasons.h"

#include <QLocale>

#include "document/text_routines.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// The month's name as the table's language writes it in a date.
QString monthName(const LanguageTable& table, int month) {
    // Keyed by the table's own codes. Spanish is "SP" here, not the "es" of locale names, so the
    // code cannot simply be handed to QLocale.
    static const QHash<QString, QLocale::Language> languages{
        {QStringLiteral("IT"), QLocale::Italian}, {QStringLiteral("EN"), QLocale::English},
        {QStringLiteral("SP"), QLocale::Spanish}, {QStringLiteral("DE"), QLocale::German},
        {QStringLiteral("FR"), QLocale::French},  {QStringLiteral("RU"), QLocale::Russian},
    };
    // A code not in the hash gets English names. Months count from 1.
    return QLocale(languages.value(table.code(), QLocale::English)).monthName(month);
}

const MessageText& gs1Words(Gs1Problem::Kind kind) {
    using Kind = Gs1Problem::Kind;
    switch (kind) {
        case Kind::NoLeadingIdentifier:
            return msg::gs1NoLeadingIdentifier;
        case Kind::NotAnIdentifier:
            return msg::gs1NotAnIdentifier;
        case Kind::MissingValue:
            return msg::gs1MissingValue;
        case Kind::OnlyDigits:
            return msg::gs1OnlyDigits;
        case Kind::NotEncodable:
            return msg::gs1NotEncodable;
        case Kind::DigitsExpected:
            return msg::gs1DigitsExpected;
        case Kind::CharactersExpected:
            return msg::gs1CharactersExpected;
        case Kind::AtMost:
            return msg::gs1AtMost;
        case Kind::AtLeast:
            return msg::gs1AtLeast;
        case Kind::CheckDigit:
            return msg::gs1CheckDigit;
        case Kind::NoSuchMonth:
            return msg::gs1NoSuchMonth;
        case Kind::NoSuchDay:
            return msg::gs1NoSuchDay;
        case Kind::UnknownIdentifier:
            return msg::gs1UnknownIdentifier;
        case Kind::Library:
            break;
    }
    // The same sentence that barcodeProblemText gives for the library's refusals outside GS1 data.
    return msg::barcodeLibraryRefusal;
}

QString gs1ProblemText(const LanguageTable& table, const Gs1Problem& problem) {
    // A copy, so that the month can be put in words while the problem keeps its number.
    QStringList values = problem.values;
    // The day and the month's number: the month by its name.
    if (problem.kind == Gs1Problem::Kind::NoSuchDay && values.size() == 4) {
        // With the table code "IT", "2" becomes "febbraio". Text that is no number turns into 0,
        // for which QLocale gives an empty name.
        values[3] = monthName(table, values[3].toInt());
    }
    return table.message(gs1Words(problem.kind), values);
}

}  // namespace

QString barcodeProblemText(const LanguageTable& table, const BarcodeProblem& problem) {
    using Kind = BarcodeProblem::Kind;
    switch (problem.kind) {
        case Kind::Gs1Data:
            return gs1ProblemText(table, problem.gs1);
        case Kind::OutOfMemory:
            return table.message(msg::memoryFull);
        case Kind::DigitCount:
            return table.message(msg::codeDigitCount, problem.values);
        case Kind::CheckDigit:
            return table.message(msg::wrongCheckDigit, problem.values);
        case Kind::NoCode:
            return table.message(msg::noCodeToEncode);
        // None has no sentence of its own and falls to the library's, so ask only about a code
        // that has a problem.
        case Kind::None:
        case Kind::Library:
            break;
    }
    return table.message(msg::barcodeLibraryRefusal, problem.values);
}

QString fieldRefusalText(const LanguageTable& table, const FieldRefusal& refusal) {
    // Name and value fill one place of the sentence together, as in "Scadenza 'n/a'".
    const QString valued = refusal.name + u' ' + quotedValue(refusal.value);
    switch (refusal.reason) {
        case FieldRefusal::Reason::NotADate:
            return table.message(msg::notADateFor, {valued, refusal.format});
        case FieldRefusal::Reason::NotANumber:
            return table.message(msg::notANumberFor, {valued, refusal.format});
        case FieldRefusal::Reason::NoSuchFormat:
            break;
    }
    // Here the format is at fault, not the value, so the format is quoted and the value left out.
    return table.message(msg::noSuchValueFormat, {refusal.name, quotedValue(refusal.format)});
}

QString drawProblemText(const LanguageTable& table, const DrawProblem& problem) {
    switch (problem.kind) {
        case DrawProblem::Kind::Geometry:
            return table.message(msg::notANumberWithinPage);
        case DrawProblem::Kind::Picture:
            return table.message(msg::pictureCannotBeRead);
        case DrawProblem::Kind::Value:
            return fieldRefusalText(table, problem.value);
        case DrawProblem::Kind::Barcode:
            break;
    }
    // Stands after the switch as the answer for Barcode, the one kind that breaks out of it.
    return barcodeProblemText(table, problem.barcode);
}

}  // namespace vorendo
