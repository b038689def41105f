#pragma once
// The grid cells that the pilot-point weights are recorded for, in target order: each entry names
// a layer and a cell within that layer, both 1-based. The MODFLOW parameter code fills it before it
// interpolates with recorded weights.
#include <cstdint>
#include <vector>

struct PilotPointCell {
  uint16_t layer = 0;
  uint16_t cell = 0;
};

std::vector<PilotPointCell>& gePilotPointCellList();
