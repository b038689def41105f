/*
 * Adds the read-only flag to the leading columns after the base dialog has set its cell states,
 * keeping the other flags of each cell.
 */
#include "data/tools/ui/DlgTableDS.h"

#include <algorithm>

#include "uikit/sheet/ui/SpreadSheetZELT.h"

CDlgTableDS::CDlgTableDS(const EAttTable* table, int templateId, QWidget* parent)
    : CDlgTable(table, templateId, parent) {}

void CDlgTableDS::UpdateCellStates() {
  CDlgTable::UpdateCellStates();
  CSpreadSheetZELT* grid = Grid();
  // The limit keeps the loop inside a grid that has fewer columns than m_numReadOnlyColumns.
  const int columns = std::min(m_numReadOnlyColumns, grid->GetColumnCount());
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < grid->GetRowCount(); ++r) grid->SetItemState(r, c, grid->GetItemState(r, c) | CELL_READONLY);
}
