/*
 * Expands one pilot-point parameter into a parameter per point. The set and its values are looked
 * up first, then a single interpolation records the weights of the whole set, and the loop passes
 * each name and value to the caller's callback before writing that point's weights under the same
 * name. The recorded weights are shared state, so the exits after the interpolation succeeds
 * release them.
 */
#include "models/modflow/mf2kfiles/PilotPointDefinitions.h"

#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "models/modflow/mf2kfiles/PilotPointMultipliers.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"

int mfWritePilotPointDefinitions(const EMf2kParam& p, mfparameterarrays* zoneMult,
                                 const mfpilotpointdefinition& define) {
  scatterrec* set = mfFindPilotPointSet(p);
  std::vector<float> values;
  if (!set || !mfReadPilotPointValues(p, *set, values)) {
    utMessage(2, kPilotPointOptionsError);
    return -1;
  }
  const int points = set->points.count;
  if (points <= 0 || static_cast<int>(values.size()) < points) return -1;
  if (zoneMult && !mfInterpolatePilotPointWeights(p)) return -1;
  EProgress progress;
  progress.Begin("Saving pilot points", 0.01);
  for (int n = 1; n <= points; ++n) {
    const std::string name = mfPilotPointName(p, n);
    define(name, values[n - 1]);
    if (zoneMult && !mfWritePilotPointMultiplierArray(*zoneMult, name, n)) {
      inFreePointWeights();
      return -1;
    }
    progress.Update(static_cast<double>(n) / points);
  }
  progress.Update(1.0);
  // A weight per point and cell is large and nothing after the arrays reads it.
  inFreePointWeights();
  return points;
}
