#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "rendering/barcode_component.h"
#include "stored_fields.h"
#include "zbar_scan.h"

using namespace vorendo;

namespace {

// symbology is the code an element stores.
BarcodeComponent configured(int symbology, bool checkDigit, int turns, bool humanReadable, const QString& text) {
    LabelElement element;
    stored(element).fontStrikethru = static_cast<qint16>(symbology);
    BarcodeComponent component;
    component.setSymbology(element.symbology());
    component.setCheckDigit(checkDigit);
    component.setQuarterTurns(turns);
    component.setInkColor(Qt::black);
    component.setHumanReadableText(humanReadable);
    component.setText(text);
    return component;
}

// Draws into a rectangle with a white margin around it, as a quiet zone.
QImage rendered(BarcodeComponent& component, QSize box, QColor background = Qt::white) {
    QImage image(box + QSize(80, 80), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    EXPECT_TRUE(component.draw(painter, QRect(QPoint(40, 40), box))) << component.error().toStdString();
    return image;
}

// Data Matrix as dmtxread reads it from a picture file; empty when it finds none.
QString dmtxRead(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    EXPECT_TRUE(image.save(path));
    QProcess reader;
    reader.start(QStringLiteral("dmtxread"),
                 {QStringLiteral("-N1"), QStringLiteral("-m"), QStringLiteral("20000"), path});
    EXPECT_TRUE(reader.waitForFinished(30000)) << "dmtxread (dmtx-utils) did not finish";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The ink's bounding box.
QRect inkedBox(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white) inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

}  // namespace

TEST(BarcodeComponent, EverySymbologyScansInBothOrientationsWithAndWithoutText) {
    struct Case {
        int symbology;
        bool checkDigit;
        const char* text;
        const char* scanned;
        zbar::zbar_symbol_type_t type;
    };
    const Case cases[] = {
        {0, true, "1234567", "12345670", zbar::ZBAR_EAN8},
        {0, false, "12345670", "12345670", zbar::ZBAR_EAN8},
        {1, true, "123456789012", "1234567890128", zbar::ZBAR_EAN13},
        {1, false, "4006381333931", "4006381333931", zbar::ZBAR_EAN13},
        {2, false, "AB005", "AB005", zbar::ZBAR_CODE39},
        {2, true, "*VORENDO-1*", "VORENDO-1", zbar::ZBAR_CODE39},
        {3, false, "Etichetta 42/b", "Etichetta 42/b", zbar::ZBAR_CODE128},
    };
    for (const Case& c : cases) {
        for (int turns : {0, 1}) {
            for (bool humanReadable : {false, true}) {
                BarcodeComponent component =
                    configured(c.symbology, c.checkDigit, turns, humanReadable, QString::fromLatin1(c.text));
                const QSize box = turns == 0 ? QSize(480, 160) : QSize(160, 480);
                const QList<Scan> found = scan(rendered(component, box));
                ASSERT_EQ(found.size(), 1) << c.text << " turns " << turns << " text " << humanReadable;
                EXPECT_EQ(found[0].data, QString::fromLatin1(c.scanned)) << c.text;
                EXPECT_EQ(found[0].type, c.type) << c.text;
            }
        }
    }
}

TEST(BarcodeComponent, CheckDigitOfEanCodes) {
    BarcodeComponent ean8 = configured(0, true, 0, true, QStringLiteral("1234567"));
    EXPECT_EQ(ean8.checkDigit(), QStringLiteral("0"));
    BarcodeComponent ean13 = configured(1, true, 0, true, QStringLiteral("123456789012"));
    EXPECT_EQ(ean13.checkDigit(), QStringLiteral("8"));
    BarcodeComponent code128 = configured(3, false, 0, true, QStringLiteral("ABC"));
    EXPECT_EQ(code128.checkDigit(), QString());
}

TEST(BarcodeComponent, TextsASymbologyCannotEncodeDrawNothingAndSayWhy) {
    struct Case {
        int symbology;
        bool checkDigit;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "12AB567"},         // letters in EAN
        {0, true, "123456"},          // too short
        {1, false, "1234567890123"},  // wrong check digit
        {2, false, "A*B"},            // "*" inside Code 3 of 9 data
        {2, false, ""},
        {3, false, ""},
    };
    for (const Case& c : cases) {
        BarcodeComponent component = configured(c.symbology, c.checkDigit, 0, true, QString::fromLatin1(c.text));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_FALSE(component.draw(painter, QRect(0, 0, 200, 100))) << c.text;
        painter.end();
        EXPECT_FALSE(component.error().isEmpty()) << c.text;
        QImage white(200, 100, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(image, white) << c.text;
    }
}

TEST(BarcodeComponent, FillsItsRectangleInTheInkAndLeavesTheBackground) {
    BarcodeComponent component = configured(3, false, 0, false, QStringLiteral("12345"));
    component.setInkColor(QColor(0, 0, 200));
    const QColor background(255, 0, 0);
    const QImage image = rendered(component, QSize(300, 100), background);
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == background) continue;
            EXPECT_EQ(pixel.blue(), 200) << x << "," << y;
            inked |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_TRUE(QRect(40, 40, 300, 100).contains(inked));
    EXPECT_GT(inked.width(), 250);
    EXPECT_GT(inked.height(), 90);

    BarcodeComponent other = configured(7, false, 0, false, QStringLiteral("12345"));
    EXPECT_FALSE(rendered(other, QSize(300, 100)).isNull());
}

// QR Code and Data Matrix: any UTF-8 text, every QR error-correction level,
// upright and turned, square modules centred in a box of any shape.
TEST(BarcodeComponent, MatrixCodesScanWithSquareModules) {
    const QString texts[] = {QStringLiteral("ART-00042"), QStringLiteral("Città — 5 € Привет"),
                             QStringLiteral("https://example.org/p?id=7&lot=A1")};
    const QrCorrection levels[] = {QrCorrection::Low, QrCorrection::Medium, QrCorrection::Quartile, QrCorrection::High};
    for (const QString& text : texts) {
        for (int turns : {0, 1}) {
            for (QrCorrection level : levels) {
                BarcodeComponent qr = configured(58, false, turns, true, text);
                qr.setQrCorrection(level);
                const QImage image = rendered(qr, QSize(420, 300));
                const QList<Scan> found = scan(image);
                ASSERT_EQ(found.size(), 1) << text.toStdString() << " turns " << turns;
                EXPECT_EQ(found[0].type, zbar::ZBAR_QRCODE);
                EXPECT_EQ(found[0].data, text);
                const QRect inked = inkedBox(image);
                EXPECT_LE(qAbs(inked.width() - inked.height()), 2) << text.toStdString();
                EXPECT_LE(qAbs(inked.center().x() - 250), 2);
            }
            BarcodeComponent matrix = configured(71, false, turns, true, text);
            const QImage image = rendered(matrix, QSize(300, 420));
            EXPECT_EQ(dmtxRead(image), text) << "turns " << turns;
            const QRect inked = inkedBox(image);
            EXPECT_LE(qAbs(inked.width() - inked.height()), 2) << text.toStdString();
        }
    }
    // A higher level holds less: the same text fits at L and not at H.
    BarcodeComponent large = configured(58, false, 0, false, QString(2500, u'7') + QString(1500, u'x'));
    large.setQrCorrection(QrCorrection::Low);
    EXPECT_TRUE(large.encodes()) << large.error().toStdString();
    large.setQrCorrection(QrCorrection::High);
    EXPECT_FALSE(large.encodes());
    EXPECT_TRUE(large.error().contains(QStringLiteral("too long"), Qt::CaseInsensitive)) << large.error().toStdString();
    BarcodeComponent empty = configured(71, false, 0, false, QString());
    EXPECT_FALSE(empty.encodes());
}

TEST(BarcodeComponent, SymbologyCodesOfTheLabelFile) {
    const std::pair<qint16, BarcodeSymbology> codes[] = {
        {0, BarcodeSymbology::Ean8},        {3, BarcodeSymbology::Code128}, {4, BarcodeSymbology::Code25},
        {7, BarcodeSymbology::Code25},      {-1, BarcodeSymbology::Code25}, {58, BarcodeSymbology::QrCode},
        {71, BarcodeSymbology::DataMatrix}, {59, BarcodeSymbology::Code25},
    };
    for (const auto& [number, symbology] : codes) {
        LabelElement e(ElementKind::Barcode);
        stored(e).fontStrikethru = number;
        EXPECT_EQ(e.symbology(), symbology) << number;
    }
    // A QR Code's level is its mode; an older barcode's stepping reads as the usual M.
    LabelElement qr(ElementKind::Barcode);
    qr.setSymbology(BarcodeSymbology::QrCode);
    EXPECT_EQ(stored(qr).fontStrikethru, 58);
    for (const auto& [mode, level] : {std::pair<qint16, QrCorrection>{0, QrCorrection::Medium},
                                      {1, QrCorrection::Low},
                                      {4, QrCorrection::High},
                                      {9, QrCorrection::Medium}}) {
        stored(qr).mode = mode;
        EXPECT_EQ(qr.qrCorrection(), level) << mode;
    }
}
