/*
 * Hands the explorer's dataset commands to the selected nodes, which do the work in their own
 * methods. The selection is fetched anew for each command.
 */
#include "data/tools/items/DataSetItemCommands.h"

#include <vector>

#include "data/tools/items/CcfItems.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"

namespace {

// The node's class decides which table is asked for. True means the node was of a fitting class,
// not that a table was shown.
bool viewValues(ETreeItem* node) {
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

}  // namespace

bool fnRunDataSetItemCommand(int commandId) {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  if (commandId == CMD_DATASET_EXPORT) {
    for (ETreeItem* node : selected) node->Export();
    return !selected.empty();
  }
  if (selected.size() != 1) return false;
  ETreeItem* node = selected.front();
  switch (commandId) {
    case CMD_DATASET_PROPERTIES: return node->ShowProperties();
    case CMD_DATASET_VIEW_VALUES: return viewValues(node);
    case CMD_IMPORT_DATASET: node->ImportDataset(); return true;
    default: return false;
  }
}
