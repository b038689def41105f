#include "models/modflow/tree/ZoneBudgetIds.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ModflowTreeItems.h"

namespace {

constexpr const char* kZoneBudgetName = "Zone Budget IDs";

functionrec* zoneBudgetDataSet() {
  const EMfSimulation* s = mfSimulation().get();
  return s && s->HasZoneBudgetIds() ? s->datasets->head() : nullptr;
}

EDataSetList::ScalarSteps stepsOf(const std::vector<int>& ids) {
  EDataSetList::ScalarSteps steps;
  steps.name = kZoneBudgetName;
  steps.refTime = DATASET_NONE;
  std::vector<float> values(ids.begin(), ids.end());
  float low = values.empty() ? 0.0f : values.front(), high = low;
  for (float v : values) low = std::min(low, v), high = std::max(high, v);
  steps.values.push_back(std::move(values));
  steps.times = {0.0};
  steps.minima = {low};
  steps.maxima = {high};
  return steps;
}

ETreeItem* modflowNode() {
  ETreeItem* root = ptModuleRootExists(MK_GRID3D) ? ptGetModuleRoot(MK_GRID3D) : nullptr;
  return root ? ptFindDescendantOfKind(root, TI_MODFLOW, false) : nullptr;
}

// The node that shows the ids, under the 3D grid's MODFLOW node; null without one.
ETreeItemDataSetMF* zoneBudgetNode() {
  ETreeItem* modflow = modflowNode();
  return modflow ? dynamic_cast<ETreeItemDataSetMF*>(ptFindDescendantOfKind(modflow, TI_FUNCMF, true)) : nullptr;
}

bool getIds(std::vector<int>& ids) {
  functionrec* dataset = zoneBudgetDataSet();
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!dataset || !dataset->GetScalarValues(0, values, active)) return false;
  ids.assign(values.begin(), values.end());
  return true;
}

// The copy the node shows in the grid's list is made again from the new ids when next needed.
void setIds(const std::vector<int>& ids) {
  functionrec* dataset = zoneBudgetDataSet();
  if (!dataset || ids.size() != static_cast<size_t>(dataset->GetNumValues())) return;
  dataset->DeleteTimesteps();
  fnNewFunctionToScalarList(nullptr, MK_GRID3D, stepsOf(ids), nullptr, nullptr, dataset);
  if (ETreeItemDataSetMF* node = zoneBudgetNode()) node->SetOutOfDate(true);
}

// A new grid has a new cell count: the old dataset goes and a new one of ids 1 takes its place.
void renewIds() {
  EMfSimulation* s = mfSimulation().get();
  if (!s) return;
  if (functionrec* dataset = zoneBudgetDataSet()) fnDeleteFunction(*s->datasets, &dataset);
  mfEnsureZoneBudgetIds();
}

}  // namespace

int mfEnsureZoneBudgetIds() {
  EMfSimulation* s = mfSimulation().get();
  if (!s) return 1;
  if (!s->HasZoneBudgetIds()) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    // Without cells there are no ids: they are made when the grid is.
    if (ni * nj * nk == 0) return 1;
    if (!s->datasets) s->datasets = std::make_unique<functionlisttype>();
    fnNewFunctionToScalarList(s->datasets.get(), MK_GRID3D,
                              stepsOf(std::vector<int>(static_cast<size_t>(ni) * nj * nk, 1)), nullptr, nullptr,
                              nullptr);
  }
  ETreeItem* modflow = modflowNode();
  if (modflow && !zoneBudgetNode())
    ptInsertItem(modflow, std::make_unique<ETreeItemDataSetMF>(kArrayZoneBudgetIds), false, nullptr);
  return 1;
}

void mfInstallZoneBudgetIds() { mfSetZoneBudgetAccess({getIds, setIds, renewIds}); }

ECcfRecord* mfGetCurrentCCFFunction() { return ge3DGrid().currentCcf; }
