#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "printing/drawing_reasons.h"
#include "rendering/barcode_component.h"
#include "stored_fields.h"
#include "zbar_scan.h"

using namespace vorendo;

namespace {

// symbology is the code an element stores.
BarcodeComponent configured(int symbology, bool checkDigit, int turns, bool humanReadable, const QString& text) {
    LabelElement element;
    // The symbology number is kept in the font's strikethrough field. Reading it back through
    // symbology() applies the same fallback for unknown numbers that a label gets.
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

// Why the component refused its code, in the built-in words.
std::string reasonOf(const BarcodeComponent& component) {
    return barcodeProblemText(LanguageTable(), component.problem()).toStdString();
}

// Draws into a rectangle with a white margin around it, as a quiet zone.
QImage rendered(BarcodeComponent& component, QSize box, QColor background = Qt::white) {
    QImage image(box + QSize(80, 80), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    EXPECT_TRUE(component.draw(painter, QRect(QPoint(40, 40), box))) << reasonOf(component);
    return image;
}

// Data Matrix as dmtxread reads it from a picture file; empty when it finds none.
QString dmtxRead(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    EXPECT_TRUE(image.save(path));
    QProcess reader;
    // The reader stops after one symbol or after 20 seconds. That is shorter than the 30 seconds
    // waited below, so it normally gives up by itself before the test does.
    reader.start(QStringLiteral("dmtxread"),
                 {QStringLiteral("-N1"), QStringLiteral("-m"), QStringLiteral("20000"), path});
    // This also fails when the program could not be started at all.
    EXPECT_TRUE(reader.waitForFinished(30000)) << "dmtxread (dmtx-utils) did not finish";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The ink's bounding box.
QRect inkedBox(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first inked pixel starts
            // the box. An image without ink returns a null rectangle. Grey edge pixels count as
            // ink.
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
    // With the flag set, an EAN code gets its check digit added (1234567 scans as 12345670);
    // without it, the text already ends in one. Code 3 of 9 gains no character from the flag, and
    // asterisks around its text are taken as the start and stop signs, which the reader does not
    // return.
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
                // The box turns with the symbol, so its long side runs along the code both times.
                const QSize box = turns == 0 ? QSize(480, 160) : QSize(160, 480);
                const QList<Scan> found = scan(rendered(component, box));
                // Exactly one symbol must be found: none means unreadable bars, more than one a
                // false reading. The loop cannot go on to found[0] without it.
                ASSERT_EQ(found.size(), 1) << c.text << " turns " << turns << " text " << humanReadable;
                EXPECT_EQ(found[0].data, QString::fromLatin1(c.scanned)) << c.text;
                EXPECT_EQ(found[0].type, c.type) << c.text;
            }
        }
    }
}

TEST(BarcodeComponent, CheckDigitOfEanCodes) {
    BarcodeComponent ean8 = configured(0, true, 0, true, QStringLiteral("1234567"));
    // The digits are weighted 3 and 1 in turn, starting with 3: 3 × (1+3+5+7) + (2+4+6) = 60, so 0
    // completes the ten.
    EXPECT_EQ(ean8.checkDigit(), QStringLiteral("0"));
    BarcodeComponent ean13 = configured(1, true, 0, true, QStringLiteral("123456789012"));
    // Here the weights start with 1: (1+3+5+7+9+1) + 3 × (2+4+6+8+0+2) = 92, so 8 is needed to
    // reach 100.
    EXPECT_EQ(ean13.checkDigit(), QStringLiteral("8"));
    BarcodeComponent code128 = configured(3, false, 0, true, QStringLiteral("ABC"));
    // Code 128 has a check character inside its bars, but it is not a digit of the text, so none
    // is reported.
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
        EXPECT_NE(component.problem().kind, BarcodeProblem::Kind::None) << c.text;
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
            // The background has no blue and white has 255, so a value of 200 in every other pixel
            // shows that no edge is blended and that the component paints no white ground of its
            // own.
            EXPECT_EQ(pixel.blue(), 200) << x << "," << y;
            inked |= QRect(x, y, 1, 1);
        }
    }
    // The ink must stay inside the box and yet nearly fill it, more than 250 of 300 pixels across
    // and 90 of 100 down.
    EXPECT_TRUE(QRect(40, 40, 300, 100).contains(inked));
    EXPECT_GT(inked.width(), 250);
    EXPECT_GT(inked.height(), 90);

    // Number 7 has no symbology of its own and is read as Code25. The drawing itself is checked
    // inside rendered().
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
    EXPECT_TRUE(large.encodes()) << reasonOf(large);
    large.setQrCorrection(QrCorrection::High);
    EXPECT_FALSE(large.encodes());
    ASSERT_EQ(large.problem().kind, BarcodeProblem::Kind::Library);
    EXPECT_TRUE(large.problem().values.value(0).contains(QStringLiteral("too long"), Qt::CaseInsensitive))
        << reasonOf(large);
    BarcodeComponent empty = configured(71, false, 0, false, QString());
    EXPECT_FALSE(empty.encodes());
}

