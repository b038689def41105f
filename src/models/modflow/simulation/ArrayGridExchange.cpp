/*
 * Moves cell values between MODFLOW arrays and datasets of the 2D and 3D grids, and fills arrays
 * from cell properties. Values are matched by cell id: ids count from 1, the dataset vectors from
 * 0. An arrayrec is indexed [column][row], a 3D array [layer][column][row]. The writers build a
 * single step with active flags and a range over the active cells, then hand it to
 * fnNewFunctionToScalarList; the readers fetch one step and look each cell up. The array control
 * versions go through a temporary arrayrec.
 */
#include "models/modflow/simulation/ArrayGridExchange.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"

namespace {

struct Size {
  int rows = 0, columns = 0;
};

// Rows and columns come from the 3D grid, the layer count being dropped; the 2D functions loop
// over this size.
Size modflowSize() {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  return {ni, nj};
}

}  // namespace

void mfArrayValuesTo2DGridDataSet(const arrayrec& rec, const std::string& name) {
  gridrec& g2 = ge2DGrid();
  const Size size = modflowSize();
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  try {
    steps.values.emplace_back(static_cast<size_t>(g2.NumCells()), 0.0f);
    // Cells start inactive with value 0, and stay so when the loop does not reach them.
    steps.flags.emplace_back(static_cast<size_t>(g2.NumCells()), 0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfArrayValuesTo2DGridDataSet");
    return;
  }
  std::vector<float>& values = steps.values.front();
  std::vector<unsigned char>& active = steps.flags.front();
  bool any = false;
  float low = 0.0f, high = 1.0f;
  for (int i = 0; i < size.rows; ++i)
    for (int j = 0; j < size.columns; ++j) {
      const int id = g2.CellIdFromIJ(i + 1, j + 1, -1, -1);
      // Positions the 2D grid does not have are skipped.
      if (id < 1 || id > g2.NumCells()) continue;
      // rec.value multiplies the cell values, or is itself the value of every cell when there are
      // none: 2.5 with a multiplier of 4 gives 10, no values with 4 gives 4.
      const double v = rec.hasValues() ? rec.values[j][i] * rec.value : rec.value;
      const auto value = static_cast<float>(v);
      values[id - 1] = value;
      active[id - 1] = g2.IsCellActive(id) ? 1 : 0;
      // An inactive cell keeps its value but does not widen the range.
      if (!active[id - 1]) continue;
      // The first active value replaces the starting bounds: 5, 3, 8 give 3 to 8, not 0 to 8. With
      // no active cell the range stays 0 to 1.
      low = any ? std::min(low, value) : value;
      high = any ? std::max(high, value) : value;
      any = true;
    }
  steps.minima = {low};
  steps.maxima = {high};
  steps.nc = g2.NumCells();
  EDataSetNodePool pool;
  // The new dataset is the grid's active one: its nodes and contours take it at once.
  if (fnNewFunctionToScalarList(&g2.scalarData, OBJECT_GRID2D, steps, g2.treeItem,
                                g2.treeItem ? pool.Make(false) : nullptr, nullptr))
    fnRefreshActiveFunction(false, kGridModule2D);
}

void mfArrayFrom2DGridDataSet(arrayrec& rec, functionrec& dataset, int step, bool clamp, int low, int high) {
  gridrec& g2 = ge2DGrid();
  const Size size = modflowSize();
  int ni = 0, nj = 0, nk = 0;
  g2.GetDimensions(&ni, &nj, &nk);
  // Values are matched by row and column, so both grids need the same counts; otherwise the array
  // is left as it was.
  if (ni != size.rows || nj != size.columns) {
    utMessage(MSG_WARNING, "2D grid does not match 3D grid.  Operation aborted.");
    return;
  }
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset.GetScalarValues(step, values, active)) return;
  // Filled aside and moved into rec at the end, so an early return leaves rec unchanged.
  mfmatrix read(static_cast<size_t>(size.columns), std::vector<double>(static_cast<size_t>(size.rows), 0.0));
  for (int i = 0; i < size.rows; ++i)
    for (int j = 0; j < size.columns; ++j) {
      const int id = g2.CellIdFromIJ(i + 1, j + 1, -1, -1);
      // A cell without a dataset value counts as 0 and is then clamped like the rest: with limits
      // 1 to 5 it becomes 1.
      double v = id >= 1 && id <= static_cast<int>(values.size()) ? values[id - 1] : 0.0;
      // std::clamp requires low not to exceed high.
      if (clamp) v = std::clamp(v, static_cast<double>(low), static_cast<double>(high));
      read[j][i] = v;
    }
  rec.values = std::move(read);
  // The values read are final; an old multiplier of 4 would turn a read 10 into 40.
  rec.value = 1.0;
}

