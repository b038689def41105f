#pragma once
// The grid cells that the pilot-point weights are recorded for, in target order: each entry names
// a layer and a cell within that layer, both 1-based (the cell of row i and column j of a layer of
// nj columns is (i - 1) * nj + j). The MODFLOW parameter code fills it before it interpolates with
// recorded weights. 32-bit numbers: a layer of more than 65535 cells is common.
#include <cstdint>
#include <vector>

struct PilotPointCell {
  int32_t layer = 0;
  int32_t cell = 0;
};

std::vector<PilotPointCell>& gePilotPointCellList();
