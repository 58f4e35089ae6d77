#include "printing/drawing_reasons.h"

#include <QLocale>

#include "settings/messages.h"

namespace vorendo {

namespace {

// The month's name as the table's language writes it in a date.
QString monthName(const LanguageTable& table, int month) {
    static const QHash<QString, QLocale::Language> languages{
        {QStringLiteral("IT"), QLocale::Italian}, {QStringLiteral("EN"), QLocale::English},
        {QStringLiteral("SP"), QLocale::Spanish}, {QStringLiteral("DE"), QLocale::German},
        {QStringLiteral("FR"), QLocale::French},  {QStringLiteral("RU"), QLocale::Russian},
    };
    return QLocale(languages.value(table.code(), QLocale::English)).monthName(month);
}

QString gs1ProblemText(const LanguageTable& table, const Gs1Problem& problem) {
    using Kind = Gs1Problem::Kind;
    switch (problem.kind) {
        case Kind::NoLeadingIdentifier:
            return table.message(msg::gs1NoLeadingIdentifier);
        case Kind::NotAnIdentifier:
            return table.message(msg::gs1NotAnIdentifier, problem.values);
        case Kind::MissingValue:
            return table.message(msg::gs1MissingValue, problem.values);
        case Kind::OnlyDigits:
            return table.message(msg::gs1OnlyDigits, problem.values);
        case Kind::NotEncodable:
            return table.message(msg::gs1NotEncodable, problem.values);
        case Kind::DigitsExpected:
            return table.message(msg::gs1DigitsExpected, problem.values);
        case Kind::CharactersExpected:
            return table.message(msg::gs1CharactersExpected, problem.values);
        case Kind::AtMost:
            return table.message(msg::gs1AtMost, problem.values);
        case Kind::AtLeast:
            return table.message(msg::gs1AtLeast, problem.values);
        case Kind::CheckDigit:
            return table.message(msg::gs1CheckDigit, problem.values);
        case Kind::NoSuchMonth:
            return table.message(msg::gs1NoSuchMonth, problem.values);
        case Kind::NoSuchDay: {
            QStringList values = problem.values;
            if (values.size() == 4) values[3] = monthName(table, values[3].toInt());
            return table.message(msg::gs1NoSuchDay, values);
        }
        case Kind::UnknownIdentifier:
            return table.message(msg::gs1UnknownIdentifier, problem.values);
        case Kind::Library:
            break;
    }
    return table.message(msg::barcodeLibraryRefusal, problem.values);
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
        case Kind::None:
        case Kind::Library:
            break;
    }
    return table.message(msg::barcodeLibraryRefusal, problem.values);
}

QString drawProblemText(const LanguageTable& table, const DrawProblem& problem) {
    switch (problem.kind) {
        case DrawProblem::Kind::Geometry:
            return table.message(msg::notANumberWithinPage);
        case DrawProblem::Kind::Picture:
            return table.message(msg::pictureCannotBeRead);
        case DrawProblem::Kind::Barcode:
            break;
    }
    return barcodeProblemText(table, problem.barcode);
}

}  // namespace vorendo
