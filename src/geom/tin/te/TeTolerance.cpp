/*
 * Holds one process-wide number: a value set by one caller applies to all later reads until it is
 * set again.
 */
#include "geom/tin/te/TeTolerance.h"

namespace {
double gTolerance = 1e-6;
}

void teSetTolerance(double tolerance) { gTolerance = tolerance; }
double teGetTolerance() { return gTolerance; }
