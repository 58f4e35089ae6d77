#include <gtest/gtest.h>

#include "document/label_document.h"
#include "label_fixture.h"

TEST(LabelDocument, StartsEmptyWithScratchAndOneSpareEntry) {
    const LabelDocument document;
    EXPECT_EQ(document.nObj, 0);
    EXPECT_EQ(document.elements.size(), 2);
    EXPECT_EQ(document.labelBackColor, kWhite);
    EXPECT_EQ(document.referenceWidth, 1024);
    EXPECT_EQ(document.referenceHeight, 768);
}

TEST(LabelDocument, NewLabelKeepsFiltersOrdersOffsetsAndColour) {
    LabelDocument document = sampleDocument();
    document.elements[0].fontName = QStringLiteral("Scratch");
    LabelHeader header;
    header.description = QStringLiteral("Continuous 1 column");
    SheetFormat format;
    format.formatName = QStringLiteral("89 x 36");

    document.resetForNewLabel(header, format);

    EXPECT_EQ(document.nObj, 0);
    ASSERT_EQ(document.elements.size(), 1);
    EXPECT_TRUE(document.elements[0].fontName.isEmpty());
    EXPECT_EQ(document.header.description, header.description);
    EXPECT_EQ(document.format.formatName, format.formatName);
    EXPECT_TRUE(document.bookLink.bookName.isEmpty());
    EXPECT_EQ(document.bookLink.filterActive, 0);
    const LabelDocument before = sampleDocument();
    EXPECT_EQ(document.bookLink.selectionSql, before.bookLink.selectionSql);
    EXPECT_EQ(document.filters[3].fromValue, before.filters[3].fromValue);
    EXPECT_EQ(document.orders[0].fieldName, before.orders[0].fieldName);
    EXPECT_EQ(document.printOffsets, before.printOffsets);
    EXPECT_EQ(document.labelBackColor, before.labelBackColor);
}

TEST(LabelDocument, AppendKeepsTheScratchRecordAndCarriesThePicture) {
    LabelDocument document;
    document.elements[0].text = QStringLiteral("last dialog");
    document.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("b")));
    document.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
    EXPECT_EQ(document.nObj, 3);
    EXPECT_EQ(document.elements[0].text, QStringLiteral("last dialog"));
    std::swap(document.elements[1], document.elements[3]);
    EXPECT_EQ(document.elements[1].picture.size(), QSize(3, 3));
    EXPECT_TRUE(document.elements[2].picture.isNull());
}

TEST(LabelDocument, CompactingDropsDeletedElementsWithTheirPictures) {
    LabelDocument document;
    document.elements[0].text = QStringLiteral("scratch");
    document.appendElement(imageElement(solidPicture(2, 2, Qt::red)));
    document.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("b")));
    document.appendElement(imageElement(solidPicture(3, 3, Qt::blue)));
    document.elements[1].deleted = -1;
    document.compactDeletedElements();
    ASSERT_EQ(document.nObj, 2);
    EXPECT_EQ(document.elements[1].text, QStringLiteral("b"));
    EXPECT_EQ(document.elements[2].picture.size(), QSize(3, 3));

    document.elements[1].deleted = 1;
    document.elements[2].deleted = -1;
    document.compactDeletedElements();
    EXPECT_EQ(document.nObj, 0);
    ASSERT_EQ(document.elements.size(), 1);
    EXPECT_EQ(document.elements[0].text, QStringLiteral("scratch"));
}

TEST(LabelDocument, KindCodesAreComparedExactly) {
    const std::pair<const char*, ElementKind> cases[] = {
        {"TXT", ElementKind::Text},    {"IMG", ElementKind::Image},    {"BRC", ElementKind::Barcode},
        {"FGR", ElementKind::Figure},  {"CNT", ElementKind::Counter},  {"RUB", ElementKind::BookField},
        {"txt", ElementKind::Unknown}, {"TXT ", ElementKind::Unknown}, {"", ElementKind::Unknown},
    };
    for (const auto& [code, kind] : cases) EXPECT_EQ(elementKindOf(QString::fromLatin1(code)), kind) << code;
}
