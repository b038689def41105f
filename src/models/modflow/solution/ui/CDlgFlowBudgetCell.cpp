/*
 * Sums the selected cells' flows once, when the function is set, and turns the stored sums into a
 * read-only table when the page is initialised. SetAllCells and SetFlowFunction therefore have to
 * run before OnInitDialog, which doesn't sum again.
 */
#include "models/modflow/solution/ui/CDlgFlowBudgetCell.h"

#include <QGridLayout>
#include <QLabel>

#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/FlowBudgetReports.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

CDlgFlowBudgetCell::CDlgFlowBudgetCell(QWidget* parent)
    : CPropertyPageZELT(IDD_FLOW_BUDGET_CELLS, parent),
      m_count(new QLabel(this)),
      m_grid(new CSpreadSheetZELT(this)) {
  SetPageTitle("Cells");
  setKitControlId(m_count, IDC_BUDGET_CELL_COUNT);
  setKitControlId(m_grid, IDC_BUDGET_CELL_GRID);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Number of selected cells:", this), 0, 0);
  layout->addWidget(m_count, 0, 1);
  layout->addWidget(m_grid, 1, 0, 1, 3);
  layout->setColumnStretch(2, 1);
}

int CDlgFlowBudgetCell::SetFlowFunction(const ECcfFunction* function) {
  // Fills the in and out terms and their mask as a side effect. Without a function they keep their
  // zeros, and the count of 0 makes the dialog drop this page.
  m_cellCount = function ? function->mfSumSelectedCellsBudget(m_in, m_out, m_mask) : 0;
  return m_cellCount;
}

bool CDlgFlowBudgetCell::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // With the dialog's own selection the user has selected nothing, so 0 is shown although
  // m_cellCount holds the number of cells summed.
  m_count->setText(m_allCells ? "0 (data for all cells is displayed below)" : QString::number(m_cellCount));
  const std::vector<std::array<std::string, 3>> rows = mfCellBudgetTable(m_in, m_out, m_mask);
  m_grid->SetRowCount(static_cast<int>(rows.size()));
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 3; ++c) {
      m_grid->SetItemText(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      // The flags are added to the present state, so other state bits of the cell survive.
      m_grid->SetItemState(r, c, m_grid->GetItemState(r, c) | CELL_READONLY | CELL_DISABLED);
      if (mfCellBudgetIsHeading(r, c)) m_grid->GetCell(r, c)->SetFontWeight(kBudgetHeadingWeight);
    }
  // Widths are fitted last because they depend on the texts and the heading weight set above.
  for (int c = 0; c < 3; ++c) m_grid->resizeColumnToContents(c);
  m_grid->Refresh();
  return true;
}
