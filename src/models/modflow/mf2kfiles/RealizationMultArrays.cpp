// The multiplier arrays of one realisation of a stochastic run: the kept key arrays of the HK layers
// and the recharge periods written again with the realisation's values of the "Mult. Arrays"
// parameters.
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// The values of one layer (from 1), row by row, as the multiplier arrays take them: a dataset of one
// value per grid cell gives the layer's cells; one of a value per row and column is areal already.
mfparamkeyvalues layerValues(const mfparamkeyvalues& cells, int layer, int rows, int columns) {
  mfparamkeyvalues out;
  const size_t areal = static_cast<size_t>(rows) * static_cast<size_t>(columns);
  for (const auto& [key, values] : cells) {
    if (values.size() == areal) {
      out[key] = values;
      continue;
    }
    std::vector<float>& slice = out[key];
    slice.reserve(areal);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) {
        const gridcellrec* cell = geGet3DCell(i, j, layer);
        const size_t id = cell ? cell->id : 0;
        slice.push_back(id >= 1 && id <= values.size() ? values[id - 1] : 1.0f);
      }
  }
  return out;
}

}  // namespace

void EMfSimulation::GetArrayTypesByKey(int type, std::map<int, int>& types) const {
  types.clear();
  for (const EMf2kParam& p : parameters)
    if (p.type == type) types[p.key] = p.GetEffectiveArrayType(runMethod);
}

void EMfSimulation::WriteRealizationMultArrays(mfparameterarrays& arrays, int realization) const {
  mfparamkeyvalues values;
  for (const EMf2kParam& p : parameters) {
    std::vector<float> cells;
    if (p.GetRealizationArray(cells, realization)) values[p.key] = std::move(cells);
  }
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const struct {
    int type;
    const char* prefix;
    int count;
  } kinds[] = {{kParamHK, "KHLAY", layers}, {kParamRecharge, "RCHLAY", mfGetNumStressPeriods()}};
  for (const auto& kind : kinds) {
    mfparamkeymap types;
    GetArrayTypesByKey(kind.type, types);
    for (int n = 1; n <= kind.count; ++n) {
      const std::string name = kind.prefix + std::to_string(n);
      mfRealLayer layer;
      if (!LoadKeyArrayFile(arrays, layer, name, rows, columns)) continue;
      // Recharge lies on the top layer's cells.
      const mfparamkeyvalues own = layerValues(values, kind.type == kParamHK ? n : 1, rows, columns);
      WriteMultArray(arrays, layer, name, types, name, &own, true);
    }
  }
}
