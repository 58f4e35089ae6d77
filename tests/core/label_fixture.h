/*
 * Supplies the tests with ready-made label parts and with one whole label that has something in
 * each of its record fields. Values enter an element by two routes: through its setters, and
 * through stored(e), which hands out fields to assign directly. sampleDocument fills the header,
 * format, book link, filters and orders first, then appends its elements, taking the pictures and
 * text-like elements from the other helpers. The order of appending is part of the sample, since
 * elements are later found by their place.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include "document/label_document.h"
#include "sheet_format_builder.h"
#include "stored_fields.h"

namespace vorendo {

inline QImage solidPicture(int width, int height, QColor color) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so the fill is what makes two
    // pictures of the same colour compare equal.
    picture.fill(color);
    return picture;
}

// The kind is a code string, so one builder serves TXT, CNT and RUB elements. The fractions used
// (.5 and .25) are exact in a float, so values can be compared without a tolerance.
inline LabelElement textElement(const QString& kind, const QString& text) {
    LabelElement e;
    stored(e).kind = kind;
    e.setTurn(900);
    stored(e).extentWidth = 1200.5f;
    stored(e).extentHeight = 300.25f;
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(12.5f);
    stored(e).fontBold = -1;
    e.setColor(0x0000FF);
    e.setTop(1500);
    e.setLeft(750.5f);
    e.setWidth(2000);
    e.setHeight(400);
    e.setText(text);
    stored(e).fontItalic = -1;
    stored(e).fontUnderline = -1;
    stored(e).fontStrikethru = -1;
    return e;
}

// A barcode in a box of canvas units.
inline LabelElement barcodeElement(BarcodeSymbology symbology, const QString& text, const QRectF& box) {
    LabelElement e(ElementKind::Barcode);
    // In a barcode this field holds the symbology, while in a text element it is the strikeout
    // flag, so its meaning depends on the kind.
    stored(e).fontStrikethru = static_cast<qint16>(symbology);
    e.setText(text);
    e.setLeft(static_cast<float>(box.left()));
    e.setTop(static_cast<float>(box.top()));
    e.setWidth(static_cast<float>(box.width()));
    e.setHeight(static_cast<float>(box.height()));
    return e;
}

inline LabelElement imageElement(const QImage& picture) {
    LabelElement e(ElementKind::Image);
    e.setTop(100);
    e.setLeft(200);
    e.setWidth(300);
    e.setHeight(400);
    e.setPicture(picture);
    return e;
}

// A label with every record field set and elements of every kind, among them
// two pictures of different sizes with a text element between them.
inline LabelDocument sampleDocument() {
    LabelDocument d;
    d.header.signature = QString(QChar(26)) + u'B';
    d.header.description = QStringLiteral("Etichette Società 3x8");
    d.header.continuousForm = 0;
    d.header.pageWidth = 210;
    d.header.pageHeight = 297;
    d.header.formatCount = 42;
    d.header.reserved1 = QStringLiteral("RES1");
    d.header.reserved2 = QStringLiteral("R2");
    // The grid takes rows before columns: three columns of 70 span the page width of 210.
    d.format = SheetFormatBuilder(70, 37.125f)
                   .named(QStringLiteral("A4 3x8"), QStringLiteral("70 x 37"))
                   .grid(8, 3)
                   .margins(0.5f, 0.25f)
                   .gaps(1.5f, 2.5f)
                   .shape(QStringLiteral("0"), QStringLiteral("1"));
    d.bookLink.bookName = QStringLiteral("Clienti.mdb");
    d.bookLink.filterActive = -1;
    d.bookLink.selectionSql = QStringLiteral("SELECT * FROM rubrica WHERE Campo01 >= 'A' ORDER BY Campo02");
    for (int i = 0; i < 10; ++i) {
        // The number is padded to two digits, giving Campo01 for i = 0 and Campo10 for i = 9.
        d.filters[i].fieldName = QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0'));
        d.filters[i].enabled = static_cast<qint16>(i % 2);
        d.filters[i].fromValue = QStringLiteral("from %1").arg(i);
        d.filters[i].toValue = QStringLiteral("to %1").arg(i);
        // Two orders are named, Campo03 and Campo04; the other eight stay without a field.
        d.orders[i].fieldName = i < 2 ? QStringLiteral("Campo0%1").arg(i + 3) : QString();
    }
    // The euro sign is byte 0x80 in Windows-1252 and has no place in Latin-1, so mixing up the two
    // encodings shows here.
    d.appendElement(textElement(QStringLiteral("TXT"), QStringLiteral("Prezzo € 5")));
    d.appendElement(imageElement(solidPicture(3, 2, Qt::red)));
    LabelElement barcode(ElementKind::Barcode);
    barcode.setText(QStringLiteral("123456789012"));
    barcode.setStartValue(QStringLiteral("1"));
    barcode.setEndValue(QStringLiteral("99"));
    stored(barcode).mode = 1;
    stored(barcode).fontItalic = -1;
    stored(barcode).fontUnderline = -1;
    stored(barcode).fontStrikethru = 1;
    d.appendElement(barcode);
    d.appendElement(imageElement(solidPicture(5, 4, Qt::blue)));
    LabelElement counter = textElement(QStringLiteral("CNT"), QStringLiteral("#123#"));
    counter.setStartValue(QStringLiteral("1"));
    counter.setEndValue(QStringLiteral("100"));
    counter.setStep(1);
    stored(counter).mode = 2;
    d.appendElement(counter);
    LabelElement field = textElement(QStringLiteral("RUB"), QStringLiteral("Campo01"));
    stored(field).mode = 0;
    d.appendElement(field);
    LabelElement figure(ElementKind::Figure);
    figure.setTurn(3600);
    stored(figure).extentWidth = 15;
    stored(figure).extentHeight = 500;
    stored(figure).base = 800;
    stored(figure).mode = 3;
    figure.setColor(0x00FF00);
    d.appendElement(figure);
    d.printOffsets = {1.5, -2.25, 0.125, 3};
    d.labelBackColor = 0x80FFFF;
    d.referenceWidth = 11907;
    d.referenceHeight = 16839;
    return d;
}

}  // namespace vorendo
