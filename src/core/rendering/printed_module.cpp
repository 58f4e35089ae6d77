#include "rendering/printed_module.h"

#include <algorithm>
#include <cmath>

#include "document/units.h"

namespace vorendo {

namespace {

// A width stored a hair over a whole number of dots is that number: widths are kept as floats.
constexpr double kSameDots = 1e-3;

}  // namespace

PrintedModule printedModule(double moduleMm, int dotsPerInch, double minimumMm) {
    const double dots = std::max(moduleMm, minimumMm) * dotsPerInch / kMmPerInch;
    PrintedModule printed;
    printed.dots = std::max(1, static_cast<int>(std::ceil(dots - kSameDots)));
    printed.mm = printed.dots * kMmPerInch / dotsPerInch;
    return printed;
}

}  // namespace vorendo
