#pragma once
// Cross sections cut from the 3D grid no longer match it once its nodes have moved.
#include <vector>

struct xsectrec;

// Removes every cross section of the grid kind from the list; the others keep their order.
void fdiDeleteGridCrossSections(std::vector<xsectrec>& sections);
