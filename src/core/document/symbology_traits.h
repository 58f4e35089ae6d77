#pragma once

#include <vector>

#include "document/label_document.h"

namespace vorendo {

// Where the barcode dialog lists a symbology.
enum class SymbologyGroup { Retail, Logistics, TwoDimensional, Other };
// What a symbology's error-correction choice is.
enum class CorrectionChoice { None, QrLevels, Pdf417Levels };

// What each symbology is to the program: the one table the element's
// reading, the drawing, the check and the barcode dialog share.
struct SymbologyTraits {
    BarcodeSymbology symbology;
    const char* caption;  // as the barcode dialog lists it
    SymbologyGroup group;
    // Digits with a check digit the program may compute, that one included; 0 for the others.
    int digits;
    // The most characters the dialog takes for a typed code; such digits without their check digit.
    int codeLength;
    bool range;                   // progresses from "Da" to "A" by its stepping (Code 3 of 9)
    bool twoDimensional;          // keeps its proportions, has no line of text; its text goes as UTF-8 bytes
    CorrectionChoice correction;  // its error-correction level is chosen
    bool startStopStars;          // "*" around the code are the symbol's own start and stop (Code 3 of 9)
    bool gs1;                     // takes GS1 data, written (01)09501101530003(10)ABC
    bool capitals;                // typed in capitals
    // A linear symbol's usual narrowest bar, which a new one starts with; 0 for two-dimensional ones.
    double nominalModuleMm;
    // The narrowest bar or module its standard allows for its use.
    double minimumModuleMm;
    // The modules kept clear before and after the bars; around a two-dimensional symbol, on every side.
    int quietZoneBefore;
    int quietZoneAfter;
};

// Every symbology, Code 2 of 5 (which stands for any code the program does not know) included.
const SymbologyTraits& symbologyTraits(BarcodeSymbology symbology);
// The symbologies the barcode dialog offers, group by group in its order.
const std::vector<SymbologyTraits>& listedSymbologies();

inline bool isTwoDimensional(BarcodeSymbology symbology) {
    return symbologyTraits(symbology).twoDimensional;
}
// EAN, UPC and ITF-14: digits with a check digit the program may compute.
inline bool hasCheckDigit(BarcodeSymbology symbology) {
    return symbologyTraits(symbology).digits > 0;
}
inline bool takesGs1Data(BarcodeSymbology symbology) {
    return symbologyTraits(symbology).gs1;
}

}  // namespace vorendo
