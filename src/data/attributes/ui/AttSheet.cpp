#include "data/attributes/ui/AttSheet.h"

void CAttSheet::MakePlainCell(int row, int column) {
  if (!table().IsValid(row, column)) return;
  // The grid's ordinary cell, without the column's kind.
  table().SetCell(row, column, table().GridTable::CreateCell(row, column));
  Refresh();
}
