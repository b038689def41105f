/*
 * Answers questions in two directions: from a dataset up through its tree node to the solution
 * folder, and from a folder down to its datasets and flow records. It also runs the value check
 * after a simulation, where one message flag is passed by reference through all folders checked.
 * Nothing is cached, so each answer reflects the tree as it stands at the call.
 */
#include "data/tools/SolutionQueries.h"

#include "data/DataSet.h"
#include "data/DataSetChecks.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/CcfItems.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// Null for a null dataset, and also when its tree item is missing or is no ETreeItem.
const ETreeItem* nodeOf(const functionrec* dataset) {
  return dataset ? dynamic_cast<const ETreeItem*>(dataset->GetTreeItem()) : nullptr;
}

// showMessage stays on until one dataset has told the user, so one check shows one message.
void checkSolutionFolderDataSets(const ETreeItem* item, bool& showMessage) {
  if (!item || item->GetKind() != TI_SOLUTION) return;
  std::vector<ETreeItem*> scalars;
  ptFindItemsOfKind(item, TI_FUNC, scalars);
  for (ETreeItem* node : scalars) {
    functionrec* dataset = static_cast<ETreeItemFunc*>(node)->GetDataSet();
    // Once a dataset has returned true the flag goes off, but the remaining datasets are still
    // checked, just without a message.
    if (dataset && fniCheckDataSetValues(dataset, showMessage)) showMessage = false;
  }
}

// A matching folder is taken whole and not searched further, since the later check already
// collects the datasets below it. Solution folders that do not match are searched inside.
void collectRunSolutionFolders(const ETreeItem* node, const std::string& name, int modelType,
                               std::vector<const ETreeItem*>& folders) {
  for (ETreeItem* child = ptGetFirstChildItem(node); child; child = ptGetNextSiblingItem(child)) {
    const solutionrec* record = fnGetSolutionRecord(child);
    if (record && record->modelType == modelType && child->GetName() == name)
      folders.push_back(child);
    else
      collectRunSolutionFolders(child, name, modelType, folders);
  }
}

}  // namespace

// Looks at ancestors at any depth, while fnGetDataSetSolution looks at the direct parent alone. A
// dataset in a subfolder of a solution is therefore a solution function here but has no record or
// model there.
bool fnIsSolutionFunction(const functionrec* dataset) {
  const ETreeItem* node = nodeOf(dataset);
  return node && node->HasAncestorOfKind(TI_SOLUTION);
}

solutionrec* fnGetDataSetSolution(const functionrec* dataset) {
  const ETreeItem* node = nodeOf(dataset);
  return node ? fnGetSolutionRecord(ptGetParentItem(node)) : nullptr;
}

// The 0 for no solution equals SOLUTION_OTHER, so the two cases cannot be told apart from the
// result.
int fnGetSolutionModel(const functionrec* dataset) {
  const solutionrec* record = fnGetDataSetSolution(dataset);
  return record ? record->modelType : 0;
}

bool fnIsModflowSolutionFunction(const functionrec* dataset) { return fnGetSolutionModel(dataset) == SOLUTION_MODFLOW; }

bool fnIsMt3dSolutionFunction(const functionrec* dataset) { return fnGetSolutionModel(dataset) == SOLUTION_MT3DMS; }

int fnGetModelCode(const std::string& modelName) { return fnGetModelTypeFromName(modelName); }

// The one-argument overload supplies the nodes; this one filters them by kind and drops nodes
// without a dataset.
void fnGetSolutionFunctions(const ETreeItem* folder, std::vector<functionrec*>& datasets) {
  datasets.clear();
  for (ETreeItemFunc* node : fnGetSolutionFunctions(folder)) {
    if (node->GetKind() != TI_FUNC && node->GetKind() != TI_VFUNC) continue;
    if (functionrec* dataset = node->GetDataSet()) datasets.push_back(dataset);
  }
}

// Unlike fnGetSolutionFunctions this does not clear the list, so records of several folders can be
// gathered in one vector.
void fnGetSolutionCcfFunctions(const ETreeItem* folder, std::vector<ECcfRecord*>& records) {
  if (!folder || folder->GetKind() != TI_SOLUTION) return;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) {
    if (c->GetKind() != TI_CCFFUNC) continue;
    if (ECcfRecord* record = static_cast<ETreeItemCcfFunc*>(c)->GetRecord()) records.push_back(record);
  }
}

functionrec* fnGetActiveSolutionDataSet(const ETreeItem* item) {
  for (ETreeItemFunc* node : fnGetSolutionFunctions(item)) {
    if (node->GetKind() != TI_FUNC && node->GetKind() != TI_VFUNC) continue;
    functionrec* dataset = node->GetDataSet();
    functionlisttype* list = node->GetOwnerList();
    // Each node is compared with the active dataset of its own list, so a scalar and a vector
    // dataset can both qualify; the first in node order wins.
    if (dataset && list && list->GetActive(true) == dataset) return dataset;
  }
  return nullptr;
}

void fniCheckSolutionDataSets(const ETreeItem* item) {
  bool showMessage = true;
  checkSolutionFolderDataSets(item, showMessage);
}

void fniCheckRunSolution(const std::vector<int>& moduleKinds, const std::string& solutionFile, int modelType) {
  // The name is built without "(STO)", so folders named for a stochastic run do not match.
  const std::string name = fnGetSolutionFolderName(solutionFile, modelType, false);
  std::vector<const ETreeItem*> folders;
  for (int moduleKind : moduleKinds)
    if (ETreeItem* root = ptGetModuleRoot(moduleKind)) collectRunSolutionFolders(root, name, modelType, folders);
  // The flag lives outside the loop, so a message for one folder silences those for the folders
  // after it. Calling fniCheckSolutionDataSets per folder would start with a new flag each time.
  bool showMessage = true;
  for (const ETreeItem* folder : folders) checkSolutionFolderDataSets(folder, showMessage);
}
