#pragma once
// The cells of the kit's grid and the operations that change them the way a user edit does: ending
// an edit, setting a text as an edit (paste, clearing), with the begin-edit and end-edit
// notifications to the owner, which may veto. Qt-free; the grid widget shows it and forwards input.
#include <string>
#include <string_view>
#include <vector>

#include "uikit/sheet/GridCell.h"

// The owner of a grid: hears its notifications with the cell's row and column and answers; a
// negative answer vetoes a begin or end of an edit.
class GridNotifyTarget {
 public:
  virtual ~GridNotifyTarget() = default;
  virtual int gridNotify(int code, int row, int column) = 0;
};

struct GridCellRange {
  int minRow = 0, minColumn = 0, maxRow = -1, maxColumn = -1;
};

class GridTable {
 public:
  virtual ~GridTable() = default;

  void SetOwner(GridNotifyTarget* owner) { m_owner = owner; }
  // Sends a notification to the owner; 0 without one.
  int Notify(int code, int row, int column) const;

  int GetRowCount() const { return int(m_cells.size()); }
  int GetColumnCount() const { return m_columns; }
  int GetFixedRowCount() const { return m_fixedRows; }
  int GetFixedColumnCount() const { return m_fixedColumns; }
  // New cells come from CreateCell; the cells that stay keep their texts.
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  void SetFixedRowCount(int rows);
  void SetFixedColumnCount(int columns);
  bool IsValid(int row, int column) const;

  // Null outside the grid.
  CGridCell* GetCell(int row, int column) const;
  // Puts the cell in place of the old one, which is deleted; false outside the grid.
  bool SetCell(int row, int column, GridCellPtr cell);
  bool SetItemText(int row, int column, std::string_view text);
  std::string GetItemText(int row, int column) const;
  bool SetItemState(int row, int column, unsigned state);
  unsigned GetItemState(int row, int column) const;

  void SetEditable(bool editable) { m_editable = editable; }
  bool IsEditable() const { return m_editable; }
  // The grid is editable and the cell neither read-only, disabled nor fixed.
  bool IsCellEditable(int row, int column) const;

  void SetFocusCell(int row, int column);
  int GetFocusRow() const { return m_focusRow; }
  int GetFocusColumn() const { return m_focusColumn; }

  // The text an in-place editor hands back: stored, validated and announced (GRID_END_EDIT); a
  // refusal restores the old text. Nothing happens when the text equals the current one.
  virtual void OnEndEditCell(int row, int column, std::string_view text);
  // Sets the text as a user edit would, after GRID_BEGIN_EDIT (a negative answer gives up).
  virtual bool SetItemTextAsEdit(int row, int column, std::string_view text);
  // Rows separated by new lines, columns by tabs, from the top-left cell on; cells that cannot be
  // edited (read-only, disabled, fixed) and cells beyond the grid are skipped. Returns the cells set.
  int Paste(int topRow, int leftColumn, std::string_view text);
  // Empties every editable cell of the range, between GRID_BEGIN_CLEAR and GRID_END_CLEAR.
  void ClearCells(const GridCellRange& range);
  // Reorders the rows below the fixed ones by the texts of the column (whole rows move; equal texts
  // keep their order).
  void SortRowsByText(int column, bool ascending);

  // A new cell for that position; the grid calls it whenever it makes a cell.
  virtual GridCellPtr CreateCell(int row, int column);
  // The owner's last check of an edited text; true accepts.
  virtual bool ValidateEdit(int row, int column, std::string_view text) { return true; }

 protected:
  // Lays the base cell's fixed bits on a cell of that position.
  unsigned FixedStateBits(int row, int column) const;

 private:
  void commitEditedText(int row, int column, std::string_view text);
  void refreshFixedBits();

  GridNotifyTarget* m_owner = nullptr;
  std::vector<std::vector<GridCellPtr>> m_cells;  // [row][column]
  int m_columns = 0;
  int m_fixedRows = 0;
  int m_fixedColumns = 0;
  bool m_editable = true;
  int m_focusRow = -1;
  int m_focusColumn = -1;
};
