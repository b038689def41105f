#pragma once
// Solution folders: the explorer node that keeps the datasets read from one simulator solution
// together and owns the solution's record. Reading a solution again replaces its earlier folder.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tree/TreeItem.h"

constexpr int COMMAND_SOLUTION_PROPERTIES = 37349;

struct solutionrec {
  std::string filePath;
  int modelType = 0;
  int reserved = 0;
  // Residual statistics of the observations, filled by the MODFLOW observation code.
  double rmsHead = 0.0, meanHead = 0.0, meanAbsHead = 0.0;
  double rmsFlow = 0.0, meanFlow = 0.0, meanAbsFlow = 0.0;
  double rmsWeighted = 0.0, meanWeighted = 0.0, meanAbsWeighted = 0.0;
  double sswr = 0.0;  // sum of squared weighted residuals (head and flow)

  // Empty for a model type without an entry.
  std::string GetTypeTag() const;
  // The ten statistics as (name, value) rows, in the order the properties show them.
  void GetStatistics(std::vector<std::pair<std::string, double>>& rows) const;
};

class ETreeItemSolution : public ETreeItemKVX {
 public:
  explicit ETreeItemSolution(std::unique_ptr<solutionrec> record);

  void GetIcons(int& normal, int& active) const override { normal = active = 24; }
  std::string GetTypeTag() const override { return "TISOLUTION"; }
  int GetContextMenuId() const override { return 725; }
  int GetMultiSelectMenuId() const override { return 665; }
  // "Properties..." only for MODFLOW solutions, which carry residual statistics.
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  bool CanHaveChildren() const override { return true; }
  bool CanDelete() const override { return true; }
  // The folder owns the nodes inside it: they may be dropped only within it.
  bool IsPartOfParent() const override { return false; }
  void DeleteObject() override { m_record.reset(); }
  // The model type; -1 without a record.
  int GetObjectId() const override { return m_record ? m_record->modelType : -1; }
  // A MODFLOW solution shows its residual statistics; the sheet's edits are not kept.
  bool ShowProperties() override;
  // Activates the folder's dataset that stands for the object's active one (below).
  void MakeActive() override;
  void* GetObject() const override { return m_record.get(); }
  solutionrec* GetSolution() const { return m_record.get(); }

  // Name path of the material item in force when a MODFLOW solution was read.
  std::string materialPath;

 private:
  std::unique_ptr<solutionrec> m_record;
};

// A solution folder named after the file and model under the parent (null: the module's root, made
// when missing), after deleting the folders of that name and model anywhere under the module's root.
// Null when the tree refuses the node.
ETreeItemSolution* fnNewSolution(ETreeItem* parent, int moduleKind, const std::string& filePath, int modelType);
// The same folder beside any of that name and model, which stay.
ETreeItemSolution* fnAddSolution(ETreeItem* parent, int moduleKind, const std::string& filePath, int modelType);
// Deletes, below the node, the solution folders of that name and model and stochastic folders of that
// name; other folders are searched inside, those two kinds are not.
void fnDeleteMatchingSolutionFolders(ETreeItem* node, const std::string& name, int modelType);
// Depth first below the node; null when none matches.
ETreeItemSolution* fnFindSolutionFolder(const ETreeItem* node, const std::string& name, int modelType);
// The folder's record when the node is a solution folder that has one, else null.
solutionrec* fnGetSolutionRecord(const ETreeItem* node);
// The solution folders of the named model ("WASH123D") below the node, in tree order.
void ptGetSolutionItems(const ETreeItem* root, const std::string& modelName, std::vector<ETreeItemSolution*>& items);
