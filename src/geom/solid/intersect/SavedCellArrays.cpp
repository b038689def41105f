#include "geom/solid/intersect/SavedCellArrays.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SolidIntersectList.h"

namespace {

struct savedcells {
  std::vector<double> tops, bottoms;
  std::vector<int> materials;
};
savedcells saved;

}  // namespace

mfcellrec& goiCellModflow(gridcellrec& cell) {
  if (!cell.data) cell.data = std::make_unique<gridcelldata>();
  if (!cell.data->modflow) cell.data->modflow = std::make_unique<mfcellrec>();
  return *cell.data->modflow;
}

double goiCellProperty(const gridcellrec& cell, int slot) {
  if (!cell.data || static_cast<std::size_t>(slot) >= cell.data->values.size()) return 0.0;
  return cell.data->values[static_cast<std::size_t>(slot)];
}

bool goiCreateTemporaryElevationArrays(int cellCount) {
  goiFreeTemporaryElevationArrays();
  if (goiIsMeshMode()) return true;
  const std::vector<gridcellrec*>& cells = ge3DGrid().cells;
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
  const std::vector<gridcellrec*>& cells = ge3DGrid().cells;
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