functionrec* mfArrayTo3DGridDataSet(const mfrealarray3d& array, const mfintarray3d& activity, const std::string& name) {
  gridrec& g3 = ge3DGrid();
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  try {
    steps.values.emplace_back(static_cast<size_t>(g3.NumCells()), 0.0f);
    // Unlike in the 2D version cells start active, so one the array does not cover stays active
    // with value 0, though outside the range computed below.
    steps.flags.emplace_back(static_cast<size_t>(g3.NumCells()), 1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfArrayTo3DGridDataSet");
    return nullptr;
  }
  std::vector<float>& values = steps.values.front();
  std::vector<unsigned char>& active = steps.flags.front();
  bool any = false;
  float low = 0.0f, high = 1.0f;
  for (size_t k = 0; k < array.size(); ++k)
    for (size_t j = 0; j < array[k].size(); ++j)
      for (size_t i = 0; i < array[k][j].size(); ++i) {
        const gridcellrec* cell = geGet3DCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, static_cast<int>(k) + 1);
        if (!cell || cell->id() < 1 || cell->id() > values.size()) continue;
        const size_t at = static_cast<size_t>(cell->id()) - 1;
        values[at] = static_cast<float>(array[k][j][i]);
        // A cell beyond the extent of the activity array counts as active, so an empty activity
        // array makes every cell active.
        const bool on = k >= activity.size() || j >= activity[k].size() || i >= activity[k][j].size() ||
                        activity[k][j][i] != 0;
        active[at] = on ? 1 : 0;
        if (!on) continue;
        low = any ? std::min(low, values[at]) : values[at];
        high = any ? std::max(high, values[at]) : values[at];
        any = true;
      }
  steps.minima = {low};
  steps.maxima = {high};
  steps.nc = g3.NumCells();
  EDataSetNodePool pool;
  return fnNewFunctionToScalarList(&g3.scalarData, OBJECT_GRID3D, steps, g3.treeItem,
                                   g3.treeItem ? pool.Make(false) : nullptr, nullptr);
}

bool mfArrayFrom3DGridDataSet(functionrec& dataset, int step, mfrealarray3d& array) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // A dataset of another cell count is refused before the array is touched. The active flags are
  // not consulted, so inactive cells pass on their values too.
  if (!dataset.GetScalarValues(step, values, active) || static_cast<int>(values.size()) != ge3DGrid().NumCells())
    return false;
  // The caller sizes the array beforehand; its extents drive the loops, and an element without a
  // matching cell keeps its old value.
  for (size_t k = 0; k < array.size(); ++k)
    for (size_t j = 0; j < array[k].size(); ++j)
      for (size_t i = 0; i < array[k][j].size(); ++i) {
        const gridcellrec* cell = geGet3DCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, static_cast<int>(k) + 1);
        if (cell && cell->id() >= 1 && cell->id() <= values.size())
          array[k][j][i] = values[static_cast<size_t>(cell->id()) - 1];
      }
  return true;
}

void mfControlTo2DGridDataSet(const EArrayControl& control, const std::string& name) {
  arrayrec temporary;
  control.ToArrayRec(temporary);
  mfArrayValuesTo2DGridDataSet(temporary, name);
}

void mfControlFrom2DGridDataSet(EArrayControl& control, functionrec& dataset, int step, bool clamp, int low,
                                int high) {
  arrayrec temporary;
  // Loaded first so that, when the exchange below stops early, the control gets its own contents
  // back.
  control.ToArrayRec(temporary);
  mfArrayFrom2DGridDataSet(temporary, dataset, step, clamp, low, high);
  control.FromArrayRec(temporary);
}

bool mfFillArrayFromMaterials(arrayrec& rec, int code, int layer, int index) {
  const Size size = modflowSize();
  try {
    // Zeroed first, so positions with no 3D cell hold 0. Only the values are filled; rec.value
    // keeps what the caller put there.
    rec.values.assign(static_cast<size_t>(size.columns), std::vector<double>(static_cast<size_t>(size.rows), 0.0));
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int i = 1; i <= size.rows; ++i)
    for (int j = 1; j <= size.columns; ++j) {
      // The layer counts from 1, like the row and column passed with it.
      if (const gridcellrec* cell = geGet3DCell(i, j, layer))
        mfGetCellValueOfKind(cell, code, index, rec.values[j - 1][i - 1]);
    }
  return true;
}
