/*
 * Holds one shared set of saved elevations and materials for the grid's cells, along with a
 * property table that grows as values are set. Creating the arrays takes the copy, restoring
 * writes it back and drops it, and freeing drops it unused. All three clear the properties too
 * when they drop the set, so properties must be set after creation and read before the restore.
 */
#include "geom/solid/intersect/SavedCellArrays.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SolidIntersectList.h"

namespace {

struct savedcells {
  std::vector<double> tops, bottoms;
  std::vector<int> materials;
  std::vector<std::array<double, CELL_PROPERTY_SLOTS>> properties;  // by cell index, as far as one was set
};
savedcells saved;

}  // namespace

mfcellrec& goiCellModflow(gridcellrec& cell) {
  mfcellrec* block = fdiMakeModflowCellRecord(&cell);
  if (!block) throw std::bad_alloc();
  return *block;
}

double goiCellProperty(int cell, int slot) {
  if (cell < 0 || static_cast<std::size_t>(cell) >= saved.properties.size() || slot < 0 || slot >= CELL_PROPERTY_SLOTS)
    return 0.0;
  return saved.properties[static_cast<std::size_t>(cell)][static_cast<std::size_t>(slot)];
}

void goiSetCellProperty(int cell, int slot, double value) {
  if (cell < 0 || slot < 0 || slot >= CELL_PROPERTY_SLOTS) return;
  const std::size_t at = static_cast<std::size_t>(cell);
  // Cells skipped over get zeros: setting cell 7 in an empty table makes 8 entries.
  if (at >= saved.properties.size()) saved.properties.resize(at + 1, {});
  saved.properties[at][static_cast<std::size_t>(slot)] = value;
}

bool goiCreateTemporaryElevationArrays(int cellCount) {
  goiFreeTemporaryElevationArrays();
  // In mesh mode nothing is saved, and the restore returns early to match.
  if (goiIsMeshMode()) return true;
  const GridCellArray& cells = ge3DGrid().cells;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(cellCount, 0)), cells.size());
  try {
    saved.tops.resize(n), saved.bottoms.resize(n), saved.materials.resize(n);
  } catch (const std::bad_alloc&) {
    goiFreeTemporaryElevationArrays();
    utOutOfMemory("goiCreateTemporaryElevationArrays");
    return false;
  }
  for (std::size_t c = 0; c < n; ++c) {
    gridcellrec& cell = *cells[c];
    const mfcellrec& block = goiCellModflow(cell);
    saved.tops[c] = block.top, saved.bottoms[c] = block.bottom, saved.materials[c] = cell.material;
  }
  return true;
}

void goiRestoreTemporaryElevationArrays(int cellCount) {
  if (goiIsMeshMode()) return;
  const GridCellArray& cells = ge3DGrid().cells;
  // Limited to what was saved and what the grid still has; a negative cellCount sets no further
  // limit. A second restore finds nothing and changes nothing.
  std::size_t n = std::min(saved.tops.size(), cells.size());
  if (cellCount >= 0) n = std::min(n, static_cast<std::size_t>(cellCount));
  for (std::size_t c = 0; c < n; ++c) {
    mfcellrec& block = goiCellModflow(*cells[c]);
    block.top = saved.tops[c], block.bottom = saved.bottoms[c];
    cells[c]->material = saved.materials[c];
  }
  goiFreeTemporaryElevationArrays();
}

void goiFreeTemporaryElevationArrays() { saved = savedcells{}; }
