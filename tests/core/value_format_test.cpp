#include <gtest/gtest.h>

#include "document/value_format.h"

using namespace vorendo;

namespace {

const QDate kToday(2027, 1, 4);

struct Case {
    const char* format;
    const char* value;
    const char* written;  // nullptr: refused
};

void expectWritten(const Case* begin, const Case* end, const QLocale& locale) {
    for (const Case* c = begin; c != end; ++c) {
        const std::optional<ValueFormat> format = ValueFormat::read(QString::fromUtf8(c->format));
        ASSERT_TRUE(format) << c->format;
        const std::optional<QString> written = format->written(QString::fromUtf8(c->value), locale, kToday);
        if (c->written) {
            EXPECT_EQ(written, std::optional(QString::fromUtf8(c->written))) << c->format << " " << c->value;
        } else {
            EXPECT_FALSE(written) << c->format << " " << c->value << " " << written->toStdString();
        }
    }
}

}  // namespace

// Dates as the book holds them: ISO, or the language's short date (Italian
// day, month and year, a two-digit year the one nearest today).
TEST(ValueFormat, DatesAreReadAsTheBookHoldsThemAndWritten) {
    const Case cases[] = {
        {"yyMMdd", "2027-01-31", "270131"},
        {"yyMMdd", "31/01/27", "270131"},
        {"yyMMdd", "31/01/2027", "270131"},
        {"dd.MM.yyyy", "5/1/27", "05.01.2027"},
        {"yyMMdd", "31.01.2027", "270131"},
        {"yyyy-MM-dd HH:mm", "31/01/27 14:30", "2027-01-31 14:30"},
        {"yyMMddHHmmss", "2027-01-31T14:30:05", "270131143005"},
        {"HH:mm", "14:30", "14:30"},
        {"HH:mm", "31/01/27", "00:00"},
        // Two-digit years within fifty years of today.
        {"yyyy", "01/01/76", "2076"},
        {"yyyy", "01/01/77", "1977"},
        {"yyMMdd", "  31/01/27 ", "270131"},
        {"yyMMdd", "", ""},
        // What is no date, or no day of the calendar.
        {"yyMMdd", "n/a", nullptr},
        {"yyMMdd", "31/02/27", nullptr},
        {"yyMMdd", "2027-13-01", nullptr},
        {"yyMMdd", "31/01/270", nullptr},
        {"yyMMdd", "14:30", nullptr},
        {"HH:mm", "25:00", nullptr},
        {"yyMMdd", "46053", nullptr},
    };
    expectWritten(std::begin(cases), std::end(cases), QLocale(QLocale::Italian, QLocale::Italy));
}

// A language that puts the month first reads its short dates so; ISO stays ISO.
TEST(ValueFormat, ShortDatesFollowTheLanguagesOrder) {
    const Case cases[] = {
        {"yyMMdd", "1/31/27", "270131"},
        {"yyMMdd", "31/1/27", nullptr},
        {"yyMMdd", "2027-01-31", "270131"},
    };
    expectWritten(std::begin(cases), std::end(cases), QLocale(QLocale::English, QLocale::UnitedStates));
}

// Numbers with the point or the language's comma, written with the format's
// digits, decimals and mark, scaled by powers of ten and rounded half away from zero.
TEST(ValueFormat, NumbersAreScaledRoundedAndPadded) {
    const Case cases[] = {
        {"000000/1000", "12.5", "012500"},
        {"000000/1000", "12,5", "012500"},
        {"000000/1000", "0,0125", "000013"},
        {"000000/1000", "1234.5", "1234500"},
        {"000000/100", "12.345", "001235"},
        {"0.00", "2.675", "2.68"},
        {"0,00", "2.675", "2,68"},
        {"0.00", "-2.675", "-2.68"},
        {"0.00", "-0.001", "0.00"},
        {"0.00", "9.999", "10.00"},
        {"0.00", "42", "42.00"},
        {"0.000*1000", "12500", "12.500"},
        {"0*1000", "499", "0"},
        {"0*1000", "500", "1"},
        {"00000", "+7", "00007"},
        {"0", ".5", "1"},
        {"0.00", "", ""},
        {"0.00", "abc", nullptr},
        {"0.00", "1.234,5", nullptr},
        {"0.00", "12.5%", nullptr},
        {"0.00", "1e3", nullptr},
        {"0.00", "-", nullptr},
    };
    expectWritten(std::begin(cases), std::end(cases), QLocale(QLocale::Italian, QLocale::Italy));
    const Case english[] = {
        {"0.00", "12,5", nullptr},
        {"0.00", "12.5", "12.50"},
    };
    expectWritten(std::begin(english), std::end(english), QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(ValueFormat, PaddingFillsToTheWidth) {
    const Case cases[] = {
        {"0>8", "4711", "00004711"}, {"0>8", " 4711 ", "00004711"}, {"_<6", "AB", "AB____"},
        {" >5", "7", "    7"},       {"0>3", "12345", "12345"},     {"0>8", "", ""},
    };
    expectWritten(std::begin(cases), std::end(cases), QLocale(QLocale::Italian, QLocale::Italy));
}

// What is no format: letters a date has no part for, a scale that is no power
// of ten, a padding without its width.
TEST(ValueFormat, OnlyTheKnownFormatsAreFormats) {
    const std::pair<const char*, std::optional<ValueFormat::Kind>> cases[] = {
        {"yyMMdd", ValueFormat::Kind::Date},
        {"dd.MM.yyyy", ValueFormat::Kind::Date},
        {"HH:mm:ss", ValueFormat::Kind::Date},
        {"000000/1000", ValueFormat::Kind::Number},
        {"0.00", ValueFormat::Kind::Number},
        {"0*10", ValueFormat::Kind::Number},
        {"0>8", ValueFormat::Kind::Padding},
        {"x<99", ValueFormat::Kind::Padding},
        {"yyMMd", std::nullopt},
        {"yyy", std::nullopt},
        {"dd MMM yyyy", std::nullopt},
        {"0/12", std::nullopt},
        {"0.00/", std::nullopt},
        {"0>", std::nullopt},
        {"0>100", std::nullopt},
        {"0>0", std::nullopt},
        {"", std::nullopt},
        {"-/-", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [written, kind] : cases) {
        const std::optional<ValueFormat> format = ValueFormat::read(QString::fromUtf8(written));
        EXPECT_EQ(format.has_value(), kind.has_value()) << written;
        if (format && kind) {
            EXPECT_EQ(format->kind(), *kind) << written;
        }
    }
}

// The run's own date and time in a date format.
TEST(ValueFormat, AMomentIsWrittenInADateFormat) {
    const QDateTime when(QDate(2027, 1, 31), QTime(9, 5, 7));
    EXPECT_EQ(ValueFormat::read(QStringLiteral("yyMMdd"))->written(when), QStringLiteral("270131"));
    EXPECT_EQ(ValueFormat::read(QStringLiteral("dd/MM/yyyy HH:mm:ss"))->written(when),
              QStringLiteral("31/01/2027 09:05:07"));
}
