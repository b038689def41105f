#pragma once
// The cells of the legacy layer's spreadsheet control ("SpreadSheetCls"): column and row headers,
// texts, cells bound to program variables (integer, real or text) with ranges, locking, the
// current cell, and the editing and navigation rules. Qt-free; the window paints it and forwards
// the user's keys and edits.
#include <string>
#include <variant>
#include <vector>

enum LegacySheetFlags : unsigned {
  SHEET_VSCROLL = 0x01,
  SHEET_HSCROLL = 0x02,
  SHEET_EDITING = 0x04,
  SHEET_ADD_ROWS = 0x08,     // Down past the last row adds a row
  SHEET_ADD_COLUMNS = 0x10,  // Tab or Right past the last column adds a column
  SHEET_READ_ONLY = 0x20,
};

enum LegacyCellFlags : unsigned { CELL_BLANK = 0x01, CELL_LOCKED = 0x10 };

// Navigation keys the sheet takes as characters.
enum LegacySheetKey { SHEET_NEXT_COLUMN = 9, SHEET_LEFT = 37, SHEET_UP = 38, SHEET_RIGHT = 39, SHEET_DOWN = 40 };

struct LegacySheetHeader {
  std::string label;
  int size = 0;
};

struct LegacySheetCell {
  std::variant<std::monostate, int*, double*, std::string*> variable;
  std::variant<std::monostate, int, double, std::string> saved;
  bool hasRange = false;
  double minimum = 0.0;
  double maximum = 0.0;
  std::string text;
  unsigned flags = 0;
  int digits = 0;
};

class LegacySheet {
 public:
  LegacySheet();

  int Columns() const { return int(m_cells.size()); }
  int Rows() const { return m_rows; }
  int MaxTextLength() const { return m_maxTextLength; }
  // Keeps the cells that still fit (texts of new cells empty) and the header entries.
  void Resize(int columns, int rows, int maxTextLength);
  unsigned flags() const { return m_flags; }
  // The title band above the column headers; height 0 means no title.
  const std::string& Title() const { return m_title; }
  int TitleHeight() const { return m_titleHeight; }
  void SetTitle(const std::string& title, int height) { m_title = title, m_titleHeight = height > 0 ? height : 0; }
  void SetFlag(unsigned flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }

  // Index -1 is the row-label column (width) or the column-label row (height). Setting beyond the
  // size grows the table first; an index below -1 changes nothing.
  const LegacySheetHeader& ColumnHeader(int column) const { return m_columnHeaders[column + 1]; }
  const LegacySheetHeader& RowHeader(int row) const { return m_rowHeaders[row + 1]; }
  void SetColumnLabel(int column, const std::string& label);
  void SetColumnWidth(int column, int width);
  void SetRowLabel(int row, const std::string& label);
  void SetRowHeight(int row, int height);

  // Null outside the table.
  const LegacySheetCell* Cell(int row, int column) const;
  void SetCellText(int row, int column, const std::string& text);
  // Grows the table to hold the cell, then answers whether it is neither locked nor blank.
  bool CellEditable(int row, int column);
  // Locks (or unlocks) one cell, a column (row -1), a row (column -1) or all (both -1).
  void LockCells(int row, int column, bool lock);

  // Binds cells to variables, growing the table; the text shows the value ("%d", the real formatter
  // with the digits, or the text). A negative row or column binds nothing.
  void BindCell(int row, int column, int* variable, int digits);
  void BindCell(int row, int column, double* variable, int digits);
  void BindCell(int row, int column, std::string* variable, int digits);
  void BindCell(int row, int column, unsigned char*, int) {}
  // columns[i][j] is bound to cell (firstColumn + i, firstRow + j).
  template <typename T>
  void BindBlock(int rows, int firstRow, int firstColumn, const std::vector<T*>& columns, int digits) {
    for (int i = 0; i < int(columns.size()); ++i)
      for (int j = 0; j < rows; ++j) BindCell(firstRow + j, firstColumn + int(i), &columns[i][j], digits);
  }
  void SetCellRange(int row, int column, double lower, double upper);