TEST(BarcodeComponent, SymbologyCodesOfTheLabelFile) {
    // Numbers without a symbology, such as 4, 59, 1004 or -1, fall back to Code25. The GS1 forms
    // of QR Code and Data Matrix lie 1000 above the plain ones.
    const std::pair<qint16, BarcodeSymbology> codes[] = {
        {0, BarcodeSymbology::Ean8},
        {3, BarcodeSymbology::Code128},
        {4, BarcodeSymbology::Code25},
        {7, BarcodeSymbology::Code25},
        {-1, BarcodeSymbology::Code25},
        {58, BarcodeSymbology::QrCode},
        {71, BarcodeSymbology::DataMatrix},
        {59, BarcodeSymbology::Code25},
        {16, BarcodeSymbology::Gs1_128},
        {18, BarcodeSymbology::Codabar},
        {25, BarcodeSymbology::Code93},
        {34, BarcodeSymbology::UpcA},
        {37, BarcodeSymbology::UpcE},
        {55, BarcodeSymbology::Pdf417},
        {89, BarcodeSymbology::Itf14},
        {92, BarcodeSymbology::Aztec},
        {1003, BarcodeSymbology::Interleaved25},
        {1058, BarcodeSymbology::Gs1QrCode},
        {1071, BarcodeSymbology::Gs1DataMatrix},
        {1004, BarcodeSymbology::Code25},
        {35, BarcodeSymbology::Code25},
    };
    for (const auto& [number, symbology] : codes) {
        LabelElement e(ElementKind::Barcode);
        stored(e).fontStrikethru = number;
        EXPECT_EQ(e.symbology(), symbology) << number;
        // Several numbers lead to Code25, so there is no single one that writing it back could be
        // compared with.
        if (symbology == BarcodeSymbology::Code25) continue;
        // Written back as read: every listed symbology keeps its number.
        LabelElement written(ElementKind::Barcode);
        written.setSymbology(symbology);
        EXPECT_EQ(stored(written).fontStrikethru, number);
    }
    // A PDF417's level is its mode too; any other number lets the library choose.
    LabelElement pdf(ElementKind::Barcode);
    // Modes 0 and 8 are kept as levels, while 9 and -1 give no level.
    for (const auto& [mode, level] :
         {std::pair<qint16, std::optional<int>>{0, 0}, {8, 8}, {9, std::nullopt}, {-1, std::nullopt}}) {
        stored(pdf).mode = mode;
        EXPECT_EQ(pdf.pdf417Level(), level) << mode;
    }
    // A module width is kept in the font size an earlier barcode leaves 0: that one fills its element.
    LabelElement older(ElementKind::Barcode);
    EXPECT_EQ(older.moduleWidth(), 0.0f);
    stored(older).fontSize = -3;
    // A negative font size counts as no module width, like 0.
    EXPECT_EQ(older.moduleWidth(), 0.0f);
    // A QR Code's level is its mode; an older barcode's stepping reads as the usual M.
    LabelElement qr(ElementKind::Barcode);
    qr.setSymbology(BarcodeSymbology::QrCode);
    EXPECT_EQ(stored(qr).fontStrikethru, 58);
    // Modes 0 and 9 are not levels and give Medium, so a leftover value cannot make a code
    // unreadable to this property.
    for (const auto& [mode, level] : {std::pair<qint16, QrCorrection>{0, QrCorrection::Medium},
                                      {1, QrCorrection::Low},
                                      {4, QrCorrection::High},
                                      {9, QrCorrection::Medium}}) {
        stored(qr).mode = mode;
        EXPECT_EQ(qr.qrCorrection(), level) << mode;
    }
}

