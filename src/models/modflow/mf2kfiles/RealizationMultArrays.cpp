// The multiplier arrays of one realisation of a stochastic run: the kept key arrays of the HK layers
// and the recharge periods written again with the realisation's values of the "Mult. Arrays"
// parameters.
#include "models/modflow/mf2kfiles/RealizationMultArrays.h"

#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

mfparamkeyvalues mfRealizationKeyValues(const EMfSimulation& s, int realization) {
  mfparamkeyvalues values;
  for (const EMf2kParam& p : s.parameters) {
    std::vector<float> cells;
    if (p.GetRealizationArray(cells, realization)) values[p.key] = std::move(cells);
  }
  return values;
}

mfparamkeyvalues mfLayerKeyValues(const mfparamkeyvalues& cells, int layer, int rows, int columns) {
  mfparamkeyvalues out;
  const size_t areal = static_cast<size_t>(rows) * static_cast<size_t>(columns);
  // On a grid of one layer the cells' values are in cell order, which need not be row by row.
  const bool cellValues = areal == static_cast<size_t>(ge3DGrid().NumCells());
  for (const auto& [key, values] : cells) {
    if (values.size() == areal && !cellValues) {
      out[key] = values;
      continue;
    }
    std::vector<float>& slice = out[key];
    slice.reserve(areal);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) {
        const gridcellrec* cell = geGet3DCell(i, j, layer);
        const size_t id = cell ? cell->id() : 0;
        slice.push_back(id >= 1 && id <= values.size() ? values[id - 1] : 1.0f);
      }
  }
  return out;
}

void EMfSimulation::GetArrayTypesByKey(int type, std::map<int, int>& types) const {
  types.clear();
  for (const EMf2kParam& p : parameters)
    if (p.type == type) types[p.key] = p.GetEffectiveArrayType(runMethod);
}

void EMfSimulation::WriteRealizationMultArrays(int realization) {
  mfparameterarrays arrays;
  arrays.target = mfarraytarget{name};
  arrays.binaryArrays = useBinary;
  arrays.arrayPrintCode = echoArrays;
  arrays.scratchFiles = std::move(keyArrayFiles);
  const mfparamkeyvalues values = mfRealizationKeyValues(*this, realization);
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
      const std::string arrayName = kind.prefix + std::to_string(n);
      mfRealLayer layer;
      if (!LoadKeyArrayFile(arrays, layer, arrayName, rows, columns)) continue;
      // Recharge lies on the top layer's cells.
      const mfparamkeyvalues own = mfLayerKeyValues(values, kind.type == kParamHK ? n : 1, rows, columns);
      WriteMultArray(arrays, layer, arrayName, types, arrayName, &own, true);
    }
  }
  keyArrayFiles = std::move(arrays.scratchFiles);
}
