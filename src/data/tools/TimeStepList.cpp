/*
 * Finds the time steps behind a tree node, lists them as numbered labels and applies the one
 * chosen. A node leads either to a dataset, through ptGetNodeDataSet, or to a flow record, through
 * flowRecordWithSteps, and both listing and applying rely on these two. Applying sets the step,
 * activates the node and hands the step on to the rest of its solution; the display is refreshed
 * only when that reports a change.
 */
#include "data/tools/TimeStepList.h"

#include "data/DataSet.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/CcfItems.h"
#include "data/tools/items/CcfTimeSteps.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// The kind is checked before the static_cast, which does no check itself. A record without time
// steps also gives null, so callers need to test only the pointer.
ECcfRecord* flowRecordWithSteps(const ETreeItem* node) {
  if (!node || node->GetKind() != TI_CCFFUNC) return nullptr;
  ECcfRecord* record = static_cast<const ETreeItemCcfFunc*>(node)->GetRecord();
  return record && tsHasTimeSteps(*record) ? record : nullptr;
}

// The node whose dataset a selected node stands for: a solution folder's active dataset's node.
ETreeItem* dataSetNode(ETreeItem* node) {
  if (!node || node->GetKind() != TI_SOLUTION) return node;
  functionrec* active = fnGetActiveSolutionDataSet(node);
  // Null when the folder has no active dataset or when that dataset's tree item is not an
  // ETreeItem.
  return active ? dynamic_cast<ETreeItem*>(active->GetTreeItem()) : nullptr;
}

void numberEntries(const std::vector<std::string>& labels, TimeStepEntries& list) {
  // The label number starts at 1 but the position in the list starts at 0: the entry "3.  ..." has
  // index 2, the same base as selected.
  for (size_t i = 0; i < labels.size(); ++i) list.entries.push_back(std::to_string(i + 1) + ".  " + labels[i]);
}

// Every dataset of the solution that holds the node takes step n; with flows, so do the solution's
// flow records.
void applySolutionStep(const ETreeItem* node, int n, bool flows) {
  // The node's direct parent is taken as the solution folder.
  const ETreeItem* folder = ptGetParentItem(node);
  for (ETreeItemFunc* companion : fnGetSolutionFunctions(folder)) {
    functionrec* dataset = companion->GetDataSet();
    // A dataset too short for the step keeps its own: for n = 5, one with 3 steps is left alone.
    if (dataset && n < dataset->GetNumTimesteps()) dataset->SetCurrentTimestep(n);
  }
  if (!flows) return;
  std::vector<ECcfRecord*> records;
  fnGetSolutionCcfFunctions(folder, records);
  for (ECcfRecord* record : records)
    if (n < record->GetNumTimesteps()) record->SetCurrentTimestep(n);
}

bool applyDataSetStep(ETreeItem* node, int n) {
  functionrec* dataset = ptGetNodeDataSet(node);
  // Choosing the current step again counts as no change, which spares the activation and the
  // refresh.
  if (!fnIsTransient(dataset) || n < 0 || n >= dataset->GetNumTimesteps() || n == dataset->GetCurrentTimestep())
    return false;
  dataset->SetCurrentTimestep(n);
  node->MakeActive();
  // Activation may make the node's dataset anew (a simulation array out of date is rebuilt from the
  // model), so the chosen step goes to the dataset the node holds now.
  dataset = ptGetNodeDataSet(node);
  // Still reports a change, because the step was set and the node activated before the dataset
  // went away.
  if (!dataset) return true;
  if (n < dataset->GetNumTimesteps()) dataset->SetCurrentTimestep(n);
  if (fnIsSolutionFunction(dataset)) applySolutionStep(node, n, fnIsModflowSolutionFunction(dataset));
  return true;
}

bool applyFlowStep(ETreeItem* node, int n) {
  ECcfRecord* record = flowRecordWithSteps(node);
  // n is the position in the list; the step it stands for is what gets compared, stored and passed
  // to the solution. A negative step leaves before the record is dereferenced on the next line.
  const int step = fnGetCcfTimestep(record, n);
  if (step < 0 || step == record->GetCurrentTimestep()) return false;
  record->SetCurrentTimestep(step);
  node->MakeActive();
  // Passing false moves the solution's datasets but leaves its other flow records where they are.
  if (node->HasAncestorOfKind(TI_SOLUTION)) applySolutionStep(node, step, false);
  return true;
}

}  // namespace

functionrec* ptGetNodeDataSet(const ETreeItem* node) {
  if (!node) return nullptr;
  if (node->GetKind() == TI_SOLUTION) return fnGetActiveSolutionDataSet(node);
  if (node->GetKind() != TI_FUNC && node->GetKind() != TI_VFUNC && node->GetKind() != TI_ARRAY) return nullptr;
  auto* kvx = dynamic_cast<const ETreeItemKVX*>(node);
  return kvx ? static_cast<functionrec*>(kvx->GetObject()) : nullptr;
}

bool ptHasTimeSteps(const ETreeItem* node) {
  return fnIsTransient(ptGetNodeDataSet(node)) || flowRecordWithSteps(node) != nullptr;
}

TimeStepEntries ptTimeStepEntries(const std::vector<ETreeItem*>& selection, bool asDates) {
  TimeStepEntries list;
  // With no node or several selected, the list keeps its defaults: no entries, selected at -1 and
  // dates disabled.
  if (selection.size() != 1) return list;
  std::vector<std::string> labels;
  // A transient dataset is tried first and the flow record only after it. A node with neither
  // leaves labels empty, so no entries are made.
  if (functionrec* dataset = ptGetNodeDataSet(selection.front()); fnIsTransient(dataset)) {
    list.datesEnabled = dataset->GetRefTime() != DATASET_NONE;
    dataset->GetTimestepLabels(labels, asDates);
    list.selected = dataset->GetCurrentTimestep();
  } else if (const ECcfRecord* record = flowRecordWithSteps(selection.front())) {
    list.datesEnabled = record->GetRefTime() != DATASET_NONE;
    tsGetTimeStepTexts(*record, labels, asDates);
    list.selected = record->GetCurrentTimestep();
  }
  numberEntries(labels, list);
  return list;
}

bool ptApplyTimeStep(ETreeItem* node, int n) {
  // A flow node is used as it is, while a solution folder is first swapped for its active
  // dataset's node. The refresh below still takes the module from the node the user selected.
  const bool changed = node && node->GetKind() == TI_CCFFUNC ? applyFlowStep(node, n) : applyDataSetStep(dataSetNode(node), n);
  if (!changed) return false;
  // The node may have been active already, so its activation alone does not redraw the new step.
  const int moduleKind = node->GetModuleKind();
  fnRefreshActiveFunction(false, moduleKind);
  fnRefreshActiveFunction(true, moduleKind);
  if (fnGetDataSetItemServices().requestRedraw) fnGetDataSetItemServices().requestRedraw();
  return true;
}
