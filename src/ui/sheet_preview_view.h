#pragma once

#include <QColor>
#include <QWidget>

#include "printing/sheet_preview.h"

class QPainter;

namespace vorendo {

// Paints a sheet laid out by sheetPreviewLayout: the shadow with the hole
// marks it shows, the page, its label outlines and its tractor holes.
// marked: the index of a label drawn filled red, or -1.
void drawSheetPreview(QPainter& painter, const SheetPreviewLayout& layout, double twipsPerPixel, QColor boxBackground,
                      int marked = -1);

// The sheet drawing inside a box of a dialog.
class SheetPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit SheetPreviewView(QWidget* parent = nullptr);

    void showSheet(const LabelHeader& header, const SheetFormat& format);
    // Keeps the page but removes the labels and holes drawn on it.
    void clearLabels();
    const SheetPreviewLayout& layout() const { return layout_; }
    // The label filled red, by its index in slot order; -1 for none.
    void markLabel(int index);
    int markedLabel() const { return marked_; }

signals:
    // A press on the label of this index, in slot order.
    void labelClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SheetPreviewLayout layout_;
    int marked_ = -1;
};

}  // namespace vorendo
