/*
 * Copies an iteration table into a grid control and prints a grid's cells as text, both working
 * cell by cell through row and column indices.
 */
#include "models/modflow/runs/ui/RunSheets.h"

#include "models/modflow/runs/EstimationOutput.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/GridCtrl.h"

void mfShowIterationTable(CGridCtrl& sheet, const MfIterationTable& table) {
  const int columns = static_cast<int>(table.header.size());
  sheet.SetColumnCount(columns);
  // One row more than the data, for the header: 3 data rows make 4 sheet rows, and data row 0
  // lands in sheet row 1.
  sheet.SetRowCount(static_cast<int>(table.rows.size()) + 1);
  sheet.SetFixedRowCount(1);
  sheet.SetFixedColumnCount(1);
  for (int c = 0; c < columns; ++c) sheet.SetItemText(0, c, table.header[c]);
  for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
    for (int c = 0; c < columns; ++c) {
      // Each data row must hold at least as many cells as the header, since the header sets the
      // column count.
      sheet.SetItemText(r + 1, c, table.rows[r][c]);
      sheet.SetItemState(r + 1, c, CELL_READONLY);
    }
  sheet.Refresh();
}

void mfWriteGridToFile(const CGridCtrl& sheet, std::FILE* file) {
  // Without an open log file nothing is written.
  if (!file) return;
  for (int r = 0; r < sheet.GetRowCount(); ++r) {
    for (int c = 0; c < sheet.GetColumnCount(); ++c) std::fprintf(file, "%s ", sheet.GetItemText(r, c).c_str());
    std::fputc('\n', file);
  }
  std::fputc('\n', file);
}
