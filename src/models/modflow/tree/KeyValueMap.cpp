/*
 * Computes, for one MODFLOW array, the cell values that each parameter key stands for. The array's
 * id leads to a parameter type, and each simulation parameter of that type starts from its current
 * value or from its interpolated pilot points. A factor array may then scale the cells, and the
 * result is repeated for the output times.
 */
#include "models/modflow/tree/KeyValueMap.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "models/times/SimulatorTimes.h"

namespace {

// The parameter's pilot points interpolated to the 3D cells' centroids, within its bounds; false
// when the centroids cannot be held or the interpolation fails.
bool keyValuesFromPilotPoints(const EMf2kParam& param, int cellCount, std::vector<float>& values) {
  std::vector<double> centroids;
  try {
    centroids.resize(static_cast<size_t>(cellCount) * 3);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("InitilizeKeyValues");
    return false;
  }
  for (int id = 1; id <= cellCount; ++id) {
    // Cell ids count from 1 and each takes three numbers: cell 2 fills places 3 to 5.
    Point3d c;
    geGet3DCellCentroid(&c, id);
    double* at = &centroids[static_cast<size_t>(id - 1) * 3];
    at[0] = c.x, at[1] = c.y, at[2] = c.z;
  }
  EInterpOptions options = param.PilotPoints();
  sciInterpRequest request;
  request.targets = &centroids;
  request.targetKind = kGridModule3D;
  sciInterpResults results;
  unsigned char abort = 0;
  // A result of another length is refused too, since the values are matched to cells by position
  // alone.
  if (!scInterpolateToPoints(request, options, results, abort) || abort || results.values.empty() ||
      results.values.front().size() != static_cast<size_t>(cellCount))
    return false;
  values = std::move(results.values.front());
  const float low = static_cast<float>(param.min), high = static_cast<float>(param.max);
  // std::clamp needs its bounds in order, and min and max may be given either way round: with min
  // 10 and max 1, a value of 20 becomes 10.
  for (float& v : values) v = std::clamp(v, std::min(low, high), std::max(low, high));
  return true;
}

}  // namespace

int mfArrayParameterType(int arrayId) {
  int type = -1;
  mfArrayCodeToParamType(arrayId, type);
  return type;
}

void ptBuildKeyValueMap(const EModflowArrayNode& node, KeyValueMap& map) {
  map.clear();
  const int type = mfArrayParameterType(node.GetArrayId());
  EMfSimulation* simulation = mfSimulation().get();
  // The map is already cleared here, so an array that takes no parameters leaves it empty and not
  // with the previous array's values.
  if (type < 0 || !simulation) return;
  std::vector<EMf2kParam*> params;
  EMf2kParam::CollectByType(simulation->parameters, type, params);
  if (params.empty()) return;
  std::vector<double> times;
  mfGetOutputTimes(times);
  const int cellCount = ge3DGrid().NumCells();
  for (const EMf2kParam* param : params) {
    // The current value fills each cell first; interpolated pilot points replace the whole array.
    std::vector<float> values(static_cast<size_t>(cellCount), static_cast<float>(param->currentValue));
    if (param->usesPilotPoints && !keyValuesFromPilotPoints(*param, cellCount, values)) return;
    std::vector<float> factors;
    if (param->GetEffectiveArrayType(simulation->runMethod) == kArrayTypeSingle &&
        param->GetRealizationArray(factors, 0))
      for (size_t n = 0; n < values.size() && n < factors.size(); ++n) values[n] *= factors[n];
    // With three output times the key gets three equal arrays; without output times it still gets
    // one. Should two parameters share a key, the later one wins.
    map[param->key].assign(std::max<size_t>(times.size(), 1), values);
  }
}
