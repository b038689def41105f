/*
 * Builds the elevation dataset of a 2D or 3D grid through one shared template, buildGridElevation,
 * which prepares the dataset, opens its file, has a grid-specific fill compute values and range,
 * and writes the single step. The 2D fill repeats one elevation and also moves the grid's nodes to
 * it, while the 3D fill takes the z of each cell centre or node. Null grids and grids without
 * cells are turned away before the template is reached.
 */
#include "data/tools/GridNodeElevation.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <new>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tree/TreeKinds.h"

namespace {

constexpr const char* BUILDER = "noBuildGridNodeElevationFunction";

// The range starts inverted so that the first tracked value replaces both ends; a fill that does
// not track must set both itself.
struct ElevationStep {
  std::vector<float> values;
  double minimum = DBL_MAX;
  double maximum = -DBL_MAX;
};

// The value count follows the centring, while the flag count is the cell count for both: a
// mesh-centred grid of 6 cells and 12 nodes stores 12 values beside 6 flags.
int numValues(const ENodeElevationGrid& grid) { return grid.IsCellCentred() ? grid.NumCells() : grid.NumNodes(); }

// Shared frame of both grids: prepare the dataset, open its file, fill and write the single step.
// fill answers the step's values and range; it runs only once the file is open. A new dataset is
// made beside the old elevation dataset, which is kept, and becomes the active one.
template <typename Fill>
bool buildGridElevation(ENodeElevationGrid& grid, int moduleKind, const std::string& name,
                        const std::vector<unsigned char>& flags, Fill fill, bool asNew = false) {
  functionlisttype& scalars = grid.GetScalarDataSetList();
  bool created = false;
  // With no second active dataset, fnPrepareElevationDataSet has to make a new one; otherwise it
  // would reset the old dataset and reuse it.
  if (asNew) scalars.setSecondActive(nullptr);
  functionrec* dataset = fnPrepareElevationDataSet(scalars, moduleKind, name, numValues(grid), grid.NumCells(), created);
  if (!dataset) return false;
  FilePtr file = fnOpenElevationFile(*dataset, fnGetBinaryObjectType(moduleKind), BUILDER);
  if (!file) {
    fnDeleteFunction(scalars, &dataset);
    return false;
  }
  ElevationStep step;
  try {
    step.values.resize(dataset->GetNumValues());
  } catch (const std::bad_alloc&) {
    utOutOfMemory(BUILDER);
    return false;
  }
  // Runs after the file is open and the memory is there, so a failure of either leaves the 2D
  // grid's node elevations unchanged.
  fill(step);
  if (!fnWriteElevationStep(*dataset, file.get(), step.values, flags, step.minimum, step.maximum)) return false;
  // Closed before the grid is marked built and the dataset activated, so that whoever reads the
  // values then finds a complete file.
  file.reset();
  grid.SetElevationBuilt();
  if (asNew || !scalars.GetActive(true)) scalars.SetActive(dataset);
  return true;
}

// Takes the value in single precision, as stored, so the range matches what the file holds.
void track(ElevationStep& step, float v) {
  step.minimum = std::min(step.minimum, static_cast<double>(v));
  step.maximum = std::max(step.maximum, static_cast<double>(v));
}

// Without the true-layer display a cell-centred grid's range spans its bottom and top corner cells:
// cell (1, 1, 1) and the cell L layers up the vertical axis.
void setCornerCellRange(const ENodeElevationGrid3D& grid, ElevationStep& step) {
  const std::array<int, 3> order = grid.GetOrder();
  // The sign is dropped because only the axis matters here; the third direction follows by
  // elimination. Order {1, -3, 2} with 5 layers gives vertical 1 and top cell (1, 5, 1).
  const int vertical = std::abs(order[0]) == 3 ? 0 : std::abs(order[1]) == 3 ? 1 : 2;
  std::array<int, 3> top{1, 1, 1};
  top[vertical] = grid.NumLayers();
  const double low = grid.GetCellCentroid(grid.GetCellId(1, 1, 1)).z;
  const double high = grid.GetCellCentroid(grid.GetCellId(top[0], top[1], top[2])).z;
  // Numbering may run up or down the vertical axis, so cell (1, 1, 1) can be the higher of the
  // two.
  step.minimum = std::min(low, high);
  step.maximum = std::max(low, high);
}

}  // namespace

namespace {

bool build2DGridElevation(ENodeElevationGrid2D* grid, const std::string& name, const std::vector<unsigned char>& flags,
                          bool asNew) {
  EWaitCursor wait;
  wait.Begin();
  if (!grid || grid->NumCells() < 1) return false;
  grid->ReleaseInsertionArray();
  return buildGridElevation(
      *grid, MK_GRID2D, name, flags,
      [&](ElevationStep& step) {
        const double z = grid->GetElevation();
        std::fill(step.values.begin(), step.values.end(), static_cast<float>(z));
        grid->SetNodeElevations(z);
        step.minimum = step.maximum = z;
      },
      asNew);
}

}  // namespace

bool noBuildGridNodeElevationFunction(ENodeElevationGrid2D* grid, const std::vector<unsigned char>& flags) {
  return build2DGridElevation(grid, "default", flags, false);
}

bool noBuildGridNodeElevationFunction(ENodeElevationGrid2D* grid, const std::string& name) {
  return build2DGridElevation(grid, name, {}, true);
}

bool noBuildGridNodeElevationFunction(ENodeElevationGrid3D* grid, const std::vector<unsigned char>& flags) {
  EWaitCursor wait;
  wait.Begin();
  if (!grid || grid->NumCells() < 1) return false;
  return buildGridElevation(*grid, MK_GRID3D, "elevation", flags, [&](ElevationStep& step) {
    const bool cellCentred = grid->IsCellCentred();
    const bool trueLayers = grid->IsTrueLayerDisplay();
    for (int id = 1; id <= static_cast<int>(step.values.size()); ++id) {
      const Point3d p = cellCentred ? grid->GetCellCentroid(id) : grid->GetNodeLocation(id);
      step.values[id - 1] = static_cast<float>(p.z);
      // Only this case takes its range from the values; the other two set it after the loop.
      if (cellCentred && trueLayers) track(step, step.values[id - 1]);
    }
    if (!cellCentred) {
      // Nodes reach the grid's own limits, so origin and extent give the range: origin -10 and
      // extent 25 make -10 to 15.
      step.minimum = grid->GetOriginZ();
      step.maximum = grid->GetOriginZ() + grid->GetZExtent();
    } else if (!trueLayers) {
      setCornerCellRange(*grid, step);
    }
  });
}
