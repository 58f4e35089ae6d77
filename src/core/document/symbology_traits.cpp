#include "document/symbology_traits.h"

#include <algorithm>

namespace vorendo {

namespace {

// Beyond any symbol's capacity: the barcode component says when a text does not fit.
constexpr int kLongCode = 4000;
// Codes typed into the dialog; longer ones come from a book.
constexpr int kTypedCode = 20;
// GS1 data with several identifiers, or a code joining columns.
constexpr int kDataCode = 250;

using S = BarcodeSymbology;
using G = SymbologyGroup;
using C = CorrectionChoice;

// The narrowest bar each symbology may print with, and its quiet zones:
// - EAN and UPC: GS1's rules for retail point of sale, at 80 %
//   magnification (0.264 mm); quiet zones 11 and 7, 7 and 7, 9 and 9, 9 and 7.
// - GS1-128 and ITF-14: the GS1 logistic label (0.495 mm); GS1-128's quiet
//   zones are ISO/IEC 15417's, ITF-14's lie inside the bearer bars drawn with it.
// - The others: their ISO and AIM standards leave the module to the
//   application, so kFinest, the finest bar common scanners read; quiet zones
//   of ISO/IEC 15417, 16388, 16390 and AIM USS-93 and Codabar (10), ISO/IEC
//   18004 (4), 16022 (1), 15438 (2) and 24778 (none).
constexpr double kFinest = 0.19;

// The listed ones first, in the dialog's order.
const std::vector<SymbologyTraits>& allSymbologies() {
    static const std::vector<SymbologyTraits> all{
        {S::Ean13, "Ean 13", G::Retail, 13, 12, false, false, C::None, false, false, true, 0.33, 0.264, 11, 7},
        {S::Ean8, "Ean 8", G::Retail, 8, 7, false, false, C::None, false, false, true, 0.33, 0.264, 7, 7},
        {S::UpcA, "UPC-A", G::Retail, 12, 11, false, false, C::None, false, false, true, 0.33, 0.264, 9, 9},
        {S::UpcE, "UPC-E", G::Retail, 8, 7, false, false, C::None, false, false, true, 0.33, 0.264, 9, 7},
        {S::Gs1_128, "GS1-128", G::Logistics, 0, kDataCode, false, false, C::None, false, true, false, 0.495, 0.495, 10,
         10},
        {S::Itf14, "ITF-14", G::Logistics, 14, 13, false, false, C::None, false, false, true, 0.495, 0.495, 0, 0},
        {S::Code128, "Code 128", G::Logistics, 0, kTypedCode, false, false, C::None, false, false, true, 0.33, kFinest,
         10, 10},
        {S::Code39, "Code 3 of 9", G::Logistics, 0, kTypedCode, true, false, C::None, true, false, true, 0.33, kFinest,
         10, 10},
        {S::Gs1DataMatrix, "GS1 DataMatrix", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, true, false,
         0, kFinest, 1, 1},
        {S::Gs1QrCode, "GS1 QR Code", G::TwoDimensional, 0, kLongCode, false, true, C::QrLevels, false, true, false, 0,
         kFinest, 4, 4},
        {S::QrCode, "QR Code", G::TwoDimensional, 0, kLongCode, false, true, C::QrLevels, false, false, false, 0,
         kFinest, 4, 4},
        {S::DataMatrix, "Data Matrix", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, false, false, 0,
         kFinest, 1, 1},
        {S::Pdf417, "PDF417", G::TwoDimensional, 0, kLongCode, false, true, C::Pdf417Levels, false, false, false, 0,
         kFinest, 2, 2},
        {S::Aztec, "Aztec", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, false, false, 0, kFinest, 0,
         0},
        {S::Code93, "Code 93", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33, kFinest, 10,
         10},
        {S::Codabar, "Codabar", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33, kFinest, 10,
         10},
        {S::Interleaved25, "Interleaved 2 of 5", G::Other, 0, kTypedCode, false, false, C::None, false, false, true,
         0.33, kFinest, 10, 10},
        {S::Code25, "Code 2 of 5", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33, kFinest,
         10, 10},
    };
    return all;
}

}  // namespace

const SymbologyTraits& symbologyTraits(BarcodeSymbology symbology) {
    const std::vector<SymbologyTraits>& all = allSymbologies();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [symbology](const SymbologyTraits& t) { return t.symbology == symbology; });
    // A value without a row, such as a number cast to the enum, gets the Code25 row, so there is
    // always a row to refer to.
    return found != all.end() ? *found : all.back();
}

const std::vector<SymbologyTraits>& listedSymbologies() {
    // The rows are copied, so their addresses differ from those symbologyTraits returns: compare
    // the symbology, not the pointers.
    static const std::vector<SymbologyTraits> listed(allSymbologies().begin(), allSymbologies().end() - 1);
    return listed;
}

}  // namespace vorendo
