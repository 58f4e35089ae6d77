#include "rendering/gs1_data.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace vorendo {

namespace {

enum class Kind { Digits, Text };

// One table row. The lengths count the value alone, without its identifier. A row with checkDigit
// or date must be Digits with a fixed length, six for a date, because those checks read digits by
// position.
struct Identifier {
    const char* prefix;  // the identifier, or the first three digits of a four-digit one
    int length;          // the identifier's digits
    int shortest;
    int longest;
    Kind kind;
    bool checkDigit = false;  // the last digit checks the others, as a GTIN's
    bool date = false;        // YYMMDD; a day of 00 stands for the month's end
};

// The identifiers labels print most: trade items, batches, dates, measures, logistics and locations.
constexpr Identifier kIdentifiers[] = {
    {"00", 2, 18, 18, Kind::Digits, true},
    {"01", 2, 14, 14, Kind::Digits, true},
    {"02", 2, 14, 14, Kind::Digits, true},
    {"10", 2, 1, 20, Kind::Text},
    {"11", 2, 6, 6, Kind::Digits, false, true},
    {"12", 2, 6, 6, Kind::Digits, false, true},
    {"13", 2, 6, 6, Kind::Digits, false, true},
    {"15", 2, 6, 6, Kind::Digits, false, true},
    {"16", 2, 6, 6, Kind::Digits, false, true},
    {"17", 2, 6, 6, Kind::Digits, false, true},
    {"20", 2, 2, 2, Kind::Digits},
    {"21", 2, 1, 20, Kind::Text},
    {"22", 2, 1, 20, Kind::Text},
    {"240", 3, 1, 30, Kind::Text},
    {"241", 3, 1, 30, Kind::Text},
    {"250", 3, 1, 30, Kind::Text},
    {"251", 3, 1, 30, Kind::Text},
    {"30", 2, 1, 8, Kind::Digits},
    {"37", 2, 1, 8, Kind::Digits},
    {"390", 4, 1, 15, Kind::Digits},
    {"391", 4, 4, 18, Kind::Digits},
    {"392", 4, 1, 15, Kind::Digits},
    {"393", 4, 4, 18, Kind::Digits},
    {"400", 3, 1, 30, Kind::Text},
    {"401", 3, 1, 30, Kind::Text},
    {"402", 3, 17, 17, Kind::Digits, true},
    {"403", 3, 1, 30, Kind::Text},
    {"410", 3, 13, 13, Kind::Digits, true},
    {"411", 3, 13, 13, Kind::Digits, true},
    {"412", 3, 13, 13, Kind::Digits, true},
    {"413", 3, 13, 13, Kind::Digits, true},
    {"414", 3, 13, 13, Kind::Digits, true},
    {"415", 3, 13, 13, Kind::Digits, true},
    {"416", 3, 13, 13, Kind::Digits, true},
    {"417", 3, 13, 13, Kind::Digits, true},
    {"420", 3, 1, 20, Kind::Text},
    {"422", 3, 3, 3, Kind::Digits},
    {"7006", 4, 6, 6, Kind::Digits, false, true},
    {"8005", 4, 6, 6, Kind::Digits},
    {"8017", 4, 18, 18, Kind::Digits, true},
    {"8018", 4, 18, 18, Kind::Digits, true},
    {"8020", 4, 1, 25, Kind::Text},
    {"8200", 4, 1, 70, Kind::Text},
    {"90", 2, 1, 30, Kind::Text},
};

// Net and gross measures (310n to 369n): six digits, n of them decimals.
constexpr Identifier kMeasure{"3", 4, 6, 6, Kind::Digits};

// None means the table has no rule for the identifier, not that it is invalid.
std::optional<Identifier> identifierRules(const QString& ai) {
    for (const Identifier& rules : kIdentifiers) {
        const QLatin1String prefix(rules.prefix);
        // Both tests are needed: the row "390" with length 4 takes 3900 to 3909, but not a bare
        // 390.
        if (ai.size() == rules.length && ai.startsWith(prefix)) return rules;
    }
    // Comparing as text gives numeric order here, since both sides have four digits.
    if (ai.size() == 4 && ai >= QLatin1String("3100") && ai <= QLatin1String("3699")) return kMeasure;
    return std::nullopt;
}

// GS1's character set 82: what a text value may hold.
bool inGs1Characters(QChar c) {
    static const QString signs = QStringLiteral("!\"%&'()*+,-./:;<=>?_");
    // Explicit ranges keep out accented and other non-ASCII letters, which QChar's isLetter would
    // let in.
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || signs.contains(c);
}

// Takes the digits without their check digit. Weights 3 and 1 alternate from the right, so the
// same code serves every length: 0950110153000 sums to 47 and gives 3.
int checkDigitOf(QStringView digits) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        sum += digits[digits.size() - 1 - i].digitValue() * (i % 2 == 0 ? 3 : 1);
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

using Problem = Gs1Problem::Kind;

// The rule a value breaks and what its words name after the identifier and the value.
struct ValueProblem {
    Problem kind;
    QStringList values = {};
};

// Expects six digits, which valueProblem has made sure of. The year matters only for February:
// 280229 passes, 270229 is refused with day 29 and month 2.
std::optional<ValueProblem> dateProblem(const QString& value) {
    const int year = 2000 + value.left(2).toInt();
    const int month = value.mid(2, 2).toInt();
    const int day = value.mid(4, 2).toInt();
    if (month < 1 || month > 12) return ValueProblem{Problem::NoSuchMonth, {value.mid(2, 2)}};
    if (day == 0 || day <= QDate(year, month, 1).daysInMonth()) return std::nullopt;
    return ValueProblem{Problem::NoSuchDay, {QString::number(day), QString::number(month)}};
}

// The order matters: characters first, then length, then check digit or date, as the later steps
// convert digits and cut at fixed places without testing again.
std::optional<ValueProblem> valueProblem(const Identifier& rules, const QString& value) {
    if (rules.kind == Kind::Digits) {
        if (!std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            return ValueProblem{Problem::OnlyDigits};
        }
    } else {
        const auto outside = std::find_if_not(value.begin(), value.end(), inGs1Characters);
        if (outside != value.end()) return ValueProblem{Problem::NotEncodable, {QString(*outside)}};
    }
    // A fixed length is reported as the exact count; a range names only the limit that was
    // crossed, so nine digits after (37) give AtMost with 8.
    if (rules.shortest == rules.longest && value.size() != rules.longest) {
        return ValueProblem{rules.kind == Kind::Digits ? Problem::DigitsExpected : Problem::CharactersExpected,
                            {QString::number(rules.longest)}};
    }
    if (value.size() > rules.longest) return ValueProblem{Problem::AtMost, {QString::number(rules.longest)}};
    if (value.size() < rules.shortest) return ValueProblem{Problem::AtLeast, {QString::number(rules.shortest)}};
    if (rules.checkDigit) {
        const int expected = checkDigitOf(QStringView(value).chopped(1));
        if (value.back().digitValue() != expected) {
            return ValueProblem{Problem::CheckDigit, {QString(value.back()), QString::number(expected)}};
        }
    }
    if (rules.date) return dateProblem(value);
    return std::nullopt;
}

}  // namespace

