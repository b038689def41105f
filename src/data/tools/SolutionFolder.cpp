/*
 * Creates, finds and deletes the tree folders that each own one solutionrec. A folder is
 * recognised by its name, derived from the file and model type, together with the model type in
 * its record. fnNewSolution first deletes the matching folders of the module and then lets
 * fnAddSolution build the record, wrap it in a node and hand that node to the tree. The searches
 * walk the tree recursively and reach the record through fnGetSolutionRecord.
 */
#include "data/tools/SolutionFolder.h"

#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

std::string solutionrec::GetTypeTag() const { return fnGetModelTypeTag(modelType); }

// Appends to rows without clearing them, so the caller passes an empty vector to get just these
// ten.
void solutionrec::GetStatistics(std::vector<std::pair<std::string, double>>& rows) const {
  rows.emplace_back("Mean Residual (Head)", meanHead);
  rows.emplace_back("Mean Absolute Residual (Head)", meanAbsHead);
  rows.emplace_back("Root Mean Squared Residual (Head)", rmsHead);
  rows.emplace_back("Mean Residual (Flow)", meanFlow);
  rows.emplace_back("Absolute Residual (Flow)", meanAbsFlow);
  rows.emplace_back("Root Mean Squared Residual (Flow)", rmsFlow);
  rows.emplace_back("Mean Weighted Residual (Head+Flow)", meanWeighted);
  rows.emplace_back("Mean Absolute Weighted Residual (Head+Flow)", meanAbsWeighted);
  rows.emplace_back("Root Mean Squared Weighted Residual (Head+Flow)", rmsWeighted);
  rows.emplace_back("Sum of Squared Weighted Residual (Head+Flow)", sswr);
}

ETreeItemSolution::ETreeItemSolution(std::unique_ptr<solutionrec> record)
    : ETreeItemKVX(TI_SOLUTION), m_record(std::move(record)) {}

// False means that nothing was shown or the display returned false; the project is marked as
// modified only after it returned true.
bool ETreeItemSolution::ShowProperties() {
  if (!m_record || m_record->modelType != SOLUTION_MODFLOW) return false;
  const DataSetItemServices& services = fnGetDataSetItemServices();
  if (!services.showStatistics) return false;
  std::vector<std::pair<std::string, double>> rows;
  // The rows are a local copy, which is why changes made to them never reach the record.
  m_record->GetStatistics(rows);
  if (!services.showStatistics(rows, "Properties")) return false;
  if (services.setProjectModified) services.setProjectModified();
  return true;
}

void ETreeItemSolution::MakeActive() { fnActivateSolutionFolder(this); }

void ETreeItemSolution::GetMainMenuCommands(std::vector<int>& commands, int) const {
  if (!m_record || m_record->modelType != SOLUTION_MODFLOW) commands.push_back(COMMAND_SOLUTION_PROPERTIES);
}

// The kind test must come first, since the static_cast relies on it. A folder whose record was
// released by DeleteObject also gives null.
solutionrec* fnGetSolutionRecord(const ETreeItem* node) {
  if (!node || node->GetKind() != TI_SOLUTION) return nullptr;
  return static_cast<const ETreeItemSolution*>(node)->GetSolution();
}

namespace {

// A folder without a record never matches, whatever its name.
bool isSolutionFolder(const ETreeItem* node, const std::string& name, int modelType) {
  const solutionrec* record = fnGetSolutionRecord(node);
  return record && node->GetName() == name && record->modelType == modelType;
}

}  // namespace

// Stochastic folders carry no model type to compare here, so their name alone decides. A solution
// or stochastic folder that does not match is left whole, including anything nested in it.
void fnDeleteMatchingSolutionFolders(ETreeItem* node, const std::string& name, int modelType) {
  ETreeItem* next = nullptr;
  for (ETreeItem* child = ptGetFirstChildItem(node); child; child = next) {
    // The sibling is fetched before the deletion, because child can no longer be asked for it
    // afterwards.
    next = ptGetNextSiblingItem(child);
    const bool stochastic = child->GetKind() == TI_STOFOLDER;
    if (stochastic || child->GetKind() == TI_SOLUTION) {
      if ((stochastic && child->GetName() == name) || isSolutionFolder(child, name, modelType)) {
        ptDeleteItemAndObject(child, false);
      }
    } else if (ptGetFirstChildItem(child)) {
      fnDeleteMatchingSolutionFolders(child, name, modelType);
    }
  }
}

// Tests a child before its descendants, and unlike the deletion above it also searches inside
// solution folders that do not match.
ETreeItemSolution* fnFindSolutionFolder(const ETreeItem* node, const std::string& name, int modelType) {
  for (ETreeItem* child = ptGetFirstChildItem(node); child; child = ptGetNextSiblingItem(child)) {
    if (isSolutionFolder(child, name, modelType)) return static_cast<ETreeItemSolution*>(child);
    if (ETreeItemSolution* found = fnFindSolutionFolder(child, name, modelType)) return found;
  }
  return nullptr;
}

ETreeItemSolution* fnNewSolution(ETreeItem* parent, int moduleKind, const std::string& filePath, int modelType) {
  const std::string name = fnGetSolutionFolderName(filePath, modelType, false);
  // Deletion has to precede the insertion, as the new folder has the same name and model type and
  // would be removed too. A given parent must not lie inside a folder deleted here, because it is
  // used right after.
  if (ETreeItem* root = ptGetModuleRoot(moduleKind)) fnDeleteMatchingSolutionFolders(root, name, modelType);
  return fnAddSolution(parent, moduleKind, filePath, modelType);
}

// Leaves existing folders alone, so several with the same name and model type can stand side by
// side.
ETreeItemSolution* fnAddSolution(ETreeItem* parent, int moduleKind, const std::string& filePath, int modelType) {
  if (!parent) parent = ptGetOrCreateRootItem(ptGetRootIndex(moduleKind));
  const std::string name = fnGetSolutionFolderName(filePath, modelType, false);
  auto record = std::make_unique<solutionrec>();
  record->filePath = filePath;
  record->modelType = modelType;
  // Ownership passes from the record to the folder and then to the tree; the returned pointer does
  // not own the node.
  auto folder = std::make_unique<ETreeItemSolution>(std::move(record));
  folder->SetItemName(name);
  return static_cast<ETreeItemSolution*>(ptInsertItem(parent, std::move(folder), false, nullptr));
}

// Appends to items and descends into every child, matching or not. The name "OTHER" selects the
// records whose model type has no entry in the model table.
void ptGetSolutionItems(const ETreeItem* root, const std::string& modelName, std::vector<ETreeItemSolution*>& items) {
  for (ETreeItem* child = ptGetFirstChildItem(root); child; child = ptGetNextSiblingItem(child)) {
    const solutionrec* record = fnGetSolutionRecord(child);
    if (record && fnGetModelName(record->modelType) == modelName) items.push_back(static_cast<ETreeItemSolution*>(child));
    ptGetSolutionItems(child, modelName, items);
  }
}
