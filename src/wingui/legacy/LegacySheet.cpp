/*
 * Models a spreadsheet control as a grid of cells, each with a text and, once bound, a pointer to
 * a variable of the caller. Values run both ways: binding and showing turn the variable into text,
 * while storing reads a text into the variable and rewrites the text from the result. Most access
 * by position goes through place(), which enlarges the grid as needed, while keys move a current
 * cell that the edit, show and store methods work on. SaveValues must run before ValuesChanged or
 * RestoreValues has anything to compare or put back.
 */
#include "wingui/legacy/LegacySheet.h"

#include <algorithm>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"

namespace {

constexpr int kColumnWidth = 50;
constexpr int kRowHeight = 20;

// Both bounds belong to the range, and a cell without a range has nothing outside it.
template <typename T>
bool outside(const LegacySheetCell& cell, T value) {
  return cell.hasRange && (value < cell.minimum || value > cell.maximum);
}

}  // namespace

// Header entry 0 is the label band, so column n has header n + 1 and both header lists are one
// longer than the grid.
LegacySheet::LegacySheet()
    : m_columnHeaders{{std::string(), kColumnWidth}}, m_rowHeaders{{std::string(), kRowHeight}} {
  Resize(20, 20, 50);
}

// Cells that stay inside the new size keep their content, and those cut off are lost with their
// bindings. The vectors may move their elements, so a cell reference taken before a resize must
// not be used after it. The scroll and editing flags are cleared on every call, also when the size
// stays the same.
void LegacySheet::Resize(int columns, int rows, int maxTextLength) {
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  m_columnHeaders.resize(columns + 1, {std::string(), kColumnWidth});
  m_rowHeaders.resize(rows + 1, {std::string(), kRowHeight});
  m_cells.resize(columns);
  for (auto& column : m_cells) column.resize(rows);
  m_rows = rows;
  m_maxTextLength = maxTextLength;
  m_flags &= ~(SHEET_VSCROLL | SHEET_HSCROLL | SHEET_EDITING);
}

// Must come before cellAt(): it refuses negative positions and makes the others exist. False means
// that the caller has no cell to work on.
bool LegacySheet::place(int row, int column) {
  if (row < 0 || column < 0) return false;
  grow(row, column);
  return true;
}

// Enlarges only. In a 20 by 20 sheet, row 25 and column 3 give 26 rows and still 20 columns.
void LegacySheet::grow(int row, int column) {
  if (column >= Columns() || row >= m_rows)
    Resize(std::max(Columns(), column + 1), std::max(m_rows, row + 1), m_maxTextLength);
}

void LegacySheet::SetColumnLabel(int column, const std::string& label) {
  if (column < -1) return;  // -1 is the label band; nothing lies before it
  // Row 0 is passed because only the column matters here; a sheet without rows gets one.
  grow(0, column);
  m_columnHeaders[column + 1].label = label.substr(0, 255);
}

void LegacySheet::SetColumnWidth(int column, int width) {
  if (column < -1) return;  // -1 is the label band; nothing lies before it
  grow(0, column);
  m_columnHeaders[column + 1].size = width;
}

void LegacySheet::SetRowLabel(int row, const std::string& label) {
  if (row < -1) return;  // -1 is the label band; nothing lies before it
  grow(row, 0);
  m_rowHeaders[row + 1].label = label.substr(0, 255);
}

void LegacySheet::SetRowHeight(int row, int height) {
  if (row < -1) return;  // -1 is the label band; nothing lies before it
  grow(row, 0);
  m_rowHeaders[row + 1].size = height;
}

// Unlike place(), a lookup leaves the size alone and gives null outside the grid. The pointer
// holds only until the next resize.
const LegacySheetCell* LegacySheet::Cell(int row, int column) const {
  if (row < 0 || column < 0 || row >= m_rows || column >= Columns()) return nullptr;
  return &m_cells[column][row];
}

void LegacySheet::SetCellText(int row, int column, const std::string& text) {
  if (!place(row, column)) return;
  cellAt(row, column).text = text.substr(0, 255);
}