// Empty data breaks no rule here, as the loop never runs.
std::optional<Gs1Problem> gs1Problem(const QString& data) {
    // \G ties each match to the current position, so stray text is reported instead of skipped. A
    // value ends at the next opening bracket and so can't contain one itself.
    static const QRegularExpression field(QStringLiteral(R"(\G\((\d{2,4})\)([^(]*))"));
    qsizetype at = 0;
    while (at < data.size()) {
        const QRegularExpressionMatch match = field.match(data, at);
        if (!match.hasMatch()) {
            if (at == 0) return Gs1Problem{Problem::NoLeadingIdentifier, {}};
            // After a first field, what fails to match starts with a bracket: in (10)A(B the value
            // is A and the rest reported is (B.
            return Gs1Problem{Problem::NotAnIdentifier, {data.mid(at)}};
        }
        at = match.capturedEnd();
        const QString ai = match.captured(1);
        const QString value = match.captured(2);
        // Comes before the lookup, so an identifier without rules still needs a value.
        if (value.isEmpty()) return Gs1Problem{Problem::MissingValue, {ai}};
        const std::optional<Identifier> rules = identifierRules(ai);
        // The fields after an identifier without rules are still checked.
        if (!rules) continue;
        if (const std::optional<ValueProblem> problem = valueProblem(*rules, value)) {
            return Gs1Problem{problem->kind, QStringList{ai, value} + problem->values};
        }
    }
    return std::nullopt;
}

QString gs1Sample(const QString& data) {
    static const QRegularExpression field(QStringLiteral(R"(\$\{[^}\r\n]*\})"));
    // Finds the last identifier in the sample built so far, the one the next name belongs to.
    static const QRegularExpression lastIdentifier(QStringLiteral(R"(\((\d{2,4})\)[^(]*$)"));
    QString sample;
    qsizetype from = 0;
    // Each name is replaced in turn and the text between is copied as it stands: (01)${A}(10)${B}
    // becomes (01), fourteen zeros, (10) and A.
    for (auto it = field.globalMatch(data); it.hasNext();) {
        const QRegularExpressionMatch name = it.next();
        sample += data.mid(from, name.capturedStart() - from);
        from = name.capturedEnd();
        const QRegularExpressionMatch ai = lastIdentifier.match(sample);
        const std::optional<Identifier> rules = ai.hasMatch() ? identifierRules(ai.captured(1)) : std::nullopt;
        if (!rules) {
            // Without an identifier or rules for it, one digit keeps the value from being empty.
            sample += u'0';
        } else if (rules->date) {
            sample += QStringLiteral("250101");
        } else {
            // Zeros make a right check digit.
            sample += QString(rules->shortest == rules->longest ? rules->longest : rules->shortest,
                              rules->kind == Kind::Digits ? u'0' : u'A');
        }
    }
    // Data without names comes back unchanged, since from is still 0.
    return sample + data.mid(from);
}

// Depends on the exact start of the library's message; a text worded otherwise is passed on whole
// as Library.
Gs1Problem gs1LibraryReason(const QString& libraryText) {
    // Error 260 is the library's unknown identifier.
    static const QRegularExpression unknown(QStringLiteral(R"(^Error 260: Invalid AI \((\d+)\))"));
    const QRegularExpressionMatch match = unknown.match(libraryText);
    if (match.hasMatch()) return Gs1Problem{Problem::UnknownIdentifier, {match.captured(1)}};
    return Gs1Problem{Problem::Library, {libraryText}};
}

}  // namespace vorendo
