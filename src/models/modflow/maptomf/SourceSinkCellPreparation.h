#pragma once
// Before any boundary condition is transferred: every cell that a source/sink feature reaches
// becomes a variable-head active cell, and what its type's list held in those cells goes.
#include <vector>

class coveragerec;

// Features of every type but "spec. head" and "NONE", polygons, arcs and points of each coverage;
// a seepage face reaches only the top cell of its range that is not inactive.
void mfiPrepareSourceSinkCells(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound);
