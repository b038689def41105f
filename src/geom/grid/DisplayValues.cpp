/*
 * Fills the shared gdDisplayValues with one value per 3D grid cell, from the active dataset or a
 * model array. gdiInitialize3DDataArrays picks the source, frees the previous arrays, resets the
 * range and then hands over to one of two fillers, which widen the range as they go. The remaining
 * functions query model arrays directly and leave the shared values alone.
 */
#include "geom/grid/DisplayValues.h"

#include <algorithm>
#include <cfloat>
#include <new>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"

displayvalues gdDisplayValues;

namespace {

// Whatever is neither MODFLOW nor MODPATH maps to transport, the dataset included, so callers rule
// out the dataset first.
GridModel modelOf(int source) {
  if (source == kSourceModflow) return GridModel::Modflow;
  if (source == kSourceModpath) return GridModel::Modpath;
  return GridModel::Transport;
}

void widen(displayvalues& d, float v) {
  d.minimum = std::min(d.minimum, v);
  d.maximum = std::max(d.maximum, v);
}

bool fromDataset(gridrec& g, displayvalues& d) {
  d.owned = true;
  functionrec* dataset = g.scalarData.GetActive(true);
  if (!dataset || !dataset->GetShownScalarValues(d.values, d.flags)) return false;
  if (d.values.empty()) return false;
  // Ids start at 1 and values at 0. The loop stops at the shorter of the two arrays, since a
  // dataset may not match the grid's cell count.
  for (size_t id = 1; id <= d.values.size() && id <= g.cells.size(); ++id)
    if (g.IsCellActive(static_cast<int>(id))) widen(d, d.values[id - 1]);
  return true;
}

bool fromModel(gridrec& g, const datasourcerec& source, displayvalues& d) {
  d.owned = true;
  const size_t n = g.cells.size();
  try {
    d.values.assign(n, 0.0f);
    d.flags.assign(n, 0);
  } catch (const std::bad_alloc&) {
    d.values.clear(), d.flags.clear();
    utOutOfMemory("gdiInitialize3DDataArrays");
    return false;
  }
  // By now the arrays have full size with flags of 0, so other MODPATH codes leave a grid of cells
  // without values.
  if (source.source == kSourceModpath && source.arrayCode != 19 && source.arrayCode != 20) return false;
  bool any = false;
  for (size_t id = 1; id <= n; ++id) {
    double value = 0.0;
    if (!g.IsCellActive(static_cast<int>(id)) ||
        !fdiGetGridModelArrayValue(modelOf(source.source), static_cast<int>(id), source, value))
      continue;
    d.values[id - 1] = static_cast<float>(value);
    d.flags[id - 1] = 1;
    // Widens with the stored float, not the double, so the range matches the values exactly.
    widen(d, d.values[id - 1]);
    any = true;
  }
  return any;
}

// True means that nothing was found; largest and smallest then keep their starting values of
// -DBL_MAX and DBL_MAX and must not be used as a range.
bool layerContourArrayRange(GridModel model, double& largest, double& smallest) {
  largest = -DBL_MAX, smallest = DBL_MAX;
  gridrec& g = ge3DGrid();
  bool none = true;
  for (int id = 1; id <= static_cast<int>(g.cells.size()); ++id) {
    double value = 0.0;
    if (!g.IsCellActive(id) || !fdiGetGridModelArrayValue(model, id, gdLayerContourOpts.source, value)) continue;
    largest = std::max(largest, value), smallest = std::min(smallest, value);
    none = false;
  }
  return none;
}

}  // namespace

bool gdiInitialize3DDataArrays(datasourcerec* record) {
  datasourcerec* source = gdGetDisplaySource(record);
  datasourcerec dataset;
  if (!source) source = &dataset;
  // Writes through the pointer, so the fallback also resets the caller's record or the chosen
  // display options.
  if (source->source != kSourceDataset && !fdiGridModelExists(modelOf(source->source))) *source = datasourcerec{0, 0, 0, 0};
  gdiFree3DDataArrays();
  displayvalues& d = gdDisplayValues;
  // An inverted range lets the first value set both ends; if no cell widens it, the minimum stays
  // above the maximum.
  d.minimum = FLT_MAX, d.maximum = -FLT_MAX;
  gridrec& g = ge3DGrid();
  if (source->source == kSourceDataset) return fromDataset(g, d);
  return fromModel(g, *source, d);
}

void gdiFree3DDataArrays() {
  displayvalues& d = gdDisplayValues;
  if (d.owned) d.values.clear();
  d.flags.clear();
  d.owned = false;
}

void gdiGetCellModelArrayValue(int cellId, datasourcerec* record, double& value) {
  const datasourcerec* source = gdGetDisplaySource(record);
  if (!source || source->arrayCode == 9 || source->arrayCode < 0 || source->arrayCode > 18) return;
  double found = 0.0;
  if (fdiGetGridModelArrayValue(GridModel::Modflow, cellId, *source, found)) value = found;
}

bool gdGetMt3dArrayRange(double& largest, double& smallest) {
  return layerContourArrayRange(GridModel::Transport, largest, smallest);
}

bool gdGetModpathArrayRange(double& largest, double& smallest) {
  return layerContourArrayRange(GridModel::Modpath, largest, smallest);
}
