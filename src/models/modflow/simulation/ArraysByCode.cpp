/*
 * Gathers one array of the simulation into a block that the caller has sized. Recharge and ET
 * codes are read from the model data as a series per cell and spread over stress periods; the
 * other accepted codes are read from the cells into a scratch array and copied layer by layer,
 * with the constant of each layer's record going to factors. The parameter search builds on this:
 * it turns a parameter type into an array code, fetches that array and lists the layers in which
 * the key value occurs.
 */
#include "models/modflow/simulation/ArraysByCode.h"

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The transport arrays the transport data hold per cell (ICBUND to the SEAM3D reducers).
bool isTransportCode(int code) { return code >= kArrayIcbund && code <= kArrayReducerStartConc; }

// Accepts 11 to 23, 26, 27, 30 to 48 and 51. IBOUND (10), lake and material ids (24, 25) and the
// zone arrays 50 and 52 are refused, so a request for them changes nothing.
bool isCellCode(int code) {
  return (code >= kArrayStartingHeads && code <= kArraySpecificYield) || code == kArrayHorizontalAnisotropy ||
         code == kArrayVerticalAnisotropy || isTransportCode(code) || code == kArrayAquiferPorosity;
}

// Any code other than recharge is taken for an ET one, so this may be asked only about the four
// areal codes; fillFromArealData makes sure of that by testing the areal index first. A unit
// number of 0 means the package is off.
bool arealPackageOn(int code) {
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return false;
  const int slot = code == kArrayRechargeRate ? mfIunitSlots().rch1 : mfIunitSlots().evt1;
  return basic->iunit[slot] != 0;
}

// Value t of cell n (rows of the first layer, columns within each row) goes to [t][row][column].
void fillFromArealData(int code, mfrealarray3d& values) {
  const int areal = mfArealArrayOfKind(code);
  if (areal < 0 || !arealPackageOn(code) || !mfModelData() || values.empty() || values[0].empty()) return;
  BcCellSeries series;
  std::vector<double> multipliers;
  if (!mfModelData()->GetArealBcValues(areal, &series, &multipliers)) return;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // With 5 columns, cell 7 lands in row 1, column 2, both from 0. The test on columns keeps the
  // division from running with 0, and periods or cells beyond the caller's block are dropped.
  for (size_t n = 0; n < series.size() && columns > 0; ++n) {
    const size_t row = n / static_cast<size_t>(columns), column = n % static_cast<size_t>(columns);
    for (size_t t = 0; t < series[n].size() && t < values.size(); ++t)
      if (row < values[t].size() && column < values[t][row].size()) values[t][row][column] = series[n][t];
  }
}

// The cells hold one vertical value for leakance, Kv and Kh/Kv.
int storedCode(int code) { return code == kArrayVerticalAnisotropy ? kArrayVerticalK : code; }

}  // namespace

void mfGetArrayByCode(int code, mfrealarray3d& values, std::vector<double>& factors, int species, bool rowsFirst) {
  if (code == kArrayRechargeRate || code == kArrayEtRate || code == kArrayEtSurface || code == kArrayExtinctionDepth) {
    fillFromArealData(code, values);
    return;
  }
  if (!isCellCode(code) || values.empty() || values[0].empty()) return;
  const size_t second = values[0].size(), third = values[0][0].size();
  // The scratch array is indexed by layer, column, row, whichever order the caller chose for
  // values.
  mfrealarray3d cells = mfNewRealArray3D(0.0);
  // This writes to the cells themselves, not to a copy, and has to come before the read below so
  // that inactive cells are fetched as 0.
  if (code == kArrayWetDry && mfSimulation())
    for (gridcellrec* cell : ge3DGrid().cells)
      if (mfcellrec* mf = mfCellRecord(cell); mf && mf->ibound == 0) mfSetCellWetDry(*mf, 0.0);
  mfReadArrayValues(storedCode(code), species, cells);
  for (size_t k = 0; k < values.size(); ++k) {
    // The record is looked up under the code asked for, while the cell values come from the stored
    // one: code 27 reads the cells as 21 but takes its constant from the record of 27. Without a
    // record the caller's factor stays.
    const arrayrec* rec = mfGetLayerArrayRec(code, species, static_cast<int>(k));
    if (rec && k < factors.size()) factors[k] = rec->value;
    for (size_t a = 0; a < second && a < values[k].size(); ++a)
      for (size_t b = 0; b < third && b < values[k][a].size(); ++b) {
        // Grid indices count from 1. For a = 2 and b = 4, rowsFirst gives row 3, column 5;
        // otherwise it is row 5, column 3.
        const int row = static_cast<int>(rowsFirst ? a : b) + 1, column = static_cast<int>(rowsFirst ? b : a) + 1;
        // An entry without a grid cell keeps the value the caller put there.
        if (!geGet3DCell(row, column, static_cast<int>(k) + 1)) continue;
        const size_t i = static_cast<size_t>(row - 1), j = static_cast<size_t>(column - 1);
        values[k][a][b] = cells[k][j][i];
      }
  }
}

void mfGetParameterLayers(const EMf2kParam& param, std::vector<int>& layers) {
  layers.clear();
  int code = 0;
  switch (param.type) {
    case kParamHK: code = kArrayHorizontalK; break;
    case kParamHANI: code = kArrayHorizontalAnisotropy; break;
    case kParamVK: code = kArrayVerticalK; break;
    case kParamSS: code = kArraySpecificStorage; break;
    case kParamSY: code = kArraySpecificYield; break;
    default: return;
  }
  int rows = 0, columns = 0, count = 0;
  geGet3DGridDimensions(&rows, &columns, &count);
  if (rows <= 0 || columns <= 0 || count <= 0) return;
  // Sized as layer, row, column to agree with the rowsFirst argument of the call below.
  mfrealarray3d values(static_cast<size_t>(count),
                       std::vector<std::vector<double>>(static_cast<size_t>(rows), std::vector<double>(columns, 0.0)));
  std::vector<double> factors(static_cast<size_t>(count), 1.0);
  mfGetArrayByCode(code, values, factors, -1, true);
  const double key = param.key;
  for (int k = 0; k < count; ++k) {
    bool found = false;
    // The key is compared with the plain cell values; the layer constants in factors are not
    // multiplied in.
    for (const auto& line : values[static_cast<size_t>(k)])
      for (double v : line) found = found || mfMatchesKeyValue(v, key);
    if (found) layers.push_back(k);
  }
}
