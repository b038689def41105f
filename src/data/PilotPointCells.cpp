/*
 * Holds one shared list, created on first use and handed out for callers to change.
 */
#include "data/PilotPointCells.h"

std::vector<PilotPointCell>& gePilotPointCellList() {
  static std::vector<PilotPointCell> cells;
  return cells;
}
