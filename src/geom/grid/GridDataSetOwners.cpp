#include "geom/grid/GridDataSetOwners.h"

#include <string>

#include "data/DataSetOwner.h"
#include "data/tools/DataSetObjectTable.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

class GridOwner : public EDataSetOwner, public EDataSetObjectTable {
 public:
  explicit GridOwner(bool is2D) : is2D_(is2D) {}
  DataSetOwnerShape GetShape() const override {
    const gridrec& grid = geGrid(is2D_);
    DataSetOwnerShape shape;
    shape.isGrid = true;
    shape.cellCentred = grid.gridType == kCellCentred;
    shape.numCells = grid.NumCells();
    shape.numPoints = shape.cellCentred ? shape.numCells : grid.NumNodes();
    grid.GetDimensions(&shape.ni, &shape.nj, is2D_ ? nullptr : &shape.nk);
    return shape;
  }
  Guid GetGuid() const override { return geGrid(is2D_).guid; }
  functionlisttype& GetScalarDataSetList() override { return geGrid(is2D_).scalarData; }
  functionlisttype& GetVectorDataSetList() override { return geGrid(is2D_).vectorData; }
  // A node's value is active when any cell around it is; the grid's own numbering finds the cells.
  bool IsValueActive(int index, const std::vector<unsigned char>& flags) const override {
    const gridrec& grid = geGrid(is2D_);
    if (flags.empty()) return true;
    if (grid.gridType == kCellCentred) return index >= 0 && index < static_cast<int>(flags.size()) && flags[index];
    if (index < 0 || index >= grid.NumNodes()) return false;
    int ids[8];
    const int count = is2D_ ? geGet2DNodeCellIds(index + 1, ids, 0) : geGet3DNodeCellIds(index + 1, ids);
    for (int c = 0; c < count; ++c)
      if (ids[c] >= 1 && ids[c] <= static_cast<int>(flags.size()) && flags[ids[c] - 1]) return true;
    return false;
  }
  std::vector<unsigned char> GetCellActivity() const override {
    gridrec& grid = geGrid(is2D_);
    std::vector<unsigned char> activity(static_cast<std::size_t>(grid.NumCells()));
    for (std::size_t i = 0; i < activity.size(); ++i) activity[i] = grid.IsCellActive(static_cast<int>(i) + 1) ? 1 : 0;
    return activity;
  }

  // Cells (values at cells, or one row per activity flag) or nodes, j fastest, then i, then k; each
  // row shows the value of the id its indices have in the grid's numbering.
  std::vector<DataSetTableRow> GetTableRows(bool perCell) const override {
    const gridrec& grid = geGrid(is2D_);
    if (!grid.exists()) return {};
    const bool cells = perCell || grid.gridType == kCellCentred;
    int ni = 0, nj = 0, nk = 1;
    grid.GetDimensions(&ni, &nj, is2D_ ? nullptr : &nk);
    if (!cells) {
      ++ni;
      ++nj;
      if (!is2D_) ++nk;
    }
    std::vector<DataSetTableRow> rows;
    rows.reserve(static_cast<std::size_t>(ni) * nj * nk);
    for (int k = 1; k <= nk; ++k)
      for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= nj; ++j) {
          const int id = cells ? geGetCellIdFromCounts(grid, i, j, k, ni, nj) : geGetNodeIdFromCounts(grid, i, j, k, ni, nj);
          DataSetTableRow& row = rows.emplace_back();
          row.valueIndex = id - 1;
          row.id = std::to_string(id);
          row.indices = is2D_ ? std::vector<int>{i, j} : std::vector<int>{k, i, j};
        }
    return rows;
  }
  // Values at cells count by the cell's activity, values at nodes by the node's active bit.
  std::vector<bool> CountedValues(int numValues) const override {
    gridrec& grid = geGrid(is2D_);
    std::vector<bool> counted = dsAllValuesCounted(numValues);
    for (int index = 0; index < numValues; ++index) {
      if (grid.gridType == kCellCentred)
        counted[index] = grid.IsCellActive(index + 1);
      else if (index < grid.NumNodes())
        counted[index] = (grid.nodes[index]->flags & GRID_NODE_ACTIVE) != 0;
    }
    return counted;
  }
  void SetValuesActive(const std::vector<unsigned char>& flags) override {
    gridrec& grid = geGrid(is2D_);
    for (int index = 0; index < static_cast<int>(flags.size()); ++index) {
      const bool active = flags[index] != 0;
      if (grid.gridType == kCellCentred) {
        grid.SetCellActive(index + 1, active);
      } else if (index < grid.NumNodes()) {
        unsigned char& bits = grid.nodes[index]->flags;
        bits = static_cast<unsigned char>(active ? bits | GRID_NODE_ACTIVE : bits & ~GRID_NODE_ACTIVE);
      }
    }
  }
  // The active cells are built again from the active dataset at their next use, and the contours and
  // drawing with them.
  void ActivityChanged() override {
    gridrec& grid = geGrid(is2D_);
    grid.activeCells.clear();
    cnFreeContourListRecord(grid.contourList);
    grid.displayDirty = ~0u;
  }

 private:
  bool is2D_;
};

}  // namespace

void geInstallGridDataSetOwners() {
  static GridOwner owner2D(true), owner3D(false);
  fnSetDataSetOwner(OBJECT_GRID2D, &owner2D);
  fnSetDataSetOwner(OBJECT_GRID3D, &owner3D);
}
