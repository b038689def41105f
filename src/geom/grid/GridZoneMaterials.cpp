/*
 * Moves selected zones and their cells to another material.
 */
#include "geom/grid/GridZoneMaterials.h"

#include <set>

#include "geom/grid/GridRecord.h"

bool geSetGridZonesMaterial(gridrec& grid, int material) {
  // Collects the ids before the zones are renamed, because the cells still carry the old ones and
  // are matched by them.
  std::set<int> old;
  for (materialzone* zone = grid.materialZones.get(); zone; zone = zone->next.get())
    if (zone->selected && zone->id != material) {
      old.insert(zone->id);
      zone->id = material;
    }
  if (old.empty()) return false;
  for (gridcellrec* cell : grid.cells)
    if (cell && old.count(cell->material)) cell->material = material;
  grid.displayDirty = ~0u;
  return true;
}
