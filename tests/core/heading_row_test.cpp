/*
 * Runs suggestedHeadingRow over small tables of cells and compares the zero-based row it returns,
 * or nullopt when no row qualifies. The cases show that a row of names counts only while some row
 * below it could not be a heading itself, for instance one with an empty cell or a plain number.
 */
#include <gtest/gtest.h>

#include "books/heading_row.h"

using namespace vorendo;

// The first row that names the columns: texts only, none empty, as wide as the widest row below.
TEST(HeadingRow, TheFirstRowThatLooksLikeAHeading) {
    using Rows = QList<QStringList>;
    // Neither record can pass for a heading: both hold a postcode, and the second has an empty
    // cell as well.
    const Rows clients = {{"Rossi", "Via Po 2", "40126", "Bologna"}, {"Verdi", "", "60035", "Jesi"}};
    struct Case {
        const char* name;
        Rows rows;
        std::optional<qsizetype> heading;
    };
    // The merged title reads as text, but it is one cell wide over records of four, so the answer
    // there is row 1. Empty cells at the end of a row do not count towards its width, while one
    // between names rules the row out.
    const Case cases[] = {
        {"a heading above the records", Rows{{"Nome", "Indirizzo", "CAP", "Città"}} + clients, 0},
        {"a merged title above the heading",
         Rows{{"Clienti al 15 dicembre 2026"}, {"Nome", "Indirizzo", "CAP", "Città"}} + clients, 1},
        {"a title, a date beside it and an empty row",
         Rows{{"Listino", "", "15/12/2026"}, {}, {"Nome", "Indirizzo", "CAP", "Città"}} + clients, 2},
        {"records with postcodes, no heading", clients, std::nullopt},
        {"a heading with a column left unnamed", Rows{{"Nome", "", "CAP", "Città"}} + clients, std::nullopt},
        {"a heading narrower than the records", Rows{{"Nome", "Indirizzo"}} + clients, std::nullopt},
        {"a record wider than the rest", Rows{{"Rossi", "Mario", "Via Roma"}, {"Verdi"}, {"Bianchi"}}, std::nullopt},
        {"a text's heading ending in separators", Rows{{"Nome", "Città", ""}, {"Rossi", "3"}}, 0},
        {"digits among letters are names", Rows{{"Via 1", "Q3"}, {"Rossi", "4"}}, 0},
        {"rows of names alone", Rows{{"Nome", "Città"}, {"Rossi", "Bari"}, {"Verdi", "Roma"}}, std::nullopt},
        {"a record of names alone first", Rows{{"Nome", "Città"}, {"Rossi", "Bari"}, {"", "Roma"}}, 0},
        {"nothing below to judge by", Rows{{"Nome", "Città"}}, std::nullopt},
        {"no rows", Rows{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(suggestedHeadingRow(c.rows), c.heading) << c.name;

    // Numbers and dates as any locale shows them are values, not names.
    for (const char* value : {"40126", "-3", "12.50", "1.234,5", "12%", "€ 12,50", "1 234,50", "07/03/2019",
                              "2019-03-07", "10:30", "1'000"}) {
        EXPECT_EQ(suggestedHeadingRow({{"Nome", QString::fromUtf8(value)}, {"Rossi", "Bari"}}), std::nullopt) << value;
    }
}
