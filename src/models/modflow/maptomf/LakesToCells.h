#pragma once
// Lake polygons become lakes of the LAK package: the cells under a lake down to its bottom (the
// bathymetry TIN at each cell's centre) become inactive lake cells with the lake's number, and the
// lake's stages, leakance and per-period fluxes go into the package record.
#include <vector>

class coveragerec;

// Lakes without a bathymetry TIN are named in one warning and left out; the lake data are
// replaced only when some lake remains.
void mfiMapLakes(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound);
