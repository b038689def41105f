/*
 * Holds the grid as rows of owned cells and puts user-style changes through one commit path. Paste
 * and ClearCells test IsCellEditable, then call SetItemTextAsEdit, which asks the owner and hands
 * over to commitEditedText; OnEndEditCell joins that path at the commit, without the begin
 * notification. SetItemText and SetItemState write straight to the cell and notify nobody. The
 * resizing methods keep each row m_columns wide, and the fixed counts decide the state bits that
 * block edits.
 */
#include "uikit/sheet/GridTable.h"

#include <algorithm>

int GridTable::Notify(int code, int row, int column) const {
  return m_owner ? m_owner->gridNotify(code, row, column) : 0;
}

void GridTable::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  const int old = GetRowCount();
  m_cells.resize(rows);
  for (int r = old; r < rows; ++r) {
    m_cells[r].resize(m_columns);
    for (int c = 0; c < m_columns; ++c) m_cells[r][c] = CreateCell(r, c);
  }
}

void GridTable::SetColumnCount(int columns) {
  columns = std::max(columns, 0);
  const int old = m_columns;
  m_columns = columns;
  for (int r = 0; r < GetRowCount(); ++r) {
    m_cells[r].resize(columns);
    for (int c = old; c < columns; ++c) m_cells[r][c] = CreateCell(r, c);
  }
}

void GridTable::SetFixedRowCount(int rows) {
  m_fixedRows = std::max(rows, 0);
  // m_fixedRows is already set here, so cells made by the default CreateCell carry their fixed
  // bits; the refresh below corrects the cells that existed before.
  if (m_fixedRows > GetRowCount()) SetRowCount(m_fixedRows);
  refreshFixedBits();
}

void GridTable::SetFixedColumnCount(int columns) {
  m_fixedColumns = std::max(columns, 0);
  if (m_fixedColumns > m_columns) SetColumnCount(m_fixedColumns);
  refreshFixedBits();
}

unsigned GridTable::FixedStateBits(int row, int column) const {
  unsigned bits = 0;
  if (row < m_fixedRows) bits |= CELL_FIXED | CELL_FIXED_ROW;
  if (column < m_fixedColumns) bits |= CELL_FIXED | CELL_FIXED_COLUMN;
  return bits;
}

void GridTable::refreshFixedBits() {
  constexpr unsigned fixedBits = CELL_FIXED | CELL_FIXED_ROW | CELL_FIXED_COLUMN;
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < m_columns; ++c) {
      CGridCell& cell = *m_cells[r][c];
      // Clears the old fixed bits before adding the new ones, so a cell leaving the fixed area
      // loses them while its read-only, disabled and other bits survive.
      cell.SetState((cell.GetState() & ~fixedBits) | FixedStateBits(r, c));
    }
}

bool GridTable::IsValid(int row, int column) const {
  return row >= 0 && row < GetRowCount() && column >= 0 && column < m_columns;
}

CGridCell* GridTable::GetCell(int row, int column) const {
  return IsValid(row, column) ? m_cells[row][column].get() : nullptr;
}

// The incoming cell keeps its own state; the fixed bits of the position are not added until a
// fixed count is set again.
bool GridTable::SetCell(int row, int column, GridCellPtr cell) {
  if (!IsValid(row, column) || !cell) return false;
  m_cells[row][column] = std::move(cell);
  return true;
}

bool GridTable::SetItemText(int row, int column, std::string_view text) {
  CGridCell* cell = GetCell(row, column);
  if (!cell) return false;
  cell->SetText(text);
  return true;
}

std::string GridTable::GetItemText(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return cell ? cell->GetText() : std::string();
}

bool GridTable::SetItemState(int row, int column, unsigned state) {
  CGridCell* cell = GetCell(row, column);
  if (!cell) return false;
  cell->SetState(state);
  return true;
}

unsigned GridTable::GetItemState(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return cell ? cell->GetState() : 0;
}

bool GridTable::IsCellEditable(int row, int column) const {
  const CGridCell* cell = GetCell(row, column);
  return m_editable && cell && isEditableCell(*cell);
}

void GridTable::SetFocusCell(int row, int column) {
  m_focusRow = row;
  m_focusColumn = column;
}

void GridTable::commitEditedText(int row, int column, std::string_view text) {
  CGridCell* cell = GetCell(row, column);
  if (!cell || cell->GetText() == text) return;
  const std::string old = cell->GetText();
  cell->SetText(text);
  // Validation sees the text as the cell stored it, so 12abc typed into an integer cell is checked
  // as 12. The owner is asked only after ValidateEdit accepts.
  if (ValidateEdit(row, column, cell->GetText()) && Notify(GRID_END_EDIT, row, column) >= 0) {
    cell->SetState(cell->GetState() | CELL_MODIFIED);
    return;
  }
  cell->SetText(old);
}

void GridTable::OnEndEditCell(int row, int column, std::string_view text) { commitEditedText(row, column, text); }

// True means only that the edit was allowed to begin; it is also returned when the text was
// unchanged or the commit was refused.
bool GridTable::SetItemTextAsEdit(int row, int column, std::string_view text) {
  if (!IsValid(row, column) || Notify(GRID_BEGIN_EDIT, row, column) < 0) return false;
  commitEditedText(row, column, text);
  return true;
}

int GridTable::Paste(int topRow, int leftColumn, std::string_view text) {
  // Drops one closing line break, which would otherwise count as another row holding one empty
  // cell. Pasting "1\t2\r\n3\n" at row 2, column 1 puts 1 and 2 side by side in row 2, and 3 in
  // row 3, column 1.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  int count = 0;
  int row = topRow;
  while (true) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    int column = leftColumn;
    while (true) {
      const std::size_t tab = line.find('\t');
      if (IsCellEditable(row, column) && SetItemTextAsEdit(row, column, line.substr(0, tab))) ++count;
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
      ++column;
    }
    if (lineEnd == std::string_view::npos) break;
    text.remove_prefix(lineEnd + 1);
    ++row;
  }
  return count;
}

void GridTable::ClearCells(const GridCellRange& range) {
  Notify(GRID_BEGIN_CLEAR, range.minRow, range.minColumn);
  for (int r = range.minRow; r <= range.maxRow; ++r)
    for (int c = range.minColumn; c <= range.maxColumn; ++c)
      if (IsCellEditable(r, c)) SetItemTextAsEdit(r, c, "");
  Notify(GRID_END_CLEAR, range.minRow, range.minColumn);
}

// Overrides must return a cell, because refreshFixedBits dereferences every place without a null
// test.
GridCellPtr GridTable::CreateCell(int row, int column) {
  auto cell = std::make_unique<CGridCell>();
  cell->SetState(FixedStateBits(row, column));
  return cell;
}

void GridTable::SortRowsByText(int column, bool ascending) {
  if (column < 0 || column >= m_columns || m_fixedRows >= GetRowCount()) return;
  const auto text = [column](const std::vector<GridCellPtr>& row) -> const std::string& { return row[column]->GetText(); };
  // Texts compare character by character, so "10" comes before "9" when ascending. Descending
  // swaps the operands instead of negating the test, since equal texts must compare false both
  // ways.
  std::stable_sort(m_cells.begin() + m_fixedRows, m_cells.end(), [&](const auto& a, const auto& b) {
    return ascending ? text(a) < text(b) : text(b) < text(a);
  });
}
