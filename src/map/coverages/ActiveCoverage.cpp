/*
 * Reports no attribute set for any coverage, null included.
 */
#include "map/coverages/ActiveCoverage.h"

ECovAtts* fcGetCoverageAtts(const coveragerec*) { return nullptr; }
