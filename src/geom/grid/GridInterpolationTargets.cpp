/*
 * Lists a grid's cell centres or node positions as flat x, y, z triples in id order, with an
 * optional byte per target for hidden ones. The grid passed must be the one is2D stands for,
 * because counts and flags come from it while positions are looked up by id alone.
 */
#include "geom/grid/GridInterpolationTargets.h"

#include <new>

#include "base/Messages.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

bool cellVisible(const gridrec& grid, int id) { return grid.cells[id - 1]->gridFlags & GRID_CELL_VISIBLE; }

// One visible cell is enough to show the node; a node for which no cell id is returned counts as
// hidden.
bool nodeHidden(const gridrec& grid, bool is2D, int nodeId) {
  int ids[8];
  const int count = is2D ? geGet2DNodeCellIds(nodeId, ids, 0) : geGet3DNodeCellIds(nodeId, ids);
  for (int c = 0; c < count; ++c)
    if (ids[c] > 0 && cellVisible(grid, ids[c])) return false;
  return true;
}

}  // namespace

bool geCollectInterpolationTargets(const gridrec& grid, bool is2D, std::vector<double>& targets,
                                   std::vector<unsigned char>* hidden) {
  const bool cells = grid.gridType == kCellCentred;
  const int count = cells ? grid.NumCells() : grid.NumNodes();
  try {
    // Reserving first lets the loop append without allocating when the lists come in empty.
    targets.reserve(3 * static_cast<size_t>(count));
    if (hidden) hidden->reserve(count);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("scInterpolateFromScatteredDataToGrid");
    return false;
  }
  for (int id = 1; id <= count; ++id) {
    Point3d p;
    if (cells) is2D ? geGet2DCellCentroid(&p, id) : geGet3DCellCentroid(&p, id);
    else is2D ? geGet2DNodeLocation(&p, id) : geGet3DNodeLocation(&p, id);
    targets.insert(targets.end(), {p.x, p.y, p.z});
    if (hidden) hidden->push_back(cells ? !cellVisible(grid, id) : nodeHidden(grid, is2D, id));
  }
  return true;
}
