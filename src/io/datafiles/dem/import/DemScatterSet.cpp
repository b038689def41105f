/*
 * Turns the held elevation grid into a 2D scatter set and returns it. The grid is walked column by
 * column, and a cell with a value gives one point and one entry in the elevation list, which
 * becomes the set's dataset. The import state is cleared last, so both early returns leave the
 * grid in place.
 */
#include "io/datafiles/dem/import/DemScatterSet.h"

#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "io/datafiles/dem/import/DemFiles.h"
#include "io/datafiles/dem/import/DemImportState.h"

scatterrec* dmDEMToScatterSet(const std::string& name) {
  const demimportrec& state = dmDEMImportState();
  std::string setName = dmiFileName(name);
  if (!scAskConvertedSetName(setName)) return nullptr;
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, setName);
  if (!set) return nullptr;
  std::vector<float> elevations;
  // Each bound starts at the far end of the float range, so the first value read replaces both.
  float low = 3.4028235e38f, high = -3.4028235e38f;
  for (int i = 0; i < state.ncols && state.HasGrid(); ++i)
    for (int j = state.nrows - 1; j >= 0; --j) {
      const demcellrec& cell = state.cells[i][j];
      if (!cell.HasValue()) continue;
      // The point's number is the count of values so far plus one: after three values the next is
      // 4, and cells without a value leave no gap.
      if (!scPushConvertedPoint(*set, i * state.dx + state.xmin, j * state.dy + state.ymin, cell.elevation,
                                static_cast<int>(elevations.size()) + 1)) {
        utOutOfMemory("dmDEMToScatterSet");
        break;
      }
      elevations.push_back(cell.elevation);
      low = std::min(low, cell.elevation), high = std::max(high, cell.elevation);
    }
  vrReverseVertexList(set->points);
  scComputeScatterSetCenter(set);
  // A grid without values still gives its "elevations": one step of no values.
  EDataSetList::ScalarSteps steps;
  steps.name = "elevations";
  steps.times = {0.0};
  steps.minima = {low};
  steps.maxima = {high};
  steps.values = {std::move(elevations)};
  EDataSetNodePool pool;
  functionrec* dataset = fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, set->treeItem,
                                                   set->treeItem ? pool.Make(false) : nullptr, nullptr);
  fnRefreshActiveFunction(false, SCATTER_KIND_2D);
  scAddDataSet(dataset, set);
  dmClearDEMData();
  return set;
}
