/*
 * Checks the areal recharge and evapotranspiration arrays and adds the findings to the error list
 * as numeric codes. Both entry points read their arrays through arealValues and look for stress
 * periods in which every cell is zero. The evapotranspiration check also compares the surface with
 * the cell bottoms of the check grid. Code -1 is added when the zero tests ran and found nothing,
 * and -2 when no error was found.
 */
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/griddata/ModelData.h"

namespace {

enum { kEtSurface = 0, kExtinctionDepth = 1, kMaxEtRate = 2, kRechargeFlux = 4 };

// Entry c of the arrays belongs to cell c + 1, one value per stress period.
BcCellSeries arealValues(int kind) {
  // Stays empty without model data, and the checks then see zero periods and find nothing. The
  // multipliers are fetched only because the call delivers them too.
  BcCellSeries values;
  std::vector<double> multipliers;
  if (const EMfModelData* data = mfModelData().get()) data->GetArealBcValues(kind, &values, &multipliers);
  return values;
}

// The first cell sets the period count for all; at() reads 0.0 where another cell's series is
// shorter.
int periodsOf(const BcCellSeries& values) { return values.empty() ? 0 : static_cast<int>(values.front().size()); }

double at(const BcCellSeries& values, size_t c, int p) {
  const std::vector<double>& series = values[c];
  return p < static_cast<int>(series.size()) ? series[static_cast<size_t>(p)] : 0.0;
}

// The code, with the stress period as its second number, for each period whose values are all zero.
bool checkAllZeroPeriods(mcErrorList& list, const BcCellSeries& values, int code) {
  bool found = false;
  for (int p = 0; p < periodsOf(values); ++p) {
    bool allZero = true;
    // The first nonzero value ends the scan of the period.
    for (size_t c = 0; c < values.size() && allZero; ++c) allZero = mfiIsZero(at(values, c, p));
    if (allZero) mcAddError(list, code, -1, p + 1), found = true;
  }
  return found;
}

// Per period, the first column whose unconfined cells above the last layer lie below the ET surface.
bool checkEtBelowBottoms(mcErrorList& list, const BcCellSeries& surface) {
  const mfCheckGrid g = mfiReadCheckGrid();
  if (!g.complete) return false;
  bool found = false;
  for (int p = 0; p < periodsOf(surface); ++p) {
    std::vector<mcErrorRecord> scratch;
    int counted = 0;
    for (size_t c = 0; c < surface.size() && scratch.empty(); ++c) {
      int i = 0, j = 0, k = 0;
      // Values past the last grid cell have no column to look up.
      if (static_cast<int>(c) >= geNum3DGridCells()) break;
      geGet3DCellIJK(static_cast<int>(c) + 1, &i, &j, &k, -1, 0, 0);
      // The last layer is left out, so a grid of one layer gives no record here.
      for (int layer = 1; layer < g.nk; ++layer) {
        const int type = g.LayerType(layer);
        const int id = g.CellId(i, j, layer);
        if ((type != 1 && type != 3) || id < 1 || !g.Active(id)) continue;
        ++counted;
        // With the surface at 10.0, a bottom at 12.0 is recorded and one at exactly 10.0 is not.
        if (g.Cell(id).bottom > at(surface, c, p)) scratch.push_back({9, id, -1});
      }
    }
    if (counted == 0 || scratch.empty()) continue;
    found = true;
    // The record of a whole column carries the layer count.
    if (static_cast<int>(scratch.size()) == counted)
      mcAddError(list, 10, g.nk);
    else
      mcManageErrorDataList(list, static_cast<int>(scratch.size()), scratch.data());
  }
  return found;
}

}  // namespace

void mfiCheckRecharge(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -6);
  // Suppressed warnings skip the test and the -1 alike. The -2 below is unconditional because
  // recharge has no error test.
  if (!options.suppressWarnings && !checkAllZeroPeriods(list, arealValues(kRechargeFlux), 38)) mcAddError(list, -1);
  mcAddError(list, -2);
}

void mfiCheckET(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -7);
  // This leaves before the comparison with the cell bottoms as well, not just before the zero
  // tests.
  if (options.suppressWarnings) {
    mcAddError(list, -2);
    return;
  }
  const BcCellSeries surface = arealValues(kEtSurface);
  bool warned = checkAllZeroPeriods(list, surface, 39);
  // With |= the right side runs whatever was found before, so each array gets its own codes; ||
  // would stop at the first finding.
  warned |= checkAllZeroPeriods(list, arealValues(kExtinctionDepth), 40);
  warned |= checkAllZeroPeriods(list, arealValues(kMaxEtRate), 41);
  const bool erred = checkEtBelowBottoms(list, surface);
  if (!warned) mcAddError(list, -1);
  if (!erred) mcAddError(list, -2);
}
