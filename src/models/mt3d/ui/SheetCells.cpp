/*
 * Changes single cells of a grid, either locking and unlocking them or turning them into labelled
 * buttons.
 */
#include "models/mt3d/ui/SheetCells.h"

#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

void mtiSetSheetCellEnabled(CSpreadSheetZELT* grid, int row, int column, bool on) {
  const unsigned state = grid->GetItemState(row, column);
  constexpr unsigned kOff = CELL_READONLY | CELL_DISABLED;
  // Only the two locking bits change, both together, so other state such as a selection survives.
  grid->SetItemState(row, column, on ? state & ~kOff : state | kOff);
}

void mtiSetSheetButton(CSpreadSheetZELT* grid, int row, int column, const char* label) {
  SpreadSheetCellKind button;
  button.column = column;
  button.kind = SHEET_BUTTON;
  button.label = label;
  grid->SetCellKind(row, column, button);
}
