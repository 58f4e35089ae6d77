/*
 * Keeps one row of facts per barcode symbology in a table built on first use and kept for the rest
 * of the run, so references into it stay good. symbologyTraits searches it by enum value;
 * listedSymbologies copies all but the last row for the dialog. Row order matters twice: it is the
 * dialog's order, and the last row is both the unlisted one and the fallback.
 */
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

// The listed ones first, in the dialog's order.
const std::vector<SymbologyTraits>& allSymbologies() {
    // Rows fill SymbologyTraits by position, so two swapped flags still compile. Where digits is
    // set, codeLength is one less, as the check digit is not typed: 13 and 12 for Ean13. New rows
    // go before Code25, which must stay last.
    static const std::vector<SymbologyTraits> all{
        {S::Ean13, "Ean 13", G::Retail, 13, 12, false, false, C::None, false, false, true, 0.33},
        {S::Ean8, "Ean 8", G::Retail, 8, 7, false, false, C::None, false, false, true, 0.33},
        {S::UpcA, "UPC-A", G::Retail, 12, 11, false, false, C::None, false, false, true, 0.33},
        {S::UpcE, "UPC-E", G::Retail, 8, 7, false, false, C::None, false, false, true, 0.33},
        {S::Gs1_128, "GS1-128", G::Logistics, 0, kDataCode, false, false, C::None, false, true, false, 0.495},
        {S::Itf14, "ITF-14", G::Logistics, 14, 13, false, false, C::None, false, false, true, 0.495},
        {S::Code128, "Code 128", G::Logistics, 0, kTypedCode, false, false, C::None, false, false, true, 0.33},
        {S::Code39, "Code 3 of 9", G::Logistics, 0, kTypedCode, true, false, C::None, true, false, true, 0.33},
        {S::Gs1DataMatrix, "GS1 DataMatrix", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, true, false,
         0},
        {S::Gs1QrCode, "GS1 QR Code", G::TwoDimensional, 0, kLongCode, false, true, C::QrLevels, false, true, false, 0},
        {S::QrCode, "QR Code", G::TwoDimensional, 0, kLongCode, false, true, C::QrLevels, false, false, false, 0},
        {S::DataMatrix, "Data Matrix", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, false, false, 0},
        {S::Pdf417, "PDF417", G::TwoDimensional, 0, kLongCode, false, true, C::Pdf417Levels, false, false, false, 0},
        {S::Aztec, "Aztec", G::TwoDimensional, 0, kLongCode, false, true, C::None, false, false, false, 0},
        {S::Code93, "Code 93", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33},
        {S::Codabar, "Codabar", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33},
        {S::Interleaved25, "Interleaved 2 of 5", G::Other, 0, kTypedCode, false, false, C::None, false, false, true,
         0.33},
        {S::Code25, "Code 2 of 5", G::Other, 0, kTypedCode, false, false, C::None, false, false, true, 0.33},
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
