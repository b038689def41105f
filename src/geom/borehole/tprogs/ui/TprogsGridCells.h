#pragma once
// The cell state the T-PROGS grids use for values the user may not edit: disabled, drawn on the
// button face.
#include "uikit/sheet/ui/SpreadSheetZELT.h"

inline void tpSetCellReadOnly(CSpreadSheetZELT* grid, int row, int column, bool readOnly) {
  const unsigned state = grid->GetItemState(row, column);
  grid->SetItemState(row, column, readOnly ? state | CELL_DISABLED : state & ~unsigned(CELL_DISABLED));
}
