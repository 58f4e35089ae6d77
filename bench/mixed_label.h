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
    document.format.labelWidth = 70;
    document.format.labelHeight = 37;
    document.format.rows = 8;
    document.format.columns = 3;
    document.format.shapeCode = QStringLiteral("0");
    document.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    document.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    return document;
}

inline LabelElement mixedElement(const char* kind, float left, float top) {
    LabelElement e;
    e.kind = QString::fromLatin1(kind);
    e.left = left;
    e.top = top;
    e.width = 1200;
    e.height = 300;
    e.fontName = QStringLiteral("Arial");
    e.fontSize = 9;
    e.color = 0x202020;
    return e;
}

// Twenty elements as an address label with a product code might hold.
inline QVector<LabelElement> mixedLabel() {
    QVector<LabelElement> elements;
    const char* texts[] = {"Spett.le", "Via Roma 1", "20100 Milano", "Italia", "Ordine", "Lotto", "Scadenza"};
    for (int i = 0; i < 7; ++i) {
        LabelElement e = mixedElement("TXT", 100, 100 + i * 250);
        e.text = QString::fromLatin1(texts[i]);
        e.rotation = i == 6 ? 900 : 0;
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = mixedElement("RUB", 1500, 100 + i * 250);
        e.text = QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0'));
        elements << e;
    }
    for (int i = 0; i < 2; ++i) {
        LabelElement e = mixedElement("CNT", 2800, 100 + i * 250);
        e.mode = static_cast<qint16>(i);
        e.endValue = QStringLiteral("1000");
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = mixedElement("FGR", 100 + i * 300, 1900);
        e.mode = static_cast<qint16>(i);
        e.base = 250;
        e.extentHeight = 150;
        e.extentWidth = 15;
        elements << e;
    }
    LabelElement line = mixedElement("FGR", 100, 2150);
    line.mode = static_cast<qint16>(FigureKind::Line);
    line.base = 3000;
    line.extentWidth = 10;
    elements << line;
    LabelElement code = mixedElement("BRC", 1500, 1300);
    code.width = 1800;
    code.height = 500;
    code.text = QStringLiteral("VOR");
    code.startValue = QStringLiteral("1");
    code.endValue = QStringLiteral("1000");
    code.fontStrikethru = static_cast<qint16>(BarcodeSymbology::Code39);
    code.fontUnderline = -1;
    elements << code;
    LabelElement picture = mixedElement("IMG", 2800, 1300);
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    picture.picture = logo;
    elements << picture;
    return elements;
}

}  // namespace vorendo
