#pragma once
// "Select TIN": the TIN branch of the explorer (folders, TINs and the TIN root) in a tree of its own,
// from which the user picks one TIN.
#include <string>

#include "uikit/ui/DialogZELT.h"

class ETreeItem;
class QTreeWidget;
class QTreeWidgetItem;
struct tinrec;

class CDlgSelTinTree : public CDialogZELT {
 public:
  // preselected: the GUID text of the TIN chosen at first (may name none).
  CDlgSelTinTree(QWidget* parent, const std::string& preselected);

  tinrec* ChosenTin() const { return m_chosen; }
  QTreeWidget* Tree() const { return m_tree; }

 protected:
  bool OnInitDialog() override;

 private:
  void AddBranch(ETreeItem* node, QTreeWidgetItem* parentEntry);
  void OnItemSelected(QTreeWidgetItem* entry);

  std::string m_preselected;
  QTreeWidget* m_tree;
  tinrec* m_chosen = nullptr;
  QTreeWidgetItem* m_chosenEntry = nullptr;
};

// Runs the picker; the chosen TIN on OK, null on Cancel.
tinrec* tnPickTin(const std::string& preselectedGuid);
// Offers the picker to the attribute tables that name TINs (after tnInstallTinModule).
void tnInstallTinPicker();
