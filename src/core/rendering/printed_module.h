#pragma once

namespace vorendo {

// A barcode's module as a printer of known resolution prints it: a whole
// number of its dots, so that every bar and space is as wide as the code
// says. Between dots, each bar would gain or lose a dot as it falls.
struct PrintedModule {
    int dots = 0;
    double mm = 0;
};

// The fewest whole dots not narrower than the width set nor the symbology's
// minimum, and at least one; a width already a whole number of dots keeps it.
PrintedModule printedModule(double moduleMm, int dotsPerInch, double minimumMm);

}  // namespace vorendo
