/*
 * Builds the dialog around one cell-by-cell flow function and hands that function to both pages
 * before the window opens. The constructor reads the flows if needed, makes sure some cells are
 * selected, and lets the cell page sum them. A null function leaves out the cell page, and the
 * zone page then shows just its heading row.
 */
#include "models/modflow/solution/ui/CDlgFlowBudget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/ui/CDlgFlowBudgetCell.h"
#include "models/modflow/solution/ui/CDlgFlowBudgetZone.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

CDlgFlowBudget::CDlgFlowBudget(ECcfFunction* function, QWidget* parent)
    : CDialogZELT(IDD_FLOW_BUDGET, parent),
      m_tabs(new CTabDialogZELT(0, this)),
      m_cells(new CDlgFlowBudgetCell(this)),
      m_zones(new CDlgFlowBudgetZone(this)) {
  setWindowTitle("Flow Budget");
  setKitControlId(m_tabs, IDC_FLOW_BUDGET_TABS);
  const std::vector<int> zones = mfGetDistinctZoneBudgetIds();
  // The cell page sums the flows further down in this constructor, so the read has to come before
  // it.
  if (function && !function->IsRead()) function->Read();
  if (seCountSelectedGridCells() == 0) {
    // Remembers that the selection belongs to the dialog, so that closing removes it but leaves a
    // selection the user made.
    m_selectedAll = true;
    for (const gridcellrec* cell : ge3DGrid().cells) seSelectGridCell(static_cast<int>(cell->id()), false, false);
  }
  m_cells->SetAllCells(m_selectedAll);
  if (m_cells->SetFlowFunction(function) > 0) {
    m_tabs->AddItem(m_cells);
  } else {
    // The page has the dialog as parent, but deleting it also takes it off the parent's child
    // list, so it is not deleted twice.
    delete m_cells;
    m_cells = nullptr;
  }
  m_zones->SetFlowFunction(function, zones);
  m_tabs->AddItem(m_zones);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(buttons);
  resize(420, 600);
}

bool CDlgFlowBudget::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_tabs->Attach();
  return true;
}

void CDlgFlowBudget::ClearOwnSelection() {
  // Resetting the flag makes a second call harmless.
  if (m_selectedAll) seClearSelectedGridCells(false);
  m_selectedAll = false;
}

void CDlgFlowBudget::OnOK() {
  CDialogZELT::OnOK();
  ClearOwnSelection();
}

// Escape and the close box end the dialog too; the selection it made goes with it as on OK.
void CDlgFlowBudget::OnCancel() {
  CDialogZELT::OnCancel();
  ClearOwnSelection();
}
