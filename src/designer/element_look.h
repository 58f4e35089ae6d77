#pragma once

#include <QObject>

#include "document/label_document.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace vorendo {

// "Carattere" with its sample "ABCdef" in the element's font. A font this
// system lacks shows as the face that stands in for it, named under the sample.
// The size shown and chosen is the size on paper: the stored size times
// paperFactor, the label's paper points per stored point.
class FontChoice : public QObject {
    Q_OBJECT
public:
    FontChoice(const LabelElement& element, double paperFactor, QWidget* parent);

    // The six font attributes of the sample into the element.
    void store(LabelElement& element) const;

    QPushButton* button() const { return button_; }
    QLabel* sample() const { return sample_; }
    QLabel* faceName() const { return faceName_; }

private:
    void show(const QFont& font);

    QPushButton* button_;
    QLabel* sample_;
    QLabel* faceName_;
    double paperFactor_;
    // The stored size and the size first shown for it: a size left as it was is stored as it was.
    float storedSize_;
    double shownSize_;
};

// "Colore" with the swatch of the ink colour.
class ColourChoice : public QObject {
    Q_OBJECT
public:
    // Some dialogs offer only the colours already defined, none to mix.
    enum class Mixing { Allowed, Forbidden };

    ColourChoice(qint32 rgbValue, Mixing mixing, QWidget* parent);

    qint32 rgbValue() const;

    QPushButton* button() const { return button_; }
    QLabel* swatch() const { return swatch_; }

signals:
    void chosen();

private:
    void choose();
    void paint(QColor colour);

    Mixing mixing_;
    QPushButton* button_;
    QLabel* swatch_;
};

// "Rotazione": 0, 90, 180 and 270 degrees and the element's own angle, its turn() selected.
QComboBox* rotationList(qint32 rotation, QWidget* parent);
qint32 chosenRotation(const QComboBox* list);

// The frame "Visualizzazione": font (for the kinds that have one), colour and rotation.
QGridLayout* appearanceGrid(const FontChoice* font, const ColourChoice& colour, QComboBox* rotation);

}  // namespace vorendo
