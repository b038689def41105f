// The options record's view of the scatter sets: which set and dataset a run takes.
#include <cstdio>

#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"

scatterrec* EInterpOptions::FindScatterSet() {
  scatterlisttype& list = is2D ? scGet2DScatterList() : scGet3DScatterList();
  scatterrec* found = nullptr;
  for (scatterrec* set = list.head; set && !found; set = set->next)
    if (set->name == scatterSetName) found = set;
  // When no set has the stored name, the active one is used and its name is written back, so the
  // record names the set really taken.
  if (!found) found = scGetActiveScatterSet(list);
  if (found) scatterSetName = found->name;
  return found;
}

functionrec* EInterpOptions::FindDataSet(scatterrec* set) {
  if (!set) return nullptr;
  functionlisttype& datasets = set->points.scalars;
  for (functionrec* dataSet = datasets.head(); dataSet; dataSet = dataSet->next.get())
    if (dataSet->GetName() == dataSetName) return dataSet;
  // The fallback also replaces the stored time, because a time chosen for another dataset need not
  // exist in this one.
  functionrec* active = datasets.GetActive(true);
  if (!active) return nullptr;
  dataSetName = active->GetName();
  time = active->GetTime(active->GetCurrentTimestep());
  return active;
}

std::string EInterpOptions::GetDefaultDataSetName() {
  // Both finders may rewrite the record, so asking for a default name can change its set, dataset
  // and time.
  scatterrec* set = FindScatterSet();
  if (!set) return {};
  functionrec* dataSet = FindDataSet(set);
  std::string name = dataSet ? dataSet->GetName() : dataSetName;
  const std::string method = GetMethodNames(false);
  // A single step needs no time in the name: "head" with constant IDW gives "head_idw_const".
  if (dataSet && dataSet->GetNumTimesteps() == 1) {
    name += "_" + method;
  } else if (allTimeSteps) {
    name += "_" + method + "_all";
  } else {
    char text[64];
    std::snprintf(text, sizeof text, "_%.2f", time);
    name += text + method;
  }
  if (useLog) name += "_log";
  return name;
}
