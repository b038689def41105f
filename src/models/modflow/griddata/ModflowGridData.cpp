/*
 * Holds the one grid-data object of the simulation and the callbacks to its zone-budget dataset,
 * both in file-local variables that the free functions work on. HUF data belong to the grid data,
 * so deleting or renewing the grid data drops them too, and the HUF getters answer null or false
 * while there are none. The column and row edits change a row-by-row array and keep its number of
 * values equal to rows times cols.
 */
#include "models/modflow/griddata/ModflowGridData.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "wingui/draw/DisplayLists.h"

namespace {

std::unique_ptr<mfgriddata> gridData;
ZoneBudgetAccess zoneBudgetAccess;
bool hufChanged = false;

}  // namespace

void mfcolumnarray::InsertColumnCopy(int index) {
  if (index < 0 || index > cols) return;
  std::vector<double> grown;
  grown.reserve(static_cast<size_t>(rows) * (cols + 1));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      // With three columns and index 2 the sources are 0, 1, 1, 2: the new column repeats its left
      // neighbour and the later ones shift by one. With index 0 they are 0, 0, 1, 2.
      const int from = c < index ? c : c == index ? (index > 0 ? index - 1 : 0) : c - 1;
      grown.push_back(cols > 0 ? at(r, from) : 0.0);
    }
  // at() uses cols as the stride, so cols may change only after the last old value was read.
  values = std::move(grown);
  ++cols;
}

void mfcolumnarray::InsertRowCopy(int index) {
  if (index < 0 || index > rows) return;
  const int from = index > 0 ? index - 1 : 0;
  std::vector<double> row(static_cast<size_t>(cols), 0.0);
  if (rows > 0)
    for (int c = 0; c < cols; ++c) row[c] = at(from, c);
  // An index equal to rows gives the end of the values, so the row is appended.
  values.insert(values.begin() + static_cast<std::ptrdiff_t>(index) * cols, row.begin(), row.end());
  ++rows;
}

void mfcolumnarray::DropColumns(int first, int last) {
  if (first < 0 || last < first || last >= cols) return;
  const int dropped = last - first + 1;
  std::vector<double> kept;
  kept.reserve(static_cast<size_t>(rows) * (cols - dropped));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (c < first || c > last) kept.push_back(at(r, c));
  values = std::move(kept);
  cols -= dropped;
}

void mfcolumnarray::DropRows(int first, int last) {
  if (first < 0 || last < first || last >= rows) return;
  // With four columns, dropping rows 1 to 2 erases the values from 4 up to, but not including, 12.
  values.erase(values.begin() + static_cast<std::ptrdiff_t>(first) * cols,
               values.begin() + static_cast<std::ptrdiff_t>(last + 1) * cols);
  rows -= last - first + 1;
}

mfgriddata* mfGetGridData() { return gridData.get(); }

mfgriddata& mfNewGridData() {
  gridData = std::make_unique<mfgriddata>();
  return *gridData;
}

void mfDeleteGridData() { gridData.reset(); }

mfhufrec::mfhufrec(int numLayers) : layerTypes(static_cast<size_t>(std::max(numLayers, 0)), 1) {
  mfInitializeArrayControl(wetDryArrays, numLayers, kRealArray);
}

bool& mfHufChanged() { return hufChanged; }

mfhufrec* mfGetHUFData() { return gridData ? gridData->huf.get() : nullptr; }

arrayrec* mfGetHufLayerArray(int layer) {
  mfhufrec* huf = mfGetHUFData();
  if (!huf || layer < 0 || static_cast<std::size_t>(layer) >= huf->wetDryArrays.size()) return nullptr;
  return &huf->wetDryArrays[static_cast<std::size_t>(layer)];
}

bool mfHasHUFData() { return mfGetHUFData() != nullptr; }

mfhufrec* mfNewHUFData(int numLayers) {
  if (!gridData) return nullptr;
  gridData->huf = std::make_unique<mfhufrec>(numLayers);
  return gridData->huf.get();
}

void mfDeleteHufSets() {
  if (ETreeItem* folder = ptGetHufDataFolder()) {
    if (ETreeItem* fallback = ptGetDefaultHufData()) fallback->MakeActive();
    ptDeleteItemAndObject(folder, false);
  }
  if (gridData) gridData->hufItems.clear();
}

// The folder goes whether or not HUF data exist, so that no sets outlive them.
void mfDeleteHUFData() {
  mfDeleteHufSets();
  if (!gridData || !gridData->huf) return;
  drDeleteDisplayList("3d_grid_huf");
  gridData->huf.reset();
}

void mfSetZoneBudgetAccess(ZoneBudgetAccess access) { zoneBudgetAccess = std::move(access); }

// Calling an empty std::function throws, so the callback is tested first.
bool mfGetZoneBudgetIds(std::vector<int>& ids) { return zoneBudgetAccess.get && zoneBudgetAccess.get(ids); }

std::vector<int> mfGetDistinctZoneBudgetIds() {
  std::vector<int> ids;
  mfGetZoneBudgetIds(ids);
  // The set sorts the ids and drops repeats: 3, 1, 3 comes back as 1, 3. Without an installed
  // reader ids is still empty here, and so is the result.
  const std::set<int> distinct(ids.begin(), ids.end());
  return {distinct.begin(), distinct.end()};
}

void mfSetZoneBudgetIds(const std::vector<int>& ids) {
  if (zoneBudgetAccess.set) zoneBudgetAccess.set(ids);
}

void mfRenewZoneBudgetIds() {
  if (zoneBudgetAccess.renew) zoneBudgetAccess.renew();
}
