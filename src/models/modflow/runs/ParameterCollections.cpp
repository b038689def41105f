// The parameter list in the flat forms the run dialogs and the results file need (members of the
// simulation and parameter records).
#include "geom/scatter/ScatterSet.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

// Gives one value for a plain parameter and one per pilot point otherwise. The result is empty
// when the pilot point set is not found.
void EMf2kParam::GetCurrentValues(std::vector<double>& values) const {
  values.clear();
  if (!usesPilotPoints) {
    values.push_back(currentValue);
    return;
  }
  scatterrec* set = mfFindPilotPointSet(*this);
  if (!set) return;
  std::vector<float> pointValues;
  mfReadPilotPointValues(*this, *set, pointValues);
  // Points beyond the values read count as 0, so the length always equals the point count.
  for (int n = 0; n < set->points.count; ++n)
    values.push_back(n < static_cast<int>(pointValues.size()) ? pointValues[n] : 0.0);
}

// Appends without clearing, unlike GetCurrentParameterValues. Both walk the parameters in the same
// order: a plain parameter followed by one with three pilot points gives four names and four
// values, matched by position.
void EMfSimulation::CollectEstimatedParameterNames(std::vector<std::string>& names) const {
  for (const EMf2kParam& p : parameters) {
    if (!p.usesPilotPoints) {
      names.push_back(p.name);
      continue;
    }
    if (const scatterrec* set = mfFindPilotPointSet(p))
      for (int n = 1; n <= set->points.count; ++n) names.push_back(mfPilotPointName(p, n));
  }
}

void EMfSimulation::GetCurrentParameterValues(std::vector<double>& values) const {
  values.clear();
  std::vector<double> one;
  for (const EMf2kParam& p : parameters) {
    // GetCurrentValues clears its argument first, so one buffer serves all parameters.
    p.GetCurrentValues(one);
    values.insert(values.end(), one.begin(), one.end());
  }
}

// Appends pointers to the simulation's own records, not copies, so they are valid only as long as
// those records are.
void EMfSimulation::CollectArrayParameters(std::vector<const EMf2kParam*>& records) const {
  for (const EMf2kParam& p : parameters)
    if (p.arrayType == kArrayTypeMultiple || (runMethod == kRunStochastic && p.randomize)) records.push_back(&p);
}
