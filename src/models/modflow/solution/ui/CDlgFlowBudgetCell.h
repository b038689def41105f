#pragma once
// The "Cells" page of the flow budget dialog: the budget of the selected 3D grid cells (or of all
// of them) by term, with the totals and the in - out summary, read-only.
#include "models/modflow/solution/FlowBudgetReports.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;
class ECcfFunction;
class QLabel;

enum { IDD_FLOW_BUDGET_CELLS = 4270, IDC_BUDGET_CELL_COUNT = 2079, IDC_BUDGET_CELL_GRID = 3021 };

class CDlgFlowBudgetCell : public CPropertyPageZELT {
 public:
  explicit CDlgFlowBudgetCell(QWidget* parent = nullptr);

  // Sums the selected cells of the function's current step; the number of cells summed.
  int SetFlowFunction(const ECcfFunction* function);
  void SetAllCells(bool allCells) { m_allCells = allCells; }

 protected:
  bool OnInitDialog() override;

 private:
  BudgetTerms m_in{}, m_out{};
  unsigned m_mask = 0;
  int m_cellCount = 0;
  bool m_allCells = false;
  QLabel* m_count;
  CSpreadSheetZELT* m_grid;
};
