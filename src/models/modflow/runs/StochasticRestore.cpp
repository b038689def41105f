// Restoring the model after the stochastic runs (a member of the simulation record).
#include "data/tree/TreeItem.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/HufSetLoading.h"
#include "models/modflow/tree/HufSets.h"

namespace {

// The set remembered by the preparation, else the first item below the stored folder; null (and
// found false) when the folder path finds nothing.
ETreeItem* setToRestore(const std::string& remembered, const std::string& folderPath, bool& found) {
  found = true;
  if (!remembered.empty())
    if (ETreeItem* set = ptFindItemByFullPath(remembered)) return set;
  if (folderPath.empty()) return nullptr;
  ETreeItem* folder = ptFindItemByFullPath(folderPath);
  if (!folder) {
    found = false;
    return nullptr;
  }
  return ptGetFirstChildItem(folder);
}

}  // namespace

bool EMfSimulation::RestoreAfterStochasticRuns(bool keepRunState) {
  bool found = true;
  switch (sto1) {
    case kStochasticParameters:
      if (runMethod == kRunStochastic)
        for (EMf2kParam& p : parameters)
          if (p.randomize) p.currentValue = p.startValue;
      break;
    case kStochasticMaterialSets:
      if (keepRunState) break;
      if (ETreeItem* set = setToRestore(stochasticRun.currentMaterialSet, stoObjects[0].text, found)) set->MakeActive();
      break;
    case kStochasticHufSets:
      if (keepRunState) break;
      if (auto* set = dynamic_cast<ETreeItemHufSet*>(setToRestore(stochasticRun.currentHufSet, stoObjects[1].text, found)))
        hufLoadSet(*set);
      break;
    default: break;
  }
  return found;
}