// UPC-A, UPC-E and ITF-14 take their digits without the check digit and compute
// it, or with it and have it verified, as EAN codes do.
TEST(BarcodeComponent, DigitSymbologiesComputeOrVerifyTheirCheckDigit) {
    struct Case {
        int symbology;
        bool computed;
        const char* text;
        const char* checkDigit;  // nullptr: refused
        BarcodeProblem::Kind problem;
    };
    using P = BarcodeProblem::Kind;
    const Case cases[] = {
        {34, true, "03600029145", "2", P::None},
        {34, false, "036000291452", "2", P::None},
        {34, false, "036000291453", nullptr, P::CheckDigit},
        {34, true, "0360002914", nullptr, P::DigitCount},
        {37, true, "0123456", "5", P::None},
        {37, false, "01234565", "5", P::None},
        {37, false, "01234560", nullptr, P::Library},
        {89, true, "1540014128876", "3", P::None},
        {89, false, "15400141288763", "3", P::None},
        {89, false, "15400141288764", nullptr, P::CheckDigit},
        {89, true, "15400141288763", nullptr, P::DigitCount},
    };
    for (const Case& c : cases) {
        BarcodeComponent component = configured(c.symbology, c.computed, 0, true, QString::fromLatin1(c.text));
        EXPECT_EQ(component.encodes(), c.checkDigit != nullptr) << c.text;
        EXPECT_EQ(component.problem().kind, c.problem) << c.text << ": " << reasonOf(component);
        if (c.checkDigit) {
            EXPECT_EQ(component.checkDigit(), QString::fromLatin1(c.checkDigit)) << c.text;
        }
    }
}

// GS1 symbologies refuse data that breaks the rules, ours or the library's, with the rule and the values that name it.
TEST(BarcodeComponent, Gs1DataThatBreaksTheRulesIsRefusedWithItsReason) {
    using K = Gs1Problem::Kind;
    struct Case {
        int symbology;
        const char* text;
        std::optional<Gs1Problem> reason;  // none: drawn
    };
    const Case cases[] = {
        {16, "(01)09501101530003(17)270131(10)ABC123", std::nullopt},
        {1071, "(01)09501101530003(10)AB", std::nullopt},
        {1058, "(01)09501101530003", std::nullopt},
        {16, "(17)270231", Gs1Problem{K::NoSuchDay, {"17", "270231", "31", "2"}}},
        {1071, "(01)09501101530004", Gs1Problem{K::CheckDigit, {"01", "09501101530004", "4", "3"}}},
        {1058, "09501101530003", Gs1Problem{K::NoLeadingIdentifier, {}}},
        {16, "(999)12", Gs1Problem{K::UnknownIdentifier, {"999"}}},
        {16, "(8008)27013112", std::nullopt},
    };
    for (const Case& c : cases) {
        BarcodeComponent component = configured(c.symbology, false, 0, true, QString::fromLatin1(c.text));
        EXPECT_EQ(component.encodes(), !c.reason) << c.text;
        if (c.reason) {
            EXPECT_EQ(component.problem().kind, BarcodeProblem::Kind::Gs1Data) << c.text;
            EXPECT_EQ(component.problem().gs1, *c.reason) << c.text << ": " << reasonOf(component);
        }
    }
    // The same data is plain text to a plain Data Matrix.
    EXPECT_TRUE(configured(71, false, 0, false, QStringLiteral("(17)270231")).encodes());
}

