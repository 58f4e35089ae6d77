#pragma once

#include <QColor>
#include <QDialog>

class QButtonGroup;

namespace vorendo {

// One of the defined colours, with no way to mix one's own: the colour
// dialog's basic colours as swatches, the one given chosen when it is among them.
class PaletteDialog : public QDialog {
    Q_OBJECT
public:
    PaletteDialog(QColor current, QWidget* parent = nullptr);

    // The swatch chosen; the colour given while none is.
    QColor selectedColor() const;

private:
    QColor current_;
    QButtonGroup* swatches_;
};

}  // namespace vorendo