// Uses place(), so asking about a position past the edge enlarges the sheet.
bool LegacySheet::CellEditable(int row, int column) {
  if (!place(row, column)) return false;
  return !(cellAt(row, column).flags & (CELL_LOCKED | CELL_BLANK));
}

// -1 stands for every row or every column: row -1 with column 2 changes the whole of column 2, and
// -1 for both changes the whole sheet. Positions outside the grid change nothing, as locking does
// not enlarge it.
void LegacySheet::LockCells(int row, int column, bool lock) {
  if (row < -1 || column < -1 || row >= m_rows || column >= Columns()) return;
  for (int c = 0; c < Columns(); ++c)
    for (int r = 0; r < m_rows; ++r)
      if ((row == -1 || r == row) && (column == -1 || c == column)) {
        unsigned& flags = cellAt(r, c).flags;
        flags = lock ? (flags | CELL_LOCKED) : (flags & ~CELL_LOCKED);
      }
}

void LegacySheet::BindCell(int row, int column, int* variable, int) {
  if (!place(row, column)) return;
  LegacySheetCell& cell = cellAt(row, column);
  // Only the pointer is kept, so the variable must outlive the binding. It is read at once below
  // and must not be null.
  cell.variable = variable;
  cell.text = std::to_string(*variable);
}

void LegacySheet::BindCell(int row, int column, double* variable, int digits) {
  if (!place(row, column)) return;
  LegacySheetCell& cell = cellAt(row, column);
  cell.variable = variable;
  // Kept with the cell because show() and store() format the value again later.
  cell.digits = digits;
  cell.text = ouFormatReal(*variable, digits, 15, 0);
}

void LegacySheet::BindCell(int row, int column, std::string* variable, int) {
  if (!place(row, column)) return;
  LegacySheetCell& cell = cellAt(row, column);
  cell.variable = variable;
  // Only the shown text is cut to 255 characters; the variable keeps its full length.
  cell.text = variable->substr(0, 255);
}

void LegacySheet::SetCellRange(int row, int column, double lower, double upper) {
  if (!place(row, column)) return;
  LegacySheetCell& cell = cellAt(row, column);
  cell.hasRange = true;
  // The bounds may come in either order: 10 and 2 give the range 2 to 10. Nothing is clamped here;
  // show() does that, while CurrentOutOfRange() merely reports.
  cell.minimum = std::min(lower, upper);
  cell.maximum = std::max(lower, upper);
}

void LegacySheet::SetCurrentCell(int row, int column) {
  m_currentRow = row;
  m_currentColumn = column;
}

// Tests the bound variable and not the typed text, so an edit has to be committed first. Cells
// that are unbound or bound to a string are never out of range.
bool LegacySheet::CurrentOutOfRange() const {
  const LegacySheetCell* cell = Cell(m_currentRow, m_currentColumn);
  if (!cell) return false;
  if (auto* i = std::get_if<int*>(&cell->variable)) return outside(*cell, **i);
  if (auto* d = std::get_if<double*>(&cell->variable)) return outside(*cell, **d);
  return false;
}

void LegacySheet::store(LegacySheetCell& cell, const std::string& text) {
  if (auto* i = std::get_if<int*>(&cell.variable)) {
    long long value = 0;
    // A text that is no number counts as 0: "abc" in an integer cell stores 0 and the cell then
    // reads "0". The range is not applied, which leaves a value outside it for CurrentOutOfRange()
    // to find.
    if (scanInteger(text, value) != ScanResult::Converted) value = 0;
    **i = clampInteger<int>(value);
    cell.text = std::to_string(**i);
  } else if (auto* d = std::get_if<double*>(&cell.variable)) {
    double value = 0.0;
    if (scanDouble(text, value) != ScanResult::Converted) value = 0.0;
    **d = value;
    cell.text = ouFormatReal(value, cell.digits, 15, 0);
  } else {
    if (auto* s = std::get_if<std::string*>(&cell.variable)) **s = text;
    cell.text = text;
  }
}

