#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QVector>

#include "document/label_document.h"
#include "printing/sheet_geometry.h"

namespace vorendo {

// The scaled drawing of a sheet that the format chooser and the print start
// window show, laid out in twips inside the box that holds it.
struct SheetPreviewLayout {
    double scale = 0;  // twips per millimetre
    QRectF page;       // in the box
    QRectF shadow;     // behind the page, offset down and right
    QColor pageColor;
    LabelShape shape = LabelShape::Rectangle;
    bool labelsFilled = false;  // continuous forms show their labels filled white
    QVector<QRectF> labels;     // on the page, slot (r, c) at r × columns + c
    QVector<QRectF> holes;      // on the page, tractor holes left and right, row by row
};

inline constexpr double kPreviewShadowOffsetTwips = 45;

SheetPreviewLayout sheetPreviewLayout(const LabelHeader& header, const SheetFormat& format, QSizeF boxTwips);

}  // namespace vorendo
