#pragma once
// The "Flow Budget" dialog of a cell-by-cell flow function: the "Cells" page (left out when no
// cell could be summed) and the "Zones" page. With no cell selected it selects every cell for the
// cell budget and clears that selection again however the dialog ends.
#include "uikit/ui/DialogZELT.h"

class CDlgFlowBudgetCell;
class CDlgFlowBudgetZone;
class CTabDialogZELT;
class ECcfFunction;

enum { IDD_FLOW_BUDGET = 4534, IDC_FLOW_BUDGET_TABS = 2577 };

class CDlgFlowBudget : public CDialogZELT {
 public:
  explicit CDlgFlowBudget(ECcfFunction* function, QWidget* parent = nullptr);

  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ClearOwnSelection();

  CTabDialogZELT* m_tabs;
  CDlgFlowBudgetCell* m_cells;
  CDlgFlowBudgetZone* m_zones;
  bool m_selectedAll = false;
};
