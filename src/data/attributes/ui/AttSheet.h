#pragma once
// The table dialogs' spreadsheet: besides the column kinds, a single cell can go back to a plain
// text cell (the "All" label, the cells of the row that starts a new table row).
#include "uikit/sheet/ui/SpreadSheetZELT.h"

class CAttSheet : public CSpreadSheetZELT {
 public:
  explicit CAttSheet(QWidget* parent) : CSpreadSheetZELT(parent) {}
  // Nothing outside the grid.
  void MakePlainCell(int row, int column);
};
