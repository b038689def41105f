#pragma once
// The spreadsheet's cells: a grid whose columns may each have a cell kind (descriptor), which
// builds every non-fixed cell of the column, and whose integer and real cells keep their value when
// an empty text is entered. Also the spreadsheet's keys on special cells.
#include <memory>
#include <vector>

#include "uikit/sheet/GridTable.h"
#include "uikit/sheet/SpreadSheetCellKind.h"

// Key codes the spreadsheet handles on special cells.
enum SpreadSheetKey { SHEET_KEY_SPACE = 0x20, SHEET_KEY_F5 = 0x74, SHEET_KEY_F6 = 0x75 };

enum class SheetKeyResult {
  GridDefault,   // the grid's own start of editing
  Handled,       // done (a check box toggled, a button or "..." request announced)
  OpenModeList,  // a curve cell's mode list is to open, as a click on its drop button would
};

class SpreadSheetTable : public GridTable {
 public:
  // Sets, replaces or (kind -1) removes the column's descriptor and rebuilds the column's cells,
  // whose texts and states are not carried over.
  void SetColumnKind(std::unique_ptr<SpreadSheetCellKind> kind);
  // Rebuilds one cell with the descriptor's kind at (row, descriptor's column); the descriptor stays
  // the caller's. Nothing outside the grid.
  void SetCellKind(int row, const SpreadSheetCellKind& kind);
  // -1 when the column has no descriptor.
  int GetColumnKind(int column) const;
  const SpreadSheetCellKind* FindColumnKind(int column) const;
  int GetKindCount() const { return int(m_kinds.size()); }

  GridCellPtr CreateCell(int row, int column) override;
  void OnEndEditCell(int row, int column, std::string_view text) override;
  bool SetItemTextAsEdit(int row, int column, std::string_view text) override;

  // Space, F5 and F6 on check box, button and curve cells that are not disabled.
  SheetKeyResult OnEditCellKey(int row, int column, int key);

 private:
  // The text to store: an empty entry into a numeric cell stands for its current text.
  std::string_view EnteredText(int row, int column, std::string_view text) const;

  std::vector<std::unique_ptr<SpreadSheetCellKind>> m_kinds;
};
