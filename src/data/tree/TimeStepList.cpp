#include "data/tree/TimeStepList.h"

#include "data/DataSet.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"

namespace {
ActiveDataRefresh g_refresh = nullptr;
}

void ptSetActiveDataRefresh(ActiveDataRefresh refresh) { g_refresh = refresh; }

functionrec* ptGetNodeDataSet(const ETreeItem* node) {
  if (!node || (node->GetKind() != TI_FUNC && node->GetKind() != TI_VFUNC && node->GetKind() != TI_ARRAY))
    return nullptr;
  auto* kvx = dynamic_cast<const ETreeItemKVX*>(node);
  return kvx ? static_cast<functionrec*>(kvx->GetObject()) : nullptr;
}

bool ptHasTimeSteps(const ETreeItem* node) { return fnIsTransient(ptGetNodeDataSet(node)); }

TimeStepEntries ptTimeStepEntries(const std::vector<ETreeItem*>& selection, bool asDates) {
  TimeStepEntries list;
  if (selection.size() != 1 || !ptHasTimeSteps(selection.front())) return list;
  functionrec* dataset = ptGetNodeDataSet(selection.front());
  list.datesEnabled = dataset->GetRefTime() != DATASET_NONE;
  std::vector<std::string> labels;
  dataset->GetTimestepLabels(labels, asDates && list.datesEnabled);
  for (size_t i = 0; i < labels.size(); ++i) list.entries.push_back(std::to_string(i + 1) + ".  " + labels[i]);
  list.selected = dataset->GetCurrentTimestep();
  return list;
}

bool ptApplyTimeStep(ETreeItem* node, int n) {
  if (!ptHasTimeSteps(node)) return false;
  functionrec* dataset = ptGetNodeDataSet(node);
  if (n < 0 || n >= dataset->GetNumTimesteps() || n == dataset->GetCurrentTimestep()) return false;
  dataset->SetCurrentTimestep(n);
  node->MakeActive();
  if (g_refresh) g_refresh(node->GetModuleKind());
  return true;
}
