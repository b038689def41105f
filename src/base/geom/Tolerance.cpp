#include "base/geom/Tolerance.h"

double gmTolerance = kDefaultGeometricTolerance;

void gmResetTolerance() { gmTolerance = kDefaultGeometricTolerance; }
