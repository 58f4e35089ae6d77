#pragma once

#include <vector>

#include "document/label_document.h"

namespace vorendo {

// What each symbology is to the program: the one table the element's
// reading, the drawing, the check and the barcode dialog share.
struct SymbologyTraits {
    BarcodeSymbology symbology;
    const char* caption;  // as the barcode dialog lists it
    // An EAN's digits, its check digit included; 0 for the others.
    int digits;
    // The most characters the dialog takes; an EAN's digits before its check digit.
    int codeLength;
    bool range;            // progresses from "Da" to "A" by its stepping
    bool matrix;           // two-dimensional, of square modules; its text goes as UTF-8 bytes
    bool errorCorrection;  // its error-correction level is chosen (QR Code)
    bool startStopStars;   // "*" around the code are the symbol's own start and stop (Code 3 of 9)
};

// Every symbology, Code 2 of 5 (which stands for any code the program does not know) included.
const SymbologyTraits& symbologyTraits(BarcodeSymbology symbology);
// The symbologies the barcode dialog offers, in its order.
const std::vector<SymbologyTraits>& listedSymbologies();

inline bool isMatrixSymbology(BarcodeSymbology symbology) {
    return symbologyTraits(symbology).matrix;
}
// EAN-8 and EAN-13: digits with a check digit the program may compute.
inline bool isEan(BarcodeSymbology symbology) {
    return symbologyTraits(symbology).digits > 0;
}

}  // namespace vorendo
