#include <gtest/gtest.h>

#include <vector>

#include "books/record_codes.h"
#include "document/units.h"
#include "rendering/element_renderer.h"

using namespace vorendo;

namespace {

// A linear barcode at 0.33 mm a module, reading the column when one is named, else its code.
LabelElement barcode(BarcodeSymbology symbology, const char* column, const char* code = "") {
    LabelElement e(ElementKind::Barcode);
    e.setSymbology(symbology);
    e.setModuleWidth(static_cast<float>(0.33 * kRealSizeCanvasUnitsPerMm));
    e.setText(QString::fromUtf8(code));
    if (*column) e.setCodeColumn(QString::fromLatin1(column));
    return e;
}

// An EAN-13 from Campo01 that computes the check digit a 12-digit code lacks and verifies a 13th.
LabelElement ean13FromColumn() {
    LabelElement e = barcode(BarcodeSymbology::Ean13, "Campo01");
    e.setComputesCheckDigit(true);
    return e;
}

// A book whose records hold these values in Campo01 and Campo02, in the selection's order.
BoundColumns book(const std::vector<std::pair<const char*, const char*>>& values) {
    BoundColumns bound{true, {"Codice", "Scaffale"}, std::nullopt};
    for (const auto& [first, second] : values) {
        RecordFields record;
        record[0] = QString::fromUtf8(first);
        record[1] = QString::fromUtf8(second);
        if (!bound.firstRecord) {
            bound.firstRecord = record;
        } else {
            bound.laterRecords.push_back(record);
        }
    }
    return bound;
}

}  // namespace

// The code a barcode from the book is sized for is the one of the first records
// that needs the most length as the encoder draws it: not the most characters,
// never a code that cannot be drawn.
TEST(RecordCodes, TheLongestCodeOfTheFirstRecords) {
    struct Case {
        const char* what;
        LabelElement barcode;
        BoundColumns book;
        const char* longest;  // none: the barcode keeps its code of its kind
    };
    const Case cases[] = {
        {"a later record's code", barcode(BarcodeSymbology::Code128, "Campo01"),
         book({{"JD0002", ""}, {"JD014600006281234567X", ""}, {"JD0146", ""}}), "JD014600006281234567X"},
        {"twelve letters outweigh twenty digits, which Code 128 packs in pairs",
         barcode(BarcodeSymbology::Code128, "Campo01"), book({{"12345678901234567890", ""}, {"ABCDEFGHIJKL", ""}}),
         "ABCDEFGHIJKL"},
        {"values are trimmed, as they print", barcode(BarcodeSymbology::Code128, "Campo02"),
         book({{"", "  B12  "}, {"", "A7"}}), "B12"},
        {"GS1 data that breaks its rules is passed over however long", barcode(BarcodeSymbology::Gs1_128, "Campo01"),
         book({{"(01)09501101530003", ""},
               {"(01)09501101530003(17)270231(10)ABCDEFGHIJKLMNOP", ""},
               {"(01)09501101530003(17)270131(10)ABC123", ""}}),
         "(01)09501101530003(17)270131(10)ABC123"},
        {"a code joining columns by their captions", barcode(BarcodeSymbology::Code128, "", "S-${Codice}|${Scaffale}"),
         book({{"A1", "B12"}, {"ART-000123", "B1"}}), "S-ART-000123|B1"},
        {"an EAN-13 whose check digit is wrong is passed over", ean13FromColumn(),
         book({{"8001234000179", ""}, {"800123400017", ""}}), "800123400017"},
        {"a column without values", barcode(BarcodeSymbology::Code128, "Campo01"), book({{"", "B12"}, {" ", "B1"}}),
         nullptr},
        {"an empty selection", barcode(BarcodeSymbology::Code128, "Campo01"), book({}), nullptr},
        {"a fixed code reads no record", barcode(BarcodeSymbology::Code128, "", "ART-0001"),
         book({{"JD014600006281234567X", ""}}), nullptr},
        {"a two-dimensional symbol has no module width to size for", barcode(BarcodeSymbology::QrCode, "Campo01"),
         book({{"JD014600006281234567X", ""}}), nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> longest = longestRecordCode(c.barcode, c.book);
        EXPECT_EQ(longest, c.longest ? std::optional(QString::fromUtf8(c.longest)) : std::nullopt) << c.what;
        // The box's length: that code's at the module width, else the code of its kind.
        const std::optional<double> expected =
            c.longest ? barcodeLength(c.barcode, QString::fromUtf8(c.longest)) : fittedBarcodeLength(c.barcode);
        EXPECT_EQ(fittedBarcodeLength(c.barcode, c.book), expected) << c.what;
    }
}
