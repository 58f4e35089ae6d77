#pragma once

#include <QString>

#include "document/label_document.h"

namespace vorendo {

class LanguageTable;

// What a screen reader says of an element of the drawn label: its name (the
// kind as the Insert menu calls it and what the element shows) and its
// description (where it lies on the page and its size, in millimetres).
struct SpokenElement {
    QString name;
    QString description;
};

// A figure's kind as the figure dialog's choices and screen readers name it.
QString figureKindName(FigureKind kind, const LanguageTable& table);

SpokenElement spokenElement(const LabelElement& element, const QString& kindCaption, double unitsPerMm,
                            const LanguageTable& table);

}  // namespace vorendo
