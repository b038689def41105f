/*
 * Treats the solution folders under a folder, or a plain list of datasets, as runs and writes what
 * they show together as scalar datasets of the 3D grid. The statistics route gathers one dataset
 * per run for each result name, lets fnComputeRunStatistics reduce them and stores four datasets.
 * The two threshold routes only fill a ThresholdInput with runs and pick a reference dataset;
 * storeProbability then adds the value count and the times, computes and stores. Both routes end
 * in store, which gives null without a 3D grid.
 */
#include "data/tools/StochasticFolders.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/RiskAnalysis.h"
#include "data/tools/RunStatistics.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

constexpr int DATA_CODE_SPECIES = 11;

// Looks at direct children only, so a solution in a nested folder is not a run. The tree order is
// kept, and it matters: the first run with a scalar dataset decides the model for the whole
// analysis.
std::vector<ETreeItemSolution*> runsOf(const ETreeItem* folder) {
  std::vector<ETreeItemSolution*> runs;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == TI_SOLUTION) runs.push_back(static_cast<ETreeItemSolution*>(c));
  return runs;
}

std::vector<functionrec*> scalarsOf(const ETreeItem* solution) {
  std::vector<functionrec*> datasets;
  // Nodes that hold no dataset are dropped, so callers can dereference each entry and take front()
  // once the list is known not to be empty.
  for (ETreeItemFunc* node : fnGetSolutionFunctions(solution))
    if (node->GetKind() == TI_FUNC && node->GetDataSet()) datasets.push_back(node->GetDataSet());
  return datasets;
}

// Values per step on the 3D grid: its cells, or its nodes when it is mesh-centred and nodes asked.
int gridValueCount(bool nodesOfMeshCentred) {
  const EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  if (!grid) return 0;
  const DataSetOwnerShape shape = grid->GetShape();
  if (!shape.isGrid) return nodesOfMeshCentred ? shape.numPoints : shape.numCells;
  // A grid with nk of 0 counts as one layer: 10 x 5 x 0 gives 50 cells. With nk of 2 the same grid
  // has 100 cells, and 11 * 6 * 3 = 198 nodes when it is mesh-centred.
  const int k = std::max(shape.nk, 1);
  if (nodesOfMeshCentred && !shape.cellCentred) return (shape.ni + 1) * (shape.nj + 1) * (k + 1);
  return shape.ni * shape.nj * k;
}

functionrec* store(const EDataSetList::ScalarSteps& steps, ETreeItem* parent, EDataSetNodePool& pool) {
  EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  if (!grid) return nullptr;
  return fnNewFunctionToScalarList(&grid->GetScalarDataSetList(), MK_GRID3D, steps, parent, pool.Make(false),
                                   nullptr);
}

// The probability dataset of the runs, with the reference dataset's steps, under the folder (the
// 3D grid's root without one), made active and shown. Null when there is nothing to count, which
// the user is told, or when the dataset could not be written, which its writer told.
functionrec* storeProbability(ThresholdInput& input, functionrec* reference, const std::string& title,
                              ETreeItem* folder) {
  // Set here for both callers, which leave the field at 0. It has to come before the check below,
  // which also rejects a missing grid through the count of 0.
  input.numValues = gridValueCount(true);
  // Without a run there is nothing to count: no dataset rather than one of zeros.
  if (!reference || input.runs.empty() || input.numValues <= 0) {
    utMessage(MSG_WARNING, RISK_NOTHING_TEXT);
    return nullptr;
  }
  reference->GetTimes(input.times);
  // The computation makes one result step per entry in times, so an empty list would give a
  // dataset without steps. One zero per step of the reference stands in, and at least one: a
  // reference reporting 0 steps still gets a single step at 0.0.
  if (input.times.empty()) input.times.assign(std::max(reference->GetNumTimesteps(), 1), 0.0);
  EDataSetList::ScalarSteps steps = fnComputeThresholdProbability(input, title);
  steps.refTime = DATASET_NONE;
  steps.nc = static_cast<int>(input.activity.size());
  EDataSetNodePool pool;
  // A null folder falls back to the root of the 3D grid module, so the new node has a parent in
  // both cases.
  functionrec* result = store(steps, folder ? folder : ptGetModuleRoot(MK_GRID3D), pool);
  const DataSetItemServices& services = fnGetDataSetItemServices();
  if (result) fnRefreshActiveFunction(false, MK_GRID3D);
  // requestRedraw is an optional hook and is tested before the call; the redraw comes after the
  // refresh so that it can show the new active dataset.
  if (result && services.requestRedraw) services.requestRedraw();
  return result;
}

}  // namespace

