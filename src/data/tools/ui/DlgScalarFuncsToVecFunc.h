#pragma once
// "Create a Vector Data Set": names the vector dataset and says which of the three selected
// scalar datasets supplies X, Y and Z; OK runs the conversion.
#include <vector>

#include "data/tools/ScalarToVector.h"
#include "uikit/ui/DialogZELT.h"

class QLineEdit;
class QRadioButton;
class ETreeItem;

class CDlgScalarFuncsToVecFunc : public CDialogZELT {
 public:
  // The three scalar dataset nodes in selection order.
  explicit CDlgScalarFuncsToVecFunc(const std::vector<ETreeItem*>& items, QWidget* parent = nullptr);

  QLineEdit* Name() const { return m_name; }
  QRadioButton* Component(int row, int component) const { return m_buttons[row][component]; }
  // The vector dataset made by OK; null when none was.
  functionrec* Result() const { return m_result; }

 protected:
  void OnOK() override;

 private:
  void ShowRows();

  std::vector<ETreeItem*> m_items;
  ScalarComponentRows m_rows;
  QLineEdit* m_name;
  QRadioButton* m_buttons[3][3];
  functionrec* m_result = nullptr;
};

// The "Create a Vector Dataset..." command on the selected tree nodes: the dialog when exactly
// three scalar datasets are selected, else the selection message.
void fnCreateVectorDataSet(const std::vector<ETreeItem*>& selection);
