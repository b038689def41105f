#pragma once
// Specified heads from the map: the heads MODAEM models give along "MODAEM head" arcs, and the
// specified-head polygons, arcs and points turned into CHD cells that reach the store at once, so
// that the river, drain, general-head and well entries of those cells can be taken out.
#include <map>
#include <string>
#include <vector>

class coveragerec;

// MODAEM conceptual-model name -> 3D cell id -> head.
using mfModaemHeadTable = std::map<std::string, std::map<int, double>>;

// The heads of every MODAEM model that a MODFLOW coverage's "MODAEM head" arcs refer to, at the
// centroids of their cells; one evaluation per model, the cells of earlier coverages first.
void mfiComputeModaemHeads(const std::vector<coveragerec*>& coverages, mfModaemHeadTable& heads);
// The specified-head cells of the coverages: every cell of a feature's layer range that is not
// inactive becomes variable-head active (the sign of a fixed head dropped) and takes CHD values.
void mfiMapSpecifiedHeads(const std::vector<coveragerec*>& coverages, const mfModaemHeadTable& heads,
                          std::vector<int>& ibound);
