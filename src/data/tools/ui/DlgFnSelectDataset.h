#pragma once
// "Select Data Set": picks one scalar dataset of a branch of the explorer and, for a transient
// dataset, one of its time steps or all of them. A second use picks any node of the branch.
#include <string>
#include <vector>

#include "data/tools/DataSetDialogs.h"
#include "uikit/ui/DialogZELT.h"

class ETreeItem;
class functionrec;
class QCheckBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgFnSelectDataset : public CDialogZELT {
 public:
  CDlgFnSelectDataset(ETreeItem* root, bool allowAllSteps, bool allSteps, int numValues, int numCells,
                      functionrec* initial, QWidget* parent = nullptr);

  functionrec* m_dataset;
  ETreeItem* m_selected = nullptr;
  bool m_datasetsOnly = true;
  bool m_showSteps = true;
  bool m_allowAllSteps;
  bool m_allSteps;
  int m_step = 0;

  QTreeWidget* Tree() const { return m_tree; }
  QListWidget* Steps() const { return m_steps; }
  QCheckBox* AllSteps() const { return m_all; }
  // Reacts to a node chosen in the tree, as a click does.
  void SelectItem(QTreeWidgetItem* entry);

 protected:
  bool OnInitDialog() override;

 private:
  void FillSteps();
  void UpdateControls();
  void ShowInfo();

  ETreeItem* m_root;
  int m_numValues, m_numCells;
  bool m_showDates;
  // What the tree shows, in tree order, and the tree's item of each.
  std::vector<DataSetTreeEntry> m_shown;
  std::vector<QTreeWidgetItem*> m_entries;
  QTreeWidget* m_tree;
  QListWidget* m_steps;
  QCheckBox* m_all;
};

// The chosen dataset, or null on Cancel (nothing written back then).
functionrec* fnSelectDataset(ETreeItem* root, bool allowAllSteps, bool* allSteps, int* step, int numValues,
                             int numCells, functionrec* initial);
// The node last selected, or null on Cancel.
ETreeItem* fnSelectTreeItem(ETreeItem* root, bool allowAllSteps, bool allSteps, int step, int numValues, int numCells,
                            bool datasetsOnly, functionrec* initial);
