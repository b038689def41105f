/*
 * Finds out whether a parameter's key value occurs in the model's arrays, counts recharge
 * parameter values on that basis and erases selected parameters from a list. Recharge keys are
 * looked up in the areal period blocks, keys of other types in the layer array that
 * arrayKindOfType names. Pilot points are counted through a function installed from outside.
 */
#include "models/modflow/simulation/Parameters.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

std::function<int(const std::string&)> pilotPointCounter;

constexpr int kRechargeArealKind = 4;

// 0 means that the type has no layer array, and mfParamValueInArray then answers false without
// building one.
int arrayKindOfType(int type) {
  switch (type) {
    case 0: return kArrayHorizontalK;
    case 1: return kArrayHorizontalAnisotropy;
    case 2: return kArrayVerticalK;
    case 4: return kArraySpecificStorage;
    case 5: return kArraySpecificYield;
    default: return 0;
  }
}

// Kept here so the scans inline it: the exported routine is a call per value in a shared build.
bool matchesKey(double x, double v) { return std::fabs(x - v) <= std::fabs((v + x) * 0x1p-52); }

bool holdsKey(const std::vector<double>& values, double key) {
  for (double x : values)
    if (matchesKey(x, key)) return true;
  return false;
}

// Each period's rates as the model sees them: the stored values times the period's multiplier; a
// period that repeats an earlier one adds no value of its own. The search stops at the first match.
bool rechargeHoldsKey(double key) {
  const EMfModelData* data = mfModelData().get();
  EMfBcStore* store = data ? data->GetBcStore() : nullptr;
  bool found = false;
  if (store) store->ForEachArealOwnPeriodBlock(kRechargeArealKind, [&](const std::vector<double>& values) {
    // Each block overwrites the result, so the scan has to end at a match or a later block could
    // undo it.
    found = holdsKey(values, key);
    return !found;
  });
  return found;
}

bool layersHoldKey(const mfrealarray3d& array, double key) {
  for (const auto& layer : array)
    for (const std::vector<double>& line : layer)
      if (holdsKey(line, key)) return true;
  return false;
}

}  // namespace

// The tolerance grows with the numbers: for a key of -100 it is about 4.4e-14. A key of 0 is
// matched only by 0.
bool mfMatchesKeyValue(double x, double v) { return matchesKey(x, v); }

bool mfParamValueInArray(int type, double keyValue) {
  if (type == kParamRecharge) return rechargeHoldsKey(keyValue);
  const int kind = arrayKindOfType(type);
  if (kind == 0) return false;
  mfrealarray3d values;
  const mfbcfrec* flow = mfBcfRecord().get();
  // When properties come from materials, the array is built from each cell's material id;
  // otherwise the package's own array is searched.
  if (flow && flow->dataArraysOrMaterials != 0) {
    mfintarray3d ids = mfNewIntArray3D(0);
    mfFillIntArray3DFromCells(kArrayMaterialIds, ids, false);
    values = mfNewRealArray3D(0.0);
    mfFillRealArray3DFromMaterials(kind, ids, values);
  } else {
    std::vector<double> constants;
    mfGetPackageArray3D(kind, values, constants, 0, 0);
  }
  return layersHoldKey(values, keyValue);
}

void mfSetPilotPointCounter(std::function<int(const std::string& set)> counter) {
  pilotPointCounter = std::move(counter);
}

int mfCountPilotPoints(const EMf2kParam& parameter) {
  // Until a counter is installed, the count is 0.
  return pilotPointCounter ? pilotPointCounter(parameter.PilotPoints().scatterSetName) : 0;
}

// Looks from list position first to the end and skips recharge parameters whose key occurs
// nowhere. One with a plain value counts 1, one with pilot points counts its points: a plain one
// and one with 12 points give 13.
int mfCountRechargeParamValues(int first) {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation || first < 0 || first >= static_cast<int>(simulation->parameters.size())) return 0;
  int count = 0;
  for (auto p = std::next(simulation->parameters.begin(), first); p != simulation->parameters.end(); ++p) {
    if (p->type != kParamRecharge || !mfParamValueInArray(p->type, p->key)) continue;
    count += !p->usesPilotPoints ? 1 : mfCountPilotPoints(*p);
  }
  return count;
}

// Table rows count from 1, so row 1 is list position 0, and a selection within column 0 alone
// removes nothing. Rows 2 to 3 erase positions 2 and then 1; rows outside the list are clipped.
// Ties to erased parameters are left to the caller.
int mfDeleteSelectedParameters(mfparameterlist& parameters, const mfcellrange& selection) {
  const mfcellrange& s = selection;
  if (s.minRow < 0 || s.minCol < 0 || s.maxRow < 0 || s.maxCol < 0) return 0;
  if (s.minRow > s.maxRow || s.minCol > s.maxCol || s.maxCol < 1) return 0;
  int removed = 0;
  // From the last row up, so the rows still to visit keep their parameters' positions.
  for (int row = std::min(s.maxRow, static_cast<int>(parameters.size())); row >= std::max(s.minRow, 1); --row) {
    parameters.erase(std::next(parameters.begin(), row - 1));
    ++removed;
  }
  return removed;
}
