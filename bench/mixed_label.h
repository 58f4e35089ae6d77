/*
 * Builds sample labels in memory: a sheet description without elements, and a list of twenty
 * elements of mixed kinds. The two are independent; a caller that needs a whole document appends
 * the elements to the sheet, as many times as it wants copies. Each element starts from a common
 * box, font and colour, and its kind's own settings are then laid over these. Every call returns
 * new values, so a caller may shift or change them freely.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QVector>

#include "document/label_document.h"
#include "document/units.h"

namespace vorendo {

// The labels the benchmarks draw.

// An A4 sheet of 3 × 8 labels of 70 × 37 mm, without elements.
inline LabelDocument a4SheetOfMixedLabels() {
    LabelDocument document;
    document.header.pageWidth = 210;
    document.header.pageHeight = 297;
    // Three columns fill the 210 mm width exactly; eight rows take 296 of the 297 mm.
    document.format.labelWidth = 70;
    document.format.labelHeight = 37;
    document.format.rows = 8;
    document.format.columns = 3;
    document.format.shapeCode = QStringLiteral("0");
    // Derived from the page size above, so the two must change together.
    document.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    return document;
}

// The box is about 21 × 5 mm in twips. The colour has the same value in all three channels, so
// their order does not matter.
inline LabelElement mixedElement(ElementKind kind, float left, float top) {
    LabelElement e(kind);
    e.setLeft(left);
    e.setTop(top);
    e.setWidth(1200);
    e.setHeight(300);
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(9);
    e.setColor(0x202020);
    return e;
}

// Twenty elements as an address label with a product code might hold.
inline QVector<LabelElement> mixedLabel() {
    QVector<LabelElement> elements;
    const char* texts[] = {"Spett.le", "Via Roma 1", "20100 Milano", "Italia", "Ordine", "Lotto", "Scadenza"};
    for (int i = 0; i < 7; ++i) {
        LabelElement e = mixedElement(ElementKind::Text, 100, 100 + i * 250);
        e.setText(QString::fromLatin1(texts[i]));
        e.setTurn(i == 6 ? 900 : 0);
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = mixedElement(ElementKind::BookField, 1500, 100 + i * 250);
        // Padded to two digits, which gives Campo01 to Campo04.
        e.setText(QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0')));
        elements << e;
    }
    for (int i = 0; i < 2; ++i) {
        LabelElement e = mixedElement(ElementKind::Counter, 2800, 100 + i * 250);
        e.setCounterStyle(static_cast<CounterStyle>(i));
        e.setEndValue(QStringLiteral("1000"));
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = mixedElement(ElementKind::Figure, 100 + i * 300, 1900);
        // Takes the kinds numbered 0 to 3 by their enum values, so reordering the enum changes
        // what is drawn.
        e.setFigureKind(static_cast<FigureKind>(i));
        e.setFigureSize(QSizeF(250, 150));
        e.setLineThickness(15);
        elements << e;
    }
    LabelElement line = mixedElement(ElementKind::Figure, 100, 2150);
    line.setFigureKind(FigureKind::Line);
    line.setFigureSize(QSizeF(3000, 0));
    line.setLineThickness(10);
    elements << line;
    LabelElement code = mixedElement(ElementKind::Barcode, 1500, 1300);
    code.setWidth(1800);
    code.setHeight(500);
    code.setText(QStringLiteral("VOR"));
    code.setStartValue(QStringLiteral("1"));
    code.setEndValue(QStringLiteral("1000"));
    code.setSymbology(BarcodeSymbology::Code39);
    code.setShowsDigits(true);
    elements << code;
    LabelElement picture = mixedElement(ElementKind::Image, 2800, 1300);
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    picture.setPicture(logo);
    // This is the twentieth element, and the canvas benchmark drags elements[20] as the picture,
    // so it must keep this place.
    elements << picture;
    return elements;
}

}  // namespace vorendo
