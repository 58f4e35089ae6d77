/*
 * Pins the in-memory rules of a label document: which settings survive a reset, how elements and
 * their pictures stay together, and how the numbers stored in an element map to typed meanings.
 * Elements are indexed from 1, so the last one sits at count(). Typed getters and setters are
 * checked against the raw fields reached through stored(). Every test builds its own documents or
 * elements, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/label_document.h"
#include "label_fixture.h"
#include "stored_fields.h"

using namespace vorendo;

TEST(LabelDocument, StartsEmpty) {
    const LabelDocument document;
    EXPECT_TRUE(document.elements.isEmpty());
    EXPECT_EQ(document.labelBackColor, kWhite);
    EXPECT_EQ(document.referenceWidth, 1024);
    EXPECT_EQ(document.referenceHeight, 768);
}

TEST(LabelDocument, NewLabelKeepsFiltersOrdersOffsetsAndColour) {
    LabelDocument document = sampleDocument();
    LabelHeader header;
    header.description = QStringLiteral("Continuous 1 column");
    SheetFormat format;
    format.formatName = QStringLiteral("89 x 36");

    document.resetForNewLabel(header, format);

    EXPECT_TRUE(document.elements.isEmpty());
    EXPECT_EQ(document.header.description, header.description);
    EXPECT_EQ(document.format.formatName, format.formatName);
    EXPECT_TRUE(document.bookLink.bookName.isEmpty());
    EXPECT_EQ(document.bookLink.filterActive, 0);
    // The reset changed document in place, so a second sample supplies the values it started from.
    // Within the book link the name and the active flag are cleared while the selection text
    // stays, hence the field-by-field comparison.
    const LabelDocument before = sampleDocument();
    EXPECT_EQ(document.bookLink.selectionSql, before.bookLink.selectionSql);
    EXPECT_EQ(document.filters[3].fromValue, before.filters[3].fromValue);
    EXPECT_EQ(document.orders[0].fieldName, before.orders[0].fieldName);
    EXPECT_EQ(document.printOffsets, before.printOffsets);
    EXPECT_EQ(document.labelBackColor, before.labelBackColor);
}

TEST(LabelDocument, AppendedElementsCarryTheirPictures) {
    LabelDocument document;
    document.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("b")));
    document.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
    EXPECT_EQ(document.elements.count(), 3);
    // Swapping positions 1 and 3 puts the 3 by 3 picture first and leaves the text in the middle
    // without one. A picture has to move with its element, not stay tied to the position where it
    // was appended.
    std::swap(document.elements[1], document.elements[3]);
    EXPECT_EQ(document.elements[1].picture().size(), QSize(3, 3));
    EXPECT_TRUE(document.elements[2].picture().isNull());
}

TEST(LabelDocument, CompactingDropsDeletedElementsWithTheirPictures) {
    LabelDocument document;
    document.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("b")));
    document.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
    document.elements[1].setDeleted(true);
    document.compactDeletedElements();
    ASSERT_EQ(document.elements.count(), 2);
    EXPECT_EQ(document.elements[1].text(), QStringLiteral("b"));
    EXPECT_EQ(document.elements[2].picture().size(), QSize(3, 3));

    // A 1 written straight into the field has to count as deleted, just like the mark left by
    // setDeleted(true). Dropping both elements at once also covers a table that ends up empty.
    stored(document.elements[1]).deleted = 1;
    document.elements[2].setDeleted(true);
    document.compactDeletedElements();
    EXPECT_TRUE(document.elements.isEmpty());
}

TEST(LabelDocument, KindCodesAreComparedExactly) {
    const std::pair<const char*, ElementKind> cases[] = {
        {"TXT", ElementKind::Text},    {"IMG", ElementKind::Image},    {"BRC", ElementKind::Barcode},
        {"FGR", ElementKind::Figure},  {"CNT", ElementKind::Counter},  {"RUB", ElementKind::BookField},
        {"txt", ElementKind::Unknown}, {"TXT ", ElementKind::Unknown}, {"", ElementKind::Unknown},
    };
    for (const auto& [code, kind] : cases) EXPECT_EQ(elementKindOf(QString::fromLatin1(code)), kind) << code;
}

// An edit that keeps a meaning keeps the stored number too: an older file's
// other numbers for the same meaning come back byte for byte.
TEST(LabelDocument, TypedWritersKeepAStoredNumberThatAlreadyMeansTheValue) {
    struct Case {
        const char* what;
        qint16 stored;
        std::function<void(LabelElement&)> write;
        std::function<qint16(const LabelElement&)> field;
        qint16 expected;
    };
    const auto mode = [](const LabelElement& e) { return stored(e).mode; };
    // A barcode holds its symbology in the field that serves a text as its strikethrough flag.
    const auto symbology = [](const LabelElement& e) { return stored(e).fontStrikethru; };
    const Case cases[] = {
        {"other symbology kept as 2 of 5", 9, [](LabelElement& e) { e.setSymbology(BarcodeSymbology::Code25); },
         symbology, 9},
        {"symbology changed", 9, [](LabelElement& e) { e.setSymbology(BarcodeSymbology::Ean13); }, symbology, 1},
        {"other counter number kept as plain", 7, [](LabelElement& e) { e.setCounterStyle(CounterStyle::Plain); }, mode,
         7},
        {"counter style changed", 7, [](LabelElement& e) { e.setCounterStyle(CounterStyle::ZeroPadded); }, mode, 2},
        {"figure kind changed", 7, [](LabelElement& e) { e.setFigureKind(FigureKind::Line); }, mode, 4},
        {"stepping kept", 0, [](LabelElement& e) { e.setStepping(BarcodeStepping::Characters); }, mode, 0},
        {"stepping by numbers", 5, [](LabelElement& e) { e.setStepping(BarcodeStepping::Numbers); }, mode, 1},
    };
    for (const Case& c : cases) {
        LabelElement element;
        // Both fields start from the same number so that one table serves setters that write
        // different fields. For example, 9 already means 2 of 5 and stays 9 when Code25 is set,
        // while Ean13 replaces it with 1.
        stored(element).mode = stored(element).fontStrikethru = c.stored;
        c.write(element);
        EXPECT_EQ(c.field(element), c.expected) << c.what;
    }
}

TEST(LabelDocument, ABookFieldNamesOneOfTenColumns) {
    LabelElement field;
    // Valid columns run from 0 to 9. The numbers 10 and -1 lie just outside and give no column
    // instead of being clamped to 9 or 0.
    for (const auto& [number, column] :
         {std::pair<qint16, std::optional<int>>{0, 0}, {9, 9}, {10, std::nullopt}, {-1, std::nullopt}}) {
        stored(field).mode = number;
        EXPECT_EQ(field.bookColumn(), column) << number;
    }
}
