/*
 * Sums the dissolved mass in the 3D grid and finds the datasets and time steps to sum it from.
 * mtMassStepPairs decides which head step goes with which concentration step, and
 * mtComputeStepMass weighs one such pair. Cell ids count from 1 and index both value lists, so
 * each dataset must hold one value per grid cell.
 */
#include "models/mt3d/runs/TransportMass.h"

#include "data/DataSet.h"
#include "data/tools/SolutionQueries.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

functionrec* firstOfModel(const char* model) {
  const int code = fnGetModelCode(model);
  for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get())
    if (fnGetSolutionModel(d) == code) return d;
  return nullptr;
}

// A negative index from the search becomes step 0, so callers can use the result directly.
int nearestStep(functionrec& dataset, double time) {
  const int index = dataset.FindNearestTimestepIndex(time);
  return index < 0 ? 0 : index;
}

}  // namespace

std::vector<mtmasssteps> mtMassStepPairs(functionrec& concentration, bool allConcentration, functionrec& heads,
                                         bool allHeads, int selected) {
  mtmasssteps single;
  if (selected < 0) {
    single.head = nearestStep(heads, concentration.GetTime(0));
  } else {
    single.concentration = selected;
    // With selected 5, ten head steps give head step 5, while three head steps give the one
    // nearest in time to concentration step 5.
    single.head = selected < heads.GetNumTimesteps() ? selected : nearestStep(heads, concentration.GetTime(selected));
  }
  if (!allConcentration) return {single};
  std::vector<mtmasssteps> pairs;
  for (int i = 0; i < concentration.GetNumTimesteps(); ++i)
    pairs.push_back({i, allHeads ? nearestStep(heads, concentration.GetTime(i)) : single.head});
  return pairs;
}

std::optional<double> mtComputeStepMass(functionrec& concentration, int concentrationStep, functionrec& heads,
                                        int headStep, const mtmassoptions& options) {
  std::vector<float> c, h;
  std::vector<unsigned char> cActive, hActive;
  if (!concentration.GetScalarValues(concentrationStep, c, cActive) || !heads.GetScalarValues(headStep, h, hActive))
    return std::nullopt;
  const gridrec& grid = ge3DGrid();
  if (c.size() != h.size() || c.size() != static_cast<size_t>(grid.NumCells())) return std::nullopt;
  double mass = 0.0;
  for (const gridcellrec* cell : grid.cells) {
    const size_t n = cell->id() - 1;
    // An id below 1 would make n a wrong or wrapped index, so it is refused before n is used.
    if (cell->id() < 1 || n >= c.size()) continue;
    // An empty activity list means that the dataset marks no cell inactive.
    if ((!hActive.empty() && !hActive[n]) || (!cActive.empty() && !cActive[n])) continue;
    // Written as a negated inside test, so a value that is not a number is left out along with
    // those on or beyond the bounds.
    if (options.useRange && !(c[n] > options.rangeMin && c[n] < options.rangeMax)) continue;
    if (options.selectedOnly && !(cell->gridFlags & GRID_CELL_SELECTED)) continue;
    double top = 0.0, bottom = 0.0;
    if (!geGetCellTopBottom(cell, &top, &bottom) || !mtCellRecord(cell)) continue;
    const double head = h[n];
    // Holds the water level within the cell. For bottom 0 and top 10, a head of 4 stays 4, 12
    // becomes 10, and -1 becomes 0, which adds no mass.
    const double wet = head > bottom && head < top ? head : (head <= bottom ? bottom : top);
    double dx = 0.0, dy = 0.0, dz = 0.0;
    geGet3DCellSize(cell->i(), cell->j(), cell->k(), &dx, &dy, &dz);
    // The wet height takes the place of dz. Concentration 2, wet height 4, porosity 0.25, a 10 by
    // 10 cell and factor 1 add 200.
    mass += c[n] * (wet - bottom) * mtCellRecord(cell)->prsity * dx * dy * options.factor;
  }
  return mass;
}

bool mtGridHasMassRecords() {
  const gridrec& grid = ge3DGrid();
  // An empty grid is refused here, as the loop alone would accept it.
  if (grid.cells.empty()) return false;
  for (const gridcellrec* cell : grid.cells)
    if (!mtCellRecord(cell) || !mfCellRecord(cell)) return false;
  return true;
}

bool mtIsConcentrationDataset(const functionrec* dataset) {
  if (!dataset) return false;
  if (dataset->dataCode == kSolutionTransport) return true;
  const int model = fnGetSolutionModel(dataset);
  // Code 0 is ruled out first, so it cannot match a name whose code is also 0.
  return model != 0 && (model == fnGetModelCode("MT3DMS") || model == fnGetModelCode("RT3D") ||
                        model == fnGetModelCode("SEAM3D"));
}

bool mtIsHeadDataset(const functionrec* dataset) { return dataset && dataset->dataCode == kSolutionHeads; }

functionrec* mtFindConcentrationDataset() {
  functionrec* active = ge3DGrid().scalarData.GetActive(false);
  // The active dataset wins by its data code alone, whichever transport model made it.
  if (active && active->dataCode == kSolutionTransport) return active;
  for (const char* model : {"SEAM3D", "RT3D", "MT3DMS"})
    if (functionrec* found = firstOfModel(model)) return found;
  return nullptr;
}

functionrec* mtFindHeadDataset() {
  functionrec* active = ge3DGrid().scalarData.GetActive(false);
  if (mtIsHeadDataset(active)) return active;
  return firstOfModel("MODFLOW");
}
