/*
 * Hands the deletion on to the cross section code's own routine.
 */
#include "geom/grid/GridCrossSections.h"

#include "geom/xsect/records/XSection.h"

void fdiDeleteGridCrossSections() { xsDeleteGridCrossSections(); }