// With a module width a linear symbol is drawn at that width from its start,
// upright or turned; a box too short for it gets narrower bars.
TEST(BarcodeComponent, AModuleWidthDrawsBarsOfThatWidthFromTheStart) {
    BarcodeComponent component = configured(3, false, 0, false, QStringLiteral("ABC"));
    const std::optional<QSizeF> modules = component.symbolModules();
    ASSERT_TRUE(modules.has_value());
    EXPECT_EQ(modules->width(), 68);  // 3 characters, a start, a check and a stop character
    component.setModuleWidth(3);
    for (int turns : {0, 1}) {
        component.setQuarterTurns(turns);
        const QSize wide = turns == 0 ? QSize(400, 60) : QSize(60, 400);
        const QRect inked = inkedBox(rendered(component, wide));
        const int length = turns == 0 ? inked.width() : inked.height();
        EXPECT_NEAR(length, 68 * 3, 1) << "turns " << turns;
        if (turns == 0) {
            EXPECT_EQ(inked.left(), 40);
        } else {
            EXPECT_NEAR(inked.bottom(), 40 + 400 - 1, 1);
        }
        EXPECT_DOUBLE_EQ(component.layoutIn(QSizeF(wide)).value_or(BarcodeComponent::Layout()).module, 3);
        const QSize narrow = turns == 0 ? QSize(136, 60) : QSize(60, 136);
        EXPECT_DOUBLE_EQ(component.layoutIn(QSizeF(narrow)).value_or(BarcodeComponent::Layout()).module, 2);
    }
    // Every symbology's module is its drawing's share of the box, with its text shown or not.
    for (const SymbologyTraits& traits : listedSymbologies()) {
        LabelElement element(ElementKind::Barcode);
        element.setSymbology(traits.symbology);
        const char* code = traits.gs1                                      ? "(01)09501101530003(10)AB"
                           : traits.digits > 0                             ? "0123456789012"
                           : traits.symbology == BarcodeSymbology::Codabar ? "A1234B"
                                                                           : "1234";
        for (bool text : {false, true}) {
            BarcodeComponent each =
                configured(stored(element).fontStrikethru, true, 1, text,
                           QString::fromLatin1(code).left(traits.digits > 0 ? traits.digits - 1 : 24));
            const std::optional<QSizeF> drawing = each.symbolModules();
            ASSERT_TRUE(drawing.has_value()) << traits.caption << ": " << reasonOf(each);
            // Turned a quarter: the box's height runs along the symbol.
            const double expected =
                traits.twoDimensional ? qMin(600 / drawing->width(), 300 / drawing->height()) : 600 / drawing->width();
            EXPECT_DOUBLE_EQ(each.layoutIn(QSizeF(300, 600)).value_or(BarcodeComponent::Layout()).module, expected)
                << traits.caption;
        }
    }
    // A two-dimensional symbol's module follows its box, square.
    BarcodeComponent qr = configured(58, false, 0, false, QStringLiteral("ART"));
    EXPECT_DOUBLE_EQ(qr.layoutIn(QSizeF(290, 580)).value_or(BarcodeComponent::Layout()).module,
                     10);  // 21 modules and a quiet zone of 4 each side
}

