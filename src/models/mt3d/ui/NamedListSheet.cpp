/*
 * Prepares and reads a grid whose row 0 holds titles and whose entries start at row 1, with the
 * check box in column 0 and the name in column 1.
 */
#include "models/mt3d/ui/NamedListSheet.h"

#include <memory>

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

void mtiSetUpNamedListSheet(CSpreadSheetZELT* grid, const char* checkTitle, const char* nameTitle) {
  grid->SetRowCount(1);
  grid->SetColumnCount(2);
  grid->SetFixedRowCount(1);
  auto check = std::make_unique<SpreadSheetCellKind>();
  check->column = 0;
  check->kind = SHEET_CHECKBOX;
  grid->SetColumnKind(std::move(check));
  grid->SetItemText(0, 0, checkTitle);
  grid->SetItemText(0, 1, nameTitle);
  grid->resizeColumnToContents(0);
  grid->SetColumnWidth(1, 200);
}

bool mtiSheetChecked(const CSpreadSheetZELT* grid, int row) {
  // A cell that is missing or is not a check box makes the cast null and counts as unchecked.
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(grid->GetCell(row, 0));
  return box && box->GetData() != 0;
}

void mtiSetSheetChecked(CSpreadSheetZELT* grid, int row, bool on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, 0))) box->SetData(on ? 1 : 0);
}

std::vector<int> mtiRowsToDelete(CSpreadSheetZELT* grid, int count) {
  std::vector<int> rows;
  for (int r = 1; r <= count; ++r) {
    bool selected = false;
    // The loop does not stop at the first selected cell, because it also clears the selection
    // across the row. With four rows and cells selected in rows 2 and 4 the result is {2, 4}; with
    // none selected it is {4}.
    for (int c = 0; c < grid->GetColumnCount(); ++c) {
      const unsigned state = grid->GetItemState(r, c);
      selected = selected || (state & CELL_SELECTED);
      grid->SetItemState(r, c, state & ~static_cast<unsigned>(CELL_SELECTED));
    }
    if (selected) rows.push_back(r);
  }
  if (rows.empty() && count > 0) rows.push_back(count);
  return rows;
}
