#pragma once

#include <QStringView>

#include "document/label_document.h"

namespace vorendo {

// What each kind of element is to the program, in one place: its stored
// code, how its box is found, whether the selection's handles resize it,
// whether it is drawn as a text, and what its first insertion starts from.
// A new kind is a new row here and a case in the drawing and the dialogs.

// Where an element's box comes from.
enum class BoxRule {
    MeasuredText,  // the extent the text was last measured at, turned with it
    Figure,        // base and height, or a line's length and thickness
    StoredSize,    // the stored width and height
};

struct ElementKindTraits {
    ElementKind kind;
    QStringView code;  // as label files store it; empty for Unknown
    BoxRule box;
    bool resizable;  // the selection's handles change its size
    bool text;       // drawn as a line of text: measured on screen, fitted again after an edit
    // The first insertion's record, sized by canvas units per millimetre.
    void (*insertionDefaults)(LabelElement& record, double unitsPerMm);
};

const ElementKindTraits& kindTraits(ElementKind kind);
inline const ElementKindTraits& kindTraits(const LabelElement& element) {
    return kindTraits(element.elementKind());
}

}  // namespace vorendo
