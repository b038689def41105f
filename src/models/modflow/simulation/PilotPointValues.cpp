/*
 * Stores computed pilot-point values as data sets on the scatter sets that the parameters name,
 * and lets the parameter code ask how many points such a set has. Both paths find the set by name
 * through the same lookup. Storing replaces an earlier data set of the same name and then points
 * the parameter at the new one.
 */
#include <algorithm>

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/OptimalValues.h"
#include "models/modflow/simulation/Parameters.h"

namespace {

constexpr int kScatter2DModule = 5;

void deleteNamed(functionlisttype& list, const std::string& name) {
  // The successor is taken before the deletion, since d may be gone afterwards. The walk continues
  // to the end, so duplicates of the name go too.
  for (functionrec* d = list.head(); d;) {
    functionrec* next = d->next.get();
    if (d->GetName() == name) fnDeleteFunction(list, &d);
    d = next;
  }
}

}  // namespace

scatterrec* mfFindNamedPilotPointSet(const EMf2kParam& parameter) {
  for (scatterrec* set : scGetScatterSets(scGet2DScatterList()))
    if (set->name == parameter.PilotPoints().scatterSetName) return set;
  return nullptr;
}

void mfStorePilotPointValues(mfparameterlist& parameters, const mfpilotpointtables& tables,
                             const std::string& fileTitle) {
  fnRefreshActiveFunction(false, kScatter2DModule);
  for (EMf2kParam& p : parameters) {
    if (!p.usesPilotPoints) continue;
    scatterrec* set = mfFindNamedPilotPointSet(p);
    const auto table = tables.find(p.scatterIndex);
    // This check comes before the deletion below, so a parameter without a set or values keeps its
    // earlier data set. It also guarantees that minmax_element has an element to point to.
    if (!set || table == tables.end() || table->second.empty()) continue;
    const std::string name = p.name + " (" + fileTitle + ")";
    deleteNamed(set->points.scalars, name);
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.times = {0.0};
    const auto [low, high] = std::minmax_element(table->second.begin(), table->second.end());
    steps.minima = {*low};
    steps.maxima = {*high};
    steps.values = {table->second};
    EDataSetNodePool pool;
    if (!fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, set->treeItem,
                                   set->treeItem ? pool.Make(false) : nullptr, nullptr))
      continue;
    // The set-up's step follows to the new data set's one step, which a later step it used would miss.
    p.PilotPoints().SetDataSetName(name);
    p.PilotPoints().SetTime(steps.times.front());
  }
}

void mfInstallPilotPointCounter() {
  mfSetPilotPointCounter([](const std::string& name) {
    // A temporary parameter carries the name, because the lookup takes a parameter and reads only
    // its set name.
    EMf2kParam named("", kParamHK, -1, 0.0);
    named.PilotPoints().SetScatterSetName(name);
    const scatterrec* set = mfFindNamedPilotPointSet(named);
    return set ? set->points.count : 0;
  });
}