bool LegacySheet::CommitEdit(const std::string& text) {
  // The limit itself is already too long: with the initial 50, at most 49 characters are accepted.
  // A refused text leaves the cell and its variable as they were.
  if (int(text.size()) >= m_maxTextLength) return false;
  if (m_currentColumn >= Columns() || m_currentRow >= m_rows) return false;
  store(cellAt(m_currentRow, m_currentColumn), text);
  return true;
}

bool LegacySheet::moveTo(int row, int column) {
  // A locked or blank target refuses the move and the current cell stays; no search for the next
  // editable cell follows.
  if (!CellEditable(row, column)) return false;
  SetCurrentCell(row, column);
  return true;
}

bool LegacySheet::Key(int key) {
  const int row = m_currentRow;
  const int column = m_currentColumn;
  switch (key) {
    case SHEET_NEXT_COLUMN:
    case SHEET_RIGHT:
      if (column + 1 >= Columns()) {
        // Moving right from the last column adds one column if the sheet allows it, and otherwise
        // fails without wrapping to the next row.
        if (!(m_flags & SHEET_ADD_COLUMNS)) return false;
        Resize(Columns() + 1, m_rows, m_maxTextLength);
      }
      return moveTo(row, column + 1);
    case SHEET_LEFT:
      return column > 0 && moveTo(row, column - 1);
    case SHEET_UP:
      return row > 0 && moveTo(row - 1, column);
    case SHEET_DOWN:
      if (row + 1 >= m_rows) {
        if (!(m_flags & SHEET_ADD_ROWS)) return false;
        Resize(Columns(), m_rows + 1, m_maxTextLength);
      }
      return moveTo(row + 1, column);
    default:
      // Keys that move nothing count as handled.
      return true;
  }
}

// Clamps the caller's variable itself and not just the text: with the range 2 to 10, a variable
// holding 15 becomes 10 and the cell reads "10".
void LegacySheet::show(LegacySheetCell& cell) {
  if (auto* i = std::get_if<int*>(&cell.variable)) {
    if (cell.hasRange) **i = int(std::clamp<double>(**i, cell.minimum, cell.maximum));
    cell.text = std::to_string(**i);
  } else if (auto* d = std::get_if<double*>(&cell.variable)) {
    if (cell.hasRange) **d = std::clamp(**d, cell.minimum, cell.maximum);
    cell.text = ouFormatReal(**d, cell.digits, 15, 0);
  } else if (auto* s = std::get_if<std::string*>(&cell.variable)) {
    cell.text = **s;
  } else {
    cell.text = " ";
  }
}

int LegacySheet::ShowCurrentCell() {
  if (!place(m_currentRow, m_currentColumn)) return 0;
  show(cellAt(m_currentRow, m_currentColumn));
  return 1;
}

void LegacySheet::StoreCurrentCell() {
  if (Cell(m_currentRow, m_currentColumn)) {
    LegacySheetCell& cell = cellAt(m_currentRow, m_currentColumn);
    if (!std::holds_alternative<std::monostate>(cell.variable)) store(cell, cell.text);
  }
}

int LegacySheet::SetCellValue(int row, int column, int value, int) {
  if (!place(row, column)) return 1;
  LegacySheetCell& cell = cellAt(row, column);
  // The variable is written only if it has the type of the value; otherwise just the text changes.
  // The range is not checked here.
  if (auto* i = std::get_if<int*>(&cell.variable)) **i = value;
  cell.text = std::to_string(value);
  return 1;
}

int LegacySheet::SetCellValue(int row, int column, double value, int digits) {
  if (!place(row, column)) return 1;
  LegacySheetCell& cell = cellAt(row, column);
  if (auto* d = std::get_if<double*>(&cell.variable)) **d = value;
  cell.digits = digits;
  cell.text = ouFormatReal(value, digits, 15, 0);
  return 1;
}

int LegacySheet::SetCellValue(int row, int column, const std::string& value, int) {
  if (!place(row, column)) return 1;
  LegacySheetCell& cell = cellAt(row, column);
  if (auto* s = std::get_if<std::string*>(&cell.variable)) **s = value;
  cell.text = value.substr(0, 255);
  return 1;
}

