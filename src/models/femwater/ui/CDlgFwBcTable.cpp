/*
 * Adapts the general attribute table dialog to boundary condition tables. It enables the cells
 * that suit the state of each row, adds units to column headers and supplies choice lists by
 * column name. Header and all-row work runs the base class first and then builds on its result.
 */
#include "models/femwater/ui/CDlgFwBcTable.h"

#include "base/units/Units.h"
#include "data/attributes/ui/AttSheet.h"
#include "models/femwater/FemwaterBcTables.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"

CDlgFwBcTable::CDlgFwBcTable(const EAttTable* table, int fixedColumns, bool allRowCurves, QWidget* parent)
    : CDlgTable(table, -1, parent), m_fixedColumns(fixedColumns), m_allRowCurves(allRowCurves) {}

void CDlgFwBcTable::EnableCell(int row, int column, bool enable) {
  // A negative index stands for a column the table does not have.
  if (column < 0) return;
  const unsigned state = m_grid->GetItemState(row, column);
  // Changes the disabled bit alone and keeps the other state bits.
  m_grid->SetItemState(row, column, enable ? state & ~CELL_DISABLED : state | CELL_DISABLED);
}

void CDlgFwBcTable::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const int first = FirstDataRow();
  for (const FwBcColumnGroup& group : {kFwHeadGroup, kFwFlowGroup, kFwConcGroup}) {
    if (!table->HasColumn(group.bc)) continue;
    const int value = table->GetColumnIndex(group.value), constant = table->GetColumnIndex(group.constant),
              curve = table->GetColumnIndex(group.transient);
    for (int row = 0; row < table->GetNumRows(); ++row) {
      // Table rows start below the header rows: with FirstDataRow() at 2, table row 0 is grid row
      // 2.
      const int g = row + first;
      const bool set = fwRowBcSet(*table, row, group);
      const bool transient = set && fwRowIsTransient(*table, row, group);
      // Without a condition all three cells are disabled. With one, the value cell is open, plus
      // either the constant or the curve cell, never both.
      EnableCell(g, value, set);
      EnableCell(g, constant, set && !transient);
      EnableCell(g, curve, set && transient);
    }
  }
}

void CDlgFwBcTable::OnColumnsBuilt() { m_grid->SetFixedColumnCount(m_fixedColumns); }

void CDlgFwBcTable::GetColumnHeader(std::string& header, int column) {
  CDlgTable::GetColumnHeader(header, column);
  std::string units;
  // The lookup needs the plain header text, so the units are appended afterwards; id 0 means there
  // are none.
  if (const int id = UnitsOf(header); id != 0 && gnGetUnitsLabel(id, units)) header += "\n" + units;
}

void CDlgFwBcTable::GetColumnOptions(std::vector<std::string>& options, int column) {
  const EAttTable* table = GetWorkingTable();
  options = table ? ChoicesOf(table->GetColumnName(column)) : std::vector<std::string>{};
}

void CDlgFwBcTable::RefreshAllRow() {
  CDlgTable::RefreshAllRow();
  // Grid row 1 is the all-row only when the data starts at row 2.
  if (!m_allRowCurves || FirstDataRow() != 2) return;
  for (int c = 0; c < m_grid->GetColumnCount(); ++c)
    if (CellKind(c) == SHEET_BUTTON) EnableCell(1, c, true);
  m_grid->Refresh();
}