// Result names come from the first usable run alone. Each name is then searched for in all runs of
// the same model, and the datasets found are reduced together.
int fnStatisticalAnalysis(ETreeItem* folder) {
  const std::vector<ETreeItemSolution*> runs = runsOf(folder);
  auto first = std::find_if(runs.begin(), runs.end(), [](const ETreeItemSolution* s) {
    return s->GetSolution() && !scalarsOf(s).empty();
  });
  // Having no run with a scalar dataset ends quietly with 0, unlike an unsupported model, which
  // warns the user.
  if (first == runs.end()) return 0;
  const int model = (*first)->GetSolution()->modelType;
  // This one dataset sets the step count and the reference time for all names, not just for its
  // own result.
  functionrec* reference = scalarsOf(*first).front();
  std::vector<std::string> names;
  if (model == SOLUTION_MODFLOW) {
    names.push_back("Head");
  } else if (model == SOLUTION_MT3DMS) {
    // A species that appears only in a later run is not analysed. When no dataset carries the
    // code, names stays empty and the function returns 0.
    for (functionrec* d : scalarsOf(*first))
      if (d->dataCode == DATA_CODE_SPECIES) names.push_back(d->GetName());
  } else {
    utMessage(MSG_WARNING, STATISTICS_MODEL_TEXT);
    return 0;
  }
  const int n = gridValueCount(false);
  EDataSetNodePool pool;
  EProgress progress;
  progress.Begin("Performing statistical analysis");
  int made = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    // Maps progress within one name to progress over all of them: with 4 names, halfway through
    // the second gives (1 + 0.5) / 4 = 0.375.
    const auto nameDone = [&](double fraction) {
      progress.Update((static_cast<double>(k) + fraction) / static_cast<double>(names.size()));
    };
    std::vector<EDataSet*> selected;
    for (ETreeItemSolution* run : runs) {
      if (!run->GetSolution() || run->GetSolution()->modelType != model) continue;
      const std::vector<functionrec*> datasets = scalarsOf(run);
      // A run gives at most one dataset per name, the first whose name contains the text, so
      // "Head" also finds "Head_1". The comparison is case-sensitive.
      auto named = std::find_if(datasets.begin(), datasets.end(), [&](functionrec* d) {
        return d->GetName().find(name) != std::string::npos;
      });
      // Only the number of steps is compared with the reference; the times themselves are not.
      if (named != datasets.end() && (*named)->GetNumTimesteps() == reference->GetNumTimesteps())
        selected.push_back(*named);
    }
    if (selected.empty()) continue;
    const RunStatistics statistics = fnComputeRunStatistics(selected, n, name, reference->GetRefTime(), nameDone);
    // A dataset that could not be stored is left out of the count, so the result need not be a
    // multiple of four.
    for (const auto* steps : {&statistics.mean, &statistics.minimum, &statistics.maximum, &statistics.stdev})
      if (store(*steps, folder, pool)) ++made;
  }
  return made;
}

functionrec* fnThresholdProbability(const std::vector<thresholdrec>& conditions, int model,
                                    const std::vector<ETreeItem*>& solutions, const std::string& title,
                                    ETreeItem* folder, bool useAnd, const ThresholdMatch& matches,
                                    const std::vector<unsigned char>& activity) {
  ThresholdInput input;
  input.conditions = conditions;
  input.matches = matches;
  input.useAnd = useAnd;
  input.activity = activity;
  functionrec* reference = nullptr;
  for (ETreeItem* solution : solutions) {
    const solutionrec* record = fnGetSolutionRecord(solution);
    // A skipped solution is not a run at all and does not enter the divisor of the probability.
    if (!record || record->modelType != model) continue;
    std::vector<EDataSet*> datasets;
    for (ETreeItemFunc* node : fnGetSolutionFunctions(solution)) {
      if (!node->GetDataSet()) continue;
      // The first dataset met in an accepted solution gives the steps, whether or not a condition
      // applies to it.
      if (!reference) reference = node->GetDataSet();
      datasets.push_back(node->GetDataSet());
    }
    // The run is added even when its list is empty. It then counts in the divisor, and with
    // nothing tested it meets the conditions.
    input.runs.push_back(std::move(datasets));
  }
  return storeProbability(input, reference, title, folder);
}

// Leaves matches empty, which makes all conditions apply to each realisation.
functionrec* fnThresholdProbabilityOther(const std::vector<thresholdrec>& conditions,
                                         const std::vector<functionrec*>& realisations, const std::string& title,
                                         ETreeItem* folder, bool useAnd, const std::vector<unsigned char>& activity) {
  ThresholdInput input;
  input.conditions = conditions;
  input.useAnd = useAnd;
  input.activity = activity;
  functionrec* reference = nullptr;
  for (functionrec* realisation : realisations) {
    // Null entries are not runs: five realisations with one null are divided by 4.
    if (!realisation) continue;
    if (!reference) reference = realisation;
    input.runs.push_back({realisation});
  }
  return storeProbability(input, reference, title, folder);
}
