#include "map/coverages/ActiveCoverage.h"

featurecoverage* feGetActiveCoverage() { return nullptr; }

ECovAtts* fcGetCoverageAtts(const featurecoverage*) { return nullptr; }