// Copies the value behind each bound pointer into its cell. A second call replaces the first
// copies, so it moves the point that RestoreValues() returns to.
void LegacySheet::SaveValues() {
  for (auto& column : m_cells)
    for (LegacySheetCell& cell : column)
      std::visit(
          [&](auto v) {
            if constexpr (!std::is_same_v<decltype(v), std::monostate>) cell.saved = *v;
          },
          cell.variable);
}

bool LegacySheet::ValuesChanged() const {
  for (const auto& column : m_cells)
    for (const LegacySheetCell& cell : column) {
      const bool differs = std::visit(
          [&](auto v) {
            if constexpr (std::is_same_v<decltype(v), std::monostate>) {
              return false;
            } else {
              using T = std::remove_pointer_t<decltype(v)>;
              // Null if nothing was saved or if the cell was since bound to another type; such a
              // cell counts as unchanged.
              const T* saved = std::get_if<T>(&cell.saved);
              return saved && *saved != *v;
            }
          },
          cell.variable);
      if (differs) return true;
    }
  return false;
}

void LegacySheet::RestoreValues() {
  for (auto& column : m_cells)
    for (LegacySheetCell& cell : column) {
      std::visit(
          [&](auto v) {
            if constexpr (!std::is_same_v<decltype(v), std::monostate>) {
              using T = std::remove_pointer_t<decltype(v)>;
              if (const T* saved = std::get_if<T>(&cell.saved)) *v = *saved;
            }
          },
          cell.variable);
      // Unbound cells are left out because show() would replace their text with a space. For the
      // others it also clamps, so a restored value still ends up inside the range.
      if (!std::holds_alternative<std::monostate>(cell.variable)) show(cell);
    }
}

// Reads the cell texts, not the bound variables, into one array per column. Each array needs room
// for the rows read, at most rowCount. The result is the column after the last one read: from
// column 18 of 20, asking for 5 gives 20, so a caller can go on from there.
int LegacySheet::ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount,
                           const std::vector<int*>& out) const {
  if (firstColumn < 0 || firstRow < 0) return firstColumn;
  int i = 0;
  for (; i < columnCount && firstColumn + i < Columns() && i < int(out.size()); ++i)
    for (int j = 0; j < rowCount && firstRow + j < m_rows; ++j) {
      long long value = 0;
      if (scanInteger(m_cells[firstColumn + i][firstRow + j].text, value) != ScanResult::Converted) value = 0;
      out[i][j] = clampInteger<int>(value);
    }
  return firstColumn + i;
}

int LegacySheet::ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount,
                           const std::vector<double*>& out) const {
  if (firstColumn < 0 || firstRow < 0) return firstColumn;
  int i = 0;
  for (; i < columnCount && firstColumn + i < Columns() && i < int(out.size()); ++i)
    for (int j = 0; j < rowCount && firstRow + j < m_rows; ++j) {
      double value = 0.0;
      // The text carries only the digits it was formatted with, so the result can be coarser than
      // the bound variable.
      if (scanDouble(m_cells[firstColumn + i][firstRow + j].text, value) != ScanResult::Converted) value = 0.0;
      out[i][j] = value;
    }
  return firstColumn + i;
}

int LegacySheet::ReadCells(int firstColumn, int firstRow, int columnCount, int rowCount,
                           const std::vector<std::string*>& out) const {
  if (firstColumn < 0 || firstRow < 0) return firstColumn;
  int i = 0;
  for (; i < columnCount && firstColumn + i < Columns() && i < int(out.size()); ++i)
    for (int j = 0; j < rowCount && firstRow + j < m_rows; ++j) out[i][j] = m_cells[firstColumn + i][firstRow + j].text;
  return firstColumn + i;
}

std::string wnSheetColumnName(int index) {
  if (index < 26) return std::string(1, char('A' + index));
  return {char('A' + index / 26), char('A' + index % 26)};
}
