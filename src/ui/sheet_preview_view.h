#pragma once

#include <QColor>
#include <QWidget>

#include "printing/sheet_preview.h"

class QPainter;

// Paints a sheet laid out by sheetPreviewLayout: the shadow with the hole
// marks it shows, the page, its label outlines and its tractor holes.
void drawSheetPreview(QPainter& painter, const SheetPreviewLayout& layout, double twipsPerPixel, QColor boxBackground);

// The sheet drawing inside a box of a dialog.
class SheetPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit SheetPreviewView(QWidget* parent = nullptr);

    void showSheet(const LabelHeader& header, const SheetFormat& format);
    // Keeps the page but removes the labels and holes drawn on it.
    void clearLabels();
    const SheetPreviewLayout& layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SheetPreviewLayout layout_;
};