// On a printer's dots each bar and space is a whole number of the printed
// module from the box's first pixel, upright or turned, and the code scans: the
// symbol runs past a box that holds it at the width set; a box too short for
// that, and a matrix code, get the widest whole module they hold.
TEST(BarcodeComponent, APrintedModuleLaysBarsOnWholePixels) {
    BarcodeComponent component = configured(3, false, 0, false, QStringLiteral("VOR-0042"));
    const int modules = qRound(component.symbolModules().value_or(QSizeF()).width());
    ASSERT_GT(modules, 0);
    // Within the picture's margin of 40 pixels past the box.
    component.setModuleWidth(2.8);
    component.setPrintedModule(3);
    struct Case {
        int turns;
        int length;  // the box along the bars
        int module;
    };
    const int holding = qCeil(modules * 2.8);
    const Case cases[] = {{0, holding, 3}, {1, holding, 3}, {0, holding - 20, 2}, {1, holding - 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turns " << c.turns << ", box " << c.length);
        component.setQuarterTurns(c.turns);
        const QImage image = rendered(component, c.turns == 0 ? QSize(c.length, 60) : QSize(60, c.length));
        // Along the middle of the bars, from where the symbol starts: the bottom when turned.
        QList<int> runs;
        bool ink = false;
        const int along = modules * c.module + 80;
        for (int i = 0; i < along; ++i) {
            const QPoint at = c.turns == 0 ? QPoint(40 + i, 70) : QPoint(70, 40 + c.length - 1 - i);
            const bool inked = image.rect().contains(at) && qGray(image.pixel(at)) < 128;
            if (runs.isEmpty() && !inked) {
                ASSERT_LT(i, 1) << "the symbol does not start at the box's edge";
                continue;
            }
            if (runs.isEmpty() || inked != ink) runs.append(0);
            ink = inked;
            ++runs.last();
        }
        ASSERT_FALSE(ink) << "the bars run off the picture";
        runs.removeLast();
        int length = 0;
        for (int run : runs) {
            EXPECT_EQ(run % c.module, 0) << "a run of " << run;
            length += run;
        }
        EXPECT_EQ(length, modules * c.module);
        QImage room(image.size() + QSize(2 * along, 2 * along), QImage::Format_RGB32);
        room.fill(Qt::white);
        QPainter(&room).drawImage(along, along, image);
        const QList<Scan> scanned = scan(room);
        ASSERT_EQ(scanned.size(), 1);
        EXPECT_EQ(scanned[0].data, QStringLiteral("VOR-0042"));
    }
    // 21 modules and a quiet zone of 4 each side in 100 pixels: 3 each, 87 centred from a whole pixel.
    BarcodeComponent qr = configured(58, false, 0, false, QStringLiteral("ART"));
    qr.setPrintedModule(3);
    EXPECT_EQ(inkedBox(rendered(qr, QSize(100, 100))), QRect(40 + 7 + 12, 40 + 7 + 12, 63, 63));
}

// The marks a layout gives are where the drawing inks, for every symbology (to a
// module: a Codabar ends in a space), and its quiet zone is theirs grown by the
// modules the symbology keeps clear.
TEST(BarcodeComponent, LayoutsMarkWhereTheDrawingInks) {
    for (const SymbologyTraits& traits : listedSymbologies()) {
        LabelElement element(ElementKind::Barcode);
        element.setSymbology(traits.symbology);
        const char* code = traits.gs1                                      ? "(01)09501101530003(10)AB"
                           : traits.digits > 0                             ? "0123456789012"
                           : traits.symbology == BarcodeSymbology::Codabar ? "A1234B"
                                                                           : "1234";
        BarcodeComponent each = configured(stored(element).fontStrikethru, true, 0, false,
                                           QString::fromLatin1(code).left(traits.digits > 0 ? traits.digits - 1 : 24));
        each.setModuleWidth(traits.twoDimensional ? 0 : 3);
        const QSize box(600, 300);
        const std::optional<BarcodeComponent::Layout> layout = each.layoutIn(QSizeF(box));
        ASSERT_TRUE(layout.has_value()) << traits.caption;
        const QRectF inked = QRectF(inkedBox(rendered(each, box))).translated(-40, -40);
        const double pixel = 1.5;
        EXPECT_NEAR(layout->marks.left(), inked.left(), pixel) << traits.caption;
        EXPECT_NEAR(layout->marks.right(), inked.right(), layout->module + pixel) << traits.caption;
        EXPECT_NEAR(layout->marks.top(), inked.top(), pixel) << traits.caption;
        EXPECT_NEAR(layout->marks.bottom(), inked.bottom(), pixel) << traits.caption;
        const double before = traits.quietZoneBefore * layout->module;
        const double after = traits.quietZoneAfter * layout->module;
        EXPECT_NEAR(layout->marks.left() - layout->quietZone.left(), before, 1e-9) << traits.caption;
        EXPECT_NEAR(layout->quietZone.right() - layout->marks.right(), after, 1e-9) << traits.caption;
        EXPECT_NEAR(layout->marks.top() - layout->quietZone.top(), traits.twoDimensional ? before : 0, 1e-9)
            << traits.caption;
    }
}

// A PDF417's level: higher levels give the same text more correction codewords, a larger symbol.
TEST(BarcodeComponent, Pdf417LevelsGrowTheSymbol) {
    BarcodeComponent pdf = configured(55, false, 0, false, QStringLiteral("Spedizione 42 / Milano"));
    // Level 0 adds 2 correction codewords and level 8 adds 512, far more than this short text
    // itself needs, so an area over four times as large is a modest demand.
    pdf.setPdf417Level(0);
    const QSizeF low = pdf.symbolModules().value_or(QSizeF());
    pdf.setPdf417Level(8);
    const QSizeF high = pdf.symbolModules().value_or(QSizeF());
    // Without a level the library chooses one, which for this text must give an area strictly
    // between the two extremes.
    pdf.setPdf417Level(std::nullopt);
    const QSizeF automatic = pdf.symbolModules().value_or(QSizeF());
    EXPECT_GT(high.width() * high.height(), 4 * low.width() * low.height());
    EXPECT_GT(automatic.width() * automatic.height(), low.width() * low.height());
    EXPECT_LT(automatic.width() * automatic.height(), high.width() * high.height());
}
