#include "geom/grid/GridDataSetOwners.h"

#include "data/DataSetOwner.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

class GridOwner : public EDataSetOwner {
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

 private:
  bool is2D_;
};

}  // namespace

void geInstallGridDataSetOwners() {
  static GridOwner owner2D(true), owner3D(false);
  fnSetDataSetOwner(OBJECT_GRID2D, &owner2D);
  fnSetDataSetOwner(OBJECT_GRID3D, &owner3D);
}
