/*
 * Resolves a parameter's interpolation options to a scatter set, point names and values, so that
 * its callers agree on all three.
 */
#include "models/modflow/mf2kfiles/PilotPointSets.h"

#include "data/DataSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

// The options cache the names they resolve; the parameter's definition does not change.
EInterpOptions& optionsOf(const EMf2kParam& param) { return const_cast<EMf2kParam&>(param).PilotPoints(); }

}  // namespace

scatterrec* mfFindPilotPointSet(const EMf2kParam& param) { return optionsOf(param).FindScatterSet(); }

std::string mfPilotPointName(const EMf2kParam& param, int point) {
  return "sc" + std::to_string(param.scatterIndex) + "v" + std::to_string(point);
}

bool mfReadPilotPointValues(const EMf2kParam& param, scatterrec& set, std::vector<float>& values) {
  values.clear();
  EInterpOptions& options = optionsOf(param);
  functionrec* dataSet = options.FindDataSet(&set);
  const int step = options.GetTimeStepIndex(dataSet);
  if (!dataSet || step < 0) return false;
  std::vector<unsigned char> active;
  // A failed read still returns true and leaves values empty, so callers must compare its size
  // with the point count before indexing, as mfWritePilotPointDefinitions does.
  if (!dataSet->GetScalarValues(step, values, active)) values.clear();
  return true;
}
