/*
 * Collects the names of all datasets in the list, the active one's included, and hands them to
 * utMakeUniqueName with the active name as the starting point.
 */
#include "app/transform/ElevationDatasetName.h"

#include <set>

#include "base/text/UniqueName.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"

bool gnNewElevationDatasetName(functionlisttype& scalars, std::string& name) {
  functionrec* active = scalars.GetActive(false);
  if (!active) return false;
  std::set<std::string> names;
  for (functionrec* dataset = scalars.head(); dataset; dataset = dataset->next.get()) names.insert(dataset->GetName());
  name = active->GetName();
  utMakeUniqueName(names, name);
  return true;
}
