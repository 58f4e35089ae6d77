#include "document/symbology_traits.h"

#include <algorithm>

namespace vorendo {

namespace {

// Beyond any QR Code's capacity: the barcode component says when a text does not fit.
constexpr int kMatrixCodeLength = 4000;

using S = BarcodeSymbology;

// The listed ones first, in the dialog's order.
const std::vector<SymbologyTraits>& allSymbologies() {
    static const std::vector<SymbologyTraits> all{
        {S::Code128, "Code 128", 0, 20, false, false, false, false},
        {S::Code39, "Code 3 of 9", 0, 20, true, false, false, true},
        {S::Ean13, "Ean 13", 13, 12, false, false, false, false},
        {S::Ean8, "Ean 8", 8, 7, false, false, false, false},
        {S::QrCode, "QR Code", 0, kMatrixCodeLength, false, true, true, false},
        {S::DataMatrix, "Data Matrix", 0, kMatrixCodeLength, false, true, false, false},
        {S::Code25, "Code 2 of 5", 0, 20, false, false, false, false},
    };
    return all;
}

}  // namespace

const SymbologyTraits& symbologyTraits(BarcodeSymbology symbology) {
    const std::vector<SymbologyTraits>& all = allSymbologies();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [symbology](const SymbologyTraits& t) { return t.symbology == symbology; });
    return found != all.end() ? *found : all.back();
}

const std::vector<SymbologyTraits>& listedSymbologies() {
    static const std::vector<SymbologyTraits> listed(allSymbologies().begin(), allSymbologies().end() - 1);
    return listed;
}

}  // namespace vorendo
