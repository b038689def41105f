/*
 * Lays out a species table in the spreadsheet control and colours the cell of the current row.
 * Both functions count data rows from 1, because row 0 holds the headers.
 */
#include "models/utchem/ui/UtchemSpeciesTable.h"

#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr GridColor kMarkerColor = gridRgb(255, 255, 160);

}  // namespace

void chFillSpeciesTable(CSpreadSheetZELT* sheet, const std::vector<std::string>& headers,
                        const std::vector<std::string>& names) {
  const int rows = static_cast<int>(names.size());
  sheet->SetColumnCount(static_cast<int>(headers.size()));
  sheet->SetRowCount(rows + 1);
  sheet->SetFixedRowCount(1);
  sheet->SetFixedColumnCount(1);
  for (int c = 0; c < static_cast<int>(headers.size()); ++c) sheet->SetItemText(0, c, headers[c]);
  for (int r = 1; r <= rows; ++r) {
    sheet->SetItemText(r, 0, std::to_string(r));
    sheet->SetItemText(r, 1, names[r - 1]);
    // The flag is added to the present state so that the cell's other flags survive.
    sheet->SetItemState(r, 1, sheet->GetItemState(r, 1) | CELL_READONLY);
  }
  sheet->WidenColumnsToTitles();
}

void chMarkCurrentRow(CSpreadSheetZELT* sheet, int column, int row) {
  // Starting at row 1 leaves the header alone and lets row 0 clear the marks; a cell that does not
  // exist is skipped.
  for (int r = 1; r < sheet->GetRowCount(); ++r)
    if (CGridCell* cell = sheet->GetCell(r, column)) cell->SetBackColor(r == row ? kMarkerColor : GRID_DEFAULT_COLOR);
  sheet->viewport()->update();
}