  int CurrentRow() const { return m_currentRow; }
  int CurrentColumn() const { return m_currentColumn; }
  void SetCurrentCell(int row, int column);
  // The current cell's bound value lies outside its range: the user may not leave it.
  bool CurrentOutOfRange() const;

  // The editor's text for the current cell; false (beep, cell unchanged) when it is too long.
  // A bound integer reads "%d" (0 when no number), a real "%lf", and the text is rewritten.
  bool CommitEdit(const std::string& text);
  // Moves the current cell by a navigation key; false (beep) when it cannot move there.
  bool Key(int key);

  // The bound value shown as the current cell's text (clamped into its range first); " " for a
  // cell without variable. 1.
  int ShowCurrentCell();
  // The current cell's text read into its variable.
  void StoreCurrentCell();
  int SetCurrentValue(int value, int digits) { return SetCellValue(m_currentRow, m_currentColumn, value, digits); }
  int SetCurrentValue(double value, int digits) { return SetCellValue(m_currentRow, m_currentColumn, value, digits); }
  int SetCurrentValue(const std::string& value, int digits) {
    return SetCellValue(m_currentRow, m_currentColumn, value, digits);
  }
  int SetCurrentValue(unsigned char, int) { return 1; }
  // Writes the value into the cell's variable when it is bound to one of that kind and shows it as
  // the cell's text ("%d", the real formatter with the digits kept in the cell, or the text);
  // grows the table to hold the cell. 1.
  int SetCellValue(int row, int column, int value, int digits);
  int SetCellValue(int row, int column, double value, int digits);
  int SetCellValue(int row, int column, const std::string& value, int digits);
  // columns[i][j] goes into cell (firstColumn + i, firstRow + j) as SetCellValue puts it; a table
  // too small for the block grows to hold it and one row and column more. A block with a negative
  // corner is refused.
  template <typename T>
  void SetBlock(int rows, int firstRow, int firstColumn, const std::vector<const T*>& columns, int digits) {
    const int columnCount = int(columns.size());
    if (rows <= 0 || columnCount == 0 || firstRow < 0 || firstColumn < 0) return;
    if (firstColumn + columnCount > Columns() || firstRow + rows > m_rows) grow(firstRow + rows, firstColumn + columnCount);
    for (int i = 0; i < columnCount; ++i)
      for (int j = 0; j < rows; ++j) SetCellValue(firstRow + j, firstColumn + i, columns[i][j], digits);
  }

  void SaveValues();
  bool ValuesChanged() const;
  void RestoreValues();

  // Reads the block (clipped to the table) into columns[i][j]; "%ld", "%lf" or the text. Returns
  // the column after the last one read; a block with a negative corner reads nothing.
  int ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount, const std::vector<int*>& out) const;
  int ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount, const std::vector<double*>& out) const;
  int ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount,
                const std::vector<std::string*>& out) const;

 private:
  void grow(int row, int column);
  // Grows the table to hold the cell; false (nothing grown) for a negative row or column.
  bool place(int row, int column);
  LegacySheetCell& cellAt(int row, int column) { return m_cells[column][row]; }
  void store(LegacySheetCell& cell, const std::string& text);
  void show(LegacySheetCell& cell);
  bool moveTo(int row, int column);

  std::vector<std::vector<LegacySheetCell>> m_cells;  // [column][row]
  int m_rows = 0;
  std::vector<LegacySheetHeader> m_columnHeaders;
  std::vector<LegacySheetHeader> m_rowHeaders;
  int m_maxTextLength = 50;
  unsigned m_flags = 0;
  std::string m_title;
  int m_titleHeight = 0;
  int m_currentRow = 0;
  int m_currentColumn = 0;
};

// The letter name of a column: "A" to "Z", then 'A' + index / 26 and 'A' + index % 26 ("BA" for 26).
std::string wnSheetColumnName(int index);
