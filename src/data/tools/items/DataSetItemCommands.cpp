#include "data/tools/items/DataSetItemCommands.h"

#include <vector>

#include "data/tools/items/CcfItems.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"

bool fnRunDataSetItemCommand(int commandId) {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  if (selected.size() != 1) return false;
  ETreeItem* node = selected.front();
  if (commandId == CMD_DATASET_PROPERTIES) return node->ShowProperties();
  if (commandId != CMD_DATASET_VIEW_VALUES) return false;
  if (auto* dataset = dynamic_cast<ETreeItemFunc*>(node)) {
    dataset->ViewValues();
    return true;
  }
  if (auto* flow = dynamic_cast<ETreeItemCcfFunc*>(node)) {
    flow->ViewValues();
    return true;
  }
  return false;
}
