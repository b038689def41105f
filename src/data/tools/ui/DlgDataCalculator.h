#pragma once
// "Data Calculator": the scalar datasets of one object with their letters, time steps and
// operator buttons; builds an expression and computes new datasets until the user is done.
#include <string>
#include <vector>

#include "data/tools/DataSetDialogs.h"
#include "data/tools/items/DataSetItems.h"
#include "uikit/ui/DialogZELT.h"

class functionlisttype;
class functionrec;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgDataCalculator : public CDialogZELT {
 public:
  CDlgDataCalculator(ETreeItem* object, functionlisttype* list, int numValues, int numCells,
                     QWidget* parent = nullptr);

  QTreeWidget* Tree() const { return m_tree; }
  QListWidget* Steps() const { return m_steps; }
  QLineEdit* Expression() const { return m_expression; }
  QLineEdit* ResultName() const { return m_name; }
  QCheckBox* AllSteps() const { return m_all; }
  functionrec* Selected() const { return m_selected; }
  void SelectItem(QTreeWidgetItem* entry);
  void Insert(const std::string& text, int selectFrom, int selectLength);
  void AddSelectedToExpression();
  void Compute();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillTree();
  void FillSteps();
  void ShowInfo();
  int PositionOf(const functionrec* dataset) const;

  ETreeItem* m_object;
  functionlisttype* m_list;
  int m_numValues, m_numCells;
  int m_moduleKind = -1;
  bool m_showDates;
  bool m_edited = false;
  bool m_computed = false;
  functionrec* m_selected = nullptr;
  int m_currentStep = 0;
  // The expression's selection (or caret, length 0) as the edit lost the focus, which drops it;
  // start -1 while the edit has the focus.
  int m_leftStart = -1, m_leftLength = 0;
  EDataSetNodePool m_nodes;
  // What the tree shows, in tree order, and the tree's item of each.
  std::vector<DataSetTreeEntry> m_shown;
  std::vector<QTreeWidgetItem*> m_entries;
  QTreeWidget* m_tree;
  QListWidget* m_steps;
  QCheckBox* m_all;
  QLineEdit* m_expression;
  QLineEdit* m_name;
};

// Orders the list as the tree shows it, then runs the dialog on the object.
void dsRunDataCalculator(ETreeItem* object, functionlisttype* list, int numValues, int numCells);
