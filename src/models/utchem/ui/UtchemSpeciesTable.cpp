#include "models/utchem/ui/UtchemSpeciesTable.h"

#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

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
    sheet->SetItemState(r, 1, sheet->GetItemState(r, 1) | CELL_READONLY);
  }
}
