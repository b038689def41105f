/*
 * Adds a choice list and cell locking to the shared property table dialog: UpdateDependentCells
 * opens or disables each value according to the working table.
 */
#include "models/utchem/ui/CDlgUtMetAerobic.h"

#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr int kPowerReductionColumn = 3;

}  // namespace

CDlgUtMetAerobic::CDlgUtMetAerobic(chsimrec& sim, QWidget* parent)
    : CDlgUtPropertyTable(sim, chAerobicTable(sim), chApplyAerobicTable, "", parent) {
  SetColumnChoices(kPowerReductionColumn, chPowerReductionChoices());
}

void CDlgUtMetAerobic::UpdateDependentCells() {
  const EAttTable& table = *GetWorkingTable();
  CSpreadSheetZELT* grid = Grid();
  // Table row t is shown in grid row t + f; the loop stops at whichever of the two runs out first.
  const int f = FirstDataRow();
  for (int t = 0; t < table.GetNumRows() && t + f < grid->GetRowCount(); ++t)
    for (int c = 1; c < table.GetNumColumns(); ++c) {
      const unsigned state = grid->GetItemState(t + f, c);
      // Only the disabled bit changes, so the cell's other state bits survive.
      grid->SetItemState(t + f, c, chAerobicCellEditable(table, t, c) ? state & ~CELL_DISABLED : state | CELL_DISABLED);
    }
  grid->Refresh();
}

bool chAerobicCometabolismCommand() { return chRunPropertyTable<CDlgUtMetAerobic>(chGetSimulation()); }
