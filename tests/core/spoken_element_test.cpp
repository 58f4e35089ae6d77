/*
 * Checks the name and the description spoken for an element of a label. Helpers build the elements
 * in canvas units, and one table pairs each of them with the Italian texts expected. The name
 * joins the caption of the kind, which the caller passes in, with what the element shows; the
 * description gives the distance from the left and the top and then the size, in millimetres.
 */
#include <gtest/gtest.h>

#include "canvas/spoken_element.h"
#include "label_fixture.h"
#include "settings/language_table.h"

using namespace vorendo;

namespace {

// Ten canvas units to the millimetre keeps the expected numbers plain.
constexpr double kUnitsPerMm = 10;

LabelElement figure(FigureKind kind, QRectF box) {
    LabelElement e(ElementKind::Figure);
    e.setFigureKind(kind);
    e.setLeft(static_cast<float>(box.left()));
    e.setTop(static_cast<float>(box.top()));
    e.setFigureSize(box.size());
    return e;
}

// The line is 205 units long and 4 thick, and the turn of 900 makes it stand. Its ink is centred
// on x = 100 and so begins at 98, spoken as 9.8 mm, and measures 0.4 × 20.5 mm.
LabelElement verticalLine() {
    LabelElement line = figure(FigureKind::Line, QRectF(100, 50, 205, 0));
    line.setLineThickness(4);
    line.setTurn(900);
    return line;
}

LabelElement pictureFromColumn() {
    LabelElement picture = imageElement(solidPicture(4, 4, Qt::red));
    picture.setCodeColumn(QStringLiteral("Campo03"));
    return picture;
}

struct Case {
    const char* what;
    LabelElement element;
    const char* kindCaption;
    const char* name;
    const char* description;
};

}  // namespace

TEST(SpokenElement, NamesTheKindWhatItShowsAndWhereItLies) {
    // The line break and the doubled blanks must each be spoken as one space, and the blank at the
    // end must go.
    LabelElement twoLines = textElement(QStringLiteral("TXT"), QStringLiteral("Spett.le\r\n Ditta  Rossi "));
    twoLines.setTurn(0);
    // Lengths are the units divided by ten: the rectangle at (20, 30) is spoken as 2 mm and 3 mm.
    // An edge at -0.2 units is -0.02 mm and has to come out as a plain 0, without a minus sign.
    const Case cases[] = {
        {"a text on one line", twoLines, "Testo", "Testo: Spett.le Ditta Rossi",
         "75.1 mm da sinistra, 150 mm dall'alto, 120.1 × 30 mm"},
        {"a barcode by its symbology", barcodeElement(BarcodeSymbology::Ean13, "8001234000684", {0, 5, 400, 150}),
         "Barcode", "Barcode Ean 13: 8001234000684", "0 mm da sinistra, 0.5 mm dall'alto, 40 × 15 mm"},
        {"a rectangle by its size", figure(FigureKind::FilledRectangle, QRectF(20, 30, 200, 100)), "Figura",
         "Figura: Rettangolo pieno 20 × 10 mm", "2 mm da sinistra, 3 mm dall'alto, 20 × 10 mm"},
        {"a line by its length, its ink without the catch margin", verticalLine(), "Figura", "Figura: Linea 20.5 mm",
         "9.8 mm da sinistra, 5 mm dall'alto, 0.4 × 20.5 mm"},
        {"a picture from a column", pictureFromColumn(), "Immagine", "Immagine: Campo03",
         "20 mm da sinistra, 10 mm dall'alto, 30 × 40 mm"},
        {"a figure of no known kind by its size, an edge a hair left of the page at 0",
         figure(FigureKind::None, QRectF(-0.2, 0, 100, 50)), "Figura", "Figura: 10 × 5 mm",
         "0 mm da sinistra, 0 mm dall'alto, 10 × 5 mm"},
        {"an empty text by its kind alone", textElement(QStringLiteral("TXT"), QString()), "Testo", "Testo",
         "75.1 mm da sinistra, 150 mm dall'alto, 120.1 × 30 mm"},
    };
    // Left as constructed, the table gives the Italian words expected above.
    const LanguageTable builtIn;
    for (const Case& c : cases) {
        const SpokenElement spoken = spokenElement(c.element, QString::fromUtf8(c.kindCaption), kUnitsPerMm, builtIn);
        EXPECT_EQ(spoken.name, QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(spoken.description, QString::fromUtf8(c.description)) << c.what;
    }
}
